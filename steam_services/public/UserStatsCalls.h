/*
 * Describes each asynchronous user-stats request as a compile-time value that shared task code can
 * run. A row gives, in this order, the task's name, the interface accessor, a lambda that starts
 * the Steam call, a test that reads success from Steam's record, the converter to the script
 * struct, and when the interface is checked. The template argument names the record type that both
 * the test and the converter read, so it has to be the one Steam sends for that call. The lambdas
 * capture nothing, which lets the rows be constexpr; what a call needs arrives as arguments.
 */
#pragma once
// The call results of the user-stats interface, one row each (QuillonCallResult.h). Their nodes are
// in UserStatsAsyncActions.h; their callback-delegate forms are functions of UUserStats. Every task
// checks Steam's user-stats interface at each tick, not only its utilities.
#include "ISteamUserStats.h"
#include "QuillonSteamCall.h"
#include "UserStatsTypes.h"
#include <vector>

namespace UserStatsCalls
{
// Steam uses this record type for an event as well. The row converts it with
// FRequestUserStatsData, while the event has FUserStatsReceived, so the two must not be exchanged.
inline constexpr auto RequestUserStats = QuillonCallResult<UserStatsReceived_t>(
    "FOnlineAsyncTaskQuillonUserStatsRequestUserStats", &SteamUserStats,
    [](ISteamUserStats& Stats, const FSteamID& SteamID) { return Stats.RequestUserStats(SteamID.ToCSteamID()); },
    QuillonSuccess::ResultOK, &FRequestUserStatsData::FromRecord, EQuillonInterfaceCheck::UpFront);

// The parameters after the interface are the arguments the node passes to Launch after the
// timeout; a change here has to be made there too.
inline constexpr auto FindLeaderboard = QuillonCallResult<LeaderboardFindResult_t>(
    "FOnlineAsyncTaskQuillonUserStatsFindLeaderboard", &SteamUserStats,
    [](ISteamUserStats& Stats, const FString& LeaderboardName) {
        return Stats.FindLeaderboard(LeaderboardName.c_str());
    },
    [](const LeaderboardFindResult_t& Record) {
        // Both parts must hold: a record that says found but carries handle 0 counts as a failure,
        // since no later leaderboard call could use that handle.
        return Record.bLeaderboardFound != 0 && Record.SteamLeaderboard != 0;
    },
    &FLeaderboardFindResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// Shares its record type with FindLeaderboard, but the found flag alone decides success here and
// the result goes into a struct of its own.
inline constexpr auto FindOrCreateLeaderboard = QuillonCallResult<LeaderboardFindResult_t>(
    "FOnlineAsyncTaskQuillonUserStatsFindOrCreateLeaderboard", &SteamUserStats,
    [](ISteamUserStats& Stats, const FString& LeaderboardName, ESteamLeaderboardSortMethod SortMethod,
       ESteamLeaderboardDisplayType DisplayType) {
        // The casts keep the number as it is, so the script enumerations must use Steam's values:
        // Descending, 2, reaches Steam as its own descending method, 2.
        return Stats.FindOrCreateLeaderboard(LeaderboardName.c_str(), static_cast<ELeaderboardSortMethod>(SortMethod),
                                             static_cast<ELeaderboardDisplayType>(DisplayType));
    },
    [](const LeaderboardFindResult_t& Record) { return Record.bLeaderboardFound != 0; },
    &FFindOrCreateLeaderboardData::FromRecord, EQuillonInterfaceCheck::UpFront);

// Both downloads succeed when Steam names the leaderboard.
inline constexpr auto LeaderboardNamed = [](const LeaderboardScoresDownloaded_t& Record) {
    // The entry count plays no part: a known board that yields 0 entries is a success with an
    // empty result, not a failure.
    return Record.SteamLeaderboard != 0;
};

inline constexpr auto DownloadLeaderboardEntries = QuillonCallResult<LeaderboardScoresDownloaded_t>(
    "FOnlineAsyncTaskQuillonUserStatsDownloadLeaderboardEntries", &SteamUserStats,
    [](ISteamUserStats& Stats, const FSteamLeaderboard& SteamLeaderboard, ESteamLeaderboardDataRequest Request,
       int32 RangeStart, int32 RangeEnd) {
        // Request is cast by number like the other enumerations, and the range goes to Steam
        // without being ordered or clamped.
        return Stats.DownloadLeaderboardEntries(SteamLeaderboard.Value, static_cast<ELeaderboardDataRequest>(Request),
                                                RangeStart, RangeEnd);
    },
    LeaderboardNamed, &FLeaderboardScoresDownloaded::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto DownloadLeaderboardEntriesForUsers = QuillonCallResult<LeaderboardScoresDownloaded_t>(
    "FOnlineAsyncTaskQuillonUserStatsDownloadLeaderboardEntriesForUsers", &SteamUserStats,
    [](ISteamUserStats& Stats, const FSteamLeaderboard& SteamLeaderboard, const std::vector<FSteamID>& Users) {
        // Steam wants a contiguous, writable array of its own id type, so the ids are converted
        // into a local vector that outlives the call below.
        std::vector<CSteamID> IDs = QuillonSteam::ToCSteamIDs(Users);
        return Stats.DownloadLeaderboardEntriesForUsers(SteamLeaderboard.Value, IDs.data(),
                                                        static_cast<int>(IDs.size()));
    },
    LeaderboardNamed, &FLeaderboardScoresDownloadedForUsers::FromRecord, EQuillonInterfaceCheck::UpFront);

// Steam gets the task's own copy of the details, with its length as it is.
inline constexpr auto UploadLeaderboardScore = QuillonCallResult<LeaderboardScoreUploaded_t>(
    "FOnlineAsyncTaskQuillonUserStatsUploadLeaderboardScore", &SteamUserStats,
    [](ISteamUserStats& Stats, const FSteamLeaderboard& SteamLeaderboard,
       ESteamLeaderboardUploadScoreMethod UploadScoreMethod, int32 Score, const std::vector<int32>& ScoreDetails) {
        // For an empty vector data() may be null; the length of 0 beside it tells Steam that there
        // is nothing to read. The test below asks whether the upload was accepted, not whether the
        // score changed: a worse score sent with KeepBest can succeed and leave the entry alone.
        return Stats.UploadLeaderboardScore(SteamLeaderboard.Value,
                                            static_cast<ELeaderboardUploadScoreMethod>(UploadScoreMethod), Score,
                                            ScoreDetails.data(), static_cast<int>(ScoreDetails.size()));
    },
    [](const LeaderboardScoreUploaded_t& Record) { return Record.bSuccess != 0; },
    &FLeaderboardScoreUploaded::FromRecord, EQuillonInterfaceCheck::UpFront);

// A refused attach names the leaderboard too: only its result code tells.
inline constexpr auto AttachLeaderboardUGC = QuillonCallResult<LeaderboardUGCSet_t>(
    "FOnlineAsyncTaskQuillonUserStatsAttachLeaderboardUGC", &SteamUserStats,
    [](ISteamUserStats& Stats, const FSteamLeaderboard& SteamLeaderboard, const FSteamUGCHandle& Handle) {
        // Both script structs wrap Steam's 64-bit handles, so the raw values are unwrapped here.
        return Stats.AttachLeaderboardUGC(SteamLeaderboard.Value, Handle.Value);
    },
    [](const LeaderboardUGCSet_t& Record) { return Record.SteamLeaderboard != 0 && Record.Result == k_EResultOK; },
    &FAttachLeaderboardUGCData::FromRecord, EQuillonInterfaceCheck::UpFront);

// Success depends on the record's result code alone; the converter still carries that code to the
// script.
inline constexpr auto RequestGlobalStats = QuillonCallResult<GlobalStatsReceived_t>(
    "FOnlineAsyncTaskQuillonUserStatsRequestGlobalStats", &SteamUserStats,
    [](ISteamUserStats& Stats, int32 HistoryDays) { return Stats.RequestGlobalStats(HistoryDays); },
    QuillonSuccess::ResultOK, &FGlobalStatsReceived::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto RequestGlobalAchievementPercentages = QuillonCallResult<GlobalAchievementPercentagesReady_t>(
    "FOnlineAsyncTaskQuillonUserStatsRequestGlobalAchievementPercentages", &SteamUserStats,
    [](ISteamUserStats& Stats) { return Stats.RequestGlobalAchievementPercentages(); }, QuillonSuccess::ResultOK,
    &FGlobalAchievementPercentagesReady::FromRecord, EQuillonInterfaceCheck::UpFront);

// This record has a success flag and no result code, hence its own test in place of
// QuillonSuccess::ResultOK.
inline constexpr auto GetNumberOfCurrentPlayers = QuillonCallResult<NumberOfCurrentPlayers_t>(
    "FOnlineAsyncTaskQuillonUserStatsGetNumberOfCurrentPlayers", &SteamUserStats,
    [](ISteamUserStats& Stats) { return Stats.GetNumberOfCurrentPlayers(); },
    [](const NumberOfCurrentPlayers_t& Record) { return Record.bSuccess != 0; },
    &FNumberOfCurrentPlayers::FromRecord, EQuillonInterfaceCheck::UpFront);
}  // namespace UserStatsCalls
