/*
 * Gives scripts Steam's achievements, stats, leaderboards and global figures. Calls on data Steam
 * already holds return at once through Call, with values handed back in reference parameters that
 * are cleared beforehand. Requests that take a Callback are queued with QueueQuillonCall and
 * answer through it; the leaderboard handle found that way is the input of the later leaderboard
 * calls. Changes made by the setters stay local until StoreStats sends them.
 */
#include "UserStats.h"
#include "OnlineAsyncTaskQuillonCall.h"
#include "UserStatsForms.h"
#include "media/Texture2D.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UUserStats, "/Script/Quillon")
{
    B.Function("ClearAchievement", &UUserStats::ClearAchievement, {"Name"});
    B.Function("GetAchievement", &UUserStats::GetAchievement, {"Name", "bAchieved"});
    B.Function("GetAchievementAndUnlockTime", &UUserStats::GetAchievementAndUnlockTime,
               {"Name", "bAchieved", "UnlockTime"});
    B.Function("GetAchievementProgressLimits", &UUserStats::GetAchievementProgressLimits,
               {"Name", "MinProgress", "MaxProgress"});
    // Integer and float forms are bound under separate names, because one script name can't stand
    // for two overloads.
    B.Function("GetAchievementProgressLimitsFloat", &UUserStats::GetAchievementProgressLimitsFloat,
               {"Name", "MinProgress", "MaxProgress"});
    B.Function("GetNumAchievements", &UUserStats::GetNumAchievements);
    B.Function("GetStatFloat", &UUserStats::GetStatFloat, {"Name", "Data"});
    B.Function("GetStatInt", &UUserStats::GetStatInt, {"Name", "Data"});
    B.Function("GetUserAchievement", &UUserStats::GetUserAchievement, {"SteamIDUser", "Name", "bAchieved"});
    B.Function("GetUserAchievementAndUnlockTime", &UUserStats::GetUserAchievementAndUnlockTime,
               {"SteamIDUser", "Name", "bAchieved", "UnlockTime"});
    B.Function("GetUserStatFloat", &UUserStats::GetUserStatFloat, {"SteamIDUser", "Name", "Data"});
    B.Function("GetUserStatInteger", &UUserStats::GetUserStatInteger, {"SteamIDUser", "Name", "Data"});
    B.Function("IndicateAchievementProgress", &UUserStats::IndicateAchievementProgress,
               {"Name", "CurrentProgress", "MaxProgress"});
    B.Function("RequestCurrentStats", &UUserStats::RequestCurrentStats);
    B.Function("ResetAllStats", &UUserStats::ResetAllStats, {"bAchievementsToo"});
    B.Function("SetAchievement", &UUserStats::SetAchievement, {"Name"});
    B.Function("SetStatFloat", &UUserStats::SetStatFloat, {"Name", "Data"});
    B.Function("SetStatInt", &UUserStats::SetStatInt, {"Name", "Data"});
    B.Function("StoreStats", &UUserStats::StoreStats);
    B.Function("UpdateAvgRateStat", &UUserStats::UpdateAvgRateStat, {"Name", "CountThisSession", "SessionLength"});
    B.Function("GetAchievementDisplayAttribute", &UUserStats::GetAchievementDisplayAttribute, {"Name", "Key"});
    B.Function("GetAchievementName", &UUserStats::GetAchievementName, {"Achievement"});
    B.Function("GetAchievementIcon", &UUserStats::GetAchievementIcon, {"Name"});
    B.Function("RequestUserStats", &UUserStats::RequestUserStats, {"Callback", "SteamID"});

    B.Function("GetLeaderboardEntryCount", &UUserStats::GetLeaderboardEntryCount, {"SteamLeaderboard"});
    B.Function("GetLeaderboardSortMethod", &UUserStats::GetLeaderboardSortMethod, {"SteamLeaderboard"});
    B.Function("GetLeaderboardDisplayType", &UUserStats::GetLeaderboardDisplayType, {"SteamLeaderboard"});
    B.Function("GetLeaderboardName", &UUserStats::GetLeaderboardName, {"SteamLeaderboard"});
    B.Function("GetDownloadedLeaderboardEntry", &UUserStats::GetDownloadedLeaderboardEntry,
               {"LeaderboardEntries", "Index", "LeaderboardEntry", "Details", "outDetails"});
    B.Function("FindLeaderboard", &UUserStats::FindLeaderboard, {"Callback", "LeaderboardName"});
    B.Function("FindOrCreateLeaderboard", &UUserStats::FindOrCreateLeaderboard,
               {"Callback", "LeaderboardName", "SortMethod", "DisplayType"});
    B.Function("DownloadLeaderboardEntries", &UUserStats::DownloadLeaderboardEntries,
               {"Callback", "SteamLeaderboard", "DataRequest", "RangeStart", "RangeEnd"});
    B.Function("DownloadLeaderboardEntriesForUsers", &UUserStats::DownloadLeaderboardEntriesForUsers,
               {"Callback", "SteamLeaderboard", "Users"});
    B.Function("UploadLeaderboardScore", &UUserStats::UploadLeaderboardScore,
               {"Callback", "SteamLeaderboard", "UploadScoreMethod", "Score", "ScoreDetails"});
    B.Function("AttachLeaderboardUGC", &UUserStats::AttachLeaderboardUGC, {"Callback", "SteamLeaderboard", "Handle"});

    B.Function("GetAchievementAchievedPercent", &UUserStats::GetAchievementAchievedPercent, {"Name", "Percent"});
    B.Function("GetGlobalStatInt", &UUserStats::GetGlobalStatInt, {"StatName", "Data"});
    B.Function("GetGlobalStatFloat", &UUserStats::GetGlobalStatFloat, {"StatName", "Data"});
    B.Function("GetGlobalStatHistoryInt", &UUserStats::GetGlobalStatHistoryInt, {"StatName", "HistoryDays", "Data"});
    B.Function("GetGlobalStatHistoryFloat", &UUserStats::GetGlobalStatHistoryFloat,
               {"StatName", "HistoryDays", "Data"});
    B.Function("GetMostAchievedAchievementInfo", &UUserStats::GetMostAchievedAchievementInfo,
               {"Name", "Percent", "bAchieved"});
    // IteratorPrevious takes the value the previous step returned, starting from
    // GetMostAchievedAchievementInfo, so that a script can walk the achievements from the most to
    // the least achieved.
    B.Function("GetNextMostAchievedAchievementInfo", &UUserStats::GetNextMostAchievedAchievementInfo,
               {"IteratorPrevious", "Name", "Percent", "bAchieved"});
    B.Function("RequestGlobalStats", &UUserStats::RequestGlobalStats, {"Callback", "HistoryDays"});
    B.Function("RequestGlobalAchievementPercentages", &UUserStats::RequestGlobalAchievementPercentages, {"Callback"});
    B.Function("GetNumberOfCurrentPlayers", &UUserStats::GetNumberOfCurrentPlayers, {"Callback"});

    // These events report what has no Callback argument, such as the outcome of
    // RequestCurrentStats and StoreStats.
    B.Property("UserAchievementIconFetched", &UUserStats::UserAchievementIconFetched, CPF_BlueprintAssignable);
    B.Property("UserAchievementStored", &UUserStats::UserAchievementStored, CPF_BlueprintAssignable);
    B.Property("UserStatsReceived", &UUserStats::UserStatsReceived, CPF_BlueprintAssignable);
    B.Property("UserStatsStored", &UUserStats::UserStatsStored, CPF_BlueprintAssignable);
    B.Property("UserStatsUnloaded", &UUserStats::UserStatsUnloaded, CPF_BlueprintAssignable);
}

UUserStats::UUserStats() : UQuillonSubsystem(ESteamSubsystem::UserStats)
{
    SetRegistrationOrder({&UserAchievementIconFetchedCallback, &UserStatsReceivedCallback, &UserStatsStoredCallback,
                          &UserAchievementStoredCallback, &UserStatsUnloadedCallback});
}

bool UUserStats::ClearAchievement(const FString& Name)
{
    return Call<bool>(&ISteamUserStats::ClearAchievement, Name);
}

bool UUserStats::GetAchievement(const FString& Name, bool& bAchieved)
{
    // Cleared first so a failed call leaves false and not the caller's old value. The return value
    // tells a locked achievement from a failed lookup, since both leave bAchieved false.
    bAchieved = false;
    return Call<bool>(&ISteamUserStats::GetAchievement, Name, bAchieved);
}

bool UUserStats::GetAchievementAndUnlockTime(const FString& Name, bool& bAchieved, int32& UnlockTime)
{
    bAchieved = false;
    // Steam gives the time as Unix seconds, so 0 stands for no known unlock time and not for a
    // real date.
    UnlockTime = 0;
    return Call<bool>(&ISteamUserStats::GetAchievementAndUnlockTime, Name, bAchieved, UnlockTime);
}

bool UUserStats::GetAchievementProgressLimits(const FString& Name, int32& MinProgress, int32& MaxProgress)
{
    MinProgress = MaxProgress = 0;
    // Steam overloads this method for int32 and float, and a template can't deduce which one a
    // bare method address means. UserStatsForms supplies one plainly named function for each type.
    return Call<bool>(UserStatsForms::GetAchievementProgressLimitsInt, Name, MinProgress, MaxProgress);
}

bool UUserStats::GetAchievementProgressLimitsFloat(const FString& Name, float& MinProgress, float& MaxProgress)
{
    MinProgress = MaxProgress = 0.0f;
    return Call<bool>(UserStatsForms::GetAchievementProgressLimitsFloat, Name, MinProgress, MaxProgress);
}

int32 UUserStats::GetNumAchievements() { return Call<int32>(&ISteamUserStats::GetNumAchievements); }

bool UUserStats::GetStatFloat(const FString& Name, float& Data)
{
    Data = 0.0f;
    // The form has to match the type the stat was given in Steam's settings: reading an integer
    // stat as a float fails, which returns false and leaves Data at 0.
    return Call<bool>(UserStatsForms::GetStatFloat, Name, Data);
}

bool UUserStats::GetStatInt(const FString& Name, int32& Data)
{
    Data = 0;
    return Call<bool>(UserStatsForms::GetStatInt, Name, Data);
}

bool UUserStats::GetUserAchievement(FSteamID SteamIDUser, const FString& Name, bool& bAchieved)
{
    // Another user's achievements can be read after RequestUserStats has answered for that id;
    // before that the call fails and bAchieved stays false.
    bAchieved = false;
    return Call<bool>(&ISteamUserStats::GetUserAchievement, SteamIDUser, Name, bAchieved);
}

bool UUserStats::GetUserAchievementAndUnlockTime(FSteamID SteamIDUser, const FString& Name, bool& bAchieved,
                                                 int32& UnlockTime)
{
    bAchieved = false;
    UnlockTime = 0;
    return Call<bool>(&ISteamUserStats::GetUserAchievementAndUnlockTime, SteamIDUser, Name, bAchieved, UnlockTime);
}

bool UUserStats::GetUserStatFloat(FSteamID SteamIDUser, const FString& Name, float& Data)
{
    Data = 0.0f;
    return Call<bool>(UserStatsForms::GetUserStatFloat, SteamIDUser, Name, Data);
}

bool UUserStats::GetUserStatInteger(FSteamID SteamIDUser, const FString& Name, int32& Data)
{
    Data = 0;
    return Call<bool>(UserStatsForms::GetUserStatInt, SteamIDUser, Name, Data);
}

bool UUserStats::IndicateAchievementProgress(const FString& Name, int32 CurrentProgress, int32 MaxProgress)
{
    // Shows a progress notice, such as 50 of 100, and neither stores the progress nor unlocks the
    // achievement; the stat and the unlock go through their own setters.
    return Call<bool>(&ISteamUserStats::IndicateAchievementProgress, Name, CurrentProgress, MaxProgress);
}

// True means the request was sent and not that the data has arrived; UserStatsReceived announces
// that.
bool UUserStats::RequestCurrentStats() { return Call<bool>(&ISteamUserStats::RequestCurrentStats); }

bool UUserStats::ResetAllStats(bool bAchievementsToo)
{
    return Call<bool>(&ISteamUserStats::ResetAllStats, bAchievementsToo);
}

// Unlocks in the local copy; the unlock is sent to Steam's servers by a later StoreStats.
bool UUserStats::SetAchievement(const FString& Name) { return Call<bool>(&ISteamUserStats::SetAchievement, Name); }

bool UUserStats::SetStatFloat(const FString& Name, float Data)
{
    return Call<bool>(UserStatsForms::SetStatFloat, Name, Data);
}

bool UUserStats::SetStatInt(const FString& Name, int32 Data)
{
    // Data replaces the stored value and is not added to it: to raise a stat from 7 by 3, a caller
    // reads 7 and sets 10.
    return Call<bool>(UserStatsForms::SetStatInt, Name, Data);
}

// Sends the pending changes together, so several setters can share one call. True means the send
// was started; the outcome comes with UserStatsStored.
bool UUserStats::StoreStats() { return Call<bool>(&ISteamUserStats::StoreStats); }

bool UUserStats::UpdateAvgRateStat(const FString& Name, float CountThisSession, float SessionLength)
{
    // Count and length are passed apart and Steam works out the rate, so a caller must not divide
    // them first: 30 points in 2 hours go in as 30 and 2, not as 15.
    return Call<bool>(&ISteamUserStats::UpdateAvgRateStat, Name, CountThisSession, SessionLength);
}

FString UUserStats::GetAchievementName(int32 Achievement)
{
    // Achievement is an index from 0 to GetNumAchievements minus 1, so with 10 achievements the
    // last is 9. The text returned is the identifier that the other methods take as Name, not the
    // title shown to players.
    return Call<FString>(&ISteamUserStats::GetAchievementName, Achievement);
}

int32 UUserStats::GetLeaderboardEntryCount(FSteamLeaderboard SteamLeaderboard)
{
    // The handle comes from FindLeaderboard or FindOrCreateLeaderboard. The leaderboard getters
    // here read what that lookup already brought in, so they answer at once.
    return Call<int32>(&ISteamUserStats::GetLeaderboardEntryCount, SteamLeaderboard);
}

ESteamLeaderboardSortMethod UUserStats::GetLeaderboardSortMethod(FSteamLeaderboard SteamLeaderboard)
{
    return Call<ESteamLeaderboardSortMethod>(&ISteamUserStats::GetLeaderboardSortMethod, SteamLeaderboard);
}

ESteamLeaderboardDisplayType UUserStats::GetLeaderboardDisplayType(FSteamLeaderboard SteamLeaderboard)
{
    return Call<ESteamLeaderboardDisplayType>(&ISteamUserStats::GetLeaderboardDisplayType, SteamLeaderboard);
}

FString UUserStats::GetLeaderboardName(FSteamLeaderboard SteamLeaderboard)
{
    return Call<FString>(&ISteamUserStats::GetLeaderboardName, SteamLeaderboard);
}

bool UUserStats::GetAchievementAchievedPercent(const FString& Name, float& Percent)
{
    // RequestGlobalAchievementPercentages has to have answered first. A 0 with a false return
    // means no data, while a 0 with a true return is a real share.
    Percent = 0.0f;
    return Call<bool>(&ISteamUserStats::GetAchievementAchievedPercent, Name, Percent);
}

void UUserStats::RequestUserStats(const FOnRequestUserStatsDataCallback& Callback, FSteamID SteamID)
{
    QueueQuillonCall<UserStatsCalls::RequestUserStats>(this, Callback, SteamID);
}

void UUserStats::FindLeaderboard(const FOnLeaderboardFindResultCallback& Callback, const FString& LeaderboardName)
{
    // Looks up an existing board and doesn't make one; a name that isn't there is reported as not
    // found through the callback.
    QueueQuillonCall<UserStatsCalls::FindLeaderboard>(this, Callback, LeaderboardName);
}

void UUserStats::FindOrCreateLeaderboard(const FOnFindOrCreateLeaderboardDataCallback& Callback,
                                         const FString& LeaderboardName, ESteamLeaderboardSortMethod SortMethod,
                                         ESteamLeaderboardDisplayType DisplayType)
{
    // Sort method and display type matter when the board doesn't exist yet; an existing one keeps
    // its own settings.
    QueueQuillonCall<UserStatsCalls::FindOrCreateLeaderboard>(this, Callback, LeaderboardName, SortMethod,
                                                              DisplayType);
}

void UUserStats::DownloadLeaderboardEntries(const FOnLeaderboardScoresDownloadedCallback& Callback,
                                            FSteamLeaderboard SteamLeaderboard,
                                            ESteamLeaderboardDataRequest DataRequest, int32 RangeStart, int32 RangeEnd)
{
    // What the range means depends on DataRequest: a global request counts ranks from 1, while one
    // around the user takes offsets, so -2 to 2 asks for five entries with the user in the middle.
    QueueQuillonCall<UserStatsCalls::DownloadLeaderboardEntries>(this, Callback, SteamLeaderboard, DataRequest,
                                                                 RangeStart, RangeEnd);
}

void UUserStats::DownloadLeaderboardEntriesForUsers(const FOnLeaderboardScoresDownloadedForUsersCallback& Callback,
                                                    FSteamLeaderboard SteamLeaderboard,
                                                    const std::vector<FSteamID>& Users)
{
    // Explicit ids take the place of a range. A user without a score on the board yields no entry,
    // so the results can be fewer than the ids and must be matched by id, not by position.
    QueueQuillonCall<UserStatsCalls::DownloadLeaderboardEntriesForUsers>(this, Callback, SteamLeaderboard, Users);
}

void UUserStats::UploadLeaderboardScore(const FOnLeaderboardScoreUploadedCallback& Callback,
                                        FSteamLeaderboard SteamLeaderboard,
                                        ESteamLeaderboardUploadScoreMethod UploadScoreMethod, int32 Score,
                                        const std::vector<int32>& ScoreDetails)
{
    // The method decides whether a worse score may replace the stored one. ScoreDetails are extra
    // integers kept with the entry, which come back when its details are read after a download.
    QueueQuillonCall<UserStatsCalls::UploadLeaderboardScore>(this, Callback, SteamLeaderboard, UploadScoreMethod,
                                                             Score, ScoreDetails);
}

void UUserStats::AttachLeaderboardUGC(const FOnAttachLeaderboardUGCDataCallback& Callback,
                                      FSteamLeaderboard SteamLeaderboard, FSteamUGCHandle Handle)
{
    // The content has to be shared on Steam already, since Handle refers to it. It is attached to
    // the current user's entry on this board, so a score must have been uploaded first.
    QueueQuillonCall<UserStatsCalls::AttachLeaderboardUGC>(this, Callback, SteamLeaderboard, Handle);
}

void UUserStats::RequestGlobalStats(const FOnGlobalStatsReceivedCallback& Callback, int32 HistoryDays)
{
    // HistoryDays sets how many days of daily totals come along with the overall ones, so it
    // limits what the GetGlobalStatHistory methods can return later; 0 asks for the overall totals
    // alone.
    QueueQuillonCall<UserStatsCalls::RequestGlobalStats>(this, Callback, HistoryDays);
}

void UUserStats::RequestGlobalAchievementPercentages(const FOnGlobalAchievementPercentagesReadyCallback& Callback)
{
    // The callback is the signal that GetAchievementAchievedPercent and the walk from the most
    // achieved one have data to read.
    QueueQuillonCall<UserStatsCalls::RequestGlobalAchievementPercentages>(this, Callback);
}

void UUserStats::GetNumberOfCurrentPlayers(const FOnNumberOfCurrentPlayersCallback& Callback)
{
    QueueQuillonCall<UserStatsCalls::GetNumberOfCurrentPlayers>(this, Callback);
}
