#pragma once
// Steam's interface to stats, achievements and leaderboards, reached through the client user's handle:
// the local user's stats and achievements, other users' once requested, leaderboards with their
// downloaded entries, and the game-wide stats, achievement percentages and player count.
#include "CSteamID.h"
#include "ISteamRemoteStorage.h"  // UGCHandle_t: a leaderboard entry may carry shared content
#include "SteamApiInternal.h"
#include <cstdint>

using SteamLeaderboard_t = std::uint64_t;         // 0: none
using SteamLeaderboardEntries_t = std::uint64_t;  // one download's entries
// Names of stats, achievements and leaderboards are at most this many bytes, zero included.
inline constexpr int k_cchStatNameMax = 128;
inline constexpr int k_cchLeaderboardNameMax = 128;
// An entry keeps at most this many detail values.
inline constexpr int k_cLeaderboardDetailsMax = 64;

enum ELeaderboardDataRequest : std::int32_t
{
    k_ELeaderboardDataRequestGlobal = 0,
    k_ELeaderboardDataRequestGlobalAroundUser = 1,
    k_ELeaderboardDataRequestFriends = 2,
    k_ELeaderboardDataRequestUsers = 3,
};

enum ELeaderboardSortMethod : std::int32_t
{
    k_ELeaderboardSortMethodNone = 0,
    k_ELeaderboardSortMethodAscending = 1,   // the lowest score ranks first
    k_ELeaderboardSortMethodDescending = 2,  // the highest score ranks first
};

enum ELeaderboardDisplayType : std::int32_t
{
    k_ELeaderboardDisplayTypeNone = 0,
    k_ELeaderboardDisplayTypeNumeric = 1,
    k_ELeaderboardDisplayTypeTimeSeconds = 2,
    k_ELeaderboardDisplayTypeTimeMilliSeconds = 3,
};

enum ELeaderboardUploadScoreMethod : std::int32_t
{
    k_ELeaderboardUploadScoreMethodNone = 0,
    k_ELeaderboardUploadScoreMethodKeepBest = 1,     // a worse score leaves the entry as it is
    k_ELeaderboardUploadScoreMethodForceUpdate = 2,  // the score replaces the entry's
};

// One downloaded entry; its detail values are read alongside it.
struct LeaderboardEntry_t
{
    CSteamID SteamIDUser;
    std::int32_t GlobalRank;  // from 1
    std::int32_t Score;
    std::int32_t Details;     // how many detail values the entry has
    UGCHandle_t UGC;          // k_UGCHandleInvalid when none is attached
};
static_assert(sizeof(LeaderboardEntry_t) == 32);

class ISteamUserStats
{
public:
    static constexpr const char* Version = "STEAMUSERSTATS_INTERFACE_VERSION012";

    // The local user's stats. Each stat is an integer, a float or an average rate (a float).
    virtual bool RequestCurrentStats() = 0;  // a UserStatsReceived_t follows
    virtual bool GetStat(const char* Name, std::int32_t* Data) = 0;
    virtual bool GetStat(const char* Name, float* Data) = 0;
    virtual bool SetStat(const char* Name, std::int32_t Data) = 0;
    virtual bool SetStat(const char* Name, float Data) = 0;
    virtual bool UpdateAvgRateStat(const char* Name, float CountThisSession, double SessionLength) = 0;
    // Sends changed stats and achievements; a UserStatsStored_t and one UserAchievementStored_t per
    // newly unlocked achievement follow.
    virtual bool StoreStats() = 0;
    virtual bool ResetAllStats(bool bAchievementsToo) = 0;

    // The local user's achievements.
    virtual bool GetAchievement(const char* Name, bool* bAchieved) = 0;
    virtual bool SetAchievement(const char* Name) = 0;
    virtual bool ClearAchievement(const char* Name) = 0;
    virtual bool GetAchievementAndUnlockTime(const char* Name, bool* bAchieved, std::uint32_t* UnlockTime) = 0;
    // An image handle for ISteamUtils; 0 while the icon is still being fetched (a
    // UserAchievementIconFetched_t follows) or for no such achievement.
    virtual int GetAchievementIcon(const char* Name) = 0;
    // Keys "name", "desc" and "hidden"; empty text for anything unknown.
    virtual const char* GetAchievementDisplayAttribute(const char* Name, const char* Key) = 0;
    // Shows progress to the user; a UserAchievementStored_t with the progress follows.
    virtual bool IndicateAchievementProgress(const char* Name, std::uint32_t CurrentProgress,
                                             std::uint32_t MaxProgress) = 0;
    virtual std::uint32_t GetNumAchievements() = 0;
    virtual const char* GetAchievementName(std::uint32_t Achievement) = 0;  // null past the last one
    virtual bool GetAchievementProgressLimits(const char* Name, std::int32_t* MinProgress,
                                              std::int32_t* MaxProgress) = 0;
    virtual bool GetAchievementProgressLimits(const char* Name, float* MinProgress, float* MaxProgress) = 0;

    // Other users' stats and achievements, readable once RequestUserStats has completed.
    virtual SteamAPICall_t RequestUserStats(CSteamID User) = 0;  // UserStatsReceived_t
    virtual bool GetUserStat(CSteamID User, const char* Name, std::int32_t* Data) = 0;
    virtual bool GetUserStat(CSteamID User, const char* Name, float* Data) = 0;
    virtual bool GetUserAchievement(CSteamID User, const char* Name, bool* bAchieved) = 0;
    virtual bool GetUserAchievementAndUnlockTime(CSteamID User, const char* Name, bool* bAchieved,
                                                 std::uint32_t* UnlockTime) = 0;

    // Leaderboards.
    virtual SteamAPICall_t FindOrCreateLeaderboard(const char* Name, ELeaderboardSortMethod SortMethod,
                                                   ELeaderboardDisplayType DisplayType) = 0;  // LeaderboardFindResult_t
    virtual SteamAPICall_t FindLeaderboard(const char* Name) = 0;                            // LeaderboardFindResult_t
    virtual const char* GetLeaderboardName(SteamLeaderboard_t Leaderboard) = 0;
    virtual int GetLeaderboardEntryCount(SteamLeaderboard_t Leaderboard) = 0;
    virtual ELeaderboardSortMethod GetLeaderboardSortMethod(SteamLeaderboard_t Leaderboard) = 0;
    virtual ELeaderboardDisplayType GetLeaderboardDisplayType(SteamLeaderboard_t Leaderboard) = 0;
    // Ranks RangeStart to RangeEnd (Global), or offsets from the user's rank (GlobalAroundUser), or
    // the user and their friends (Friends, range unused). LeaderboardScoresDownloaded_t.
    virtual SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t Leaderboard, ELeaderboardDataRequest Request,
                                                      int RangeStart, int RangeEnd) = 0;
    virtual SteamAPICall_t DownloadLeaderboardEntriesForUsers(SteamLeaderboard_t Leaderboard, CSteamID* Users,
                                                              int UserCount) = 0;  // LeaderboardScoresDownloaded_t
    // Copies entry Index of a download and up to DetailsMax of its detail values.
    virtual bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t Entries, int Index, LeaderboardEntry_t* Entry,
                                               std::int32_t* Details, int DetailsMax) = 0;
    virtual SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t Leaderboard,
                                                  ELeaderboardUploadScoreMethod Method, std::int32_t Score,
                                                  const std::int32_t* Details,
                                                  int DetailCount) = 0;  // LeaderboardScoreUploaded_t
    virtual SteamAPICall_t AttachLeaderboardUGC(SteamLeaderboard_t Leaderboard,
                                                UGCHandle_t UGC) = 0;  // LeaderboardUGCSet_t

    // The game as a whole.
    virtual SteamAPICall_t GetNumberOfCurrentPlayers() = 0;             // NumberOfCurrentPlayers_t
    virtual SteamAPICall_t RequestGlobalAchievementPercentages() = 0;  // GlobalAchievementPercentagesReady_t
    // Walks the achievements from most to least achieved: an iterator, or -1 past the last one.
    virtual int GetMostAchievedAchievementInfo(char* Name, std::uint32_t NameSize, float* Percent,
                                               bool* bAchieved) = 0;
    virtual int GetNextMostAchievedAchievementInfo(int IteratorPrevious, char* Name, std::uint32_t NameSize,
                                                   float* Percent, bool* bAchieved) = 0;
    virtual bool GetAchievementAchievedPercent(const char* Name, float* Percent) = 0;
    virtual SteamAPICall_t RequestGlobalStats(int HistoryDays) = 0;  // GlobalStatsReceived_t
    virtual bool GetGlobalStat(const char* Name, std::int64_t* Data) = 0;
    virtual bool GetGlobalStat(const char* Name, double* Data) = 0;
    // Fills up to DataSize bytes with one value per day, today first; answers the days filled.
    virtual std::int32_t GetGlobalStatHistory(const char* Name, std::int64_t* Data, std::uint32_t DataSize) = 0;
    virtual std::int32_t GetGlobalStatHistory(const char* Name, double* Data, std::uint32_t DataSize) = 0;

protected:
    ~ISteamUserStats() = default;
};

inline ISteamUserStats* SteamUserStats() { return SteamUserInterface<ISteamUserStats>(); }
