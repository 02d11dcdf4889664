#pragma once
// A section of the Kestrix animation track: which sequence a cinematic plays in which override
// slot, how fast and which way, which part of it, and how strongly (a weight curve, times the
// section's easing).
#include "moviescene/MovieSceneFloatChannel.h"
#include "moviescene/MovieSceneSection.h"

class UKestrixAnimSequence;

struct FKestrixMovieSceneAnimationParams
{
    VSTRUCT(FKestrixMovieSceneAnimationParams)
    FKestrixMovieSceneAnimationParams();

    float StartOffset = 0.f;  // seconds left out at the sequence's start
    float EndOffset = 0.f;    // seconds left out at its end
    float PlayRate = 1.f;
    bool bReverse = false;
    FName SlotName = "DefaultSlot";
    FMovieSceneFloatChannel Weight;  // 1 unless keyed
    UKestrixAnimSequence* Animation = nullptr;

    // Animation while it is set and not gone.
    UKestrixAnimSequence* GetAnimation() const;
    // The sequence's duration in seconds; 0 without one.
    float GetSequenceDuration() const;
    // The duration rounded to whole ticks of TickResolution.
    FFrameNumber GetSequenceDurationInTicks(FFrameRate TickResolution) const;
    // Seconds of the sequence that play before it loops: the duration less both offsets.
    float GetSequenceLength() const;
    // PlayRate; a rate too close to 0 to play counts as 1.
    float GetEffectivePlayRate() const;
    // Position wrapped into [0, length), backwards too; 0 when offsets leave nothing to play.
    float WrapPosition(float Position) const;
};

class UKestrixMovieSceneAnimationSection : public UMovieSceneSection
{
    VCLASS(UKestrixMovieSceneAnimationSection, UMovieSceneSection)
public:
    UKestrixMovieSceneAnimationSection() = default;

    FKestrixMovieSceneAnimationParams Params;

    // From the start to the end of one play of the sequence; none without a sequence that lasts.
    std::optional<FFrameNumberRange> GetAutoSizeRange() const override;
    std::optional<FFrameTime> GetOffsetTime() const override;
    // The part after SplitTime starts where the sequence had got to at SplitTime.
    UMovieSceneSection* SplitSection(FFrameNumber SplitTime) override;
    void TrimSection(FFrameNumber TrimTime, bool bTrimLeft) override;
    // Besides the borders: every frame where the sequence loops, when a loop lasts two ticks or more.
    void GetSnapTimes(std::vector<FFrameNumber>& OutSnapTimes, bool bGetSectionBorders) const override;

private:
    // The StartOffset of a section that begins at Time and plays on from where this one is.
    float StartOffsetAt(FFrameNumber Time) const;
};
