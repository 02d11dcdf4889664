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

    float GetFramesPerSecond() const { return FramesPerSecond; }
    void SetFramesPerSecond(float NewFramesPerSecond);
    const std::vector<FPaperFlipbookKeyFrame>& GetKeyFrames() const { return KeyFrames; }
    void SetKeyFrames(std::vector<FPaperFlipbookKeyFrame> NewKeyFrames);
    void AddKeyFrame(const FPaperFlipbookKeyFrame& KeyFrame);

    // The frames of every key frame's run (a run below zero counts as none).
    int32 GetNumFrames() const { return NumFrames; }
    int32 GetNumKeyFrames() const { return static_cast<int32>(KeyFrames.size()); }
    // Seconds: frames / frames per second; 0 when the rate is 0.
    float GetTotalDuration() const { return TotalDuration; }

    // Loading writes the rate and the key frames through reflection, past the setters.
    void Serialize(FArchive& Ar) override;
    using UObject::Serialize;

private:
    // Players ask for the length every frame; it changes only with the key frames or the rate.
    void RecomputeLength();

    float FramesPerSecond = 15.f;
    std::vector<FPaperFlipbookKeyFrame> KeyFrames;
    int32 NumFrames = 0;
    float TotalDuration = 0.f;
};
