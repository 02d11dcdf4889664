#pragma once
// The call results of the game server and its stats (QuillonCallResult.h), made on the game
// server's side: their tasks poll the game server's utilities. Their callback-delegate forms are
// functions of USteamGameServer and UGameServerStats; there are no nodes.
#include "GameServerTypes.h"
#include "ISteamGameServer.h"
#include "ISteamGameServerStats.h"
#include "QuillonSteamCall.h"

namespace GameServerCalls
{
inline constexpr auto AssociateWithClan = QuillonServerCallResult<AssociateWithClanResult_t>(
    "FOnlineAsyncTaskQuillonGameServerAssociateWithClan", &SteamGameServer,
    [](ISteamGameServer& Server, const FSteamID& SteamIDClan) {
        return Server.AssociateWithClan(SteamIDClan.ToCSteamID());
    },
    QuillonSuccess::ResultOK, &FAssociateWithClanResult::FromRecord);

inline constexpr auto ComputeNewPlayerCompatibility = QuillonServerCallResult<ComputeNewPlayerCompatibilityResult_t>(
    "FOnlineAsyncTaskQuillonGameServerComputeNewPlayerCompatibility", &SteamGameServer,
    [](ISteamGameServer& Server, const FSteamID& SteamIDNewPlayer) {
        return Server.ComputeNewPlayerCompatibility(SteamIDNewPlayer.ToCSteamID());
    },
    QuillonSuccess::ResultOK, &FComputeNewPlayerCompatibilityResult::FromRecord);

inline constexpr auto RequestUserStats = QuillonServerCallResult<GSStatsReceived_t>(
    "FOnlineAsyncTaskQuillonGameServerStatsUserStatsGS", &SteamGameServerStats,
    [](ISteamGameServerStats& Stats, const FSteamID& SteamIDUser) {
        return Stats.RequestUserStats(SteamIDUser.ToCSteamID());
    },
    QuillonSuccess::ResultOK, &FGSStatsReceived::FromRecord);

inline constexpr auto StoreUserStats = QuillonServerCallResult<GSStatsStored_t>(
    "FOnlineAsyncTaskQuillonGameServerStatsStoreUserStats", &SteamGameServerStats,
    [](ISteamGameServerStats& Stats, const FSteamID& SteamIDUser) {
        return Stats.StoreUserStats(SteamIDUser.ToCSteamID());
    },
    QuillonSuccess::ResultOK, &FGSStatsStored::FromRecord);
}  // namespace GameServerCalls
