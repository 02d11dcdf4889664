#pragma once
// Steam's interface to ownership, installs, DLC and launch parameters of applications, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamApps
{
public:
    static constexpr const char* Version = "STEAMAPPS_INTERFACE_VERSION008";

protected:
    ~ISteamApps() = default;
};

inline ISteamApps* SteamApps() { return SteamUserInterface<ISteamApps>(); }
