#pragma once
// How an interface accessor finds its interface: by the user handle and the interface's version text.
#include "SteamApiTypes.h"

// The handle of the logged-on client user and of the game server; 0 while Steam is unavailable,
// and the game server's also while no game server runs in this process.
HSteamUser SteamAPI_GetHSteamUser();
HSteamUser SteamGameServer_GetHSteamUser();

// Null when Steam (or, for the second, the game server) is unavailable, the user handle is not
// the right one, the version is unknown or the interface is switched off. Handle 0 finds only the
// interfaces that belong to no user (the networking utilities).
void* SteamInternal_FindOrCreateUserInterface(HSteamUser User, const char* Version);
void* SteamInternal_FindOrCreateGameServerInterface(HSteamUser User, const char* Version);

// Asked on every call rather than cached: a test may switch an interface off at any time.
template <class TInterface>
TInterface* SteamUserInterface()
{
    return static_cast<TInterface*>(
        SteamInternal_FindOrCreateUserInterface(SteamAPI_GetHSteamUser(), TInterface::Version));
}

template <class TInterface>
TInterface* SteamGameServerInterface()
{
    return static_cast<TInterface*>(
        SteamInternal_FindOrCreateGameServerInterface(SteamGameServer_GetHSteamUser(), TInterface::Version));
}
