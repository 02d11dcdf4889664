#pragma once
// Steam's interface to the game server's own Steam session, reached through the game server's handle.
#include "SteamApiInternal.h"

class ISteamGameServer
{
public:
    static constexpr const char* Version = "SteamGameServer015";

protected:
    ~ISteamGameServer() = default;
};

inline ISteamGameServer* SteamGameServer() { return SteamGameServerInterface<ISteamGameServer>(); }
