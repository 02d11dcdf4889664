/*
 * Lists the player requests as compile-time rows that WebPlayerService.cpp passes as template
 * arguments, with the values matched to the fields by position.
 */
#pragma once
// The "IPlayerService" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebPlayerServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// A fixed string is enough here, as this interface does not depend on a setting; the purchase rows
// store a function in the same position.
constexpr const char* Player = "IPlayerService";

// clang-format off
inline constexpr auto GetBadges = QuillonWebEndpoint(Player, "GetBadges", 1, Get, Partner, Sent, "", Text("steamid"));
inline constexpr auto GetCommunityBadgeProgress = QuillonWebEndpoint(Player, "GetCommunityBadgeProgress", 1, Get, Partner,
    Sent, "", Text("steamid"), Int("badgeid"));
// The two Bool fields are neighbours, so their order must match the flags in both callers.
// "appids_filter" receives the vector argument named Filter.
inline constexpr auto GetOwnedGames = QuillonWebEndpoint(Player, "GetOwnedGames", 1, Get, Partner, Sent, "",
    Text("steamid"), Bool("include_appinfo"), Bool("include_played_free_games"), IntList("appids_filter"));
inline constexpr auto GetRecentlyPlayedGames = QuillonWebEndpoint(Player, "GetRecentlyPlayedGames", 1, Get, Partner, Sent,
    "", Text("steamid"), Int("count"));
inline constexpr auto GetSteamLevel = QuillonWebEndpoint(Player, "GetSteamLevel", 1, Get, Partner, Sent, "",
    Text("steamid"));
// clang-format on
}
