#pragma once
// Steam's interface to the list of installed applications, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamAppList
{
public:
    static constexpr const char* Version = "STEAMAPPLIST_INTERFACE_VERSION001";

protected:
    ~ISteamAppList() = default;
};

inline ISteamAppList* SteamAppList() { return SteamUserInterface<ISteamAppList>(); }
