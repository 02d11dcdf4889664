#pragma once
// Steam's interface to remote-play sessions, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamRemotePlay
{
public:
    static constexpr const char* Version = "STEAMREMOTEPLAY_INTERFACE_VERSION001";

protected:
    ~ISteamRemotePlay() = default;
};

inline ISteamRemotePlay* SteamRemotePlay() { return SteamUserInterface<ISteamRemotePlay>(); }
