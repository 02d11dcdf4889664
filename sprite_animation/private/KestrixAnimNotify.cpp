/*
 * Fires an event once when playback sweeps over the notify's time. TickNotify tests the interval
 * between the previous and new positions and compares the result with the caller's bActive flag,
 * which must persist between ticks for this to work.
 */
#include "KestrixAnimNotify.h"
#include "KestrixAnimInstance.h"
#include "object/NativeEvent.h"

VCLASS_REFLECT(UKestrixAnimNotify, "/Script/Kestrix")
{
    B.ClassFlags(CLASS_Abstract);
    B.Event("OnReceiveNotify", &UKestrixAnimNotify::OnReceiveNotify_Implementation, {"OwningInstance"});
}

// Both ends count as inside. A new time on the wrong side of the previous one for the direction of
// play means the sequence wrapped: going forward from 0.9 to 0.1, times 0.95 and 0.05 are hit and
// 0.5 is not.
bool UKestrixAnimNotify::IsInSweptInterval(float Time, float DeltaTime, float NewTime, float PreviousTime)
{
    if (DeltaTime > 0.f)
    {
        if (NewTime >= PreviousTime)
            return PreviousTime <= Time && Time <= NewTime;
        return Time <= NewTime || Time >= PreviousTime;
    }
    // A zero delta also lands here; with equal positions it matches only a notify at exactly that
    // time.
    if (NewTime <= PreviousTime)
        return NewTime <= Time && Time <= PreviousTime;
    return Time <= PreviousTime || Time >= NewTime;
}

void UKestrixAnimNotify::TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent, bool& bActive,
                                    UKestrixAnimInstance* OwningInstance)
{
    // The base stores the render component first, so that handlers of the event find the current
    // one.
    Super::TickNotify(DeltaTime, NewTime, PreviousTime, RenderComponent, bActive, OwningInstance);
    // Staying active while inside keeps a time on the boundary of two frames from firing twice.
    const bool bWasActive = bActive;
    bActive = IsInSweptInterval(Time, DeltaTime, NewTime, PreviousTime);
    if (bActive && !bWasActive)
        OnReceiveNotify(OwningInstance);
}

void UKestrixAnimNotify::OnReceiveNotify(UKestrixAnimInstance* OwningInstance) const
{
    static const FName EventName("OnReceiveNotify");
    auto* Self = const_cast<UKestrixAnimNotify*>(this);
    DispatchNativeEvent(Self, EventName, [&] { OnReceiveNotify_Implementation(OwningInstance); }, OwningInstance);
}
