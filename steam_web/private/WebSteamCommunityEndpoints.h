/*
 * Describes one keyed Post whose field names mix cases, such as steamidActor beside appid; they
 * are wire names and must be kept exactly as written.
 */
#pragma once
// The "ISteamCommunity" Web API endpoint.
#include "QuillonWebEndpoint.h"

namespace WebSteamCommunityEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Community = "ISteamCommunity";

// clang-format off
inline constexpr auto ReportAbuse = QuillonWebEndpoint(Community, "ReportAbuse", 1, Post, Partner, Sent, "",
    Text("steamidActor"), Text("steamidTarget"), Int("appid"), Int("abuseType"), Int("contentType"), Text("description"),
    Text("gid"));
// clang-format on
}
