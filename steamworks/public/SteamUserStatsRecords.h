/*
 * Fixes the byte layout in which answers about stats, achievements and leaderboards reach the
 * game. A record is copied whole under its k_iCallback, and several here have equal sizes, so a
 * receiver must choose the type by id and never by size. Members have no default values: a record
 * declared without braces starts with indeterminate contents.
 */
#pragma once
// The callbacks and call results of ISteamUserStats. Each record carries its callback id; the sizes
// are fixed so that a record copied byte for byte keeps its meaning. Flags are bytes, non-zero
// meaning true.
#include "CSteamID.h"
#include "ISteamUserStats.h"
#include "SteamApiTypes.h"
#include <cstddef>
#include <cstdint>

// The ids run from 1101 to 1112 in order of declaration.
inline constexpr int k_iSteamUserStatsCallbacks = 1100;

struct UserStatsReceived_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 1;
    std::uint64_t GameID;
    EResult Result;
    CSteamID SteamIDUser;
};
// CSteamID needs only 4-byte alignment, so it follows Result directly at byte 12. A std::uint64_t
// in its place would move to byte 16 and the size would still be 24, so the offset has to be
// checked as well.
static_assert(sizeof(UserStatsReceived_t) == 24 && offsetof(UserStatsReceived_t, SteamIDUser) == 12);

struct UserStatsStored_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 2;
    std::uint64_t GameID;
    EResult Result;
};
static_assert(sizeof(UserStatsStored_t) == 16);

struct UserAchievementStored_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 3;
    std::uint64_t GameID;
    std::uint8_t bGroupAchievement;
    // Starts at byte 9, straight after the flag; padding after the name puts CurProgress back on a
    // 4-byte boundary.
    char AchievementName[k_cchStatNameMax];
    std::uint32_t CurProgress;  // both 0 for an unlock
    std::uint32_t MaxProgress;
};
static_assert(sizeof(UserAchievementStored_t) == 152);

struct LeaderboardFindResult_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 4;
    SteamLeaderboard_t SteamLeaderboard;  // 0 when none was found
    std::uint8_t bLeaderboardFound;
};
static_assert(sizeof(LeaderboardFindResult_t) == 16);

struct LeaderboardScoresDownloaded_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 5;
    SteamLeaderboard_t SteamLeaderboard;
    // Names the downloaded entries, which are not in the record. EntryCount bounds the indexes to
    // read through this handle.
    SteamLeaderboardEntries_t SteamLeaderboardEntries;
    std::int32_t EntryCount;
};
static_assert(sizeof(LeaderboardScoresDownloaded_t) == 24);

struct LeaderboardScoreUploaded_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 6;
    std::uint8_t bSuccess;
    SteamLeaderboard_t SteamLeaderboard;
    std::int32_t Score;
    // Separate from bSuccess because an upload that keeps the best score can succeed and leave the
    // old one standing.
    std::uint8_t bScoreChanged;
    std::int32_t GlobalRankNew;
    std::int32_t GlobalRankPrevious;  // 0 when the user had no entry
};
static_assert(sizeof(LeaderboardScoreUploaded_t) == 32);

struct NumberOfCurrentPlayers_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 7;
    std::uint8_t bSuccess;
    std::int32_t Players;
};
static_assert(sizeof(NumberOfCurrentPlayers_t) == 8);

struct UserStatsUnloaded_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 8;
    CSteamID SteamIDUser;
};
static_assert(sizeof(UserStatsUnloaded_t) == 8);

struct UserAchievementIconFetched_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 9;
    std::uint64_t GameID;
    char AchievementName[k_cchStatNameMax];
    std::uint8_t bAchieved;
    std::int32_t IconHandle;  // an image handle for ISteamUtils
};
static_assert(sizeof(UserAchievementIconFetched_t) == 144);

struct GlobalAchievementPercentagesReady_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 10;
    std::uint64_t GameID;
    EResult Result;
};
static_assert(sizeof(GlobalAchievementPercentagesReady_t) == 16);

struct LeaderboardUGCSet_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 11;
    EResult Result;
    SteamLeaderboard_t SteamLeaderboard;
};
static_assert(sizeof(LeaderboardUGCSet_t) == 16);

// Laid out exactly like UserStatsStored_t and GlobalAchievementPercentagesReady_t: GameID at 0,
// Result at 8, then four bytes of padding. Only the callback id tells the three apart.
struct GlobalStatsReceived_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 12;
    std::uint64_t GameID;
    EResult Result;
};
static_assert(sizeof(GlobalStatsReceived_t) == 16);
