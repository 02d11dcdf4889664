#pragma once
// Steam's interface to the server browser, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamMatchmakingServers
{
public:
    static constexpr const char* Version = "SteamMatchMakingServers002";

protected:
    ~ISteamMatchmakingServers() = default;
};

inline ISteamMatchmakingServers* SteamMatchmakingServers() { return SteamUserInterface<ISteamMatchmakingServers>(); }
