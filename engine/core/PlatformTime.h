#pragma once
// Monotonic time in seconds. Tests can replace the clock with a manual one.
#include "core/CoreTypes.h"

struct FPlatformTime
{
    static double Seconds();

    // Manual clock for tests: while on, Seconds() returns the value set here.
    static void UseManualClock(double StartSeconds = 0.0);
    static void SetManualSeconds(double NewSeconds);
    static void AdvanceManualSeconds(double Delta);
    static void UseRealClock();
    static bool IsManualClock();
};
