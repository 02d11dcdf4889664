#pragma once
// Steam's stats for scripts: the local user's stats and achievements (read, set, store, reset,
// progress), achievement metadata with the icon as a texture, other users' stats and achievements,
// leaderboards with their downloaded entries, the global stats and their history, the global
// achievement percentages and the current player count. Functions first zero their outputs, and
// answer their zero value when Steam's user-stats interface is not there.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "UserStatsCalls.h"
#include <vector>

class UTexture2D;

class UUserStats : public UQuillonSubsystem
{
    VCLASS(UUserStats, UQuillonSubsystem)
public:
    UUserStats();

    // Stats and achievements, forwarded to the ISteamUserStats method of the same name
    // (UserStats.cpp). Int forms use Steam's 32-bit integer form, Float forms its float form.
    bool ClearAchievement(const FString& Name);
    bool GetAchievement(const FString& Name, bool& bAchieved);
    bool GetAchievementAndUnlockTime(const FString& Name, bool& bAchieved, int32& UnlockTime);
    bool GetAchievementProgressLimits(const FString& Name, int32& MinProgress, int32& MaxProgress);
    bool GetAchievementProgressLimitsFloat(const FString& Name, float& MinProgress, float& MaxProgress);
    int32 GetNumAchievements();
    bool GetStatFloat(const FString& Name, float& Data);
    bool GetStatInt(const FString& Name, int32& Data);
    bool GetUserAchievement(FSteamID SteamIDUser, const FString& Name, bool& bAchieved);
    bool GetUserAchievementAndUnlockTime(FSteamID SteamIDUser, const FString& Name, bool& bAchieved,
                                         int32& UnlockTime);
    bool GetUserStatFloat(FSteamID SteamIDUser, const FString& Name, float& Data);
    bool GetUserStatInteger(FSteamID SteamIDUser, const FString& Name, int32& Data);
    bool IndicateAchievementProgress(const FString& Name, int32 CurrentProgress, int32 MaxProgress);
    bool RequestCurrentStats();
    bool ResetAllStats(bool bAchievementsToo);
    bool SetAchievement(const FString& Name);
    bool SetStatFloat(const FString& Name, float Data);
    bool SetStatInt(const FString& Name, int32 Data);
    bool StoreStats();
    // The session length reaches Steam widened to a double.
    bool UpdateAvgRateStat(const FString& Name, float CountThisSession, float SessionLength);
    FString GetAchievementName(int32 Achievement);

    // Leaderboard attributes; the sort method and display type are None without the interface.
    int32 GetLeaderboardEntryCount(FSteamLeaderboard SteamLeaderboard);
    ESteamLeaderboardSortMethod GetLeaderboardSortMethod(FSteamLeaderboard SteamLeaderboard);
    ESteamLeaderboardDisplayType GetLeaderboardDisplayType(FSteamLeaderboard SteamLeaderboard);
    FString GetLeaderboardName(FSteamLeaderboard SteamLeaderboard);

    // Global achievement percentages.
    bool GetAchievementAchievedPercent(const FString& Name, float& Percent);

    // Adapted from Steam's answer (UserStatsAdapted.cpp).
    // Empty unless Name and Key are both given.
    FString GetAchievementDisplayAttribute(const FString& Name, const FString& Key);
    // Null while Steam has no image for the icon: it arrives later through UserAchievementIconFetched.
    UTexture2D* GetAchievementIcon(const FString& Name);
    // outDetails gets one value per element of Details (whose values are not read): Steam's detail
    // values first, zeros after.
    bool GetDownloadedLeaderboardEntry(FSteamLeaderboardEntries LeaderboardEntries, int32 Index,
                                       FSteamLeaderboardEntry& LeaderboardEntry, const std::vector<int32>& Details,
                                       std::vector<int32>& outDetails);
    // Steam's 64-bit integer as its low 32 bits; its double as the nearest float.
    bool GetGlobalStatInt(const FString& StatName, int32& Data);
    bool GetGlobalStatFloat(const FString& StatName, float& Data);
    // Data gets HistoryDays values, today first (those Steam does not fill are 0); answers the days
    // Steam filled. Nothing below 1 day.
    int32 GetGlobalStatHistoryInt(const FString& StatName, int32 HistoryDays, std::vector<int32>& Data);
    int32 GetGlobalStatHistoryFloat(const FString& StatName, int32 HistoryDays, std::vector<float>& Data);
    // Walks the achievements from most to least achieved: an iterator for the next call, or what
    // Steam answers past the last one. Names are cut to 127 bytes.
    int32 GetMostAchievedAchievementInfo(FString& Name, float& Percent, bool& bAchieved);
    int32 GetNextMostAchievedAchievementInfo(int32 IteratorPrevious, FString& Name, float& Percent, bool& bAchieved);

    // Callback-delegate forms of the call results (UserStatsCalls.h).
    void RequestUserStats(const FOnRequestUserStatsDataCallback& Callback, FSteamID SteamID);
    void FindLeaderboard(const FOnLeaderboardFindResultCallback& Callback, const FString& LeaderboardName);
    void FindOrCreateLeaderboard(const FOnFindOrCreateLeaderboardDataCallback& Callback,
                                 const FString& LeaderboardName, ESteamLeaderboardSortMethod SortMethod,
                                 ESteamLeaderboardDisplayType DisplayType);
    void DownloadLeaderboardEntries(const FOnLeaderboardScoresDownloadedCallback& Callback,
                                    FSteamLeaderboard SteamLeaderboard, ESteamLeaderboardDataRequest DataRequest,
                                    int32 RangeStart, int32 RangeEnd);
    void DownloadLeaderboardEntriesForUsers(const FOnLeaderboardScoresDownloadedForUsersCallback& Callback,
                                            FSteamLeaderboard SteamLeaderboard, const std::vector<FSteamID>& Users);
    void UploadLeaderboardScore(const FOnLeaderboardScoreUploadedCallback& Callback, FSteamLeaderboard SteamLeaderboard,
                                ESteamLeaderboardUploadScoreMethod UploadScoreMethod, int32 Score,
                                const std::vector<int32>& ScoreDetails);
    void AttachLeaderboardUGC(const FOnAttachLeaderboardUGCDataCallback& Callback, FSteamLeaderboard SteamLeaderboard,
                              FSteamUGCHandle Handle);
    void RequestGlobalStats(const FOnGlobalStatsReceivedCallback& Callback, int32 HistoryDays);
    void RequestGlobalAchievementPercentages(const FOnGlobalAchievementPercentagesReadyCallback& Callback);
    void GetNumberOfCurrentPlayers(const FOnNumberOfCurrentPlayersCallback& Callback);

    // The events.
    FOnUserAchievementIconFetched UserAchievementIconFetched;
    FOnUserAchievementStored UserAchievementStored;
    FOnUserStatsReceived UserStatsReceived;
    FOnUserStatsStored UserStatsStored;
    FOnUserStatsUnloaded UserStatsUnloaded;

private:
    // The Steam callbacks that feed the events, beside them; they register in the constructor's order.
    TQuillonEvent<UserAchievementIconFetched_t> UserAchievementIconFetchedCallback{
        this, UserAchievementIconFetched, &FUserAchievementIconFetched::FromRecord};
    TQuillonEvent<UserAchievementStored_t> UserAchievementStoredCallback{this, UserAchievementStored,
                                                                         &FUserAchievementStored::FromRecord};
    TQuillonEvent<UserStatsReceived_t> UserStatsReceivedCallback{this, UserStatsReceived,
                                                                 &FUserStatsReceived::FromRecord};
    TQuillonEvent<UserStatsStored_t> UserStatsStoredCallback{this, UserStatsStored, &FUserStatsStored::FromRecord};
    TQuillonEvent<UserStatsUnloaded_t> UserStatsUnloadedCallback{this, UserStatsUnloaded,
                                                                 &FUserStatsUnloaded::FromRecord};
};
