#pragma once
// Steam's interface to user stats as a game server sees them, reached through the game server's handle.
#include "SteamApiInternal.h"

class ISteamGameServerStats
{
public:
    static constexpr const char* Version = "SteamGameServerStats001";

protected:
    ~ISteamGameServerStats() = default;
};

inline ISteamGameServerStats* SteamGameServerStats() { return SteamGameServerInterface<ISteamGameServerStats>(); }
