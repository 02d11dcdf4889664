#pragma once
// What the simulated Steam knows of stats, achievements and leaderboards. Tests read and change it
// through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamUserStats.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class ESteamSimStatType : std::uint8_t { Int, Float, AvgRate };

struct FSteamSimStatDef
{
    std::string Name;
    ESteamSimStatType Type = ESteamSimStatType::Int;
};

struct FSteamSimAchievementDef
{
    std::string Name;  // the API name
    std::string DisplayName;
    std::string Description;
    bool bHidden = false;
    // The icon's image handle: 0 none, -1 not fetched yet (asking fetches it).
    int Icon = 0;
    std::int32_t MinProgress = 0;
    std::int32_t MaxProgress = 0;
    float GlobalPercent = 0.0f;  // of all players
};

// One user's values. A stat absent from Ints/Floats reads as 0 while its definition exists.
struct FSteamSimUserStatsValues
{
    std::map<std::string, std::int32_t> Ints;
    std::map<std::string, float> Floats;  // float and average-rate stats
    std::map<std::string, std::uint32_t> Unlocked;  // achievement -> unlock time (Unix seconds)
};

struct FSteamSimLeaderboardEntry
{
    CSteamID User;
    std::int32_t Score = 0;
    std::vector<std::int32_t> Details;
    UGCHandle_t UGC = k_UGCHandleInvalid;
};

struct FSteamSimLeaderboard
{
    SteamLeaderboard_t Handle = 0;
    std::string Name;
    ELeaderboardSortMethod SortMethod = k_ELeaderboardSortMethodDescending;
    ELeaderboardDisplayType DisplayType = k_ELeaderboardDisplayTypeNumeric;
    std::vector<FSteamSimLeaderboardEntry> Entries;  // any order: ranks follow the sort method
};

// A finished download: the entries as they were when it completed, rank order.
struct FSteamSimDownloadedEntries
{
    std::vector<LeaderboardEntry_t> Entries;
    std::vector<std::vector<std::int32_t>> Details;
};

struct FSteamSimGlobalStat
{
    std::string Name;
    bool bFloat = false;
    std::int64_t Int = 0;
    double Float = 0.0;
    // One value per day, today first.
    std::vector<std::int64_t> IntHistory;
    std::vector<double> FloatHistory;
};

struct FSteamSimUserStatsState
{
    std::vector<FSteamSimStatDef> Stats;
    std::vector<FSteamSimAchievementDef> Achievements;  // in Steam's index order
    FSteamSimUserStatsValues Local;
    // Achievements set since the last store: the store announces each.
    std::vector<std::string> UnlockedSinceStore;
    // Other users' values, by 64-bit Steam id; readable once requested.
    std::map<std::uint64_t, FSteamSimUserStatsValues> Others;
    std::vector<std::uint64_t> Requested;

    std::vector<FSteamSimLeaderboard> Leaderboards;
    SteamLeaderboard_t NextLeaderboard = 1;
    std::map<SteamLeaderboardEntries_t, FSteamSimDownloadedEntries> Downloads;
    SteamLeaderboardEntries_t NextDownload = 1;

    std::vector<FSteamSimGlobalStat> GlobalStats;
    int GlobalHistoryDays = 0;  // what the last global-stats request asked for, at most 60
    bool bGlobalStatsReceived = false;
    bool bGlobalPercentagesReceived = false;
    std::int32_t CurrentPlayers = 0;
};
