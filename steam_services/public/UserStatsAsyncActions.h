/*
 * Lets a caller start one Steam user-stats request and receive an action object made for it. Each
 * class hands itself and one row of UserStatsCalls to TQuillonAsyncAction; the row settles the
 * Steam call, the success test and the result struct, and the class adds a typed static function.
 * That function gives Launch the world context and the timeout first, then the request's own
 * arguments in the order the row's call lambda takes them after the interface. Requests that take
 * an FSteamLeaderboard need a handle from one of the two find requests, so a find comes before
 * them.
 */
#pragma once
// The latent nodes of the user-stats interface: one per call-result row of UserStatsCalls.h.
#include "QuillonAsyncAction.h"
#include "UserStatsCalls.h"
#include <vector>

// The class names itself as the first template argument, so the inherited Launch can return this
// exact type and no cast is needed here. The second argument is the row object itself, not a type:
// changing the row changes what Launch must be given.
class UQuillonUserStatsAsyncActionRequestUserStats
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionRequestUserStats, UserStatsCalls::RequestUserStats>
{
    VCLASS(UQuillonUserStatsAsyncActionRequestUserStats, UQuillonAsyncAction)
public:
    // Timeout stands last in this signature but second in the Launch call, ahead of the request's
    // own arguments.
    static UQuillonUserStatsAsyncActionRequestUserStats* RequestUserStatsAsync(UObject* WorldContextObject,
                                                                               FSteamID SteamID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamID);
    }
};

// Looks up an existing board by name and never makes one. Its result holds the handle that the
// download, upload and attach nodes take.
class UQuillonUserStatsAsyncActionFindLeaderboard
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionFindLeaderboard, UserStatsCalls::FindLeaderboard>
{
    VCLASS(UQuillonUserStatsAsyncActionFindLeaderboard, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionFindLeaderboard* FindLeaderboardAsync(UObject* WorldContextObject,
                                                                             const FString& LeaderboardName,
                                                                             float Timeout)
    {
        return Launch(WorldContextObject, Timeout, LeaderboardName);
    }
};

// Sort method and display type matter when Steam has to make the board; a board that exists
// already keeps its own settings.
class UQuillonUserStatsAsyncActionFindOrCreateLeaderboard
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionFindOrCreateLeaderboard,
                                 UserStatsCalls::FindOrCreateLeaderboard>
{
    VCLASS(UQuillonUserStatsAsyncActionFindOrCreateLeaderboard, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionFindOrCreateLeaderboard* FindOrCreateLeaderboardAsync(
        UObject* WorldContextObject, const FString& LeaderboardName, ESteamLeaderboardSortMethod SortMethod,
        ESteamLeaderboardDisplayType DisplayType, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, LeaderboardName, SortMethod, DisplayType);
    }
};

// What the range means depends on Request. Around the user it is an offset from the user's own
// rank with both ends included, so -3 to 3 asks for up to 7 entries; for the global request it
// counts ranks from 1.
class UQuillonUserStatsAsyncActionDownloadLeaderboardEntries
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionDownloadLeaderboardEntries,
                                 UserStatsCalls::DownloadLeaderboardEntries>
{
    VCLASS(UQuillonUserStatsAsyncActionDownloadLeaderboardEntries, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionDownloadLeaderboardEntries* DownloadLeaderboardEntriesAsync(
        UObject* WorldContextObject, FSteamLeaderboard SteamLeaderboard, ESteamLeaderboardDataRequest Request,
        int32 RangeStart, int32 RangeEnd, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamLeaderboard, Request, RangeStart, RangeEnd);
    }
};

// Takes a list of users where its sibling takes a range, and delivers its own result struct
// although Steam answers both with the same record type.
class UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers,
                                 UserStatsCalls::DownloadLeaderboardEntriesForUsers>
{
    VCLASS(UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers* DownloadLeaderboardEntriesForUsersAsync(
        UObject* WorldContextObject, FSteamLeaderboard SteamLeaderboard, const std::vector<FSteamID>& Users,
        float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamLeaderboard, Users);
    }
};

// ScoreDetails may be empty; the row then passes a length of 0.
class UQuillonUserStatsAsyncActionUploadLeaderboardScore
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionUploadLeaderboardScore,
                                 UserStatsCalls::UploadLeaderboardScore>
{
    VCLASS(UQuillonUserStatsAsyncActionUploadLeaderboardScore, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionUploadLeaderboardScore* UploadLeaderboardScoreAsync(
        UObject* WorldContextObject, FSteamLeaderboard SteamLeaderboard,
        ESteamLeaderboardUploadScoreMethod UploadScoreMethod, int32 Score, const std::vector<int32>& ScoreDetails,
        float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamLeaderboard, UploadScoreMethod, Score, ScoreDetails);
    }
};

// Attaches already shared content to the current user's entry, so the entry and the content handle
// must both exist first.
class UQuillonUserStatsAsyncActionAttachLeaderboardUGC
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionAttachLeaderboardUGC, UserStatsCalls::AttachLeaderboardUGC>
{
    VCLASS(UQuillonUserStatsAsyncActionAttachLeaderboardUGC, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionAttachLeaderboardUGC* AttachLeaderboardUGCAsync(
        UObject* WorldContextObject, FSteamLeaderboard SteamLeaderboard, FSteamUGCHandle Handle, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamLeaderboard, Handle);
    }
};

// The class name has an extra word that neither its function nor its row has; the row it runs is
// RequestGlobalStats.
class UQuillonUserStatsAsyncActionDownloadRequestGlobalStats
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionDownloadRequestGlobalStats,
                                 UserStatsCalls::RequestGlobalStats>
{
    VCLASS(UQuillonUserStatsAsyncActionDownloadRequestGlobalStats, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionDownloadRequestGlobalStats* RequestGlobalStatsAsync(UObject* WorldContextObject,
                                                                                           int32 HistoryDays,
                                                                                           float Timeout)
    {
        // HistoryDays and Timeout are both plain numbers, so a swap here could convert silently
        // instead of failing to compile.
        return Launch(WorldContextObject, Timeout, HistoryDays);
    }
};

class UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages,
                                 UserStatsCalls::RequestGlobalAchievementPercentages>
{
    VCLASS(UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages* RequestGlobalAchievementPercentagesAsync(
        UObject* WorldContextObject, float Timeout)
    {
        // The row's lambda takes nothing but the interface, so no argument follows the timeout.
        return Launch(WorldContextObject, Timeout);
    }
};

class UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers
    : public TQuillonAsyncAction<UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers,
                                 UserStatsCalls::GetNumberOfCurrentPlayers>
{
    VCLASS(UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers, UQuillonAsyncAction)
public:
    static UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers* GetNumberOfCurrentPlayersAsync(
        UObject* WorldContextObject, float Timeout)
    {
        return Launch(WorldContextObject, Timeout);
    }
};
