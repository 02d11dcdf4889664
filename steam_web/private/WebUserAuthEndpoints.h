#pragma once
// The "ISteamUserAuth" Web API endpoints. The session key and login key are binary and travel
// byte for byte in a POST's body; the ticket is a secret read from its GET's URL, which this
// module never logs.
#include "QuillonWebEndpoint.h"

namespace WebUserAuthEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* UserAuth = "ISteamUserAuth";

// clang-format off
inline constexpr auto AuthenticateUser = QuillonWebEndpoint(UserAuth, "AuthenticateUser", 1, Post, Public, NotSent, "",
    Text("steamid"), Bytes("sessionkey"), Bytes("encrypted_loginkey"));
inline constexpr auto AuthenticateUserTicket = QuillonWebEndpoint(UserAuth, "AuthenticateUserTicket", 1, Get, Public, Sent, "",
    Int("appid"), Text("ticket"));
// clang-format on
}
