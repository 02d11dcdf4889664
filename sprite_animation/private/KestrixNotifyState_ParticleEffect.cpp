/*
 * Runs a particle or Niagara effect for as long as a notify state lasts. The begin event spawns
 * the effect attached to the render component and tags it with the notify's name; the end event
 * looks for that tag on the same component. The tag is the only link between the two, since both
 * events are const and store nothing in the notify.
 */
#include "KestrixNotifyState_ParticleEffect.h"
#include "KestrixEffectNotifyHelpers.h"
#include "framework/ActorComponent.h"
#include "fx/GameplayFxStatics.h"
#include "fx/NiagaraFunctionLibrary.h"

VCLASS_REFLECT(UKestrixNotifyState_ParticleEffect, "/Script/Kestrix")
{
    using C = UKestrixNotifyState_ParticleEffect;
    KestrixEffectNotify::ReflectTemplateAndOffsets(B);
    KestrixEffectNotify::ReflectSocketName(B);
    B.Property("bDestroyAtEnd", &C::bDestroyAtEnd);
}

VCLASS_REFLECT(UKestrixNotifyState_NiagaraEffect, "/Script/Kestrix")
{
    using C = UKestrixNotifyState_NiagaraEffect;
    KestrixEffectNotify::ReflectTemplateAndOffsets(B);
    KestrixEffectNotify::ReflectSocketName(B);
    B.Property("bDestroyAtEnd", &C::bDestroyAtEnd);
}

void UKestrixNotifyState_ParticleEffect::OnNotifyBegin_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    UPrimitiveComponent* RenderComponent = SequenceRenderComponent.Get();
    // Without a template or a render component nothing is spawned, so no effect carries the tag
    // when the state ends.
    if (!PSTemplate || !RenderComponent)
        return;
    // The offsets are relative to the socket. The flag goes in negated as the auto-destroy
    // argument: an effect that the end event is to destroy does not also remove itself when it
    // finishes.
    KestrixEffectNotify::TagEffect(UGameplayFxStatics::SpawnEmitterAttached(PSTemplate, RenderComponent, SocketName, LocationOffset,
                                                                            RotationOffset, Scale, EAttachLocation::KeepRelativeOffset,
                                                                            !bDestroyAtEnd, true),
                                   GetFName());
}

void UKestrixNotifyState_ParticleEffect::OnNotifyEnd_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    // The component class and the tag together pick out this notify's effects; the tag must be the
    // same name that the begin event used.
    KestrixEffectNotify::EndTaggedEffects(SequenceRenderComponent.Get(), UParticleSystemComponent::StaticClass(), GetFName(), bDestroyAtEnd);
}

void UKestrixNotifyState_NiagaraEffect::OnNotifyBegin_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    UPrimitiveComponent* RenderComponent = SequenceRenderComponent.Get();
    if (!PSTemplate || !RenderComponent)
        return;
    // Tagged by the same rule as the particle version, so the name given here must match the one
    // passed when the state ends.
    KestrixEffectNotify::TagEffect(UNiagaraFunctionLibrary::SpawnSystemAttached(PSTemplate, RenderComponent, SocketName, LocationOffset,
                                                                                RotationOffset, Scale, EAttachLocation::KeepRelativeOffset,
                                                                                !bDestroyAtEnd, true, true),
                                   GetFName());
}

void UKestrixNotifyState_NiagaraEffect::OnNotifyEnd_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    // Asks for Niagara components, the kind spawned at the beginning; with the particle class the
    // lookup would miss them.
    KestrixEffectNotify::EndTaggedEffects(SequenceRenderComponent.Get(), UNiagaraComponent::StaticClass(), GetFName(), bDestroyAtEnd);
}
