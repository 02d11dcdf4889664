#pragma once
// Steam's interface to broadcasts and video, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamVideo
{
public:
    static constexpr const char* Version = "STEAMVIDEO_INTERFACE_V002";

protected:
    ~ISteamVideo() = default;
};

inline ISteamVideo* SteamVideo() { return SteamUserInterface<ISteamVideo>(); }
