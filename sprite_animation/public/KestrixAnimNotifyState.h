#pragma once
// A notify state spans Duration seconds from its time: it begins when playback enters the span,
// ticks each frame inside it with the part of the frame spent there, and ends when playback
// leaves it or stops playing its sequence. Tick deltas are negative while playing backwards.
#include "KestrixAnimNotify_Base.h"

class UKestrixAnimNotifyState : public UKestrixAnimNotify_Base
{
    VCLASS(UKestrixAnimNotifyState, UKestrixAnimNotify_Base)
public:
    UKestrixAnimNotifyState() = default;

    float Duration = 1.f / 30.f;  // seconds

    void TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent, bool& bActive,
                    UKestrixAnimInstance* OwningInstance) override;
    void EndNotifyOnLeave(UKestrixAnimInstance* OwningInstance) override;

    virtual void OnNotifyEnd_Implementation(UKestrixAnimInstance* OwningInstance) const {}
    virtual void OnNotifyTick_Implementation(float DeltaTime, UKestrixAnimInstance* OwningInstance) const {}
    virtual void OnNotifyBegin_Implementation(UKestrixAnimInstance* OwningInstance) const {}

    // Native events: a script override runs when the class has one.
    void OnNotifyBegin(UKestrixAnimInstance* OwningInstance) const;
    void OnNotifyTick(float DeltaTime, UKestrixAnimInstance* OwningInstance) const;
    void OnNotifyEnd(UKestrixAnimInstance* OwningInstance) const;

private:
    void TickForward(float DeltaTime, float NewTime, float PreviousTime, bool& bActive, UKestrixAnimInstance* OwningInstance) const;
    void TickBackward(float DeltaTime, float NewTime, float PreviousTime, bool& bActive, UKestrixAnimInstance* OwningInstance) const;
    bool IsInsideSpan(float NewTime) const { return Time < NewTime && NewTime < Time + Duration; }
};
