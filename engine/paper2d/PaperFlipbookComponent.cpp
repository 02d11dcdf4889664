/*
 * Advances a playback position through a flipbook and reports when a flipbook that does not loop
 * reaches its end. Each tick adds its time to the position and hands the sum to
 * SetPlaybackPosition, which alone decides on wrapping, clamping and finishing. An owner setting
 * the position directly therefore gets the same end handling as the tick.
 */
#include "paper2d/PaperFlipbookComponent.h"
#include "core/Math.h"

IMPLEMENT_DYNAMIC_DELEGATE(FFlipbookFinishedPlaySignature, "/Script/Paper2D")

VCLASS_REFLECT(UPaperFlipbookComponent, "/Script/Paper2D")
{
    B.Property("SourceFlipbook", &UPaperFlipbookComponent::SourceFlipbook);
    B.Property("bLooping", &UPaperFlipbookComponent::bLooping);
    B.Property("OnFinishedPlaying", &UPaperFlipbookComponent::OnFinishedPlaying, CPF_BlueprintAssignable);
    B.Function("GetFlipbook", &UPaperFlipbookComponent::GetFlipbook, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("SetFlipbook", &UPaperFlipbookComponent::SetFlipbook, {"NewFlipbook"});
    B.Function("GetFlipbookLength", &UPaperFlipbookComponent::GetFlipbookLength, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("Play", &UPaperFlipbookComponent::Play);
    B.Function("Stop", &UPaperFlipbookComponent::Stop);
    B.Function("IsPlaying", &UPaperFlipbookComponent::IsPlaying, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("SetLooping", &UPaperFlipbookComponent::SetLooping, {"bNewLooping"});
    B.Function("IsLooping", &UPaperFlipbookComponent::IsLooping, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("GetPlaybackPosition", &UPaperFlipbookComponent::GetPlaybackPosition, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("SetPlaybackPosition", &UPaperFlipbookComponent::SetPlaybackPosition, {"NewPosition", "bFireEvents"});
}

UPaperFlipbookComponent::UPaperFlipbookComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

// Leaves the playing flag alone: after a finished flipbook, the new one stays on its first frame
// until Play is called.
void UPaperFlipbookComponent::SetFlipbook(UPaperFlipbook* NewFlipbook)
{
    SourceFlipbook = NewFlipbook;
    AccumulatedTime = 0.f;
}

void UPaperFlipbookComponent::SetPlaybackPosition(float NewPosition, bool bFireEvents)
{
    const float Length = GetFlipbookLength();
    if (bLooping)
    {
        // With a length of 1 second, 1.2 wraps to 0.2. The remainder keeps the sign, so -0.25
        // stays negative here and is lifted to 0.75 below.
        AccumulatedTime = FMath::Fmod(NewPosition, Length);
        if (AccumulatedTime < 0.f)
            AccumulatedTime += Length;
        return;
    }
    // Read before the position is overwritten, so only a move from before the end counts as
    // finishing; setting the end position again does nothing more.
    const bool bWasBeforeEnd = AccumulatedTime < Length;
    AccumulatedTime = FMath::Clamp(NewPosition, 0.f, Length);
    if (bWasBeforeEnd && AccumulatedTime >= Length)
    {
        // Cleared before the broadcast, so a listener sees playback stopped and may call Play
        // without having it undone here.
        bPlaying = false;
        if (bFireEvents)
            OnFinishedPlaying.Broadcast();
    }
}

void UPaperFlipbookComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (bPlaying && SourceFlipbook)
        SetPlaybackPosition(AccumulatedTime + DeltaTime, true);
}
