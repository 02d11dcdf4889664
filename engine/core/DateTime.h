#pragma once
// A calendar date and time as the engine counts it: 100-nanosecond ticks since
// 0001-01-01 00:00:00 of the proleptic Gregorian calendar, in UTC.
#include "core/CoreTypes.h"

class FDateTime
{
public:
    static constexpr int64 TicksPerSecond = 10'000'000;
    static constexpr int64 MaxTicks = 3'155'378'975'999'999'999;

    FDateTime() = default;
    explicit FDateTime(int64 InTicks) : Ticks(InTicks) {}
    // Fields out of their calendar range give the zero date.
    FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0);

    static FDateTime UtcNow();
    // 1970-01-01 00:00:00.
    static FDateTime UnixEpoch();
    // The range of calendar dates: 0001-01-01 00:00:00 to the last tick of 9999-12-31.
    static FDateTime MinValue() { return FDateTime(0); }
    static FDateTime MaxValue() { return FDateTime(MaxTicks); }
    // The epoch plus Seconds, held to the calendar's range (a timestamp from outside may be huge).
    static FDateTime FromUnixTimestamp(int64 Seconds);

    int64 GetTicks() const { return Ticks; }
    // Whole seconds since the Unix epoch, truncated toward zero.
    int64 ToUnixTimestamp() const;

    bool operator==(const FDateTime&) const = default;

private:
    int64 Ticks = 0;
};
