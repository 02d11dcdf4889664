#pragma once
// Steam's interface to screenshots, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamScreenshots
{
public:
    static constexpr const char* Version = "STEAMSCREENSHOTS_INTERFACE_VERSION003";

protected:
    ~ISteamScreenshots() = default;
};

inline ISteamScreenshots* SteamScreenshots() { return SteamUserInterface<ISteamScreenshots>(); }
