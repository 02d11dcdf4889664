#pragma once
// Steam's interface to party beacons, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamParties
{
public:
    static constexpr const char* Version = "SteamParties002";

protected:
    ~ISteamParties() = default;
};

inline ISteamParties* SteamParties() { return SteamUserInterface<ISteamParties>(); }
