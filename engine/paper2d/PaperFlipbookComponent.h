#pragma once
// The component that shows a flipbook. Left to itself it plays the flipbook forward each tick,
// looping or stopping at the end; an owner that drives the frames itself stops it and sets the
// playback position every frame.
#include "framework/ActorComponent.h"
#include "object/Reflection.h"
#include "paper2d/PaperFlipbook.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FFlipbookFinishedPlaySignature)

class UPaperFlipbookComponent : public UPrimitiveComponent
{
    VCLASS(UPaperFlipbookComponent, UPrimitiveComponent)
public:
    UPaperFlipbookComponent();

    UPaperFlipbook* GetFlipbook() const { return SourceFlipbook; }
    // Shows NewFlipbook from its first frame.
    virtual void SetFlipbook(UPaperFlipbook* NewFlipbook);
    float GetFlipbookLength() const { return SourceFlipbook ? SourceFlipbook->GetTotalDuration() : 0.f; }

    void Play() { bPlaying = true; }
    void Stop() { bPlaying = false; }
    bool IsPlaying() const { return bPlaying; }
    void SetLooping(bool bNewLooping) { bLooping = bNewLooping; }
    bool IsLooping() const { return bLooping; }

    float GetPlaybackPosition() const { return AccumulatedTime; }
    // Seconds into the flipbook: wrapped when looping, else clamped to its length. Arriving at
    // the end of a flipbook that does not loop finishes playback, and with bFireEvents
    // broadcasts OnFinishedPlaying.
    void SetPlaybackPosition(float NewPosition, bool bFireEvents);

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    FFlipbookFinishedPlaySignature OnFinishedPlaying;

protected:
    UPaperFlipbook* SourceFlipbook = nullptr;
    bool bLooping = true;

private:
    bool bPlaying = true;
    float AccumulatedTime = 0.f;
};
