/*
 * Answers questions about the whole player base: the current player count, global achievement
 * percentages, and global stats with their daily history. Percentages and stats each have a
 * request that sets a received flag in the user-stats state and starts a call result; their
 * getters fail until that flag is set. The achievement walk keeps no cursor of its own, since the
 * position it returns is what the caller passes back for the next step. History reads also depend
 * on the day count stored by the last RequestGlobalStats.
 */
#include "SimFriendsLookup.h"
#include "SimUserStats.h"
#include "SteamUserStatsRecords.h"
#include <algorithm>
#include <cstdint>
#include <numeric>

namespace
{
// Steam keeps this many days of global history.
constexpr int MaxHistoryDays = 60;

// Returns null both before RequestGlobalStats has run and for an unknown name, so the getters need
// one test for the two cases.
FSteamSimGlobalStat* FindGlobal(FSteamSimState& State, const std::string& Name)
{
    if (!State.UserStats.bGlobalStatsReceived)
        return nullptr;
    for (FSteamSimGlobalStat& Stat : State.UserStats.GlobalStats)
        if (Stat.Name == Name)
            return &Stat;
    return nullptr;
}

// Copies the days the last request asked for, as far as Steam has them and the buffer holds.
template <class T>
std::int32_t CopyHistory(const FSteamSimState& State, const std::vector<T>& History, T* Data, std::uint32_t DataSize)
{
    if (!Data)
        return 0;
    // DataSize is in bytes, and the division drops a partial last element. With 60 days stored, 7
    // days requested and an 80-byte buffer of 8-byte values, the minimum of 60, 10 and 7 copies 7
    // days. GlobalHistoryDays is clamped when stored, so the cast never sees a negative count.
    const size_t Days = std::min({History.size(), static_cast<size_t>(DataSize / sizeof(T)),
                                  static_cast<size_t>(State.UserStats.GlobalHistoryDays)});
    // Copying starts at the front, where the default data keeps today, so a short buffer loses the
    // oldest days.
    std::copy_n(History.begin(), Days, Data);
    return static_cast<std::int32_t>(Days);
}

// The achievements' indices from most to least achieved; ties keep Steam's order.
std::vector<size_t> ByPercent(const FSteamSimUserStatsState& Stats)
{
    // Sorting indices leaves the definitions in their own order.
    std::vector<size_t> Order(Stats.Achievements.size());
    std::iota(Order.begin(), Order.end(), size_t(0));
    std::stable_sort(Order.begin(), Order.end(), [&](size_t A, size_t B) {
        return Stats.Achievements[A].GlobalPercent > Stats.Achievements[B].GlobalPercent;
    });
    return Order;
}
}

SteamAPICall_t FSimUserStats::GetNumberOfCurrentPlayers()
{
    return Answer<SteamAPICall_t>("GetNumberOfCurrentPlayers", [](FSteamSimCore& Core) {
        // Being offline still starts a call: the caller gets a handle and learns of the failure
        // from the record's zero success field.
        if (!Core.State.bLoggedOn)
            return Core.Calls.Start(NumberOfCurrentPlayers_t{0, 0});
        return Core.Calls.Start(NumberOfCurrentPlayers_t{1, Core.State.UserStats.CurrentPlayers});
    });
}

SteamAPICall_t FSimUserStats::RequestGlobalAchievementPercentages()
{
    return Answer<SteamAPICall_t>("RequestGlobalAchievementPercentages", [](FSteamSimCore& Core) {
        // The flag is set when the request runs, so the percentage getters answer even before the
        // call result is collected.
        Core.State.UserStats.bGlobalPercentagesReceived = true;
        return Core.Calls.Start(GlobalAchievementPercentagesReady_t{SimGameID(Core.State), k_EResultOK});
    });
}

// Position is the iterator: the place in the most-achieved order; -1 past the end or before the
// percentages have arrived.
int FSimUserStats::WalkPercentages(const char* Method, int Position, char* Name, std::uint32_t NameSize,
                                   float* Percent, bool* bAchieved)
{
    return Answer<int>(
        Method,
        [&](FSteamSimCore& Core) {
            const FSteamSimUserStatsState& Stats = Core.State.UserStats;
            // The order is rebuilt at each step, so a walk is consistent only while the
            // percentages stay unchanged.
            const std::vector<size_t> Order = ByPercent(Stats);
            // This check has to come before Order is indexed, because the cast to size_t would
            // turn -1 into a huge index.
            if (!Stats.bGlobalPercentagesReceived || !SimFindAt(Order, Position))
                return -1;
            const FSteamSimAchievementDef& Achievement = Stats.Achievements[Order[static_cast<size_t>(Position)]];
            // CopySimText takes an int size, so a larger unsigned size is capped first and cannot
            // turn negative.
            CopySimText(Achievement.Name, Name, static_cast<int>(std::min<std::uint32_t>(NameSize, INT32_MAX)));
            SimWrite(Percent, Achievement.GlobalPercent);
            SimWrite(bAchieved, Stats.Local.Unlocked.contains(Achievement.Name));
            return Position;
        },
        Position, static_cast<void*>(Name), NameSize, Percent, bAchieved);
}

int FSimUserStats::GetMostAchievedAchievementInfo(char* Name, std::uint32_t NameSize, float* Percent, bool* bAchieved)
{
    return WalkPercentages("GetMostAchievedAchievementInfo", 0, Name, NameSize, Percent, bAchieved);
}

int FSimUserStats::GetNextMostAchievedAchievementInfo(int IteratorPrevious, char* Name, std::uint32_t NameSize,
                                                      float* Percent, bool* bAchieved)
{
    // A finished walk stays finished: adding one to -1 would give 0 and start again from the top.
    // With three achievements the positions go 0, 1, 2, and then 3 is out of range and yields -1.
    const int Next = IteratorPrevious < 0 ? -1 : IteratorPrevious + 1;
    return WalkPercentages("GetNextMostAchievedAchievementInfo", Next, Name, NameSize, Percent, bAchieved);
}

bool FSimUserStats::GetAchievementAchievedPercent(const char* Name, float* Percent)
{
    return Answer<bool>(
        "GetAchievementAchievedPercent",
        [&](FSteamSimCore& Core) {
            const FSteamSimAchievementDef* Achievement = FindSimAchievement(Core.State, SimName(Name));
            if (!Core.State.UserStats.bGlobalPercentagesReceived || !Achievement)
                return false;
            // Percent is written only on success; a failed lookup leaves the caller's value alone.
            SimWrite(Percent, Achievement->GlobalPercent);
            return true;
        },
        Name, Percent);
}

SteamAPICall_t FSimUserStats::RequestGlobalStats(int HistoryDays)
{
    return Answer<SteamAPICall_t>(
        "RequestGlobalStats",
        [&](FSteamSimCore& Core) {
            FSteamSimUserStatsState& Stats = Core.State.UserStats;
            // A request for 90 days is stored as 60 and one for -5 as 0. The value limits later
            // history reads until another request replaces it.
            Stats.GlobalHistoryDays = std::clamp(HistoryDays, 0, MaxHistoryDays);
            Stats.bGlobalStatsReceived = true;
            return Core.Calls.Start(GlobalStatsReceived_t{SimGameID(Core.State), k_EResultOK});
        },
        HistoryDays);
}

bool FSimUserStats::GetGlobalStat(const char* Name, std::int64_t* Data)
{
    return Answer<bool>(
        "GetGlobalStat",
        [&](FSteamSimCore& Core) {
            const FSteamSimGlobalStat* Stat = FindGlobal(Core.State, SimName(Name));
            // The type must match the overload. Asking for the default "Distance" as an integer
            // fails; it is not converted.
            if (!Stat || Stat->bFloat)
                return false;
            SimWrite(Data, Stat->Int);
            return true;
        },
        Name, Data);
}

bool FSimUserStats::GetGlobalStat(const char* Name, double* Data)
{
    return Answer<bool>(
        "GetGlobalStat",
        [&](FSteamSimCore& Core) {
            const FSteamSimGlobalStat* Stat = FindGlobal(Core.State, SimName(Name));
            if (!Stat || !Stat->bFloat)
                return false;
            SimWrite(Data, Stat->Float);
            return true;
        },
        Name, Data);
}

std::int32_t FSimUserStats::GetGlobalStatHistory(const char* Name, std::int64_t* Data, std::uint32_t DataSize)
{
    return Answer<std::int32_t>(
        "GetGlobalStatHistory",
        [&](FSteamSimCore& Core) {
            const FSteamSimGlobalStat* Stat = FindGlobal(Core.State, SimName(Name));
            // Zero can mean an unknown name, a stat of the other type, a null buffer or no days
            // requested; the caller cannot tell these apart.
            return Stat && !Stat->bFloat ? CopyHistory(Core.State, Stat->IntHistory, Data, DataSize) : 0;
        },
        Name, Data, DataSize);
}

std::int32_t FSimUserStats::GetGlobalStatHistory(const char* Name, double* Data, std::uint32_t DataSize)
{
    return Answer<std::int32_t>(
        "GetGlobalStatHistory",
        [&](FSteamSimCore& Core) {
            const FSteamSimGlobalStat* Stat = FindGlobal(Core.State, SimName(Name));
            return Stat && Stat->bFloat ? CopyHistory(Core.State, Stat->FloatHistory, Data, DataSize) : 0;
        },
        Name, Data, DataSize);
}
