#pragma once
// Plays a sound when playback passes the notify: following the render component, attached at a
// point of it, or once where the component stands.
#include "KestrixAnimNotify.h"

class USoundBase;

class UKestrixAnimNotify_PlaySound : public UKestrixAnimNotify
{
    VCLASS(UKestrixAnimNotify_PlaySound, UKestrixAnimNotify)
public:
    UKestrixAnimNotify_PlaySound() = default;

    USoundBase* Sound = nullptr;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    bool bFollow = false;
    FName AttachName;  // with bFollow: the point of the render component the sound follows

    FName GetDisplayName_Implementation() const override;
    void OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const override;
};
