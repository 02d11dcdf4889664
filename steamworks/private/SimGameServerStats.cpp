#include "SimGameServer.h"
#include "SimUserStats.h"
#include "SteamGameServerRecords.h"

namespace
{
// Where Steam keeps a player's stats: the local user's own, or another user's; null for a player
// Steam has no stats of.
FSteamSimUserStatsValues* PlayerValues(FSteamSimState& State, CSteamID User)
{
    if (User == State.User.SteamID)
        return &State.UserStats.Local;
    auto It = State.UserStats.Others.find(User.ToUint64());
    return It == State.UserStats.Others.end() ? nullptr : &It->second;
}

FSteamSimUserStatsValues* FindLoaded(FSteamSimState& State, CSteamID User)
{
    auto It = State.GameServer.UserStats.find(User.ToUint64());
    return It == State.GameServer.UserStats.end() ? nullptr : &It->second;
}
}

template <class FUse, class... TArgs>
bool FSimGameServerStats::LoadedAnswer(const char* Method, CSteamID SteamIDUser, const char* Name, FUse&& Use,
                                       const TArgs&... Values)
{
    return Answer<bool>(
        Method,
        [&](FSteamSimCore& Core) {
            FSteamSimUserStatsValues* Loaded = FindLoaded(Core.State, SteamIDUser);
            return Loaded && Use(Core.State, *Loaded, SimName(Name));
        },
        SteamIDUser, Name, Values...);
}

SteamAPICall_t FSimGameServerStats::RequestUserStats(CSteamID SteamIDUser)
{
    return Answer<SteamAPICall_t>(
        "RequestUserStats",
        [&](FSteamSimCore& Core) {
            const FSteamSimUserStatsValues* Values = PlayerValues(Core.State, SteamIDUser);
            if (Values)
                Core.State.GameServer.UserStats[SteamIDUser.ToUint64()] = *Values;
            return Core.Calls.Start(GSStatsReceived_t{Values ? k_EResultOK : k_EResultFail, SteamIDUser});
        },
        SteamIDUser);
}

bool FSimGameServerStats::GetUserStat(CSteamID SteamIDUser, const char* Name, std::int32_t* Data)
{
    return LoadedAnswer("GetUserStat", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
                            return ReadSimStat(State, Values, Stat, Data);
                        });
}

bool FSimGameServerStats::GetUserStat(CSteamID SteamIDUser, const char* Name, float* Data)
{
    return LoadedAnswer("GetUserStat", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
                            return ReadSimStat(State, Values, Stat, Data);
                        });
}

bool FSimGameServerStats::GetUserAchievement(CSteamID SteamIDUser, const char* Name, bool* bAchieved)
{
    return LoadedAnswer("GetUserAchievement", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
                            return ReadSimAchievement(State, Values, Achievement, bAchieved, nullptr);
                        });
}

bool FSimGameServerStats::SetUserStat(CSteamID SteamIDUser, const char* Name, std::int32_t Data)
{
    return LoadedAnswer("SetUserStat", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
                            return WriteSimStat(State, Values, Stat, Data);
                        },
                        Data);
}

bool FSimGameServerStats::SetUserStat(CSteamID SteamIDUser, const char* Name, float Data)
{
    return LoadedAnswer("SetUserStat", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
                            return WriteSimStat(State, Values, Stat, Data);
                        },
                        Data);
}

bool FSimGameServerStats::UpdateUserAvgRateStat(CSteamID SteamIDUser, const char* Name, float CountThisSession,
                                                double SessionLength)
{
    return LoadedAnswer("UpdateUserAvgRateStat", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Stat) {
                            return WriteSimAvgRate(State, Values, Stat, CountThisSession, SessionLength);
                        },
                        CountThisSession, SessionLength);
}

bool FSimGameServerStats::SetUserAchievement(CSteamID SteamIDUser, const char* Name)
{
    return LoadedAnswer("SetUserAchievement", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
                            if (!FindSimAchievement(State, Achievement))
                                return false;
                            Values.Unlocked.emplace(Achievement, 0u);
                            return true;
                        });
}

bool FSimGameServerStats::ClearUserAchievement(CSteamID SteamIDUser, const char* Name)
{
    return LoadedAnswer("ClearUserAchievement", SteamIDUser, Name,
                        [&](FSteamSimState& State, FSteamSimUserStatsValues& Values, const std::string& Achievement) {
                            if (!FindSimAchievement(State, Achievement))
                                return false;
                            Values.Unlocked.erase(Achievement);
                            return true;
                        });
}

// The loaded values go back to where Steam keeps the player's stats.
SteamAPICall_t FSimGameServerStats::StoreUserStats(CSteamID SteamIDUser)
{
    return Answer<SteamAPICall_t>(
        "StoreUserStats",
        [&](FSteamSimCore& Core) {
            const FSteamSimUserStatsValues* Values = FindLoaded(Core.State, SteamIDUser);
            FSteamSimUserStatsValues* Kept = PlayerValues(Core.State, SteamIDUser);
            if (Values && Kept)
                *Kept = *Values;
            return Core.Calls.Start(GSStatsStored_t{Values && Kept ? k_EResultOK : k_EResultFail, SteamIDUser});
        },
        SteamIDUser);
}
