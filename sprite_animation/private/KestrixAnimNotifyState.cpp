/*
 * Turns a span starting at Time and lasting Duration into begin, tick and end events as playback
 * moves through it. The caller's bActive flag says whether the span is open and must persist
 * between ticks. Either direction first spends the delta on the open span, ends it if some delta
 * is left over, then opens it again if the new position lies inside. EndNotifyOnLeave sends the
 * end event outside that cycle.
 */
#include "KestrixAnimNotifyState.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimPlayer.h"
#include "framework/ActorComponent.h"
#include "object/NativeEvent.h"
#include <algorithm>

VCLASS_REFLECT(UKestrixAnimNotifyState, "/Script/Kestrix")
{
    B.ClassFlags(CLASS_Abstract);
    B.Property("Duration", &UKestrixAnimNotifyState::Duration, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Event("OnNotifyBegin", &UKestrixAnimNotifyState::OnNotifyBegin_Implementation, {"OwningInstance"});
    B.Event("OnNotifyTick", &UKestrixAnimNotifyState::OnNotifyTick_Implementation, {"DeltaTime", "OwningInstance"});
    B.Event("OnNotifyEnd", &UKestrixAnimNotifyState::OnNotifyEnd_Implementation, {"OwningInstance"});
}

void UKestrixAnimNotifyState::TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent,
                                         bool& bActive, UKestrixAnimInstance* OwningInstance)
{
    // The component has to be stored before the events below go out, since their handlers may use
    // it.
    Super::TickNotify(DeltaTime, NewTime, PreviousTime, RenderComponent, bActive, OwningInstance);
    if (DeltaTime > 0.f)
        TickForward(DeltaTime, NewTime, PreviousTime, bActive, OwningInstance);
    else
        TickBackward(DeltaTime, NewTime, PreviousTime, bActive, OwningInstance);
}

// With Time 1, Duration 0.5, an open span, a previous time of 1.4 and a delta of 0.3, the span
// ticks 0.1, ends, and leaves 0.2. The new time of 1.7 is outside, so nothing begins.
void UKestrixAnimNotifyState::TickForward(float DeltaTime, float NewTime, float PreviousTime, bool& bActive,
                                          UKestrixAnimInstance* OwningInstance) const
{
    if (bActive)
    {
        const float Inside = std::min(Time + Duration - PreviousTime, DeltaTime);
        OnNotifyTick(Inside, OwningInstance);
        DeltaTime -= Inside;
        // The whole delta fitted in the span, so it stays open; going on would reach the begin
        // check and send a second begin.
        if (DeltaTime <= 0.f)
            return;
        OnNotifyEnd(OwningInstance);
        bActive = false;
    }
    // Also reached right after an end: when a loop brings the new time back into the span, one
    // call sends the end and then a new begin.
    if (IsInsideSpan(NewTime))
    {
        OnNotifyBegin(OwningInstance);
        // The tick that follows a begin reports at most one full Duration, however large the
        // remaining delta is.
        OnNotifyTick(std::min(Duration, DeltaTime), OwningInstance);
        bActive = true;
    }
}

// Mirrors TickForward with negative amounts, so max picks the shorter step and the span is left
// through Time. With Time 1, an open span, a previous time of 1.1 and a delta of -0.3, it ticks
// -0.1, ends, and keeps -0.2.
void UKestrixAnimNotifyState::TickBackward(float DeltaTime, float NewTime, float PreviousTime, bool& bActive,
                                           UKestrixAnimInstance* OwningInstance) const
{
    const bool bWasActive = bActive;
    if (bWasActive)
    {
        const float Inside = std::max(Time - PreviousTime, DeltaTime);
        OnNotifyTick(Inside, OwningInstance);
        DeltaTime -= Inside;
    }
    // Covers a step that stayed within the open span and a delta of zero. On a zero delta a closed
    // span does not begin, even if the position is inside it.
    if (DeltaTime >= 0.f)
        return;
    if (bWasActive)
    {
        OnNotifyEnd(OwningInstance);
        bActive = false;
    }
    if (IsInsideSpan(NewTime))
    {
        OnNotifyBegin(OwningInstance);
        OnNotifyTick(std::max(-Duration, DeltaTime), OwningInstance);
        bActive = true;
    }
}

// Sends the end without a closing tick. It has no access to the active flag, so whoever holds that
// flag must clear it, or the next tick treats the span as still open.
void UKestrixAnimNotifyState::EndNotifyOnLeave(UKestrixAnimInstance* OwningInstance)
{
    // The notify is shared by every instance playing its sequence, so the render component it
    // holds may be another instance's by now: the end belongs to the ending instance's component.
    if (OwningInstance)
    {
        const UKestrixAnimPlayer* Player = OwningInstance->GetPlayer();
        SequenceRenderComponent = Player ? Player->RegisteredRenderComponent.Get() : nullptr;
    }
    OnNotifyEnd(OwningInstance);
}

// The event is const for its callers while the dispatcher is handed a non-const object, hence the
// cast. The native body travels along as a lambda. The tick and end events below work the same
// way.
void UKestrixAnimNotifyState::OnNotifyBegin(UKestrixAnimInstance* OwningInstance) const
{
    static const FName EventName("OnNotifyBegin");
    auto* Self = const_cast<UKestrixAnimNotifyState*>(this);
    DispatchNativeEvent(Self, EventName, [&] { OnNotifyBegin_Implementation(OwningInstance); }, OwningInstance);
}

void UKestrixAnimNotifyState::OnNotifyTick(float DeltaTime, UKestrixAnimInstance* OwningInstance) const
{
    static const FName EventName("OnNotifyTick");
    auto* Self = const_cast<UKestrixAnimNotifyState*>(this);
    DispatchNativeEvent(Self, EventName, [&] { OnNotifyTick_Implementation(DeltaTime, OwningInstance); }, DeltaTime, OwningInstance);
}

void UKestrixAnimNotifyState::OnNotifyEnd(UKestrixAnimInstance* OwningInstance) const
{
    static const FName EventName("OnNotifyEnd");
    auto* Self = const_cast<UKestrixAnimNotifyState*>(this);
    DispatchNativeEvent(Self, EventName, [&] { OnNotifyEnd_Implementation(OwningInstance); }, OwningInstance);
}
