#pragma once
// Steam's interface to Workshop items, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamUGC
{
public:
    static constexpr const char* Version = "STEAMUGC_INTERFACE_VERSION017";

protected:
    ~ISteamUGC() = default;
};

inline ISteamUGC* SteamUGC() { return SteamUserInterface<ISteamUGC>(); }
