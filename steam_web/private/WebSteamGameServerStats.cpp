/*
 * Forwards one game server stats query to its endpoint row and registers the function and its
 * parameter names for reflection.
 */
#include "WebSteamGameServerStats.h"
#include "WebSteamGameServerStatsEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebSteamGameServerStatsEndpoints;

void UWebSteamGameServerStats::GetGameServerPlayerStatsForGame(FOnQuillonWebCallback Callback, const FString& Key,
                                                               const FString& GameId, int32 AppId, const FString& RangeStart,
                                                               const FString& RangeEnd, int32 MaxResults)
{
    // RangeStart and RangeEnd are both strings, so swapping them would still compile; their order
    // has to match the row's rangestart and rangeend fields.
    SendWebRequest<Rows::GetGameServerPlayerStatsForGame>(this, Callback, Key, GameId, AppId, RangeStart, RangeEnd,
                                                          MaxResults);
}

VCLASS_REFLECT(UWebSteamGameServerStats, "/Script/QuillonWeb")
{
    B.Function("GetGameServerPlayerStatsForGame", &UWebSteamGameServerStats::GetGameServerPlayerStatsForGame,
               {"Callback", "Key", "GameId", "AppId", "RangeStart", "RangeEnd", "MaxResults"});
}
