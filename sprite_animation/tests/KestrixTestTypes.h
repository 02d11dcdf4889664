#pragma once
// Test doubles and asset builders shared by the module's tests.
#include "KestrixAnimNotify.h"
#include "KestrixAnimNotify_Base.h"
#include "KestrixAnimSequence_Flipbook.h"
#include "KestrixAnimationSource.h"
#include "KestrixPlaybackEntry.h"
#include "paper2d/PaperFlipbookComponent.h"
#include <functional>
#include <vector>

// A notify that records what the player hands it; it stays active when asked to.
class UKestrixTestNotify : public UKestrixAnimNotify_Base
{
    VCLASS(UKestrixTestNotify, UKestrixAnimNotify_Base)
public:
    struct FTick
    {
        float DeltaTime;
        float NewTime;
        float PreviousTime;
        bool bWasActive;
        UPrimitiveComponent* RenderComponent;
    };
    bool bStayActive = false;
    std::vector<FTick> Ticks;
    int32 Ends = 0;
    // Runs after each tick is recorded, as a notify's event may.
    std::function<void()> OnTicked;

    void TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent, bool& bActive,
                    UKestrixAnimInstance* OwningInstance) override;
    void EndNotifyOnLeave(UKestrixAnimInstance* OwningInstance) override { ++Ends; }
};

// A one-shot notify that counts what it receives.
class UKestrixCountingNotify : public UKestrixAnimNotify
{
    VCLASS(UKestrixCountingNotify, UKestrixAnimNotify)
public:
    mutable int32 Received = 0;
    void OnReceiveNotify_Implementation(UKestrixAnimInstance*) const override { ++Received; }
};

// A sequence of a set length and rate with no data source of its own.
class UKestrixTestSequence : public UKestrixAnimSequence
{
    VCLASS(UKestrixTestSequence, UKestrixAnimSequence)
public:
    float Duration = 0.f;
    float Rate = 24.f;
    float GetTotalDuration() const override { return Duration; }
    float GetFramesPerSecond() const override { return Rate; }
};

// A source whose playback handle class is whatever the test says.
class UKestrixTestSource : public UKestrixAnimationSource
{
    VCLASS(UKestrixTestSource, UKestrixAnimationSource)
public:
    UClass* HandleClass = nullptr;
    UClass* GetPlaybackHandleClass() const override { return HandleClass; }
};

// Counts the flipbooks set on it.
class UKestrixTestFlipbookComponent : public UPaperFlipbookComponent
{
    VCLASS(UKestrixTestFlipbookComponent, UPaperFlipbookComponent)
public:
    int32 FlipbooksSet = 0;
    void SetFlipbook(UPaperFlipbook* NewFlipbook) override
    {
        ++FlipbooksSet;
        Super::SetFlipbook(NewFlipbook);
    }
};

// Receives the player's and the flipbook component's script events.
class UKestrixTestListener : public UObject
{
    VCLASS(UKestrixTestListener, UObject)
public:
    struct FChange
    {
        UKestrixAnimSequence* From;
        UKestrixAnimSequence* To;
        float Progress;
    };
    std::vector<FChange> Changes;
    std::vector<FString> Log;  // "Looped", "Complete", "Finished" in the order they came

    void HandleChanged(UKestrixAnimSequence* From, UKestrixAnimSequence* To, float CurrentProgress)
    {
        Changes.push_back({From, To, CurrentProgress});
    }
    void HandleLooped(UKestrixAnimSequence* AnimSequence) { Log.push_back("Looped"); }
    void HandleComplete(UKestrixAnimSequence* AnimSequence) { Log.push_back("Complete"); }
    void HandleFinished() { Log.push_back("Finished"); }
    int32 Count(const FString& Entry) const;
};

// A flipbook of Frames one-frame key frames at FramesPerSecond.
UPaperFlipbook* MakeFlipbook(int32 Frames, float FramesPerSecond, UObject* Outer = nullptr);
UKestrixAnimSequence_Flipbook* MakeSequence(const std::vector<UPaperFlipbook*>& Flipbooks, bool bDirectional = false, UObject* Outer = nullptr);
// An evaluation result whose only entry shows Sequence at Time.
FKestrixEvaluationOutput MakeOutput(UKestrixAnimSequence* Sequence, float Time, float DirectionalAngle = 0.f);
// Places notifies on a sequence, as the editor does.
void SetAnimNotifies(UKestrixAnimSequence* Sequence, const std::vector<UKestrixAnimNotify_Base*>& Notifies);
