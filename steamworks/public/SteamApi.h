#pragma once
// The Steam client library: start-up, the callback pump and the accessor of every interface.
#include "SteamApiCallback.h"
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include "ISteamAppList.h"
#include "ISteamApps.h"
#include "ISteamFriends.h"
#include "ISteamGameSearch.h"
#include "ISteamGameServer.h"
#include "ISteamGameServerStats.h"
#include "ISteamInput.h"
#include "ISteamInventory.h"
#include "ISteamMatchmaking.h"
#include "ISteamMatchmakingServers.h"
#include "ISteamMusic.h"
#include "ISteamNetworking.h"
#include "ISteamNetworkingUtils.h"
#include "ISteamParentalSettings.h"
#include "ISteamParties.h"
#include "ISteamRemotePlay.h"
#include "ISteamRemoteStorage.h"
#include "ISteamScreenshots.h"
#include "ISteamUGC.h"
#include "ISteamUser.h"
#include "ISteamUserStats.h"
#include "ISteamUtils.h"
#include "ISteamVideo.h"
#include "SteamFriendsRecords.h"
#include "SteamUserStatsRecords.h"

// Whether Steam is available. The simulated Steam runs from the start, so the accessors answer
// with or without this call.
bool SteamAPI_Init();

// Delivers the callbacks queued so far to their registered holders, on the calling thread.
// In the game only the engine's online thread calls this.
void SteamAPI_RunCallbacks();
// The same for the game server's callbacks and its holders; nothing while no game server runs.
void SteamGameServer_RunCallbacks();
