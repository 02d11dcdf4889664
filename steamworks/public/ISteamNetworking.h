#pragma once
// Steam's interface to peer-to-peer packets, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamNetworking
{
public:
    static constexpr const char* Version = "SteamNetworking006";

protected:
    ~ISteamNetworking() = default;
};

inline ISteamNetworking* SteamNetworking() { return SteamUserInterface<ISteamNetworking>(); }
