#pragma once
// Sequencer time: whole frames, frame times with a sub-frame part, and frame rates that turn
// them into seconds. Sections live in ticks of their movie scene's tick resolution.
#include "object/Reflection.h"
#include <compare>

// A whole frame. Arithmetic saturates at the int32 limits, so a section placed near the end of
// the range never wraps round to a negative time.
struct FFrameNumber
{
    VSTRUCT(FFrameNumber)
    int32 Value = 0;

    constexpr FFrameNumber() = default;
    constexpr FFrameNumber(int32 InValue) : Value(InValue) {}

    friend FFrameNumber operator+(FFrameNumber A, FFrameNumber B);
    friend FFrameNumber operator-(FFrameNumber A, FFrameNumber B);
    FFrameNumber& operator+=(FFrameNumber B) { return *this = *this + B; }
    constexpr auto operator<=>(const FFrameNumber&) const = default;
};

// A frame and the fraction of the next one already reached (0 <= SubFrame < 1).
struct FFrameTime
{
    FFrameNumber FrameNumber;
    float SubFrame = 0.f;

    constexpr FFrameTime() = default;
    constexpr FFrameTime(FFrameNumber InFrame) : FrameNumber(InFrame) {}
    FFrameTime(FFrameNumber InFrame, float InSubFrame);

    // Frames as a decimal; values beyond the int32 frame range saturate.
    static FFrameTime FromDecimal(double Frames);
    double AsDecimal() const { return double(FrameNumber.Value) + double(SubFrame); }

    FFrameNumber FloorToFrame() const { return FrameNumber; }
    FFrameNumber RoundToFrame() const;

    friend FFrameTime operator+(const FFrameTime& A, const FFrameTime& B) { return FromDecimal(A.AsDecimal() + B.AsDecimal()); }
    friend FFrameTime operator-(const FFrameTime& A, const FFrameTime& B) { return FromDecimal(A.AsDecimal() - B.AsDecimal()); }
    friend FFrameTime operator*(const FFrameTime& A, double Scale) { return FromDecimal(A.AsDecimal() * Scale); }
    friend bool operator==(const FFrameTime& A, const FFrameTime& B) { return A.AsDecimal() == B.AsDecimal(); }
    friend auto operator<=>(const FFrameTime& A, const FFrameTime& B) { return A.AsDecimal() <=> B.AsDecimal(); }
};

// Frames per second as a fraction (30/1, 24000/1, 30000/1001). A rate with a zero or negative
// part is invalid: it converts everything to zero instead of dividing by it.
struct FFrameRate
{
    VSTRUCT(FFrameRate)
    int32 Numerator = 60000;
    int32 Denominator = 1;

    constexpr FFrameRate() = default;
    constexpr FFrameRate(int32 InNumerator, int32 InDenominator) : Numerator(InNumerator), Denominator(InDenominator) {}

    bool IsValid() const { return Numerator > 0 && Denominator > 0; }
    double AsDecimal() const { return IsValid() ? double(Numerator) / double(Denominator) : 0.0; }
    double AsSeconds(const FFrameTime& Time) const;
    FFrameTime AsFrameTime(double Seconds) const;
    // The nearest whole frame to Seconds.
    FFrameNumber AsFrameNumber(double Seconds) const { return AsFrameTime(Seconds).RoundToFrame(); }

    constexpr bool operator==(const FFrameRate&) const = default;
};

// The same instant measured in another rate (display frames to ticks and back).
FFrameTime ConvertFrameTime(const FFrameTime& Time, const FFrameRate& From, const FFrameRate& To);
