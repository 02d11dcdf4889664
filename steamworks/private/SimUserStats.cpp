#include "SimUserStats.h"
#include "SimFriendsLookup.h"
#include "SteamUserStatsRecords.h"
#include <algorithm>
#include <ctime>
#include <optional>
#include <type_traits>
#include <utility>

std::string SimName(const char* Name)
{
    return Name ? std::string(Name) : std::string();
}

FSteamSimStatDef* FindSimStat(FSteamSimState& State, const std::string& Name)
{
    for (FSteamSimStatDef& Stat : State.UserStats.Stats)
        if (Stat.Name == Name)
            return &Stat;
    return nullptr;
}

FSteamSimAchievementDef* FindSimAchievement(FSteamSimState& State, const std::string& Name)
{
    for (FSteamSimAchievementDef& Achievement : State.UserStats.Achievements)
        if (Achievement.Name == Name)
            return &Achievement;
    return nullptr;
}

std::uint64_t SimGameID(const FSteamSimState& State)
{
    return static_cast<std::uint64_t>(State.AppID);
}

namespace
{
bool IsIntStat(const FSteamSimStatDef* Stat)
{
    return Stat && Stat->Type == ESteamSimStatType::Int;
}

bool IsFloatStat(const FSteamSimStatDef* Stat)
{
    return Stat && Stat->Type != ESteamSimStatType::Int;
}

// A stat's value in one user's values; absent values read as 0.
template <class T>
T ValueOf(const std::map<std::string, T>& Values, const std::string& Name)
{
    auto It = Values.find(Name);
    return It == Values.end() ? T() : It->second;
}

// The values of User that Steam has for this game: the local user's always, another user's once
// requested; null otherwise.
FSteamSimUserStatsValues* FindSimValues(FSteamSimState& State, CSteamID User)
{
    FSteamSimUserStatsState& Stats = State.UserStats;
    if (User == State.User.SteamID)
        return &Stats.Local;
    if (!SimContains(Stats.Requested, User.ToUint64()))
        return nullptr;
    auto It = Stats.Others.find(User.ToUint64());
    return It == Stats.Others.end() ? nullptr : &It->second;
}

}

namespace
{
// Reads a stat of the type T names from Values.
template <class T>
bool ReadStat(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name, T* Data)
{
    const FSteamSimStatDef* Stat = FindSimStat(State, Name);
    if constexpr (std::is_same_v<T, std::int32_t>)
    {
        if (!IsIntStat(Stat))
            return false;
        SimWrite(Data, ValueOf(Values.Ints, Name));
    }
    else
    {
        if (!IsFloatStat(Stat))
            return false;
        SimWrite(Data, ValueOf(Values.Floats, Name));
    }
    return true;
}
}

bool ReadSimStat(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name,
                 std::int32_t* Data)
{
    return ReadStat(State, Values, Name, Data);
}

bool ReadSimStat(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name, float* Data)
{
    return ReadStat(State, Values, Name, Data);
}

bool ReadSimAchievement(FSteamSimState& State, const FSteamSimUserStatsValues& Values, const std::string& Name,
                        bool* bAchieved, std::uint32_t* UnlockTime)
{
    if (!FindSimAchievement(State, Name))
        return false;
    auto It = Values.Unlocked.find(Name);
    SimWrite(bAchieved, It != Values.Unlocked.end());
    SimWrite(UnlockTime, It == Values.Unlocked.end() ? 0u : It->second);
    return true;
}

bool WriteSimStat(FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Name, std::int32_t Data)
{
    if (!IsIntStat(FindSimStat(State, Name)))
        return false;
    Values.Ints[Name] = Data;
    return true;
}

// Average-rate stats are set only through WriteSimAvgRate.
bool WriteSimStat(FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Name, float Data)
{
    const FSteamSimStatDef* Stat = FindSimStat(State, Name);
    if (!Stat || Stat->Type != ESteamSimStatType::Float)
        return false;
    Values.Floats[Name] = Data;
    return true;
}

// The rate of this session alone: enough to show what Steam was handed.
bool WriteSimAvgRate(FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Name,
                     float CountThisSession, double SessionLength)
{
    const FSteamSimStatDef* Stat = FindSimStat(State, Name);
    if (!Stat || Stat->Type != ESteamSimStatType::AvgRate || !(SessionLength > 0.0))
        return false;
    Values.Floats[Name] = static_cast<float>(CountThisSession / SessionLength);
    return true;
}

template <class FGet>
bool FSimUserStats::LocalStatAnswer(const char* Method, const char* Name, FGet&& Get)
{
    return Answer<bool>(
        Method, [&](FSteamSimCore& Core) { return Get(Core.State, Core.State.UserStats.Local, SimName(Name)); }, Name);
}

template <class FGet>
bool FSimUserStats::UserValuesAnswer(const char* Method, CSteamID User, const char* Name, FGet&& Get)
{
    return Answer<bool>(
        Method,
        [&](FSteamSimCore& Core) {
            FSteamSimUserStatsValues* Values = FindSimValues(Core.State, User);
            return Values && Get(Core.State, *Values, SimName(Name));
        },
        User, Name);
}

// The local user's stats are always at hand; the request announces them all the same.
bool FSimUserStats::RequestCurrentStats()
{
    return Answer<bool>("RequestCurrentStats", [](FSteamSimCore& Core) {
        if (!Core.State.bLoggedOn)
            return false;
        Core.Post(UserStatsReceived_t{SimGameID(Core.State), k_EResultOK, Core.State.User.SteamID});
        return true;
    });
}

bool FSimUserStats::GetStat(const char* Name, std::int32_t* Data)
{
    return LocalStatAnswer("GetStat", Name, [&](FSteamSimState& State, FSteamSimUserStatsValues& Values,
                                                const std::string& Stat) { return ReadStat(State, Values, Stat, Data); });
}

bool FSimUserStats::GetStat(const char* Name, float* Data)
{
    return LocalStatAnswer("GetStat", Name, [&](FSteamSimState& State, FSteamSimUserStatsValues& Values,
                                                const std::string& Stat) { return ReadStat(State, Values, Stat, Data); });
}

bool FSimUserStats::SetStat(const char* Name, std::int32_t Data)
{
    return Answer<bool>(
        "SetStat",
        [&](FSteamSimCore& Core) { return WriteSimStat(Core.State, Core.State.UserStats.Local, SimName(Name), Data); },
        Name, Data);
}

bool FSimUserStats::SetStat(const char* Name, float Data)
{
    return Answer<bool>(
        "SetStat",
        [&](FSteamSimCore& Core) { return WriteSimStat(Core.State, Core.State.UserStats.Local, SimName(Name), Data); },
        Name, Data);
}

bool FSimUserStats::UpdateAvgRateStat(const char* Name, float CountThisSession, double SessionLength)
{
    return Answer<bool>(
        "UpdateAvgRateStat",
        [&](FSteamSimCore& Core) {
            return WriteSimAvgRate(Core.State, Core.State.UserStats.Local, SimName(Name), CountThisSession,
                                   SessionLength);
        },
        Name, CountThisSession, SessionLength);
}

bool FSimUserStats::StoreStats()
{
    return Answer<bool>("StoreStats", [](FSteamSimCore& Core) {
        if (!Core.State.bLoggedOn)
            return false;
        const std::uint64_t GameID = SimGameID(Core.State);
        Core.Post(UserStatsStored_t{GameID, k_EResultOK});
        for (const std::string& Name : std::exchange(Core.State.UserStats.UnlockedSinceStore, {}))
        {
            UserAchievementStored_t Stored{};
            Stored.GameID = GameID;
            CopySimText(Name, Stored.AchievementName, sizeof(Stored.AchievementName));
            Core.Post(Stored);
        }
        return true;
    });
}

bool FSimUserStats::ResetAllStats(bool bAchievementsToo)
{
    return Answer<bool>(
        "ResetAllStats",
        [&](FSteamSimCore& Core) {
            FSteamSimUserStatsState& Stats = Core.State.UserStats;
            Stats.Local.Ints.clear();
            Stats.Local.Floats.clear();
            if (bAchievementsToo)
            {
                Stats.Local.Unlocked.clear();
                Stats.UnlockedSinceStore.clear();
            }
            return true;
        },
        bAchievementsToo);
}

bool FSimUserStats::GetAchievement(const char* Name, bool* bAchieved)
{
    return LocalStatAnswer("GetAchievement", Name,
                           [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
                               return ReadSimAchievement(State, Values, Achievement, bAchieved, nullptr);
                           });
}

template <class FChange>
bool FSimUserStats::ChangeAchievement(const char* Method, const char* Name, FChange&& Change)
{
    return Answer<bool>(
        Method,
        [&](FSteamSimCore& Core) {
            const std::string Achievement = SimName(Name);
            if (!FindSimAchievement(Core.State, Achievement))
                return false;
            Change(Core.State.UserStats, Achievement);
            return true;
        },
        Name);
}

bool FSimUserStats::SetAchievement(const char* Name)
{
    return ChangeAchievement("SetAchievement", Name, [](FSteamSimUserStatsState& Stats, const std::string& Achievement) {
        if (Stats.Local.Unlocked.emplace(Achievement, static_cast<std::uint32_t>(std::time(nullptr))).second)
            Stats.UnlockedSinceStore.push_back(Achievement);
    });
}

bool FSimUserStats::ClearAchievement(const char* Name)
{
    return ChangeAchievement("ClearAchievement", Name,
                             [](FSteamSimUserStatsState& Stats, const std::string& Achievement) {
                                 Stats.Local.Unlocked.erase(Achievement);
                                 std::erase(Stats.UnlockedSinceStore, Achievement);
                             });
}

bool FSimUserStats::GetAchievementAndUnlockTime(const char* Name, bool* bAchieved, std::uint32_t* UnlockTime)
{
    return LocalStatAnswer("GetAchievementAndUnlockTime", Name,
                           [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
                               return ReadSimAchievement(State, Values, Achievement, bAchieved, UnlockTime);
                           });
}

// An icon not fetched yet answers 0 once and is fetched: it arrives with a
// UserAchievementIconFetched_t, and later calls answer its handle.
int FSimUserStats::GetAchievementIcon(const char* Name)
{
    return Answer<int>(
        "GetAchievementIcon",
        [&](FSteamSimCore& Core) {
            FSteamSimAchievementDef* Achievement = FindSimAchievement(Core.State, SimName(Name));
            if (!Achievement)
                return 0;
            if (Achievement->Icon != -1)
                return Achievement->Icon;
            Achievement->Icon = Core.State.AddImage(64, 64);
            UserAchievementIconFetched_t Fetched{};
            Fetched.GameID = SimGameID(Core.State);
            CopySimText(Achievement->Name, Fetched.AchievementName, sizeof(Fetched.AchievementName));
            Fetched.bAchieved = Core.State.UserStats.Local.Unlocked.contains(Achievement->Name) ? 1 : 0;
            Fetched.IconHandle = Achievement->Icon;
            Core.Post(Fetched);
            return 0;
        },
        Name);
}

const char* FSimUserStats::GetAchievementDisplayAttribute(const char* Name, const char* Key)
{
    return Answer<const char*>(
        "GetAchievementDisplayAttribute",
        [&](FSteamSimCore& Core) -> std::string {
            const FSteamSimAchievementDef* Achievement = FindSimAchievement(Core.State, SimName(Name));
            const std::string Asked = SimName(Key);
            if (!Achievement)
                return "";
            if (Asked == "name")
                return Achievement->DisplayName;
            if (Asked == "desc")
                return Achievement->Description;
            if (Asked == "hidden")
                return Achievement->bHidden ? "1" : "0";
            return "";
        },
        Name, Key);
}

// Progress is shown for achievements still locked; the notice arrives as a stored achievement.
bool FSimUserStats::IndicateAchievementProgress(const char* Name, std::uint32_t CurrentProgress,
                                                std::uint32_t MaxProgress)
{
    return Answer<bool>(
        "IndicateAchievementProgress",
        [&](FSteamSimCore& Core) {
            const std::string Achievement = SimName(Name);
            if (!FindSimAchievement(Core.State, Achievement) ||
                Core.State.UserStats.Local.Unlocked.contains(Achievement))
                return false;
            UserAchievementStored_t Stored{};
            Stored.GameID = SimGameID(Core.State);
            CopySimText(Achievement, Stored.AchievementName, sizeof(Stored.AchievementName));
            Stored.CurProgress = CurrentProgress;
            Stored.MaxProgress = MaxProgress;
            Core.Post(Stored);
            return true;
        },
        Name, CurrentProgress, MaxProgress);
}

std::uint32_t FSimUserStats::GetNumAchievements()
{
    return Answer<std::uint32_t>("GetNumAchievements", [](FSteamSimCore& Core) {
        return static_cast<std::uint32_t>(Core.State.UserStats.Achievements.size());
    });
}

const char* FSimUserStats::GetAchievementName(std::uint32_t Achievement)
{
    return Answer<const char*>(
        "GetAchievementName",
        [&](FSteamSimCore& Core) -> std::optional<std::string> {
            const auto& All = Core.State.UserStats.Achievements;
            if (Achievement >= All.size())
                return std::nullopt;
            return All[Achievement].Name;
        },
        Achievement);
}

template <class T>
bool FSimUserStats::ProgressLimitsAnswer(const char* Name, T* MinProgress, T* MaxProgress)
{
    return Answer<bool>(
        "GetAchievementProgressLimits",
        [&](FSteamSimCore& Core) {
            const FSteamSimAchievementDef* Achievement = FindSimAchievement(Core.State, SimName(Name));
            if (!Achievement)
                return false;
            SimWrite(MinProgress, Achievement->MinProgress);
            SimWrite(MaxProgress, Achievement->MaxProgress);
            return true;
        },
        Name, MinProgress, MaxProgress);
}

bool FSimUserStats::GetAchievementProgressLimits(const char* Name, std::int32_t* MinProgress,
                                                 std::int32_t* MaxProgress)
{
    return ProgressLimitsAnswer(Name, MinProgress, MaxProgress);
}

bool FSimUserStats::GetAchievementProgressLimits(const char* Name, float* MinProgress, float* MaxProgress)
{
    return ProgressLimitsAnswer(Name, MinProgress, MaxProgress);
}

// Known users' values become readable; Steam answers Fail for a user it has no stats of. The
// result also arrives as a callback, as Steam sends it.
SteamAPICall_t FSimUserStats::RequestUserStats(CSteamID User)
{
    return Answer<SteamAPICall_t>(
        "RequestUserStats",
        [&](FSteamSimCore& Core) {
            FSteamSimUserStatsState& Stats = Core.State.UserStats;
            const bool bKnown = User == Core.State.User.SteamID || Stats.Others.contains(User.ToUint64());
            if (bKnown && !SimContains(Stats.Requested, User.ToUint64()))
                Stats.Requested.push_back(User.ToUint64());
            return Core.StartAndPost(
                UserStatsReceived_t{SimGameID(Core.State), bKnown ? k_EResultOK : k_EResultFail, User});
        },
        User);
}

bool FSimUserStats::GetUserStat(CSteamID User, const char* Name, std::int32_t* Data)
{
    return UserValuesAnswer(
        "GetUserStat", User, Name,
        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
            return ReadStat(State, Values, Stat, Data);
        });
}

bool FSimUserStats::GetUserStat(CSteamID User, const char* Name, float* Data)
{
    return UserValuesAnswer(
        "GetUserStat", User, Name,
        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
            return ReadStat(State, Values, Stat, Data);
        });
}

bool FSimUserStats::GetUserAchievement(CSteamID User, const char* Name, bool* bAchieved)
{
    return UserValuesAnswer(
        "GetUserAchievement", User, Name,
        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
            return ReadSimAchievement(State, Values, Achievement, bAchieved, nullptr);
        });
}

bool FSimUserStats::GetUserAchievementAndUnlockTime(CSteamID User, const char* Name, bool* bAchieved,
                                                    std::uint32_t* UnlockTime)
{
    return UserValuesAnswer(
        "GetUserAchievementAndUnlockTime", User, Name,
        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
            return ReadSimAchievement(State, Values, Achievement, bAchieved, UnlockTime);
        });
}
