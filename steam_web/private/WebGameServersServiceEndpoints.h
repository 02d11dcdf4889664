/*
 * Constant rows for the server account calls, each picked as a template argument by one method of
 * UWebGameServersService. The rows that create, delete, reset or set something use Post, while the
 * Get and Query rows use Get. The fields come last and must match the order of the values the
 * method passes after the key.
 */
#pragma once
// The "IGameServersService" Web API endpoints: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebGameServersServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* GameServers = "IGameServersService";

// clang-format off
inline constexpr auto CreateAccount = QuillonWebEndpoint(GameServers, "CreateAccount", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebCreateAccount", JsonNumber("appid"), JsonText("memo"));
inline constexpr auto DeleteAccount = QuillonWebEndpoint(GameServers, "DeleteAccount", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebDeleteAccount", JsonId("steamid"));
// The row ends at the task name: this call has no fields of its own, so its caller supplies only
// the key.
inline constexpr auto GetAccountList = QuillonWebEndpoint(GameServers, "GetAccountList", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetAccountList");
inline constexpr auto GetAccountPublicInfo = QuillonWebEndpoint(GameServers, "GetAccountPublicInfo", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetAccountPublicInfo", JsonId("steamid"));
// The lists travel as one text each, joined by the caller.
inline constexpr auto GetServerIPsBySteamID = QuillonWebEndpoint(GameServers, "GetServerIPsBySteamID", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetServerIPsBySteamID", JsonText("server_steamids"));
inline constexpr auto GetServerSteamIDsByIP = QuillonWebEndpoint(GameServers, "GetServerSteamIDsByIP", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetServerSteamIDsByIP", JsonText("server_ips"));
// The token is a text field, whereas ResetLoginToken names the account through a steamid id field.
inline constexpr auto QueryLoginToken = QuillonWebEndpoint(GameServers, "QueryLoginToken", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebQueryLoginToken", JsonText("login_token"));
inline constexpr auto ResetLoginToken = QuillonWebEndpoint(GameServers, "ResetLoginToken", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebResetLoginToken", JsonId("steamid"));
// Three fields of three forms: for example "banned" true with "ban_seconds" 3600 goes out as a
// bool and a number beside the steamid id.
inline constexpr auto SetBanStatus = QuillonWebEndpoint(GameServers, "SetBanStatus", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebSetBanStatus", JsonId("steamid"), JsonBool("banned"), JsonNumber("ban_seconds"));
inline constexpr auto SetMemo = QuillonWebEndpoint(GameServers, "SetMemo", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebSetMemo", JsonId("steamid"), JsonText("memo"));
// clang-format on
}
