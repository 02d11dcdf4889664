/*
 * These tests pin FDateTime to a tick count that starts at 0001-01-01 and to its conversions to
 * and from Unix seconds. Calendar fields are checked as ticks first, and the later tests build
 * their expected dates from those same constructors. The system clock is read in just one test, so
 * the others give the same result on any day.
 */
#include "core/DateTime.h"
#include <chrono>
#include <gtest/gtest.h>

TEST(DateTime, CalendarDatesCountTicksFromYearOne)
{
    struct FCase
    {
        const char* Name;
        FDateTime Date;
        int64 Ticks;
    };
    // Fields that name no real date or time give 0 ticks, the same value as the first instant.
    // 1900 is divisible by 100 but not by 400, so its February has 28 days, while 2000 keeps its
    // 29th.
    const FCase Cases[] = {
        {"the first instant", FDateTime(1, 1, 1), 0},
        {"one second in", FDateTime(1, 1, 1, 0, 0, 1), FDateTime::TicksPerSecond},
        {"the Unix epoch", FDateTime(1970, 1, 1), 621355968000000000},
        {"a leap day", FDateTime(2000, 2, 29), 630873792000000000},
        {"the last second", FDateTime(9999, 12, 31, 23, 59, 59), 3155378975990000000},
        {"a month of 13", FDateTime(2020, 13, 1), 0},
        {"29 February of a common year", FDateTime(1900, 2, 29), 0},
        {"hour 24", FDateTime(2020, 1, 1, 24), 0},
        {"year 0", FDateTime(0, 1, 1), 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.Date.GetTicks(), Case.Ticks) << Case.Name;
}

TEST(DateTime, UnixTimestampsAreWholeSecondsTruncatedTowardZero)
{
    EXPECT_EQ(FDateTime::UnixEpoch().ToUnixTimestamp(), 0);
    EXPECT_EQ(FDateTime(2026, 12, 19, 5, 36, 43).ToUnixTimestamp(), 1797658603);
    const int64 Epoch = FDateTime::UnixEpoch().GetTicks();
    EXPECT_EQ(FDateTime(Epoch + FDateTime::TicksPerSecond - 1).ToUnixTimestamp(), 0);
    // This is 1.0000001 seconds before the epoch: truncation gives -1, where rounding down would
    // give -2.
    EXPECT_EQ(FDateTime(Epoch - FDateTime::TicksPerSecond - 1).ToUnixTimestamp(), -1);
}

TEST(DateTime, NowIsTheSystemClocksTime)
{
    using namespace std::chrono;
    // Reading the clock on both sides lets the test pass even when a second ticks over between the
    // calls.
    const int64 Before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const int64 Now = FDateTime::UtcNow().ToUnixTimestamp();
    const int64 After = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(Now, Before);
    EXPECT_LE(Now, After);
}

TEST(DateTime, UnixTimestampsBecomeDatesHeldToTheCalendar)
{
    constexpr int64 LastWholeSecond = 253402300799;  // 9999-12-31 23:59:59
    struct FCase
    {
        const char* Name;
        int64 Seconds;
        FDateTime Date;
    };
    // Both limits are tried exactly and one second beyond. The INT64 extremes would overflow if
    // turned into ticks before being clamped.
    const FCase Cases[] = {
        {"the epoch", 0, FDateTime(1970, 1, 1)},
        {"a day before it", -86400, FDateTime(1969, 12, 31)},
        {"a day in 2001", 1000000000, FDateTime(2001, 9, 9, 1, 46, 40)},
        {"the first second", -62135596800, FDateTime::MinValue()},
        {"before the first second", -62135596801, FDateTime::MinValue()},
        {"the last whole second", LastWholeSecond, FDateTime(9999, 12, 31, 23, 59, 59)},
        {"after the last second", LastWholeSecond + 1, FDateTime::MaxValue()},
        {"the largest timestamp", INT64_MAX, FDateTime::MaxValue()},
        {"the smallest timestamp", INT64_MIN, FDateTime::MinValue()},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FDateTime::FromUnixTimestamp(Case.Seconds).GetTicks(), Case.Date.GetTicks()) << Case.Name;
}
