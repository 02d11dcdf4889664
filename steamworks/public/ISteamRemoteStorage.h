#pragma once
// Steam's interface to cloud files, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamRemoteStorage
{
public:
    static constexpr const char* Version = "STEAMREMOTESTORAGE_INTERFACE_VERSION016";

protected:
    ~ISteamRemoteStorage() = default;
};

inline ISteamRemoteStorage* SteamRemoteStorage() { return SteamUserInterface<ISteamRemoteStorage>(); }
