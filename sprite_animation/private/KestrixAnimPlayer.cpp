/*
 * Moves a sequence's time by a signed step, queues the notifies for that step, and shows evaluated
 * output on a render component through a playback handle. AdvancePlayback changes a time that its
 * caller owns; the player's own idea of what is current changes in ApplyEvaluation, which takes
 * the first output entry. Queued notifies wait until ProcessQueuedNotifies runs them, and the ones
 * still active are carried over to its next run. InitPlayer and RegisterRenderComponent may come
 * in either order, since each configures the handle if the other half is already there.
 */
#include "KestrixAnimPlayer.h"
#include "KestrixAnimNotify_Base.h"
#include "KestrixAnimSequence.h"
#include "KestrixAnimationSource.h"
#include "KestrixPlaybackHandle.h"
#include "core/Math.h"
#include "framework/ActorComponent.h"
#include <algorithm>
#include <cmath>

// Entries weighted at or below this blend in too faintly for their notifies to fire.
static constexpr float NotifyWeightThreshold = 0.35f;

VENUM_REFLECT(EAnimPlayerPlaybackMode, "/Script/Kestrix")
{
    B.Value("Forward", EAnimPlayerPlaybackMode::Forward);
    B.Value("Reversed", EAnimPlayerPlaybackMode::Reversed);
}

IMPLEMENT_DYNAMIC_DELEGATE(FOnPlaybackSequenceChangedSignature, "/Script/Kestrix")
IMPLEMENT_DYNAMIC_DELEGATE(FOnPlaybackSequenceCompleteSignature, "/Script/Kestrix")
IMPLEMENT_DYNAMIC_DELEGATE(FOnPlaybackSequenceLoopedSignature, "/Script/Kestrix")

VCLASS_REFLECT(UKestrixAnimPlayer, "/Script/Kestrix")
{
    const uint32 Callable = FUNC_BlueprintCallable | FUNC_Final;
    const uint32 Pure = Callable | FUNC_BlueprintPure;
    B.Property("PlaybackHandle", &UKestrixAnimPlayer::PlaybackHandle, CPF_Transient);
    B.Property("RegisteredRenderComponent", &UKestrixAnimPlayer::RegisteredRenderComponent, CPF_Transient);
    B.Property("OnPlaybackSequenceChanged", &UKestrixAnimPlayer::OnPlaybackSequenceChanged, CPF_BlueprintAssignable);
    B.Property("OnPlaybackSequenceComplete", &UKestrixAnimPlayer::OnPlaybackSequenceComplete, CPF_BlueprintAssignable);
    B.Property("OnPlaybackSequenceLooped", &UKestrixAnimPlayer::OnPlaybackSequenceLooped, CPF_BlueprintAssignable);
    B.Property("PlaybackMode", &UKestrixAnimPlayer::PlaybackMode, CPF_BlueprintVisible);
    B.Property("bFireSequenceChangedEvents", &UKestrixAnimPlayer::bFireSequenceChangedEvents, CPF_BlueprintVisible);
    B.Function("GetCurrentAnimSequence", &UKestrixAnimPlayer::GetCurrentAnimSequence, Pure);
    B.Function("GetCurrentPlaybackTime", &UKestrixAnimPlayer::GetCurrentPlaybackTime, Pure);
    B.Function("GetPlaybackProgress", &UKestrixAnimPlayer::GetPlaybackProgress, Pure);
    B.Function("IsPlaying", &UKestrixAnimPlayer::IsPlaying, Pure);
    B.Function("PausePlayback", &UKestrixAnimPlayer::PausePlayback, Callable);
    B.Function("ResumePlayback", &UKestrixAnimPlayer::ResumePlayback, Callable);
    B.Function("RegisterRenderComponent", &UKestrixAnimPlayer::RegisterRenderComponent, Callable, {"RenderComponent"});
    B.Function("SetCurrentPlaybackTime", &UKestrixAnimPlayer::SetCurrentPlaybackTime, Callable, {"InCurrentTime"});
}

// Each early return before the assignment leaves an existing handle in place, so a source without
// a usable handle class changes nothing.
void UKestrixAnimPlayer::InitPlayer(UKestrixAnimationSource* Source)
{
    if (!Source)
        return;
    UClass* HandleClass = Source->GetPlaybackHandleClass();
    if (!HandleClass || !HandleClass->IsChildOf(UKestrixPlaybackHandle::StaticClass()))
        return;
    PlaybackHandle = NewObject<UKestrixPlaybackHandle>(this, HandleClass);
    if (!PlaybackHandle)
        return;
    Source->ConfigurePlaybackHandle(PlaybackHandle);
    // This overwrites the Blueprint-visible flag, so a value set by hand lasts only if it is set
    // after this call.
    bFireSequenceChangedEvents = !Source->bSupportsBlending;
    if (UPrimitiveComponent* Component = RegisteredRenderComponent.Get())
        PlaybackHandle->ConfigureRenderComponent(Component, bHandleFlag);
}

// Time is read and written in place. While playback is paused or the duration is zero, neither the
// time nor the queue changes; a zero step, however, still queues the notifies, with equal old and
// new times.
void UKestrixAnimPlayer::AdvancePlayback(UKestrixAnimSequence* Sequence, float& Time, float DeltaTime, bool bLooping,
                                         UKestrixAnimInstance* OwningInstance, float Weight, bool bSuppressNotifies)
{
    const float Duration = Sequence ? Sequence->GetTotalDuration() : 0.f;
    if (Duration <= 0.f || !bPlaying)
        return;
    const float PreviousTime = Time;
    const float Step = GetPlaybackStep(DeltaTime);

    bool bFinished = false;
    if (Step > 0.f)
    {
        Time += Step;
        // The end is tested before the time is wrapped, because a wrapped time is below the
        // duration again. With a duration of 1, a time of 0.9 and a step of 0.2, the sum 1.1
        // finishes; looping then gives 0.1, otherwise the time stays at 1.
        bFinished = Duration <= Time;
        Time = bLooping ? FMath::Fmod(Time, Duration) : FMath::Min(Time, Duration);
    }
    else if (Step < 0.f)
    {
        // Backward play finishes at zero. With a duration of 1, a time of 0.1 and a step of -0.3,
        // the target is -0.2, which loops to 0.8 or is held at 0. A looping target of exactly 0
        // lands on the duration itself.
        const float Target = Time + Step;
        bFinished = Target <= 0.f;
        // One wrap only: a step longer than the sequence leaves the time below zero for a while.
        Time = (bLooping && bFinished) ? Duration + Target : FMath::Max(Target, 0.f);
    }

    // The step is queued before the loop or completion is announced, so a listener that advances
    // playback again queues its records after this one.
    if (!bSuppressNotifies)
        GatherNotifies(Sequence, Step, Time, PreviousTime, Weight, OwningInstance);
    if (bFinished)
        FirePlaybackEvents(Sequence, bLooping, Time, PreviousTime);
}

float UKestrixAnimPlayer::GetPlaybackStep(float DeltaTime) const
{
    // An infinite delta would make the time infinite before it is wrapped or clamped, so such a
    // frame counts as no step at all.
    if (!std::isfinite(DeltaTime))
        return 0.f;
    return PlaybackMode == EAnimPlayerPlaybackMode::Reversed ? -DeltaTime : DeltaTime;
}

// Looping announces once per finishing step, however many lengths the step covers: 2.5 seconds
// over a 1 second sequence is one broadcast.
void UKestrixAnimPlayer::FirePlaybackEvents(UKestrixAnimSequence* Sequence, bool bLooping, float Time, float PreviousTime)
{
    if (bLooping)
    {
        OnPlaybackSequenceLooped.Broadcast(Sequence);
        return;
    }
    // A sequence that already rests at its end has completed before.
    if (Time == PreviousTime)
        return;
    OnPlaybackSequenceComplete.Broadcast(Sequence);
    OnPlaybackSequenceCompleteNative.Broadcast(Sequence);
}

// Queues all notifies of the sequence, not just those the step passed; both times travel with the
// record so that TickNotify can work with them. A weight of exactly 0.35 is still too low.
void UKestrixAnimPlayer::GatherNotifies(UKestrixAnimSequence* Sequence, float DeltaTime, float NewTime, float PreviousTime, float Weight,
                                        UKestrixAnimInstance* OwningInstance)
{
    if (!Sequence || Weight <= NotifyWeightThreshold || !RegisteredRenderComponent.IsValid())
        return;
    for (UKestrixAnimNotify_Base* Notify : Sequence->GetAnimNotifies())
        NotifyQueue.push_back({Notify, DeltaTime, NewTime, PreviousTime, OwningInstance});
}

// An empty output is ignored as a whole, so the component keeps its last picture and the current
// entry keeps its sequence and time.
void UKestrixAnimPlayer::ApplyEvaluation(const FKestrixEvaluationOutput& Output)
{
    UPrimitiveComponent* Component = RegisteredRenderComponent.Get();
    if (Output.Entries.empty() || !PlaybackHandle || !Component)
        return;
    PlaybackHandle->UpdateRenderComponent(Component, Output, bHandleFlag);
    CurrentEntries = Output.Entries;
    CurrentDirectionalAngle = Output.DirectionalAngle;
    // The old sequence must be read before CurrentEntry is replaced. The progress sent with the
    // event is then that of the new sequence.
    UKestrixAnimSequence* From = CurrentEntry.Sequence.Get();
    CurrentEntry = Output.Entries[0];
    UKestrixAnimSequence* To = CurrentEntry.Sequence.Get();
    // The binding check resolves every bound function, so it comes last.
    if (bFireSequenceChangedEvents && From != To && OnPlaybackSequenceChanged.IsBound())
        OnPlaybackSequenceChanged.Broadcast(From, To, GetPlaybackProgress());
}

namespace
{
// Takes the record of Record's notify out of Records; false when there was none.
template <typename TRecords>
bool TakeRecordOf(TRecords& Records, const FKestrixQueuedNotify& Record)
{
    // The search works across runs only if the equality of records leaves out their times, which
    // differ from run to run.
    const auto Found = std::find(Records.begin(), Records.end(), Record);
    if (Found == Records.end())
        return false;
    Records.erase(Found);
    return true;
}

// Record becomes the one record of its notify in Records.
template <typename TRecords>
void PutRecord(TRecords& Records, const FKestrixQueuedNotify& Record)
{
    const auto Found = std::find(Records.begin(), Records.end(), Record);
    if (Found != Records.end())
        *Found = Record;
    else
        Records.push_back(Record);
}
}

// Compares this run with the last one. Each queued notify takes its old record out of
// PreviouslyActive, and its tick updates bActive, which decides whether it is recorded for the
// next run. Whatever is left over was active but not queued this time, for example because its
// sequence is no longer played, and is told to end.
void UKestrixAnimPlayer::ProcessQueuedNotifies()
{
    FNotifyRecords PreviouslyActive = std::move(ActiveNotifies);
    // A moved-from container may hold anything, so it is emptied explicitly before new records go
    // in.
    ActiveNotifies.clear();
    UPrimitiveComponent* Component = RegisteredRenderComponent.Get();

    // By index over a copy of each record: a notify's event may advance playback and queue more.
    const size_t Queued = NotifyQueue.size();
    // The count is fixed beforehand: if 3 records are queued and an event adds 2 more, 3 are run
    // and erased and 2 stay.
    for (size_t Index = 0; Index < Queued; ++Index)
    {
        const FKestrixQueuedNotify Record = NotifyQueue[Index];
        UKestrixAnimNotify_Base* Notify = Record.Notify.Get();
        if (!Notify)
            continue;
        bool bActive = TakeRecordOf(PreviouslyActive, Record);
        Notify->TickNotify(Record.DeltaTime, Record.NewTime, Record.PreviousTime, Component, bActive, Record.OwningInstance);
        if (bActive)
            PutRecord(ActiveNotifies, Record);
    }
    for (const FKestrixQueuedNotify& Record : PreviouslyActive)
        if (UKestrixAnimNotify_Base* Notify = Record.Notify.Get())
            Notify->EndNotifyOnLeave(Record.OwningInstance);

    // Records queued while the notifies ran wait for the next processing.
    NotifyQueue.erase(NotifyQueue.begin(), NotifyQueue.begin() + static_cast<std::ptrdiff_t>(Queued));
    // Asks for the memory of a drained queue to be given back, so that one busy frame does not set
    // its size for good.
    if (NotifyQueue.empty())
        NotifyQueue.shrink_to_fit();
}

UKestrixAnimSequence* UKestrixAnimPlayer::GetCurrentAnimSequence() const
{
    return CurrentEntry.Sequence.Get();
}

// Measures the position in the sequence, not the share already played, so it falls during reversed
// playback. A time of 0.5 in a 2 second sequence gives 0.25; no sequence or no duration gives 0
// instead of a division by zero.
float UKestrixAnimPlayer::GetPlaybackProgress() const
{
    const UKestrixAnimSequence* Sequence = CurrentEntry.Sequence.Get();
    const float Duration = Sequence ? Sequence->GetTotalDuration() : 0.f;
    return Duration > 0.f ? CurrentEntry.Time / Duration : 0.f;
}

void UKestrixAnimPlayer::RegisterRenderComponent(UPrimitiveComponent* RenderComponent)
{
    RegisteredRenderComponent = RenderComponent;
    if (PlaybackHandle)
        PlaybackHandle->ConfigureRenderComponent(RenderComponent, bHandleFlag);
}
