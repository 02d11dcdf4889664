/*
 * Spawns an effect when a notify fires, one class for particle emitters and one for Niagara
 * systems. Both take the render component that the base class stored during the tick and do
 * nothing without it or a template. bAttached then decides between following that component at a
 * socket and standing free in the world.
 */
#include "KestrixAnimNotify_ParticleEffect.h"
#include "KestrixEffectNotifyHelpers.h"
#include "framework/ActorComponent.h"
#include "fx/GameplayFxStatics.h"
#include "fx/NiagaraFunctionLibrary.h"

VCLASS_REFLECT(UKestrixAnimNotify_ParticleEffect, "/Script/Kestrix")
{
    using C = UKestrixAnimNotify_ParticleEffect;
    KestrixEffectNotify::ReflectTemplateAndOffsets(B);
    B.Property("bAttached", &C::bAttached);
    KestrixEffectNotify::ReflectSocketName(B);
}

VCLASS_REFLECT(UKestrixAnimNotify_NiagaraEffect, "/Script/Kestrix")
{
    using C = UKestrixAnimNotify_NiagaraEffect;
    KestrixEffectNotify::ReflectTemplateAndOffsets(B);
    B.Property("bAttached", &C::bAttached);
    KestrixEffectNotify::ReflectSocketName(B);
}

// The spawned emitter is not kept, so nothing here could stop it later; a template that reports
// itself immortal is therefore turned away along with a missing one.
void UKestrixAnimNotify_ParticleEffect::OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    UPrimitiveComponent* RenderComponent = SequenceRenderComponent.Get();
    if (!PSTemplate || !RenderComponent || PSTemplate->IsImmortal())
        return;
    // The attached form passes the offsets as they are, relative to the socket. The free form has
    // no parent to be relative to, so WorldPlacement works out a placement from the component
    // first.
    if (bAttached)
        UGameplayFxStatics::SpawnEmitterAttached(PSTemplate, RenderComponent, SocketName, LocationOffset, RotationOffset, Scale,
                                                 EAttachLocation::KeepRelativeOffset, true, true);
    else
        UGameplayFxStatics::SpawnEmitterAtLocation(RenderComponent, PSTemplate, WorldPlacement(*RenderComponent), true, true);
}

// Follows the same steps as the particle version but has no immortality check, so any template
// that is set gets spawned.
void UKestrixAnimNotify_NiagaraEffect::OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    UPrimitiveComponent* RenderComponent = SequenceRenderComponent.Get();
    if (!PSTemplate || !RenderComponent)
        return;
    if (bAttached)
        UNiagaraFunctionLibrary::SpawnSystemAttached(PSTemplate, RenderComponent, SocketName, LocationOffset, RotationOffset, Scale,
                                                     EAttachLocation::KeepRelativeOffset, true, true, true);
    else
        UNiagaraFunctionLibrary::SpawnSystemAtLocation(RenderComponent, PSTemplate, WorldPlacement(*RenderComponent), true, true, true);
}
