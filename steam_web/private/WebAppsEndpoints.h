/*
 * Describes each endpoint as one compile-time row, which UWebApps, its nodes and the app list task
 * name when they make a request. A row gives the interface, the method, a number, the verb, the
 * host, whether a key is sent and a task name, and after these the request's fields. The order of
 * the fields is a contract: callers pass their arguments by position, after the key if the row is
 * Sent.
 */
#pragma once
// The "ISteamApps" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebAppsEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// Shared by all the rows, so they name one interface.
constexpr const char* Apps = "ISteamApps";

// clang-format off
inline constexpr auto GetAppBetas = QuillonWebEndpoint(Apps, "GetAppBetas", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetAppBetas", Int("appid"));
inline constexpr auto GetAppBuilds = QuillonWebEndpoint(Apps, "GetAppBuilds", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetAppBuilds", Int("appid"), Int("count"));
inline constexpr auto GetAppDepotVersions = QuillonWebEndpoint(Apps, "GetAppDepotVersions", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetAppDepotVersions", Int("appid"));
// Its reply is read into app entries (FOnlineAsyncTaskQuillonWebAppsGetAppList); its node sends no key.
inline constexpr auto GetAppList = QuillonWebEndpoint(Apps, "GetAppList", 2, Get, Public, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetAppList");
inline constexpr auto GetCheatingReports = QuillonWebEndpoint(Apps, "GetCheatingReports", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetCheatingReports", Int("appid"), Int("timebegin"), Int("timeend"),
    Bool("includereports"), Bool("includebans"), Int("reportidmin"));
inline constexpr auto GetPlayersBanned = QuillonWebEndpoint(Apps, "GetPlayersBanned", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetPlayersBanned", Int("appid"));
inline constexpr auto GetServerList = QuillonWebEndpoint(Apps, "GetServerList", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsGetServerList", Text("filter"), Int("limit"));
// With NotSent the caller passes no key, so the address is its first argument.
inline constexpr auto GetServersAtAddress = QuillonWebEndpoint(Apps, "GetServersAtAddress", 1, Get, Public, NotSent,
    "FOnlineAsyncTaskQuillonWebAppsGetServersAtAddress", Text("addr"));
// betaKey is a field like the others; the Sent mark concerns the caller's own key.
inline constexpr auto SetAppBuildLive = QuillonWebEndpoint(Apps, "SetAppBuildLive", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebAppsSetAppBuildLive", Int("appid"), Int("buildid"), Text("betaKey"), Text("description"));
inline constexpr auto UpToDateCheck = QuillonWebEndpoint(Apps, "UpToDateCheck", 1, Get, Partner, NotSent,
    "FOnlineAsyncTaskQuillonWebAppsUpToDateCheck", Int("appid"), Int("version"));
// clang-format on
}
