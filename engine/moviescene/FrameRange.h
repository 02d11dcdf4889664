#pragma once
// A range of frames with an inclusive or exclusive bound at each end. Sections keep theirs as
// [start, end): start inclusive, end exclusive.
#include "moviescene/FrameTime.h"

enum class ERangeBoundTypes : uint8
{
    Exclusive = 0,
    Inclusive = 1,
};
VENUM(ERangeBoundTypes)

struct FFrameNumberRangeBound
{
    VSTRUCT(FFrameNumberRangeBound)
    ERangeBoundTypes Type = ERangeBoundTypes::Inclusive;
    FFrameNumber Value;
};

struct FFrameNumberRange
{
    VSTRUCT(FFrameNumberRange)
    FFrameNumberRangeBound LowerBound{ERangeBoundTypes::Inclusive, 0};
    FFrameNumberRangeBound UpperBound{ERangeBoundTypes::Exclusive, 0};

    FFrameNumberRange() = default;
    // [Start, End)
    FFrameNumberRange(FFrameNumber Start, FFrameNumber End);

    // The first frame inside the range and the first frame past it.
    FFrameNumber DiscreteInclusiveLower() const;
    FFrameNumber DiscreteExclusiveUpper() const;
    // Frames inside; 0 for an empty or inverted range.
    int32 Size() const;
    bool IsEmpty() const { return Size() == 0; }
    bool Contains(const FFrameTime& Time) const;
};
