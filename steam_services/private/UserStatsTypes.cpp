/*
 * Turns the records Steam delivers for stats, achievements and leaderboards into script structs,
 * and registers those structs, their enums and their delegates for reflection. Each FromRecord
 * builds its struct from a braced list, wrapping raw ids and handles in script types, turning
 * flags into bool and fixed character buffers into strings. Records of the same shape go through
 * the small templates at the top. The braced lists are positional, so their order has to follow
 * the order of the fields in each struct. The reflection blocks then publish those fields by name,
 * and the delegate macros at the end cover both plain callbacks and call results.
 */
#include "UserStatsTypes.h"
#include "QuillonSteamCall.h"
#include "SteamImageTexture.h"
#include "media/Texture2D.h"

using QuillonSteam::FromSteamBuffer;

namespace
{
// Several records share a shape, each made into its own script struct.
template <typename TData, typename TRecord>
TData GameResult(const TRecord& Record)
{
    // TData is named by the caller and TRecord is deduced. This fits any record with a GameID and
    // a Result, as long as the struct takes them in that order.
    return {FSteamGameID(Record.GameID), ToSteamResult(Record.Result)};
}

// One Steam record serves both the find and the find-or-create request, whose answers are separate
// script structs with the same two values.
template <typename TData>
TData FoundLeaderboard(const LeaderboardFindResult_t& Record)
{
    // Steam's flag is an integer, so it is compared with zero: 0 gives false and 1 gives true. A
    // caller should test it before using the leaderboard handle.
    return {FSteamLeaderboard(Record.SteamLeaderboard), Record.bLeaderboardFound != 0};
}

// Shared by the range download and the per-user download, which Steam answers with the same
// record.
template <typename TData>
TData DownloadedEntries(const LeaderboardScoresDownloaded_t& Record)
{
    // The record holds no rows, only a handle to them. The rows are read one at a time through
    // UUserStats::GetDownloadedLeaderboardEntry, with indexes from 0 to EntryCount - 1.
    return {FSteamLeaderboard(Record.SteamLeaderboard), FSteamLeaderboardEntries(Record.SteamLeaderboardEntries),
            Record.EntryCount};
}
}  // namespace

FUserAchievementIconFetched FUserAchievementIconFetched::FromRecord(const UserAchievementIconFetched_t& Record)
{
    // The icon handle becomes a texture during the conversion, so building this struct does image
    // work, while the other conversions here only copy and wrap values.
    return {FSteamGameID(Record.GameID), FromSteamBuffer(Record.AchievementName), Record.bAchieved != 0,
            QuillonSteam::ImageToTexture(Record.IconHandle)};
}

FUserAchievementStored FUserAchievementStored::FromRecord(const UserAchievementStored_t& Record)
{
    // The casts are explicit because a braced list rejects an implicit narrowing from unsigned to
    // int32. Steam reports a full unlock with both progress values at 0; 3 and 10 would mean three
    // steps out of ten.
    return {FSteamGameID(Record.GameID), Record.bGroupAchievement != 0, FromSteamBuffer(Record.AchievementName),
            static_cast<int32>(Record.CurProgress), static_cast<int32>(Record.MaxProgress)};
}

FUserStatsReceived FUserStatsReceived::FromRecord(const UserStatsReceived_t& Record)
{
    return {FSteamID(Record.GameID), ToSteamResult(Record.Result), FSteamID(Record.SteamIDUser)};
}

FUserStatsStored FUserStatsStored::FromRecord(const UserStatsStored_t& Record)
{
    // The template argument has to be written out, since TData appears only in the return type and
    // cannot be deduced.
    return GameResult<FUserStatsStored>(Record);
}

FUserStatsUnloaded FUserStatsUnloaded::FromRecord(const UserStatsUnloaded_t& Record)
{
    return {FSteamID(Record.SteamIDUser)};
}

// Takes the same Steam record as FUserStatsReceived, but feeds the call result of one request
// rather than the general callback.
FRequestUserStatsData FRequestUserStatsData::FromRecord(const UserStatsReceived_t& Record)
{
    return {FSteamGameID(Record.GameID), ToSteamResult(Record.Result), FSteamID(Record.SteamIDUser)};
}

FSteamLeaderboardEntry FSteamLeaderboardEntry::FromRecord(const LeaderboardEntry_t& Record)
{
    // Record.Details is the number of detail values stored with the entry, not the values. Those
    // come back separately, in the outDetails of GetDownloadedLeaderboardEntry.
    return {FSteamID(Record.SteamIDUser), Record.GlobalRank, Record.Score, Record.Details,
            FSteamUGCHandle(Record.UGC)};
}

FLeaderboardFindResult FLeaderboardFindResult::FromRecord(const LeaderboardFindResult_t& Record)
{
    return FoundLeaderboard<FLeaderboardFindResult>(Record);
}

FFindOrCreateLeaderboardData FFindOrCreateLeaderboardData::FromRecord(const LeaderboardFindResult_t& Record)
{
    // A struct of its own keeps this answer apart from FLeaderboardFindResult, so that each
    // request has its own delegate type.
    return FoundLeaderboard<FFindOrCreateLeaderboardData>(Record);
}

FLeaderboardScoresDownloaded FLeaderboardScoresDownloaded::FromRecord(const LeaderboardScoresDownloaded_t& Record)
{
    return DownloadedEntries<FLeaderboardScoresDownloaded>(Record);
}

FLeaderboardScoresDownloadedForUsers
FLeaderboardScoresDownloadedForUsers::FromRecord(const LeaderboardScoresDownloaded_t& Record)
{
    // EntryCount can be smaller than the number of users asked for, as users without an entry on
    // the leaderboard get no row.
    return DownloadedEntries<FLeaderboardScoresDownloadedForUsers>(Record);
}

FLeaderboardScoreUploaded FLeaderboardScoreUploaded::FromRecord(const LeaderboardScoreUploaded_t& Record)
{
    // Two flags and two ranks of the same types sit in this list, so a swapped pair would still
    // compile. bSuccess tells whether the upload worked and bScoreChanged whether the stored score
    // was replaced; an upload that keeps the best score can give true and false.
    return {Record.bSuccess != 0,      FSteamLeaderboard(Record.SteamLeaderboard), Record.Score,
            Record.bScoreChanged != 0, Record.GlobalRankNew,                       Record.GlobalRankPrevious};
}

FAttachLeaderboardUGCData FAttachLeaderboardUGCData::FromRecord(const LeaderboardUGCSet_t& Record)
{
    // The leaderboard comes first here and the result second, whereas GameResult puts its id
    // before the result of a differently typed record; the two cannot share a template.
    return {FSteamLeaderboard(Record.SteamLeaderboard), ToSteamResult(Record.Result)};
}

FGlobalStatsReceived FGlobalStatsReceived::FromRecord(const GlobalStatsReceived_t& Record)
{
    return GameResult<FGlobalStatsReceived>(Record);
}

FGlobalAchievementPercentagesReady
FGlobalAchievementPercentagesReady::FromRecord(const GlobalAchievementPercentagesReady_t& Record)
{
    // The record brings only the game and the outcome. The percentages themselves are read
    // afterwards, for instance through UUserStats::GetMostAchievedAchievementInfo.
    return GameResult<FGlobalAchievementPercentagesReady>(Record);
}

FNumberOfCurrentPlayers FNumberOfCurrentPlayers::FromRecord(const NumberOfCurrentPlayers_t& Record)
{
    // Players means something only when bSuccess is true.
    return {Record.bSuccess != 0, Record.Players};
}

// Values are listed by hand in this and the following enum blocks, so a new enumerator stays out
// of reflection until it gets its own line.
VENUM_REFLECT(ESteamLeaderboardDataRequest, "/Script/Quillon")
{
    B.Value("Global", ESteamLeaderboardDataRequest::Global);
    // With this kind the range is relative to the current user: -2 to 2 asks for up to five
    // entries, with the user in the middle.
    B.Value("GlobalAroundUser", ESteamLeaderboardDataRequest::GlobalAroundUser);
    B.Value("Friends", ESteamLeaderboardDataRequest::Friends);
    // Steam uses this kind for downloads by user list, which have their own node,
    // DownloadLeaderboardEntriesForUsersAsync.
    B.Value("Users", ESteamLeaderboardDataRequest::Users);
}

VENUM_REFLECT(ESteamLeaderboardSortMethod, "/Script/Quillon")
{
    B.Value("None", ESteamLeaderboardSortMethod::None);
    B.Value("Ascending", ESteamLeaderboardSortMethod::Ascending);
    B.Value("Descending", ESteamLeaderboardSortMethod::Descending);
}

VENUM_REFLECT(ESteamLeaderboardDisplayType, "/Script/Quillon")
{
    B.Value("None", ESteamLeaderboardDisplayType::None);
    B.Value("Numeric", ESteamLeaderboardDisplayType::Numeric);
    B.Value("TimeSeconds", ESteamLeaderboardDisplayType::TimeSeconds);
    B.Value("TimeMilliSeconds", ESteamLeaderboardDisplayType::TimeMilliSeconds);
}

VENUM_REFLECT(ESteamLeaderboardUploadScoreMethod, "/Script/Quillon")
{
    B.Value("None", ESteamLeaderboardUploadScoreMethod::None);
    B.Value("KeepBest", ESteamLeaderboardUploadScoreMethod::KeepBest);
    // Replaces the stored score even with a worse one, where KeepBest leaves the better score in
    // place.
    B.Value("ForceUpdate", ESteamLeaderboardUploadScoreMethod::ForceUpdate);
}

// The strings in the struct blocks are the reflected names. They are separate from the C++
// members, so renaming a member does not rename what scripts see.
VSTRUCT_REFLECT(FUserAchievementIconFetched, "/Script/Quillon")
{
    B.Property("GameID", &FUserAchievementIconFetched::GameID);
    B.Property("AchievementName", &FUserAchievementIconFetched::AchievementName);
    B.Property("bAchieved", &FUserAchievementIconFetched::bAchieved);
    B.Property("Icon", &FUserAchievementIconFetched::Icon);
}

VSTRUCT_REFLECT(FUserAchievementStored, "/Script/Quillon")
{
    B.Property("GameID", &FUserAchievementStored::GameID);
    B.Property("bGroupAchievement", &FUserAchievementStored::bGroupAchievement);
    B.Property("AchievementName", &FUserAchievementStored::AchievementName);
    // Published under the full word, while the Steam record calls it CurProgress.
    B.Property("CurrentProgress", &FUserAchievementStored::CurrentProgress);
    B.Property("MaxProgress", &FUserAchievementStored::MaxProgress);
}

VSTRUCT_REFLECT(FUserStatsReceived, "/Script/Quillon")
{
    B.Property("GameID", &FUserStatsReceived::GameID);
    B.Property("Result", &FUserStatsReceived::Result);
    // The user is called SteamID here but SteamIDUser in FRequestUserStatsData, although both come
    // from the same record field.
    B.Property("SteamID", &FUserStatsReceived::SteamID);
}

VSTRUCT_REFLECT(FUserStatsStored, "/Script/Quillon")
{
    B.Property("GameID", &FUserStatsStored::GameID);
    B.Property("Result", &FUserStatsStored::Result);
}

VSTRUCT_REFLECT(FUserStatsUnloaded, "/Script/Quillon") { B.Property("SteamIDUser", &FUserStatsUnloaded::SteamIDUser); }

VSTRUCT_REFLECT(FRequestUserStatsData, "/Script/Quillon")
{
    B.Property("GameID", &FRequestUserStatsData::GameID);
    B.Property("Result", &FRequestUserStatsData::Result);
    B.Property("SteamIDUser", &FRequestUserStatsData::SteamIDUser);
}

VSTRUCT_REFLECT(FSteamLeaderboardEntry, "/Script/Quillon")
{
    B.Property("SteamID", &FSteamLeaderboardEntry::SteamID);
    B.Property("GlobalRank", &FSteamLeaderboardEntry::GlobalRank);
    B.Property("Score", &FSteamLeaderboardEntry::Score);
    // An int32 count, as filled by FromRecord, not an array.
    B.Property("Details", &FSteamLeaderboardEntry::Details);
    B.Property("UGCHandle", &FSteamLeaderboardEntry::UGCHandle);
}

VSTRUCT_REFLECT(FLeaderboardFindResult, "/Script/Quillon")
{
    B.Property("SteamLeaderboard", &FLeaderboardFindResult::SteamLeaderboard);
    B.Property("bLeaderboardFound", &FLeaderboardFindResult::bLeaderboardFound);
}

// Has the same properties as FLeaderboardFindResult; a field added to the shared FoundLeaderboard
// template needs a line in both blocks.
VSTRUCT_REFLECT(FFindOrCreateLeaderboardData, "/Script/Quillon")
{
    B.Property("SteamLeaderboard", &FFindOrCreateLeaderboardData::SteamLeaderboard);
    B.Property("bLeaderboardFound", &FFindOrCreateLeaderboardData::bLeaderboardFound);
}

VSTRUCT_REFLECT(FLeaderboardScoresDownloaded, "/Script/Quillon")
{
    B.Property("SteamLeaderboard", &FLeaderboardScoresDownloaded::SteamLeaderboard);
    B.Property("SteamLeaderboardEntries", &FLeaderboardScoresDownloaded::SteamLeaderboardEntries);
    B.Property("EntryCount", &FLeaderboardScoresDownloaded::EntryCount);
}

// Mirrors the block above for the second struct made by DownloadedEntries, so the two have to
// change together.
VSTRUCT_REFLECT(FLeaderboardScoresDownloadedForUsers, "/Script/Quillon")
{
    B.Property("SteamLeaderboard", &FLeaderboardScoresDownloadedForUsers::SteamLeaderboard);
    B.Property("SteamLeaderboardEntries", &FLeaderboardScoresDownloadedForUsers::SteamLeaderboardEntries);
    B.Property("EntryCount", &FLeaderboardScoresDownloadedForUsers::EntryCount);
}

VSTRUCT_REFLECT(FLeaderboardScoreUploaded, "/Script/Quillon")
{
    B.Property("bSuccess", &FLeaderboardScoreUploaded::bSuccess);
    B.Property("SteamLeaderboard", &FLeaderboardScoreUploaded::SteamLeaderboard);
    B.Property("Score", &FLeaderboardScoreUploaded::Score);
    B.Property("bScoreChanged", &FLeaderboardScoreUploaded::bScoreChanged);
    B.Property("GlobalRankNew", &FLeaderboardScoreUploaded::GlobalRankNew);
    B.Property("GlobalRankPrevious", &FLeaderboardScoreUploaded::GlobalRankPrevious);
}

VSTRUCT_REFLECT(FAttachLeaderboardUGCData, "/Script/Quillon")
{
    B.Property("SteamLeaderboard", &FAttachLeaderboardUGCData::SteamLeaderboard);
    B.Property("Result", &FAttachLeaderboardUGCData::Result);
}

VSTRUCT_REFLECT(FGlobalStatsReceived, "/Script/Quillon")
{
    B.Property("GameID", &FGlobalStatsReceived::GameID);
    B.Property("Result", &FGlobalStatsReceived::Result);
}

VSTRUCT_REFLECT(FGlobalAchievementPercentagesReady, "/Script/Quillon")
{
    B.Property("GameID", &FGlobalAchievementPercentagesReady::GameID);
    B.Property("Result", &FGlobalAchievementPercentagesReady::Result);
}

VSTRUCT_REFLECT(FNumberOfCurrentPlayers, "/Script/Quillon")
{
    B.Property("bSuccess", &FNumberOfCurrentPlayers::bSuccess);
    B.Property("Players", &FNumberOfCurrentPlayers::Players);
}

// The first five delegates belong to callbacks Steam can send at any time. The rest come in pairs,
// a plain and an Async type for each call result, and there is one pair for each async node of the
// user-stats actions.
IMPLEMENT_DYNAMIC_DELEGATE(FOnUserAchievementIconFetched, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUserAchievementStored, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUserStatsReceived, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUserStatsStored, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUserStatsUnloaded, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnRequestUserStatsDataCallback, FOnRequestUserStatsDataAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnLeaderboardFindResultCallback, FOnLeaderboardFindResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnFindOrCreateLeaderboardDataCallback,
                                        FOnFindOrCreateLeaderboardDataAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnLeaderboardScoresDownloadedCallback,
                                        FOnLeaderboardScoresDownloadedAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnLeaderboardScoresDownloadedForUsersCallback,
                                        FOnLeaderboardScoresDownloadedForUsersAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnLeaderboardScoreUploadedCallback, FOnLeaderboardScoreUploadedAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnAttachLeaderboardUGCDataCallback, FOnAttachLeaderboardUGCDataAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnGlobalStatsReceivedCallback, FOnGlobalStatsReceivedAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnGlobalAchievementPercentagesReadyCallback,
                                        FOnGlobalAchievementPercentagesReadyAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnNumberOfCurrentPlayersCallback, FOnNumberOfCurrentPlayersAsyncCallback,
                                        "/Script/Quillon")
