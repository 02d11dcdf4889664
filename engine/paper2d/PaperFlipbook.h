#pragma once
// A flipbook: sprites shown one after another at a fixed rate. Each key frame holds its sprite
// for a run of frames.
#include "object/Reflection.h"
#include "paper2d/PaperSprite.h"
#include <vector>

struct FPaperFlipbookKeyFrame
{
    VSTRUCT(FPaperFlipbookKeyFrame)
    UPaperSprite* Sprite = nullptr;
    int32 FrameRun = 1;

    bool operator==(const FPaperFlipbookKeyFrame&) const = default;
};

class UPaperFlipbook : public UObject
{
    VCLASS(UPaperFlipbook, UObject)
public:
    UPaperFlipbook() = default;

    float FramesPerSecond = 15.f;
    std::vector<FPaperFlipbookKeyFrame> KeyFrames;

    float GetFramesPerSecond() const { return FramesPerSecond; }
    // The frames of every key frame's run (a run below zero counts as none).
    int32 GetNumFrames() const;
    int32 GetNumKeyFrames() const { return static_cast<int32>(KeyFrames.size()); }
    // Seconds: frames / frames per second; 0 when the rate is 0.
    float GetTotalDuration() const;
};
