// The anim instance's animation overrides: starting, advancing, stopping and handing their
// frames to the override-slot nodes.
#include "KestrixAnimBPGeneratedClass.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimSequence.h"
#include "core/Log.h"
#include <algorithm>

namespace
{
void WarnUnregisteredSlot(FName SlotName)
{
    FMessageLog("PIE").Warning(
        FText::Format(NSLOCTEXT("Kestrix", "InvalidOverrideSlot", "Tried to play animation override on inexistent slot '{0}'."), SlotName));
}

template <typename TOutputs>
auto FindSlotOutput(TOutputs& Outputs, FName SlotName)
{
    return std::find_if(Outputs.begin(), Outputs.end(), [SlotName](const FKestrixOverrideOutput& Output) { return Output.SlotName == SlotName; });
}
}

bool UKestrixAnimInstance::PlayAnimationOverride(UKestrixAnimSequence* Sequence, FName SlotName, float PlayRate, float StartPosition,
                                                 FKestrixOverrideCallback Callback)
{
    const auto* Class = Cast<UKestrixAnimBPGeneratedClass>(GetClass());
    if (!Class || !Sequence)
        return false;
    const auto& Slots = Class->GetRegisteredOverrideSlots();
    const auto Slot = Slots.find(SlotName);
    if (Slot == Slots.end())
    {
        WarnUnregisteredSlot(SlotName);
        return false;
    }

    const FName GroupName = Slot->second.GroupName;
    auto Running = std::find_if(ActiveOverrides.begin(), ActiveOverrides.end(),
                                [GroupName](const FKestrixActiveOverride& Record) { return Record.GroupName == GroupName; });
    // The replaced override hears of its cancellation only once the new one is in place: its
    // callback may start or stop overrides, which would move the record being filled.
    FKestrixOverrideCallback Cancelled;
    FKestrixActiveOverride* Record = nullptr;
    if (Running != ActiveOverrides.end())
    {
        Record = &*Running;
        Cancelled = std::move(Record->Callback);
    }
    else
        Record = &ActiveOverrides.emplace_back();

    if (PlayRate <= 0.f)
        StartPosition = Sequence->GetTotalDuration() - StartPosition;
    Record->Sequence = Sequence;
    Record->SlotName = SlotName;
    Record->GroupName = GroupName;
    Record->PlayRate = PlayRate;
    Record->Time = Sequence->ClampTime(StartPosition);
    Record->Callback = std::move(Callback);
    Record->Serial = ++LastOverrideSerial;

    Cancelled.ExecuteIfBound(false);
    return true;
}

void UKestrixAnimInstance::K2_PlayAnimationOverride(UKestrixAnimSequence* AnimSequence, float& AnimationLength, FName SlotName, float PlayRate,
                                                    float StartingPosition)
{
    if (!AnimSequence)
        return;
    PlayAnimationOverride(AnimSequence, SlotName, PlayRate, StartingPosition);
    AnimationLength = AnimSequence->GetTotalDuration();
}

void UKestrixAnimInstance::StopAllAnimationOverrides()
{
    // Overrides the callbacks start belong to the emptied list, not to this walk.
    std::vector<FKestrixActiveOverride> Stopped = std::move(ActiveOverrides);
    ActiveOverrides.clear();
    for (auto Record = Stopped.rbegin(); Record != Stopped.rend(); ++Record)
        Record->Callback.ExecuteIfBound(false);
}

void UKestrixAnimInstance::StopAnimationOverrideByGroup(FName GroupToStop)
{
    const auto Last = std::find_if(ActiveOverrides.rbegin(), ActiveOverrides.rend(),
                                   [GroupToStop](const FKestrixActiveOverride& Record) { return Record.GroupName == GroupToStop; });
    if (Last == ActiveOverrides.rend())
        return;
    FKestrixOverrideCallback Callback = std::move(Last->Callback);
    ActiveOverrides.erase(std::next(Last).base());
    ActiveOverrides.shrink_to_fit();
    Callback.ExecuteIfBound(false);
}

void UKestrixAnimInstance::UpdateOverrides(float DeltaTime)
{
    // Playback events and completion callbacks may start or stop overrides during the walk, so
    // each record is looked up again by its serial before it is touched, and overrides started
    // meanwhile wait for the next frame.
    std::vector<uint32> Walk;
    Walk.reserve(ActiveOverrides.size());
    for (auto Record = ActiveOverrides.rbegin(); Record != ActiveOverrides.rend(); ++Record)
        Walk.push_back(Record->Serial);
    for (uint32 Serial : Walk)
        UpdateOverride(Serial, DeltaTime);
}

void UKestrixAnimInstance::UpdateOverride(uint32 Serial, float DeltaTime)
{
    FKestrixActiveOverride* Record = FindActiveOverride(Serial);
    // An override whose sequence is gone waits, showing nothing, until it is stopped or replaced.
    UKestrixAnimSequence* Sequence = Record ? Record->Sequence.Get() : nullptr;
    if (!Sequence)
        return;
    const float PlayRate = Record->PlayRate;
    float Time = Record->Time;
    if (AnimPlayer)
        AnimPlayer->AdvancePlayback(Sequence, Time, DeltaTime * PlayRate, false, this, 1.f, false);
    Record = FindActiveOverride(Serial);
    if (!Record)
        return;
    Record->Time = Time;

    // The direction the player took it: a reversed player runs a positive rate down to 0.
    const float Direction = AnimPlayer ? AnimPlayer->GetPlaybackStep(PlayRate) : PlayRate;
    const float Duration = Sequence->GetTotalDuration();
    const bool bFinished = (Direction > 0.f && Time >= Duration) || (Direction < 0.f && Time <= 0.f);
    if (!bFinished)
    {
        FKestrixPlaybackEntry Entry;
        Entry.Sequence = Sequence;
        Entry.Time = Sequence->ClampTime(Time);
        OverrideOutputs.push_back({Record->SlotName, FKestrixEvaluationOutput{{Entry}, 0.f}});
        return;
    }
    FKestrixOverrideCallback Callback = std::move(Record->Callback);
    ActiveOverrides.erase(ActiveOverrides.begin() + (Record - ActiveOverrides.data()));
    Callback.ExecuteIfBound(true);
}

FKestrixActiveOverride* UKestrixAnimInstance::FindActiveOverride(uint32 Serial)
{
    const auto Found = std::find_if(ActiveOverrides.begin(), ActiveOverrides.end(),
                                    [Serial](const FKestrixActiveOverride& Record) { return Record.Serial == Serial; });
    return Found != ActiveOverrides.end() ? &*Found : nullptr;
}

const FKestrixOverrideOutput* UKestrixAnimInstance::FindOverrideOutput(FName SlotName) const
{
    const auto Found = FindSlotOutput(OverrideOutputs, SlotName);
    return Found != OverrideOutputs.end() ? &*Found : nullptr;
}

void UKestrixAnimInstance::SetOverrideOutput(FName SlotName, const FKestrixEvaluationOutput& Output)
{
    const auto Found = FindSlotOutput(OverrideOutputs, SlotName);
    if (Found != OverrideOutputs.end())
        Found->Output = Output;
    else
        OverrideOutputs.push_back({SlotName, Output});
}

void UKestrixAnimInstance::ClearOverrideOutputs()
{
    // Storage sized for next frame's outputs, one per running override.
    std::vector<FKestrixOverrideOutput>().swap(OverrideOutputs);
    OverrideOutputs.reserve(ActiveOverrides.size());
}
