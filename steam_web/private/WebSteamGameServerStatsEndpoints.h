#pragma once
// The "ISteamGameServerStats" Web API endpoint; the service reads "MaxResults" in mixed case.
#include "QuillonWebEndpoint.h"

namespace WebSteamGameServerStatsEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* GameServerStats = "ISteamGameServerStats";

// clang-format off
inline constexpr auto GetGameServerPlayerStatsForGame = QuillonWebEndpoint(GameServerStats, "GetGameServerPlayerStatsForGame", 1, Get, Partner, Sent, "",
    Text("gameid"), Int("appid"), Text("rangestart"), Text("rangeend"), Int("MaxResults"));
// clang-format on
}
