#pragma once
// Steam's interface to relay network and ping utilities. It belongs to no user: it is reached
// with user handle 0, on the client side or, without one, on the game server's.
#include "SteamApiInternal.h"

class ISteamNetworkingUtils
{
public:
    static constexpr const char* Version = "SteamNetworkingUtils004";

protected:
    ~ISteamNetworkingUtils() = default;
};

inline ISteamNetworkingUtils* SteamNetworkingUtils()
{
    if (void* Client = SteamInternal_FindOrCreateUserInterface(0, ISteamNetworkingUtils::Version))
        return static_cast<ISteamNetworkingUtils*>(Client);
    return static_cast<ISteamNetworkingUtils*>(
        SteamInternal_FindOrCreateGameServerInterface(0, ISteamNetworkingUtils::Version));
}
