/*
 * Registers the test classes for reflection and provides helpers that create flipbooks, sequences
 * and evaluation outputs. The notify and the listener keep a record of what they are called with,
 * which tests read afterwards.
 */
#include "KestrixTestTypes.h"
#include "object/ClassBuilder.h"
#include <algorithm>

VCLASS_REFLECT(UKestrixTestNotify, "/Script/KestrixTests") {}
VCLASS_REFLECT(UKestrixCountingNotify, "/Script/KestrixTests") {}
VCLASS_REFLECT(UKestrixTestSequence, "/Script/KestrixTests") {}
VCLASS_REFLECT(UKestrixTestSource, "/Script/KestrixTests") {}
VCLASS_REFLECT(UKestrixTestFlipbookComponent, "/Script/KestrixTests") {}

VCLASS_REFLECT(UKestrixTestListener, "/Script/KestrixTests")
{
    // Registered by name so that script-style delegates can bind to the handlers. The parameter
    // names are listed in the order of each handler's signature.
    B.Function("HandleChanged", &UKestrixTestListener::HandleChanged, {"From", "To", "CurrentProgress"});
    B.Function("HandleLooped", &UKestrixTestListener::HandleLooped, {"AnimSequence"});
    B.Function("HandleComplete", &UKestrixTestListener::HandleComplete, {"AnimSequence"});
    B.Function("HandleFinished", &UKestrixTestListener::HandleFinished);
}

void UKestrixTestNotify::TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent, bool& bActive,
                                    UKestrixAnimInstance* OwningInstance)
{
    Super::TickNotify(DeltaTime, NewTime, PreviousTime, RenderComponent, bActive, OwningInstance);
    // Stores bActive as it was passed in, after the base call, before the next line overwrites it
    // with the value the test asked for.
    Ticks.push_back({DeltaTime, NewTime, PreviousTime, bActive, RenderComponent});
    bActive = bStayActive;
    // Called last, so the callback already finds this tick in Ticks and bActive set.
    if (OnTicked)
        OnTicked();
}

int32 UKestrixTestListener::Count(const FString& Entry) const
{
    // Counts exact matches of the whole entry, not of parts of it.
    return static_cast<int32>(std::count(Log.begin(), Log.end(), Entry));
}

UPaperFlipbook* MakeFlipbook(int32 Frames, float FramesPerSecond, UObject* Outer)
{
    UPaperFlipbook* Flipbook = NewObject<UPaperFlipbook>(Outer);
    Flipbook->SetFramesPerSecond(FramesPerSecond);
    // Frames must not be negative, since the cast to size_t would turn -1 into an enormous count.
    // Zero gives a flipbook without key frames.
    Flipbook->SetKeyFrames(std::vector<FPaperFlipbookKeyFrame>(static_cast<size_t>(Frames), FPaperFlipbookKeyFrame{}));
    return Flipbook;
}

UKestrixAnimSequence_Flipbook* MakeSequence(const std::vector<UPaperFlipbook*>& Flipbooks, bool bDirectional, UObject* Outer)
{
    UKestrixAnimSequence_Flipbook* Sequence = NewObject<UKestrixAnimSequence_Flipbook>(Outer);
    Sequence->AnimDataSource = Flipbooks;
    Sequence->bDirectionalSequence = bDirectional;
    return Sequence;
}

FKestrixEvaluationOutput MakeOutput(UKestrixAnimSequence* Sequence, float Time, float DirectionalAngle)
{
    // The output holds exactly one entry; fields not set here keep their defaults.
    FKestrixEvaluationOutput Output;
    FKestrixPlaybackEntry Entry;
    Entry.Sequence = Sequence;
    Entry.Time = Time;
    Output.Entries.push_back(Entry);
    Output.DirectionalAngle = DirectionalAngle;
    return Output;
}

void SetAnimNotifies(UKestrixAnimSequence* Sequence, const std::vector<UKestrixAnimNotify_Base*>& Notifies)
{
    // Written through reflection under the property's name, replacing the whole list, so notifies
    // set earlier are dropped.
    SetValue<std::vector<UKestrixAnimNotify_Base*>>(Sequence, "AnimNotifies", Notifies);
}
