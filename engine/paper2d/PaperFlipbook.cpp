#include "paper2d/PaperFlipbook.h"
#include "core/Math.h"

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

int32 UPaperFlipbook::GetNumFrames() const
{
    int32 Frames = 0;
    for (const FPaperFlipbookKeyFrame& KeyFrame : KeyFrames)
        Frames += FMath::Max(KeyFrame.FrameRun, 0);
    return Frames;
}

float UPaperFlipbook::GetTotalDuration() const
{
    if (FramesPerSecond == 0.f)
        return 0.f;
    return static_cast<float>(GetNumFrames()) / FramesPerSecond;
}
