#pragma once
// Steam's interface to stats, achievements and leaderboards, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamUserStats
{
public:
    static constexpr const char* Version = "STEAMUSERSTATS_INTERFACE_VERSION012";

protected:
    ~ISteamUserStats() = default;
};

inline ISteamUserStats* SteamUserStats() { return SteamUserInterface<ISteamUserStats>(); }
