/*
 * Describes the user queries as constant GET rows, each sent with a key. Queries about several ids
 * use one CommaList field, while those about a single user use a Text field.
 */
#pragma once
// The "ISteamUser" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebSteamUserEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* User = "ISteamUser";

// clang-format off
inline constexpr auto GetAppPriceInfo = QuillonWebEndpoint(User, "GetAppPriceInfo", 1, Get, Partner, Sent, "",
    Text("steamid"), CommaList("appids"));
// The one row here that goes to the Public host; the others go to Partner.
inline constexpr auto GetFriendList = QuillonWebEndpoint(User, "GetFriendList", 1, Get, Public, Sent, "", Text("steamid"),
    Text("relationship"));
inline constexpr auto GetPlayerBans = QuillonWebEndpoint(User, "GetPlayerBans", 1, Get, Partner, Sent, "",
    CommaList("steamids"));
// Uses version 2 of its method, while the other rows use version 1.
inline constexpr auto GetPlayerSummaries = QuillonWebEndpoint(User, "GetPlayerSummaries", 2, Get, Partner, Sent, "",
    CommaList("steamids"));
inline constexpr auto GetUserGroupList = QuillonWebEndpoint(User, "GetUserGroupList", 1, Get, Partner, Sent, "",
    Text("steamid"));
inline constexpr auto ResolveVanityURL = QuillonWebEndpoint(User, "ResolveVanityURL", 1, Get, Partner, Sent, "",
    Text("vanityurl"), Int("url_type"));
// clang-format on
}
