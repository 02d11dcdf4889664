/*
 * Works out a section's easing weight and edits its borders. Split and trim share one test that
 * accepts times strictly inside the range, so each part keeps at least one frame. A split copies
 * the reflected properties, sets the two new bounds and then hands the copy to the owning track.
 */
#include "moviescene/MovieSceneSection.h"
#include "core/Math.h"
#include "moviescene/MovieScene.h"
#include "moviescene/MovieSceneTrack.h"
#include "object/Class.h"

VSTRUCT_REFLECT(FMovieSceneEasingSettings, "/Script/MovieScene")
{
    B.Property("EaseInDuration", &FMovieSceneEasingSettings::EaseInDuration);
    B.Property("EaseOutDuration", &FMovieSceneEasingSettings::EaseOutDuration);
}

VCLASS_REFLECT(UMovieSceneSection, "/Script/MovieScene")
{
    B.Property("SectionRange", &UMovieSceneSection::SectionRange);
    B.Property("Easing", &UMovieSceneSection::Easing);
}

bool UMovieSceneSection::IsTimeWithinSection(FFrameNumber Time) const
{
    return GetInclusiveStartFrame() < Time && Time < GetExclusiveEndFrame();
}

FFrameRate UMovieSceneSection::GetTickResolution() const
{
    return GetOwningTickResolution(this);
}

namespace
{
// How far into a ramp of Duration ticks the section is, as 0 to 1; 1 without a ramp.
float RampWeight(double TicksIntoRamp, int32 Duration)
{
    return Duration > 0 ? static_cast<float>(FMath::Clamp(TicksIntoRamp / Duration, 0.0, 1.0)) : 1.f;
}
}

float UMovieSceneSection::EvaluateEasing(const FFrameTime& Time) const
{
    // Caps both ramps: an ease-in of 500 on a section of 100 ticks is treated as 100 and reaches
    // 0.5 halfway.
    const int32 Size = SectionRange.Size();
    const double T = Time.AsDecimal();
    const float In = RampWeight(T - GetInclusiveStartFrame().Value, FMath::Min(Easing.EaseInDuration, Size));
    const float Out = RampWeight(double(GetExclusiveEndFrame().Value) - T, FMath::Min(Easing.EaseOutDuration, Size));
    // Overlapping ramps multiply: on 100 to 200 with both 100 long, time 150 gives 0.5 * 0.5 =
    // 0.25.
    return In * Out;
}

UMovieSceneSection* UMovieSceneSection::SplitSection(FFrameNumber SplitTime)
{
    if (!IsTimeWithinSection(SplitTime))
        return nullptr;
    auto* NewSection = NewObject<UMovieSceneSection>(GetOuter(), GetClass());
    // Must run before either bound is set: the copy takes its end from this section's range, which
    // is cut short just below.
    GetClass()->CopyScriptStruct(NewSection, this);
    NewSection->SectionRange.LowerBound = {ERangeBoundTypes::Inclusive, SplitTime};
    SectionRange.UpperBound = {ERangeBoundTypes::Exclusive, SplitTime};
    // With any other outer the copy is still returned, but joins no track.
    if (auto* Track = Cast<UMovieSceneTrack>(GetOuter()))
        Track->AddSection(*NewSection);
    return NewSection;
}

void UMovieSceneSection::TrimSection(FFrameNumber TrimTime, bool bTrimLeft)
{
    if (!IsTimeWithinSection(TrimTime))
        return;
    if (bTrimLeft)
        SectionRange.LowerBound = {ERangeBoundTypes::Inclusive, TrimTime};
    else
        SectionRange.UpperBound = {ERangeBoundTypes::Exclusive, TrimTime};
}

void UMovieSceneSection::GetSnapTimes(std::vector<FFrameNumber>& OutSnapTimes, bool bGetSectionBorders) const
{
    if (!bGetSectionBorders)
        return;
    OutSnapTimes.push_back(GetInclusiveStartFrame());
    OutSnapTimes.push_back(GetExclusiveEndFrame());
}
