/*
 * Describes the leaderboard calls as compile-time rows shared by the callback methods and the
 * async nodes. Callers supply the values by position, so adding or moving a field here means
 * changing both callers of that row in the same way.
 */
#pragma once
// The "ISteamLeaderboards" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebLeaderboardsEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Leaderboards = "ISteamLeaderboards";

// clang-format off
inline constexpr auto DeleteLeaderboard = QuillonWebEndpoint(Leaderboards, "DeleteLeaderboard", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebDeleteLeaderboard", Int("appid"), Text("name"));
// The number after the method name is 2 here and in GetLeaderboardsForGame but 1 in the other
// rows, so do not copy it from a neighbour.
inline constexpr auto FindOrCreateLeaderboard = QuillonWebEndpoint(Leaderboards, "FindOrCreateLeaderboard", 2, Post, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebFindOrCreateLeaderboard", Int("appid"), Text("name"), Text("sortmethod"),
    Text("displaytype"), Bool("createifnotfound"), Bool("onlytrustedwrites"), Bool("onlyfriendsreads"));
// steamid sits between rangeend and leaderboardid, which is why both callers move their last
// parameter forward.
inline constexpr auto GetLeaderboardEntries = QuillonWebEndpoint(Leaderboards, "GetLeaderboardEntries", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetLeaderboardEntries", Int("appid"), Int("rangestart"), Int("rangeend"), Text("steamid"),
    Int("leaderboardid"), Int("datarequest"));
inline constexpr auto GetLeaderboardsForGame = QuillonWebEndpoint(Leaderboards, "GetLeaderboardsForGame", 2, Get, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebGetLeaderboardsForGame", Int("appid"));
inline constexpr auto ResetLeaderboard = QuillonWebEndpoint(Leaderboards, "ResetLeaderboard", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebResetLeaderboard", Int("appid"), Int("leaderboardid"));
// details is the one Bytes field in these rows and comes last, after scoremethod.
inline constexpr auto SetLeaderboardScore = QuillonWebEndpoint(Leaderboards, "SetLeaderboardScore", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebSetLeaderboardScore", Int("appid"), Int("leaderboardid"), Text("steamid"), Int("score"),
    Text("scoremethod"), Bytes("details"));
// clang-format on
}
