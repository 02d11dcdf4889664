#pragma once
// Steam's interface to the music player, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamMusic
{
public:
    static constexpr const char* Version = "STEAMMUSIC_INTERFACE_VERSION001";

protected:
    ~ISteamMusic() = default;
};

inline ISteamMusic* SteamMusic() { return SteamUserInterface<ISteamMusic>(); }
