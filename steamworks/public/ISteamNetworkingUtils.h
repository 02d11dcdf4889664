#pragma once
// Steam's interface to relay network and ping utilities, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamNetworkingUtils
{
public:
    static constexpr const char* Version = "SteamNetworkingUtils004";

protected:
    ~ISteamNetworkingUtils() = default;
};

inline ISteamNetworkingUtils* SteamNetworkingUtils() { return SteamUserInterface<ISteamNetworkingUtils>(); }
