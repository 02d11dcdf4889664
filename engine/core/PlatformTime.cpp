/*
 * Reads a steady clock, or a stored manual value while a flag is on; flag and value are separate
 * atomics that all threads share.
 */
#include "core/PlatformTime.h"
#include <atomic>
#include <chrono>
#include <bit>

namespace
{
std::atomic<bool> GManual{false};
std::atomic<uint64> GManualBits{0};

double LoadManual() { return std::bit_cast<double>(GManualBits.load()); }
void StoreManual(double V) { GManualBits.store(std::bit_cast<uint64>(V)); }
}

double FPlatformTime::Seconds()
{
    if (GManual.load())
        return LoadManual();
    using namespace std::chrono;
    // The first real reading fixes zero, so times count from that call.
    static const steady_clock::time_point Start = steady_clock::now();
    return duration<double>(steady_clock::now() - Start).count();
}

void FPlatformTime::UseManualClock(double StartSeconds)
{
    // Stored before the flag, so a reader that sees the clock turned on finds this start value.
    StoreManual(StartSeconds);
    GManual.store(true);
}
void FPlatformTime::SetManualSeconds(double NewSeconds) { StoreManual(NewSeconds); }
void FPlatformTime::AdvanceManualSeconds(double Delta) { StoreManual(LoadManual() + Delta); }
void FPlatformTime::UseRealClock() { GManual.store(false); }
bool FPlatformTime::IsManualClock() { return GManual.load(); }
