#pragma once
// One simulated object per interface, and the lookup of an interface by its version text.
#include "SimApps.h"
#include "SimFriends.h"
#include "SimGameServer.h"
#include "SimMatchmakingServers.h"
#include "SimInput.h"
#include "SimMusicNetworking.h"
#include "SimGameSearch.h"
#include "SimParties.h"
#include "SimRemotePlay.h"
#include "SimInventory.h"
#include "SimMatchmaking.h"
#include "SimRemoteStorage.h"
#include "SimUGC.h"
#include "SimUser.h"
#include "SimUserStats.h"
#include "SimUtils.h"
#include "SimVideo.h"
#include "SteamApi.h"

struct FSimInterfaces
{
    FSimAppList AppList;
    FSimApps Apps;
    FSimFriends Friends;
    FSimGameSearch GameSearch;
    FSimGameServer GameServer;
    FSimGameServerStats GameServerStats;
    FSimUtils GameServerUtils{"ISteamGameServerUtils"};
    FSimInput Input;
    FSimInventory Inventory;
    FSimMatchmaking Matchmaking;
    FSimMatchmakingServers MatchmakingServers;
    FSimMusic Music;
    FSimNetworking Networking;
    FSimNetworkingUtils NetworkingUtils{"ISteamNetworkingUtils"};
    FSimNetworkingUtils GameServerNetworkingUtils{"ISteamGameServerNetworkingUtils"};
    FSimParentalSettings ParentalSettings;
    FSimParties Parties;
    FSimRemotePlay RemotePlay;
    FSimRemoteStorage RemoteStorage;
    FSimScreenshots Screenshots;
    FSimUGC UGC;
    FSimUser User;
    FSimUserStats UserStats;
    FSimUtils Utils{"ISteamUtils"};
    FSimVideo Video;
};

enum class ESimHost : std::uint8_t { Client, GameServer };
// Which interfaces a lookup may find: any, or only those that belong to no user.
enum class ESimUser : std::uint8_t { Any, None };

// The interface with this version on that side, as a pointer to the interface class; null when
// Steam is unavailable, the version unknown or the interface switched off.
void* FindSimInterface(ESimHost Host, const char* Version, ESimUser User);
