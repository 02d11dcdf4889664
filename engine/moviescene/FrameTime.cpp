/*
 * Does the arithmetic behind frame numbers, frame times and rates. Frame time results pass through
 * FromDecimal, which clamps a decimal and splits it into a whole frame and a fraction. Converting
 * between rates goes through seconds.
 */
#include "moviescene/FrameTime.h"
#include "core/Math.h"
#include <cmath>
#include <limits>

VSTRUCT_REFLECT(FFrameNumber, "/Script/CoreUObject")
{
    B.Property("Value", &FFrameNumber::Value);
}

VSTRUCT_REFLECT(FFrameRate, "/Script/CoreUObject")
{
    B.Property("Numerator", &FFrameRate::Numerator);
    B.Property("Denominator", &FFrameRate::Denominator);
}

namespace
{
constexpr double MinFrame = std::numeric_limits<int32>::min();
constexpr double MaxFrame = std::numeric_limits<int32>::max();

int32 SaturateFrame(int64 Value)
{
    // Callers widen to int64 first, so the true sum reaches the clamp: 2147483647 + 1 comes back
    // as 2147483647.
    return static_cast<int32>(FMath::Clamp<int64>(Value, int64(MinFrame), int64(MaxFrame)));
}
}

FFrameNumber operator+(FFrameNumber A, FFrameNumber B)
{
    return SaturateFrame(int64(A.Value) + int64(B.Value));
}

FFrameNumber operator-(FFrameNumber A, FFrameNumber B)
{
    return SaturateFrame(int64(A.Value) - int64(B.Value));
}

// Normalises a sub-frame outside 0 to 1: frame 3 with -0.25 becomes frame 2 with 0.75.
FFrameTime::FFrameTime(FFrameNumber InFrame, float InSubFrame) : FFrameTime(FromDecimal(double(InFrame.Value) + double(InSubFrame)))
{
}

FFrameTime FFrameTime::FromDecimal(double Frames)
{
    // Converting NaN to int32 is undefined, so it becomes time 0 before the cast below.
    if (std::isnan(Frames))
        return FFrameTime();
    const double Clamped = FMath::Clamp(Frames, MinFrame, MaxFrame);
    // Floor rather than truncation keeps the fraction from going negative: -1.25 splits into frame
    // -2 and 0.75.
    const double Whole = std::floor(Clamped);
    FFrameTime Time(FFrameNumber(static_cast<int32>(Whole)));
    // A fraction that rounds up to 1 in single precision belongs to the next frame.
    const float Fraction = static_cast<float>(Clamped - Whole);
    if (Fraction >= 1.f)
        Time.FrameNumber += 1;
    else
        Time.SubFrame = Fraction;
    return Time;
}

FFrameNumber FFrameTime::RoundToFrame() const
{
    // Halves go to the later frame, also below zero: -1.5 is held as -2 and 0.5, and rounds to -1.
    return SubFrame < 0.5f ? FrameNumber : FrameNumber + 1;
}

double FFrameRate::AsSeconds(const FFrameTime& Time) const
{
    return IsValid() ? Time.AsDecimal() * double(Denominator) / double(Numerator) : 0.0;
}

FFrameTime FFrameRate::AsFrameTime(double Seconds) const
{
    return IsValid() ? FFrameTime::FromDecimal(Seconds * double(Numerator) / double(Denominator)) : FFrameTime();
}

FFrameTime ConvertFrameTime(const FFrameTime& Time, const FFrameRate& From, const FFrameRate& To)
{
    // Equal rates skip the trip through seconds, which could round, and keep the time even when
    // the rate is invalid. Otherwise 15 frames at 30/1 become 0.5 seconds, then 12000 ticks at
    // 24000/1.
    if (From == To)
        return Time;
    return To.AsFrameTime(From.AsSeconds(Time));
}
