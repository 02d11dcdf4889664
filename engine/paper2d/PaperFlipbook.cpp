/*
 * Keeps a flipbook's frame count and duration stored beside the key frames and rate they come
 * from. Both setters, AddKeyFrame and loading end in RecomputeLength, so the getters only read
 * finished numbers. New code that changes either input has to call it as well.
 */
#include "paper2d/PaperFlipbook.h"
#include "core/Math.h"
#include "serialization/Archive.h"

VSTRUCT_REFLECT(FPaperFlipbookKeyFrame, "/Script/Paper2D")
{
    B.Property("Sprite", &FPaperFlipbookKeyFrame::Sprite);
    B.Property("FrameRun", &FPaperFlipbookKeyFrame::FrameRun);
}

VCLASS_REFLECT(UPaperFlipbook, "/Script/Paper2D")
{
    B.Property("FramesPerSecond", &UPaperFlipbook::FramesPerSecond);
    B.Property("KeyFrames", &UPaperFlipbook::KeyFrames);
}

void UPaperFlipbook::SetFramesPerSecond(float NewFramesPerSecond)
{
    FramesPerSecond = NewFramesPerSecond;
    RecomputeLength();
}

void UPaperFlipbook::SetKeyFrames(std::vector<FPaperFlipbookKeyFrame> NewKeyFrames)
{
    KeyFrames = std::move(NewKeyFrames);
    RecomputeLength();
}

void UPaperFlipbook::AddKeyFrame(const FPaperFlipbookKeyFrame& KeyFrame)
{
    KeyFrames.push_back(KeyFrame);
    RecomputeLength();
}

void UPaperFlipbook::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    if (Ar.IsLoading())
        RecomputeLength();
}

void UPaperFlipbook::RecomputeLength()
{
    NumFrames = 0;
    // Runs of -2 and 1 give 0 + 1 = 1 frame, so a negative run cannot shorten the others.
    for (const FPaperFlipbookKeyFrame& KeyFrame : KeyFrames)
        NumFrames += FMath::Max(KeyFrame.FrameRun, 0);
    // The zero test avoids a division by zero; 5 frames at 10 per second last 0.5 seconds.
    TotalDuration = FramesPerSecond == 0.f ? 0.f : static_cast<float>(NumFrames) / FramesPerSecond;
}
