/*
 * Registers the user-stats async nodes with the reflection system, so that each can be started by
 * function name. Each block first applies the shared BindQuillonNode setup, then adds the one
 * function that starts its request, with its parameter names. In each list WorldContextObject
 * comes first and Timeout last, with the request's own arguments between them. The names are plain
 * strings, so a parameter renamed or reordered in a declaration has to be changed here by hand
 * too.
 */
#include "UserStatsAsyncActions.h"

VCLASS_REFLECT(UQuillonUserStatsAsyncActionRequestUserStats, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RequestUserStatsAsync", &UQuillonUserStatsAsyncActionRequestUserStats::RequestUserStatsAsync,
               {"WorldContextObject", "SteamID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionFindLeaderboard, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("FindLeaderboardAsync", &UQuillonUserStatsAsyncActionFindLeaderboard::FindLeaderboardAsync,
               {"WorldContextObject", "LeaderboardName", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionFindOrCreateLeaderboard, "/Script/Quillon")
{
    BindQuillonNode(B);
    // Unlike FindLeaderboardAsync, this one also takes a sort method and a display type, which
    // Steam needs when the leaderboard does not exist yet.
    B.Function("FindOrCreateLeaderboardAsync",
               &UQuillonUserStatsAsyncActionFindOrCreateLeaderboard::FindOrCreateLeaderboardAsync,
               {"WorldContextObject", "LeaderboardName", "SortMethod", "DisplayType", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionDownloadLeaderboardEntries, "/Script/Quillon")
{
    BindQuillonNode(B);
    // Entries are picked by request kind and range here; the ForUsers node below takes a list of
    // users instead.
    B.Function("DownloadLeaderboardEntriesAsync",
               &UQuillonUserStatsAsyncActionDownloadLeaderboardEntries::DownloadLeaderboardEntriesAsync,
               {"WorldContextObject", "SteamLeaderboard", "Request", "RangeStart", "RangeEnd", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("DownloadLeaderboardEntriesForUsersAsync",
               &UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers::DownloadLeaderboardEntriesForUsersAsync,
               {"WorldContextObject", "SteamLeaderboard", "Users", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionUploadLeaderboardScore, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("UploadLeaderboardScoreAsync",
               &UQuillonUserStatsAsyncActionUploadLeaderboardScore::UploadLeaderboardScoreAsync,
               {"WorldContextObject", "SteamLeaderboard", "UploadScoreMethod", "Score", "ScoreDetails", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionAttachLeaderboardUGC, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("AttachLeaderboardUGCAsync",
               &UQuillonUserStatsAsyncActionAttachLeaderboardUGC::AttachLeaderboardUGCAsync,
               {"WorldContextObject", "SteamLeaderboard", "Handle", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionDownloadRequestGlobalStats, "/Script/Quillon")
{
    BindQuillonNode(B);
    // The class name has an extra "Download" that the function name lacks, so a search for one
    // does not find the other.
    B.Function("RequestGlobalStatsAsync",
               &UQuillonUserStatsAsyncActionDownloadRequestGlobalStats::RequestGlobalStatsAsync,
               {"WorldContextObject", "HistoryDays", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function(
        "RequestGlobalAchievementPercentagesAsync",
        &UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages::RequestGlobalAchievementPercentagesAsync,
        {"WorldContextObject", "Timeout"});
}

VCLASS_REFLECT(UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers, "/Script/Quillon")
{
    BindQuillonNode(B);
    // There is nothing to ask for beyond the context and the timeout, since the player count
    // concerns the running app.
    B.Function("GetNumberOfCurrentPlayersAsync",
               &UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers::GetNumberOfCurrentPlayersAsync,
               {"WorldContextObject", "Timeout"});
}
