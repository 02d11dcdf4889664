#pragma once
// The playback engine of one anim instance. Graph nodes and override slots advance the time of
// each animation they play through it: it wraps or clamps the time, queues the notifies of the
// swept interval and fires the looped and completed events. After each graph evaluation it hands
// the result to its playback handle, remembers the primary entry, fires the sequence-changed
// event and runs the queued notifies. Game thread only.
#include "KestrixPlaybackEntry.h"
#include "core/Delegate.h"
#include "core/InlineVector.h"

class UKestrixAnimSequence;
class UKestrixAnimationSource;
class UKestrixAnimNotify_Base;
class UKestrixAnimInstance;
class UKestrixPlaybackHandle;
class UPrimitiveComponent;

enum class EAnimPlayerPlaybackMode : uint8
{
    Forward = 0,
    Reversed = 1,
};
VENUM(EAnimPlayerPlaybackMode)

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnPlaybackSequenceChangedSignature, UKestrixAnimSequence*, From, UKestrixAnimSequence*, To,
                                               float, CurrentProgress)
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPlaybackSequenceCompleteSignature, UKestrixAnimSequence*, AnimSequence)
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPlaybackSequenceLoopedSignature, UKestrixAnimSequence*, AnimSequence)

using FOnPlaybackSequenceCompleteNative = TMulticastDelegate<void(UKestrixAnimSequence*)>;

// A notify of an advanced sequence, waiting for the player's notify processing. Records are the
// same when their notify is.
struct FKestrixQueuedNotify
{
    TWeakObjectPtr<UKestrixAnimNotify_Base> Notify;
    float DeltaTime = 0.f;  // signed step of the advance
    float NewTime = 0.f;
    float PreviousTime = 0.f;
    UKestrixAnimInstance* OwningInstance = nullptr;

    bool operator==(const FKestrixQueuedNotify& Other) const { return Notify == Other.Notify; }
};

class UKestrixAnimPlayer : public UObject
{
    VCLASS(UKestrixAnimPlayer, UObject)
public:
    UKestrixAnimPlayer() = default;

    UKestrixPlaybackHandle* PlaybackHandle = nullptr;
    TWeakObjectPtr<UPrimitiveComponent> RegisteredRenderComponent;

private:
    // A sequence rarely carries more than a notify or two, so the records of a frame, and the
    // notifies left active by it, fit inside the player: firing one allocates nothing.
    using FNotifyRecords = TInlineVector<FKestrixQueuedNotify, 2>;

    FKestrixPlaybackEntries CurrentEntries;
    float CurrentDirectionalAngle = 0.f;
    FKestrixPlaybackEntry CurrentEntry;  // the primary animation of the last evaluation
    FNotifyRecords NotifyQueue;
    FNotifyRecords ActiveNotifies;  // active after the last processing, one record per notify
    bool bPlaying = true;
    bool bHandleFlag = false;  // passed to the handle; nothing sets it

public:
    FOnPlaybackSequenceChangedSignature OnPlaybackSequenceChanged;
    FOnPlaybackSequenceCompleteSignature OnPlaybackSequenceComplete;
    // Right after OnPlaybackSequenceComplete, for native listeners.
    FOnPlaybackSequenceCompleteNative OnPlaybackSequenceCompleteNative;
    FOnPlaybackSequenceLoopedSignature OnPlaybackSequenceLooped;
    EAnimPlayerPlaybackMode PlaybackMode = EAnimPlayerPlaybackMode::Forward;
    // Set at initialisation: on unless the source supports blending.
    bool bFireSequenceChangedEvents = false;

    // Creates the playback handle the source names (none without a source).
    void InitPlayer(UKestrixAnimationSource* Source);
    // Advances one playing animation; Time is the caller's own time variable.
    void AdvancePlayback(UKestrixAnimSequence* Sequence, float& Time, float DeltaTime, bool bLooping, UKestrixAnimInstance* OwningInstance,
                         float Weight = 1.f, bool bSuppressNotifies = false);
    // The step AdvancePlayback takes for DeltaTime: turned round in reversed mode, and none when
    // it is not finite (a time once NaN would stay NaN).
    float GetPlaybackStep(float DeltaTime) const;
    // Queues every notify of the sequence for the swept interval.
    void GatherNotifies(UKestrixAnimSequence* Sequence, float DeltaTime, float NewTime, float PreviousTime, float Weight,
                        UKestrixAnimInstance* OwningInstance);
    // Hands a graph result to the handle and makes its first entry the current one.
    void ApplyEvaluation(const FKestrixEvaluationOutput& Output);
    // Ticks the queued notifies, ends those that were active and are no longer queued.
    void ProcessQueuedNotifies();

    UKestrixAnimSequence* GetCurrentAnimSequence() const;
    float GetCurrentPlaybackTime() const { return CurrentEntry.Time; }
    float GetPlaybackProgress() const;
    bool IsPlaying() const { return bPlaying; }
    void PausePlayback() { bPlaying = false; }
    void ResumePlayback() { bPlaying = true; }
    void RegisterRenderComponent(UPrimitiveComponent* RenderComponent);
    // Has no effect.
    void SetCurrentPlaybackTime(float InCurrentTime) {}

    UKestrixPlaybackHandle* GetPlaybackHandle() const { return PlaybackHandle; }
    const FKestrixPlaybackEntries& GetCurrentEntries() const { return CurrentEntries; }
    float GetCurrentDirectionalAngle() const { return CurrentDirectionalAngle; }
    const FKestrixPlaybackEntry& GetCurrentEntry() const { return CurrentEntry; }

private:
    void FirePlaybackEvents(UKestrixAnimSequence* Sequence, bool bLooping, float Time, float PreviousTime);
};
