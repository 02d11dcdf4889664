#pragma once
// Steam's interface to lobbies and favourite servers, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamMatchmaking
{
public:
    static constexpr const char* Version = "SteamMatchMaking009";

protected:
    ~ISteamMatchmaking() = default;
};

inline ISteamMatchmaking* SteamMatchmaking() { return SteamUserInterface<ISteamMatchmaking>(); }
