#pragma once
// The "ISteamNews" Web API endpoints: the feeds travel last, after the parameters that follow
// them in the functions.
#include "QuillonWebEndpoint.h"

namespace WebSteamNewsEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* News = "ISteamNews";

// clang-format off
inline constexpr auto GetNewsForApp = QuillonWebEndpoint(News, "GetNewsForApp", 2, Get, Public, NotSent, "", Int("appid"),
    Int("maxlength"), Int("enddate"), Int("count"), CommaList("feeds"));
inline constexpr auto GetNewsForAppAuthed = QuillonWebEndpoint(News, "GetNewsForAppAuthed", 2, Get, Partner, Sent, "",
    Int("appid"), Int("maxlength"), Int("enddate"), Int("count"), CommaList("feeds"));
// clang-format on
}
