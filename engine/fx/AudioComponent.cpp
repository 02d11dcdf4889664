/*
 * Keeps the playback clock of a sound component. Play sets the position and turns ticking on, each
 * tick moves the position forward, and reaching the sound's length leads to Stop, which turns
 * ticking off and may destroy the component.
 */
#include "fx/AudioComponent.h"
#include "fx/SoundBase.h"

VCLASS_REFLECT(UAudioComponent, "/Script/Engine")
{
    B.Property("Sound", &UAudioComponent::Sound);
    B.Property("VolumeMultiplier", &UAudioComponent::VolumeMultiplier);
    B.Property("PitchMultiplier", &UAudioComponent::PitchMultiplier);
    B.Property("bAutoDestroy", &UAudioComponent::bAutoDestroy);
    B.Function("Play", &UAudioComponent::Play, {"StartTime"});
    B.Function("Stop", &UAudioComponent::Stop);
    B.Function("IsPlaying", &UAudioComponent::IsPlaying, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

UAudioComponent::UAudioComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UAudioComponent::Play(float StartTime)
{
    // A missing or unplayable sound changes nothing, so a playback already under way goes on.
    if (!Sound || !Sound->IsPlayable())
        return;
    PlaybackTime = StartTime;
    bIsPlaying = true;
    SetComponentTickEnabled(true);
}

void UAudioComponent::Stop()
{
    // Stopping an idle component does nothing, so it is not destroyed before it has played.
    if (!bIsPlaying)
        return;
    bIsPlaying = false;
    SetComponentTickEnabled(false);
    // Kept last, after the state is settled, as the component is destroyed here.
    if (bAutoDestroy)
        DestroyComponent();
}

void UAudioComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    if (!bIsPlaying)
        return;
    // At pitch 2, a 3 second sound ends after 1.5 seconds.
    PlaybackTime += DeltaTime * PitchMultiplier;
    if (!Sound || PlaybackTime >= Sound->GetDuration())
        Stop();
}
