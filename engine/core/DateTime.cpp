/*
 * Converts between calendar fields, Unix seconds and a single tick count. Fields are checked,
 * turned into whole days since year 1 and then scaled to ticks; the Unix conversions shift by the
 * epoch's tick count, which is built through the same constructor.
 */
#include "core/DateTime.h"
#include <algorithm>
#include <chrono>

namespace
{
bool IsLeapYear(int32 Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32 DaysInMonth(int32 Year, int32 Month)
{
    static constexpr int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

// Days from 0001-01-01 to the first of Month in Year.
int64 DaysBefore(int32 Year, int32 Month)
{
    // Counts leap days in the finished years only. For January 1970 that is 1969 * 365 + 492 - 19
    // + 4 = 719162 days.
    const int64 PastYears = Year - 1;
    int64 Days = PastYears * 365 + PastYears / 4 - PastYears / 100 + PastYears / 400;
    for (int32 M = 1; M < Month; ++M)
        Days += DaysInMonth(Year, M);
    return Days;
}

constexpr int64 TicksPerDay = FDateTime::TicksPerSecond * 24 * 60 * 60;
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second)
{
    // Month must be tested before DaysInMonth, which uses it as an array index.
    const bool bValid = Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 &&
                        Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour < 24 && Minute >= 0 && Minute < 60 &&
                        Second >= 0 && Second < 60;
    if (!bValid)
        return;
    const int64 Seconds = (int64(Hour) * 60 + Minute) * 60 + Second;
    Ticks = (DaysBefore(Year, Month) + Day - 1) * TicksPerDay + Seconds * TicksPerSecond;
}

FDateTime FDateTime::UtcNow()
{
    using namespace std::chrono;
    const int64 SinceEpoch = duration_cast<duration<int64, std::ratio<1, TicksPerSecond>>>(
                                 system_clock::now().time_since_epoch())
                                 .count();
    return FDateTime(UnixEpoch().Ticks + SinceEpoch);
}

FDateTime FDateTime::UnixEpoch()
{
    return FDateTime(1970, 1, 1);
}

int64 FDateTime::ToUnixTimestamp() const
{
    return (Ticks - UnixEpoch().Ticks) / TicksPerSecond;
}

FDateTime FDateTime::FromUnixTimestamp(int64 Seconds)
{
    const int64 EpochTicks = UnixEpoch().Ticks;
    const int64 MinSeconds = -EpochTicks / TicksPerSecond;
    const int64 MaxSeconds = (MaxTicks - EpochTicks) / TicksPerSecond;
    // Limits are applied in seconds because multiplying a huge value first would overflow. The
    // upper end returns MaxValue directly, since MaxSeconds in ticks would miss the last second's
    // fraction.
    if (Seconds > MaxSeconds)
        return MaxValue();
    return FDateTime(EpochTicks + std::max(Seconds, MinSeconds) * TicksPerSecond);
}
