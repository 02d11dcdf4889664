#pragma once
// The simulated ISteamUserStats. Its methods are split by subject over SimUserStats*.cpp.
#include "ISteamUserStats.h"
#include "SimInterface.h"
#include "SteamSimState.h"
#include <string>

class FSimUserStats final : public ISteamUserStats, private FSimInterface
{
public:
    FSimUserStats() : FSimInterface("ISteamUserStats") {}

    // SimUserStats.cpp: the local user's stats and achievements, and other users'.
    bool RequestCurrentStats() override;
    bool GetStat(const char* Name, std::int32_t* Data) override;
    bool GetStat(const char* Name, float* Data) override;
    bool SetStat(const char* Name, std::int32_t Data) override;
    bool SetStat(const char* Name, float Data) override;
    bool UpdateAvgRateStat(const char* Name, float CountThisSession, double SessionLength) override;
    bool StoreStats() override;
    bool ResetAllStats(bool bAchievementsToo) override;
    bool GetAchievement(const char* Name, bool* bAchieved) override;
    bool SetAchievement(const char* Name) override;
    bool ClearAchievement(const char* Name) override;
    bool GetAchievementAndUnlockTime(const char* Name, bool* bAchieved, std::uint32_t* UnlockTime) override;
    int GetAchievementIcon(const char* Name) override;
    const char* GetAchievementDisplayAttribute(const char* Name, const char* Key) override;
    bool IndicateAchievementProgress(const char* Name, std::uint32_t CurrentProgress,
                                     std::uint32_t MaxProgress) override;
    std::uint32_t GetNumAchievements() override;
    const char* GetAchievementName(std::uint32_t Achievement) override;
    bool GetAchievementProgressLimits(const char* Name, std::int32_t* MinProgress, std::int32_t* MaxProgress) override;
    bool GetAchievementProgressLimits(const char* Name, float* MinProgress, float* MaxProgress) override;
    SteamAPICall_t RequestUserStats(CSteamID User) override;
    bool GetUserStat(CSteamID User, const char* Name, std::int32_t* Data) override;
    bool GetUserStat(CSteamID User, const char* Name, float* Data) override;
    bool GetUserAchievement(CSteamID User, const char* Name, bool* bAchieved) override;
    bool GetUserAchievementAndUnlockTime(CSteamID User, const char* Name, bool* bAchieved,
                                         std::uint32_t* UnlockTime) override;

    // SimUserStatsLeaderboards.cpp.
    SteamAPICall_t FindOrCreateLeaderboard(const char* Name, ELeaderboardSortMethod SortMethod,
                                           ELeaderboardDisplayType DisplayType) override;
    SteamAPICall_t FindLeaderboard(const char* Name) override;
    const char* GetLeaderboardName(SteamLeaderboard_t Leaderboard) override;
    int GetLeaderboardEntryCount(SteamLeaderboard_t Leaderboard) override;
    ELeaderboardSortMethod GetLeaderboardSortMethod(SteamLeaderboard_t Leaderboard) override;
    ELeaderboardDisplayType GetLeaderboardDisplayType(SteamLeaderboard_t Leaderboard) override;
    SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t Leaderboard, ELeaderboardDataRequest Request,
                                              int RangeStart, int RangeEnd) override;
    SteamAPICall_t DownloadLeaderboardEntriesForUsers(SteamLeaderboard_t Leaderboard, CSteamID* Users,
                                                      int UserCount) override;
    bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t Entries, int Index, LeaderboardEntry_t* Entry,
                                       std::int32_t* Details, int DetailsMax) override;
    SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t Leaderboard, ELeaderboardUploadScoreMethod Method,
                                          std::int32_t Score, const std::int32_t* Details, int DetailCount) override;
    SteamAPICall_t AttachLeaderboardUGC(SteamLeaderboard_t Leaderboard, UGCHandle_t UGC) override;

    // SimUserStatsGlobal.cpp: the game as a whole.
    SteamAPICall_t GetNumberOfCurrentPlayers() override;
    SteamAPICall_t RequestGlobalAchievementPercentages() override;
    int GetMostAchievedAchievementInfo(char* Name, std::uint32_t NameSize, float* Percent, bool* bAchieved) override;
    int GetNextMostAchievedAchievementInfo(int IteratorPrevious, char* Name, std::uint32_t NameSize, float* Percent,
                                           bool* bAchieved) override;
    bool GetAchievementAchievedPercent(const char* Name, float* Percent) override;
    SteamAPICall_t RequestGlobalStats(int HistoryDays) override;
    bool GetGlobalStat(const char* Name, std::int64_t* Data) override;
    bool GetGlobalStat(const char* Name, double* Data) override;
    std::int32_t GetGlobalStatHistory(const char* Name, std::int64_t* Data, std::uint32_t DataSize) override;
    std::int32_t GetGlobalStatHistory(const char* Name, double* Data, std::uint32_t DataSize) override;

private:
    // One answer about a stat of the local user's, and one about another user's values.
    template <class FGet>
    bool LocalStatAnswer(const char* Method, const char* Name, FGet&& Get);
    template <class FGet>
    bool UserValuesAnswer(const char* Method, CSteamID User, const char* Name, FGet&& Get);
    template <class FChange>
    bool ChangeAchievement(const char* Method, const char* Name, FChange&& Change);
    template <class T>
    bool ProgressLimitsAnswer(const char* Name, T* MinProgress, T* MaxProgress);
    // One answer about a leaderboard: Get(found), or Fallback for a handle Steam does not know.
    template <class T, class TFallback, class FGet>
    T BoardAnswer(const char* Method, SteamLeaderboard_t Leaderboard, TFallback Fallback, FGet&& Get);
    int WalkPercentages(const char* Method, int Position, char* Name, std::uint32_t NameSize, float* Percent,
                        bool* bAchieved);
};

// Lookups in the simulated stats state, shared by the SimUserStats*.cpp files.
std::string SimName(const char* Name);  // null reads as empty
FSteamSimStatDef* FindSimStat(FSteamSimState& State, const std::string& Name);
FSteamSimAchievementDef* FindSimAchievement(FSteamSimState& State, const std::string& Name);
std::uint64_t SimGameID(const FSteamSimState& State);
// One user's stat or achievement, read or written as the game's definitions allow: false for a
// name the game does not define or a stat of the other type.
bool ReadSimStat(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name,
                 std::int32_t* Data);
bool ReadSimStat(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name, float* Data);
bool ReadSimAchievement(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name,
                        bool* bAchieved, std::uint32_t* UnlockTime);
bool WriteSimStat(FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Name, std::int32_t Data);
bool WriteSimStat(FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Name, float Data);
bool WriteSimAvgRate(FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Name,
                     float CountThisSession, double SessionLength);
// The stats defaults: three stats, three achievements (one icon not fetched yet), friends' values,
// two leaderboards, 60 days of global history, achievement percentages and a player count.
FSteamSimUserStatsState MakeDefaultSimUserStats(FSteamSimState& State);
