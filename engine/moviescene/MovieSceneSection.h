#pragma once
// A span of a track: its frame range (in ticks), how it eases in and out, and the editor's
// operations on it (auto-size, offset, split, trim, snap times) that kinds of section refine.
#include "moviescene/FrameRange.h"
#include <optional>
#include <vector>

// Ticks over which a section's weight ramps up from its start and down to its end.
struct FMovieSceneEasingSettings
{
    VSTRUCT(FMovieSceneEasingSettings)
    int32 EaseInDuration = 0;
    int32 EaseOutDuration = 0;
};

class UMovieSceneSection : public UObject
{
    VCLASS(UMovieSceneSection, UObject)
public:
    UMovieSceneSection() = default;

    FMovieSceneEasingSettings Easing;

    const FFrameNumberRange& GetRange() const { return SectionRange; }
    void SetRange(const FFrameNumberRange& NewRange) { SectionRange = NewRange; }
    FFrameNumber GetInclusiveStartFrame() const { return SectionRange.DiscreteInclusiveLower(); }
    FFrameNumber GetExclusiveEndFrame() const { return SectionRange.DiscreteExclusiveUpper(); }
    // Strictly between the first frame and the end, where a split or trim leaves both parts.
    bool IsTimeWithinSection(FFrameNumber Time) const;
    // The tick resolution the range counts in.
    FFrameRate GetTickResolution() const;

    // 0 to 1: the ease-in ramp times the ease-out ramp at Time (linear ramps, each at most as
    // long as the section).
    float EvaluateEasing(const FFrameTime& Time) const;

    // The range that fits the section's content; none when the kind of section has no content
    // length.
    virtual std::optional<FFrameNumberRange> GetAutoSizeRange() const { return std::nullopt; }
    // How far into its content the section starts, in ticks; none when it has no offset.
    virtual std::optional<FFrameTime> GetOffsetTime() const { return std::nullopt; }
    // This section keeps [start, SplitTime); a copy (same class, outer and properties) takes
    // [SplitTime, end) and joins the owning track. None when SplitTime is not within the section.
    virtual UMovieSceneSection* SplitSection(FFrameNumber SplitTime);
    // Moves the start (bTrimLeft) or the end to TrimTime; nothing when it is not within the section.
    virtual void TrimSection(FFrameNumber TrimTime, bool bTrimLeft);
    // Times an editor snaps to: the section's first frame and end when asked.
    virtual void GetSnapTimes(std::vector<FFrameNumber>& OutSnapTimes, bool bGetSectionBorders) const;

private:
    FFrameNumberRange SectionRange;
};
