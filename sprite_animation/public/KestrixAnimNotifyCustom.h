#pragma once
// A notify that calls a function of the anim instance: the blueprint maps the notify's Name to
// the function to run.
#include "KestrixAnimNotify.h"

class UKestrixAnimNotifyCustom : public UKestrixAnimNotify
{
    VCLASS(UKestrixAnimNotifyCustom, UKestrixAnimNotify)
public:
    UKestrixAnimNotifyCustom() = default;

    // Unmapped names and functions the instance's class lacks do nothing.
    void OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const override;
};
