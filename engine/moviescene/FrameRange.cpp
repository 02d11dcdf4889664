/*
 * Reduces every mix of inclusive and exclusive bounds to one half-open form, the first frame
 * inside and the first frame past the end. Size and Contains build on that form and do not look at
 * bound types themselves.
 */
#include "moviescene/FrameRange.h"
#include "core/Math.h"

VENUM_REFLECT(ERangeBoundTypes, "/Script/CoreUObject")
{
    B.Value("Exclusive", ERangeBoundTypes::Exclusive);
    B.Value("Inclusive", ERangeBoundTypes::Inclusive);
}

VSTRUCT_REFLECT(FFrameNumberRangeBound, "/Script/CoreUObject")
{
    B.Property("Type", &FFrameNumberRangeBound::Type);
    B.Property("Value", &FFrameNumberRangeBound::Value);
}

VSTRUCT_REFLECT(FFrameNumberRange, "/Script/CoreUObject")
{
    B.Property("LowerBound", &FFrameNumberRange::LowerBound);
    B.Property("UpperBound", &FFrameNumberRange::UpperBound);
}

FFrameNumberRange::FFrameNumberRange(FFrameNumber Start, FFrameNumber End)
    : LowerBound{ERangeBoundTypes::Inclusive, Start}, UpperBound{ERangeBoundTypes::Exclusive, End}
{
}

FFrameNumber FFrameNumberRange::DiscreteInclusiveLower() const
{
    // An exclusive lower bound at 10 makes 11 the first frame inside.
    return LowerBound.Type == ERangeBoundTypes::Exclusive ? LowerBound.Value + 1 : LowerBound.Value;
}

FFrameNumber FFrameNumberRange::DiscreteExclusiveUpper() const
{
    return UpperBound.Type == ERangeBoundTypes::Inclusive ? UpperBound.Value + 1 : UpperBound.Value;
}

int32 FFrameNumberRange::Size() const
{
    // An inverted range such as [10, 4) gives -6, which is raised to 0.
    return FMath::Max((DiscreteExclusiveUpper() - DiscreteInclusiveLower()).Value, 0);
}

bool FFrameNumberRange::Contains(const FFrameTime& Time) const
{
    // Compares with the sub-frame included: [0, 10) holds 9.5 but not 10, while an inclusive upper
    // bound at 10 also holds 10.5.
    return FFrameTime(DiscreteInclusiveLower()) <= Time && Time < FFrameTime(DiscreteExclusiveUpper());
}
