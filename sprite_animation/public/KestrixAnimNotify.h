#pragma once
// A one-shot notify: fires once when playback passes its time, in either direction and across a
// loop's wrap. Script classes implement OnReceiveNotify; native kinds override its implementation.
#include "KestrixAnimNotify_Base.h"

class UKestrixAnimNotify : public UKestrixAnimNotify_Base
{
    VCLASS(UKestrixAnimNotify, UKestrixAnimNotify_Base)
public:
    UKestrixAnimNotify() = default;

    void TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent, bool& bActive,
                    UKestrixAnimInstance* OwningInstance) override;

    // Native event: a script override runs when the class has one.
    void OnReceiveNotify(UKestrixAnimInstance* OwningInstance) const;
    virtual void OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const {}

    // Whether the interval swept from PreviousTime to NewTime (wrapping when the times run against
    // DeltaTime's direction) holds Time; both ends count.
    static bool IsInSweptInterval(float Time, float DeltaTime, float NewTime, float PreviousTime);
};
