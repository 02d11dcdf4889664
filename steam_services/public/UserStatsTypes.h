/*
 * Defines the values that carry Steam's user-stats answers to scripts. Steam's record goes through
 * a struct's static FromRecord, and the struct then travels by const reference through a delegate:
 * multicast for events, or the pair that the call-result macro declares for a request. Numbers,
 * flags, result codes and pointers start at zero, false, None or null, so a struct that was never
 * filled reads as no answer. The enumerations go the other way, from script to Steam, and are cast
 * by number in UserStatsCalls.h, so their values have to stay equal to Steam's.
 */
#pragma once
// The script types of the user-stats interface: the leaderboard enumerations, the structs its
// events and call results deliver (each made from Steam's record by FromRecord), and their delegates.
#include "QuillonCallResult.h"
#include "SteamGameID.h"
#include "SteamID.h"
#include "SteamResult.h"
#include "SteamUserStatsRecords.h"

class UTexture2D;

// Chooses which entries a range download returns and how its two range numbers are read.
enum class ESteamLeaderboardDataRequest : uint8
{
    Global = 0,
    // The range is relative to the user's rank: negative numbers lie above it, 0 is the user.
    GlobalAroundUser = 1,
    // Steam ignores the range for this request and returns the user's friends who have an entry.
    Friends = 2,
    // Present to mirror Steam's numbering; a download for chosen users has its own request, which
    // takes no ESteamLeaderboardDataRequest.
    Users = 3,
};
VENUM(ESteamLeaderboardDataRequest)

enum class ESteamLeaderboardSortMethod : uint8
{
    None = 0,
    // The lowest score ranks first, as for lap times: 61 stands ahead of 75.
    Ascending = 1,
    // The highest score ranks first: 75 stands ahead of 61.
    Descending = 2,
};
VENUM(ESteamLeaderboardSortMethod)

enum class ESteamLeaderboardDisplayType : uint8
{
    None = 0,
    Numeric = 1,
    TimeSeconds = 2,
    // The score counts milliseconds, so 90500 stands for 90.5 seconds. The display type changes
    // how Steam shows a score, not how it ranks it.
    TimeMilliSeconds = 3,
};
VENUM(ESteamLeaderboardDisplayType)

enum class ESteamLeaderboardUploadScoreMethod : uint8
{
    None = 0,
    // Which score is better follows from the board's sort method: on an ascending board 61
    // replaces 75, on a descending one it does not.
    KeepBest = 1,
    // Replaces the stored score even when the new one is worse.
    ForceUpdate = 2,
};
VENUM(ESteamLeaderboardUploadScoreMethod)

struct FUserAchievementIconFetched
{
    VSTRUCT(FUserAchievementIconFetched)
    FSteamGameID GameID;
    // The achievement's API name, not the title shown to players.
    FString AchievementName;
    // Tells which picture this is, since an achievement has one icon for the locked and one for
    // the unlocked state.
    bool bAchieved = false;
    // Copies of the struct point at the same texture.
    UTexture2D* Icon = nullptr;  // null when the image has no size
    // Game thread: makes the texture.
    static FUserAchievementIconFetched FromRecord(const UserAchievementIconFetched_t& Record);
};

struct FUserAchievementStored
{
    VSTRUCT(FUserAchievementStored)
    FSteamGameID GameID;
    bool bGroupAchievement = false;
    FString AchievementName;
    // Steam sends 0 for both this and MaxProgress when the achievement is fully unlocked; 3 and 10
    // would mean progress of 3 out of 10. Check for the two zeros before dividing.
    int32 CurrentProgress = 0;
    int32 MaxProgress = 0;
    static FUserAchievementStored FromRecord(const UserAchievementStored_t& Record);
    bool operator==(const FUserAchievementStored&) const = default;
};

// Carries the game id in a Steam-id struct, as scripts have always read it.
struct FUserStatsReceived
{
    VSTRUCT(FUserStatsReceived)
    FSteamID GameID;
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamID;
    // Reads the same record type as FRequestUserStatsData::FromRecord, but for the event rather
    // than the call result.
    static FUserStatsReceived FromRecord(const UserStatsReceived_t& Record);
    bool operator==(const FUserStatsReceived&) const = default;
};

struct FUserStatsStored
{
    VSTRUCT(FUserStatsStored)
    FSteamGameID GameID;
    // An invalid-parameter result means that Steam rejected some of the values and put them back,
    // so the local stats should be read again.
    ESteamResult Result = ESteamResult::None;
    static FUserStatsStored FromRecord(const UserStatsStored_t& Record);
    bool operator==(const FUserStatsStored&) const = default;
};

// Steam has dropped this user's stats from its cache; they must be requested again before they can
// be read.
struct FUserStatsUnloaded
{
    VSTRUCT(FUserStatsUnloaded)
    FSteamID SteamIDUser;
    static FUserStatsUnloaded FromRecord(const UserStatsUnloaded_t& Record);
    bool operator==(const FUserStatsUnloaded&) const = default;
};

// Holds what FUserStatsReceived holds, but with the game id in its proper type, so the two structs
// can't stand in for each other.
struct FRequestUserStatsData
{
    VSTRUCT(FRequestUserStatsData)
    FSteamGameID GameID;
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamIDUser;
    static FRequestUserStatsData FromRecord(const UserStatsReceived_t& Record);
    bool operator==(const FRequestUserStatsData&) const = default;
};

// One line of a downloaded board. The download results carry a handle and a count, not these
// entries, so each entry has to be fetched separately.
struct FSteamLeaderboardEntry
{
    VSTRUCT(FSteamLeaderboardEntry)
    FSteamID SteamID;
    // Ranks count from 1, so the default 0 is no real rank.
    int32 GlobalRank = 0;
    int32 Score = 0;
    int32 Details = 0;  // how many detail values the entry has
    FSteamUGCHandle UGCHandle;
    static FSteamLeaderboardEntry FromRecord(const LeaderboardEntry_t& Record);
    bool operator==(const FSteamLeaderboardEntry&) const = default;
};

struct FLeaderboardFindResult
{
    VSTRUCT(FLeaderboardFindResult)
    FSteamLeaderboard SteamLeaderboard;
    bool bLeaderboardFound = false;
    static FLeaderboardFindResult FromRecord(const LeaderboardFindResult_t& Record);
    bool operator==(const FLeaderboardFindResult&) const = default;
};

// Has the same fields as FLeaderboardFindResult but is a distinct type, which gives the
// find-or-create request its own delegates.
struct FFindOrCreateLeaderboardData
{
    VSTRUCT(FFindOrCreateLeaderboardData)
    FSteamLeaderboard SteamLeaderboard;
    bool bLeaderboardFound = false;
    static FFindOrCreateLeaderboardData FromRecord(const LeaderboardFindResult_t& Record);
    bool operator==(const FFindOrCreateLeaderboardData&) const = default;
};

struct FLeaderboardScoresDownloaded
{
    VSTRUCT(FLeaderboardScoresDownloaded)
    FSteamLeaderboard SteamLeaderboard;
    FSteamLeaderboardEntries SteamLeaderboardEntries;
    // Entries are indexed from 0, so a count of 5 allows indexes 0 to 4, and 0 means there is
    // nothing to fetch.
    int32 EntryCount = 0;
    static FLeaderboardScoresDownloaded FromRecord(const LeaderboardScoresDownloaded_t& Record);
    bool operator==(const FLeaderboardScoresDownloaded&) const = default;
};

struct FLeaderboardScoresDownloadedForUsers
{
    VSTRUCT(FLeaderboardScoresDownloadedForUsers)
    FSteamLeaderboard SteamLeaderboard;
    FSteamLeaderboardEntries SteamLeaderboardEntries;
    // Can be smaller than the number of users asked for, because users without an entry are left
    // out. Don't pair entries with the request by position; use each entry's SteamID.
    int32 EntryCount = 0;
    static FLeaderboardScoresDownloadedForUsers FromRecord(const LeaderboardScoresDownloaded_t& Record);
    bool operator==(const FLeaderboardScoresDownloadedForUsers&) const = default;
};

struct FLeaderboardScoreUploaded
{
    VSTRUCT(FLeaderboardScoreUploaded)
    bool bSuccess = false;
    FSteamLeaderboard SteamLeaderboard;
    int32 Score = 0;
    // Can be false although bSuccess is true: the upload went through, but the stored score was
    // kept.
    bool bScoreChanged = false;
    int32 GlobalRankNew = 0;
    // 0 when the user had no entry before: a first score that lands at rank 40 gives 40 as the new
    // rank and 0 here.
    int32 GlobalRankPrevious = 0;
    static FLeaderboardScoreUploaded FromRecord(const LeaderboardScoreUploaded_t& Record);
    bool operator==(const FLeaderboardScoreUploaded&) const = default;
};

struct FAttachLeaderboardUGCData
{
    VSTRUCT(FAttachLeaderboardUGCData)
    FSteamLeaderboard SteamLeaderboard;
    // The row's success test needs this to be OK as well as a leaderboard handle that isn't 0.
    ESteamResult Result = ESteamResult::None;
    static FAttachLeaderboardUGCData FromRecord(const LeaderboardUGCSet_t& Record);
    bool operator==(const FAttachLeaderboardUGCData&) const = default;
};

struct FGlobalStatsReceived
{
    VSTRUCT(FGlobalStatsReceived)
    FSteamGameID GameID;
    // Holds only the outcome, no figures; after an OK result the global stats are read through the
    // interface.
    ESteamResult Result = ESteamResult::None;
    static FGlobalStatsReceived FromRecord(const GlobalStatsReceived_t& Record);
    bool operator==(const FGlobalStatsReceived&) const = default;
};

struct FGlobalAchievementPercentagesReady
{
    VSTRUCT(FGlobalAchievementPercentagesReady)
    FSteamGameID GameID;
    // As with the global stats, the percentages themselves are not in the struct.
    ESteamResult Result = ESteamResult::None;
    static FGlobalAchievementPercentagesReady FromRecord(const GlobalAchievementPercentagesReady_t& Record);
    bool operator==(const FGlobalAchievementPercentagesReady&) const = default;
};

struct FNumberOfCurrentPlayers
{
    VSTRUCT(FNumberOfCurrentPlayers)
    bool bSuccess = false;
    // Means something only when bSuccess is true; otherwise 0 is no count of players.
    int32 Players = 0;
    static FNumberOfCurrentPlayers FromRecord(const NumberOfCurrentPlayers_t& Record);
    bool operator==(const FNumberOfCurrentPlayers&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserAchievementIconFetched, const FUserAchievementIconFetched&, Data);
// Multicast, so several handlers can be bound to one event, and each gets the same struct.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserAchievementStored, const FUserAchievementStored&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserStatsReceived, const FUserStatsReceived&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserStatsStored, const FUserStatsStored&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserStatsUnloaded, const FUserStatsUnloaded&, Data);

// The call results.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FRequestUserStatsData, FOnRequestUserStatsDataCallback,
                                      FOnRequestUserStatsDataAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FLeaderboardFindResult, FOnLeaderboardFindResultCallback,
                                      FOnLeaderboardFindResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FFindOrCreateLeaderboardData, FOnFindOrCreateLeaderboardDataCallback,
                                      FOnFindOrCreateLeaderboardDataAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FLeaderboardScoresDownloaded, FOnLeaderboardScoresDownloadedCallback,
                                      FOnLeaderboardScoresDownloadedAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FLeaderboardScoresDownloadedForUsers,
                                      FOnLeaderboardScoresDownloadedForUsersCallback,
                                      FOnLeaderboardScoresDownloadedForUsersAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FLeaderboardScoreUploaded, FOnLeaderboardScoreUploadedCallback,
                                      FOnLeaderboardScoreUploadedAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FAttachLeaderboardUGCData, FOnAttachLeaderboardUGCDataCallback,
                                      FOnAttachLeaderboardUGCDataAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FGlobalStatsReceived, FOnGlobalStatsReceivedCallback,
                                      FOnGlobalStatsReceivedAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FGlobalAchievementPercentagesReady,
                                      FOnGlobalAchievementPercentagesReadyCallback,
                                      FOnGlobalAchievementPercentagesReadyAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FNumberOfCurrentPlayers, FOnNumberOfCurrentPlayersCallback,
                                      FOnNumberOfCurrentPlayersAsyncCallback)
