/*
 * Describes each call as a constant row from which the endpoint templates build the request and
 * check the caller's arguments at compile time, so reordering a row's parameters changes both the
 * query and its callers.
 */
#pragma once
// The "ISteamUserStats" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebUserStatsEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* UserStats = "ISteamUserStats";

// clang-format off
inline constexpr auto GetGlobalAchievementPercentagesForApp = QuillonWebEndpoint(UserStats, "GetGlobalAchievementPercentagesForApp", 2, Get, Public, NotSent, "",
    Text("gameid"));
// The count takes no argument: three names send count=3, then name[0] to name[2], before the
// dates.
inline constexpr auto GetGlobalStatsForGame = QuillonWebEndpoint(UserStats, "GetGlobalStatsForGame", 1, Get, Public, NotSent, "",
    Int("appid"), CountOf("count", "name"), TextList("name"), Int("startdate"), Int("enddate"));
inline constexpr auto GetNumberOfCurrentPlayers = QuillonWebEndpoint(UserStats, "GetNumberOfCurrentPlayers", 1, Get, Public, NotSent, "",
    Int("appid"));
inline constexpr auto GetPlayerAchievements = QuillonWebEndpoint(UserStats, "GetPlayerAchievements", 1, Get, Public, Sent, "",
    Int("appid"), Text("steamid"), Text("language"));
inline constexpr auto GetSchemaForGame = QuillonWebEndpoint(UserStats, "GetSchemaForGame", 2, Get, Public, Sent, "",
    Int("appid"), Text("steamid"), Text("language"));
// Here steamid precedes appid; the key and steamid are both FString, so swapping those two still
// compiles.
inline constexpr auto GetUserStatsForGame = QuillonWebEndpoint(UserStats, "GetUserStatsForGame", 2, Get, Public, Sent, "",
    Text("steamid"), Int("appid"));
// The count is taken from name alone, so value needs one entry per name, in the same order.
inline constexpr auto SetUserStatsForGame = QuillonWebEndpoint(UserStats, "SetUserStatsForGame", 1, Post, Partner, Sent, "",
    Text("steamid"), Int("appid"), CountOf("count", "name"), TextList("name"), IntList("value"));
// clang-format on
}
