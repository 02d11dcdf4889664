#pragma once
// Steam's interface to game search, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamGameSearch
{
public:
    static constexpr const char* Version = "SteamMatchGameSearch001";

protected:
    ~ISteamGameSearch() = default;
};

inline ISteamGameSearch* SteamGameSearch() { return SteamUserInterface<ISteamGameSearch>(); }
