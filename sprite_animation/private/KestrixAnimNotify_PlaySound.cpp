/*
 * Plays a sound when the animation reaches this notify, either attached to the render component so
 * that it moves along, or at the place where the component is at that moment. A missing component,
 * an unset sound or one that is not playable ends the call silently.
 */
#include "KestrixAnimNotify_PlaySound.h"
#include "framework/ActorComponent.h"
#include "fx/GameplayFxStatics.h"
#include "fx/SoundBase.h"

VCLASS_REFLECT(UKestrixAnimNotify_PlaySound, "/Script/Kestrix")
{
    B.Property("Sound", &UKestrixAnimNotify_PlaySound::Sound);
    B.Property("VolumeMultiplier", &UKestrixAnimNotify_PlaySound::VolumeMultiplier);
    B.Property("PitchMultiplier", &UKestrixAnimNotify_PlaySound::PitchMultiplier);
    B.Property("bFollow", &UKestrixAnimNotify_PlaySound::bFollow);
    B.Property("AttachName", &UKestrixAnimNotify_PlaySound::AttachName);
}

FName UKestrixAnimNotify_PlaySound::GetDisplayName_Implementation() const
{
    // The sound's own name labels the notify once one is chosen, so Name counts only while Sound
    // is unset.
    return Sound ? Sound->GetFName() : Name;
}

void UKestrixAnimNotify_PlaySound::OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    UPrimitiveComponent* RenderComponent = SequenceRenderComponent.Get();
    if (!RenderComponent || !Sound || !Sound->IsPlayable())
        return;
    if (bFollow)
        UGameplayFxStatics::SpawnSoundAttached(Sound, RenderComponent, AttachName, FVector::ZeroVector, FRotator::ZeroRotator,
                                               EAttachLocation::SnapToTarget, VolumeMultiplier, PitchMultiplier, 0.f, true);
    else
        UGameplayFxStatics::PlaySoundAtLocation(this, Sound, RenderComponent->GetComponentLocation(), FRotator::ZeroRotator, VolumeMultiplier,
                                                PitchMultiplier, 0.f);
}
