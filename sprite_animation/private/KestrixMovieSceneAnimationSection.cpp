/*
 * Describes how a cinematic section plays a sequence and keeps that playback in step when the
 * section is edited. The offsets cut the sequence down to the stretch that loops, and positions
 * are wrapped into that stretch. Splitting and trimming turn the cut time into a new start offset,
 * so the picture at the cut stays the same.
 */
#include "KestrixMovieSceneAnimationSection.h"
#include "KestrixAnimSequence.h"
#include "core/Math.h"
#include <cmath>

VSTRUCT_REFLECT(FKestrixMovieSceneAnimationParams, "/Script/Kestrix")
{
    using P = FKestrixMovieSceneAnimationParams;
    B.Property("StartOffset", &P::StartOffset);
    B.Property("EndOffset", &P::EndOffset);
    B.Property("PlayRate", &P::PlayRate);
    B.Property("bReverse", &P::bReverse);
    B.Property("SlotName", &P::SlotName);
    B.Property("Weight", &P::Weight);
    B.Property("Animation", &P::Animation);
}

VCLASS_REFLECT(UKestrixMovieSceneAnimationSection, "/Script/Kestrix")
{
    B.Property("Params", &UKestrixMovieSceneAnimationSection::Params);
}

FKestrixMovieSceneAnimationParams::FKestrixMovieSceneAnimationParams()
{
    Weight.SetDefault(1.f);
}

UKestrixAnimSequence* FKestrixMovieSceneAnimationParams::GetAnimation() const
{
    return IsValid(Animation) ? Animation : nullptr;
}

float FKestrixMovieSceneAnimationParams::GetSequenceDuration() const
{
    const UKestrixAnimSequence* Sequence = GetAnimation();
    return Sequence ? Sequence->GetTotalDuration() : 0.f;
}

FFrameNumber FKestrixMovieSceneAnimationParams::GetSequenceDurationInTicks(FFrameRate TickResolution) const
{
    return TickResolution.AsFrameNumber(GetSequenceDuration());
}

float FKestrixMovieSceneAnimationParams::GetSequenceLength() const
{
    // Offsets that together exceed the duration make this negative, so callers have to test it
    // before dividing by it or wrapping.
    return GetSequenceDuration() - (StartOffset + EndOffset);
}

float FKestrixMovieSceneAnimationParams::GetEffectivePlayRate() const
{
    // A rate of about zero counts as 1, which also keeps the division in GetSnapTimes away from
    // zero. Negative rates pass through unchanged.
    return std::fabs(PlayRate) <= SMALL_NUMBER ? 1.f : PlayRate;
}

float FKestrixMovieSceneAnimationParams::WrapPosition(float Position) const
{
    // Without a length the position would grow with the cinematic's time; a negative remainder
    // (a backward rate) would fall before the sequence's start.
    const float Length = GetSequenceLength();
    if (!(Length > 0.f) || !std::isfinite(Position))
        return 0.f;
    // With a length of 2, position 5 wraps to 1 and position -0.5 wraps to 1.5.
    const float Wrapped = FMath::Fmod(Position, Length);
    return Wrapped < 0.f ? Wrapped + Length : Wrapped;
}

std::optional<FFrameNumberRange> UKestrixMovieSceneAnimationSection::GetAutoSizeRange() const
{
    const FFrameNumber Duration = Params.GetSequenceDurationInTicks(GetTickResolution());
    if (Duration <= FFrameNumber(0))
        return std::nullopt;
    // The size is the full duration of the sequence; offsets and play rate do not enter into it.
    return FFrameNumberRange(GetInclusiveStartFrame(), GetInclusiveStartFrame() + Duration);
}

std::optional<FFrameTime> UKestrixMovieSceneAnimationSection::GetOffsetTime() const
{
    return GetTickResolution().AsFrameTime(Params.StartOffset);
}

// Elapsed time is counted from the section's start. With a start offset of 0.5, a length of 2 and
// a rate of 1, a cut 3 seconds in wraps to 1 and gives 1.5.
float UKestrixMovieSceneAnimationSection::StartOffsetAt(FFrameNumber Time) const
{
    const double Elapsed = GetTickResolution().AsSeconds(FFrameTime(Time - GetInclusiveStartFrame()));
    return Params.WrapPosition(static_cast<float>(Elapsed) * Params.GetEffectivePlayRate()) + Params.StartOffset;
}

UMovieSceneSection* UKestrixMovieSceneAnimationSection::SplitSection(FFrameNumber SplitTime)
{
    if (!IsTimeWithinSection(SplitTime))
        return nullptr;
    // Worked out from the section as it is before the base class splits it.
    const float NewStartOffset = StartOffsetAt(SplitTime);
    auto* NewSection = Cast<UKestrixMovieSceneAnimationSection>(Super::SplitSection(SplitTime));
    if (NewSection)
        NewSection->Params.StartOffset = NewStartOffset;
    return NewSection;
}

void UKestrixMovieSceneAnimationSection::TrimSection(FFrameNumber TrimTime, bool bTrimLeft)
{
    if (!IsTimeWithinSection(TrimTime))
        return;
    // Must come before the base call, which moves the start that elapsed time is counted from.
    // Trimming the right side leaves the start, and so the offset, alone.
    if (bTrimLeft)
        Params.StartOffset = StartOffsetAt(TrimTime);
    Super::TrimSection(TrimTime, bTrimLeft);
}

void UKestrixMovieSceneAnimationSection::GetSnapTimes(std::vector<FFrameNumber>& OutSnapTimes, bool bGetSectionBorders) const
{
    Super::GetSnapTimes(OutSnapTimes, bGetSectionBorders);
    const double LoopTicks = GetTickResolution().AsDecimal() * Params.GetSequenceLength() / std::fabs(Params.GetEffectivePlayRate());
    // Loops under two ticks would put a snap point on nearly each tick. The negated test also
    // turns away negative lengths and NaN.
    if (!(LoopTicks >= 2.0) || !std::isfinite(LoopTicks))
        return;
    const double Start = GetInclusiveStartFrame().Value;
    const FFrameNumber End = GetExclusiveEndFrame();
    for (int64 Loop = 0;; ++Loop)
    {
        // Multiplying from the start keeps rounding errors from adding up. At 24000 ticks per
        // second, a length of 2 and a rate of 2, the points lie 24000 ticks apart, from the
        // section's start up to and including its end.
        const FFrameNumber Frame = FFrameTime::FromDecimal(Start + double(Loop) * LoopTicks).RoundToFrame();
        if (End < Frame)
            break;
        OutSnapTimes.push_back(Frame);
    }
}
