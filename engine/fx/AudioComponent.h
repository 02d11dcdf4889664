#pragma once
// A sound playing at a place in the world, usually attached to what makes it. It plays through
// the sound's length (faster at a higher pitch), then stops; one made to be destroyed when
// finished is destroyed then.
#include "framework/ActorComponent.h"
#include "object/Reflection.h"

class USoundBase;

class UAudioComponent : public USceneComponent
{
    VCLASS(UAudioComponent, USceneComponent)
public:
    UAudioComponent();

    USoundBase* Sound = nullptr;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    bool bAutoDestroy = false;

    // From StartTime seconds into the sound.
    void Play(float StartTime = 0.f);
    void Stop();
    bool IsPlaying() const { return bIsPlaying; }
    float GetPlaybackTime() const { return PlaybackTime; }

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
    float PlaybackTime = 0.f;
    bool bIsPlaying = false;
};
