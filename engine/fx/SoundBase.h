#pragma once
// A sound asset: something that plays for a while.
#include "object/Reflection.h"

class USoundBase : public UObject
{
    VCLASS(USoundBase, UObject)
public:
    USoundBase() = default;

    float Duration = 1.f;  // seconds at pitch 1

    // A sound of no length has nothing to play.
    virtual bool IsPlayable() const { return Duration > 0.f; }
    float GetDuration() const { return Duration; }
};
