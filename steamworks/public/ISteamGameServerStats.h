#pragma once
// Steam's interface to user stats as a game server sees them, reached through the game server's
// handle: a connected player's stats and achievements, readable once requested.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

class ISteamGameServerStats
{
public:
    static constexpr const char* Version = "SteamGameServerStats001";

    // Call results delivering GSStatsReceived_t and GSStatsStored_t.
    virtual SteamAPICall_t RequestUserStats(CSteamID SteamIDUser) = 0;
    virtual bool GetUserStat(CSteamID SteamIDUser, const char* Name, std::int32_t* Data) = 0;
    virtual bool GetUserStat(CSteamID SteamIDUser, const char* Name, float* Data) = 0;
    virtual bool GetUserAchievement(CSteamID SteamIDUser, const char* Name, bool* bAchieved) = 0;
    virtual bool SetUserStat(CSteamID SteamIDUser, const char* Name, std::int32_t Data) = 0;
    virtual bool SetUserStat(CSteamID SteamIDUser, const char* Name, float Data) = 0;
    virtual bool UpdateUserAvgRateStat(CSteamID SteamIDUser, const char* Name, float CountThisSession,
                                       double SessionLength) = 0;
    virtual bool SetUserAchievement(CSteamID SteamIDUser, const char* Name) = 0;
    virtual bool ClearUserAchievement(CSteamID SteamIDUser, const char* Name) = 0;
    virtual SteamAPICall_t StoreUserStats(CSteamID SteamIDUser) = 0;

protected:
    ~ISteamGameServerStats() = default;
};

inline ISteamGameServerStats* SteamGameServerStats() { return SteamGameServerInterface<ISteamGameServerStats>(); }
