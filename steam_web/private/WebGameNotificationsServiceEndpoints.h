/*
 * Constant rows for the notification session calls, used by both the callback methods and the
 * async actions. The create, update, delete and request rows use Post, the two lookups use Get.
 * Field order is part of the contract with those callers, which pass bare values without names.
 */
#pragma once
// The "IGameNotificationsService" Web API endpoints: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebGameNotificationsServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* GameNotifications = "IGameNotificationsService";

// clang-format off
inline constexpr auto CreateSession = QuillonWebEndpoint(GameNotifications, "CreateSession", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebCreateSession",
    JsonNumber("appid"), JsonId("context"), JsonText("title"), JsonText("users"), JsonId("steamid"));
inline constexpr auto DeleteSession = QuillonWebEndpoint(GameNotifications, "DeleteSession", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebDeleteSession", JsonId("sessionid"), JsonNumber("appid"), JsonId("steamid"));
// The session field is a single id, as in DeleteSession, but there is no steamid field.
inline constexpr auto DeleteSessionBatch = QuillonWebEndpoint(GameNotifications, "DeleteSessionBatch", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebDeleteSessionBatch", JsonId("sessionid"), JsonNumber("appid"));
inline constexpr auto EnumerateSessionsForApp = QuillonWebEndpoint(GameNotifications, "EnumerateSessionsForApp", 1, Get,
    Partner, Sent, "FOnlineAsyncTaskQuillonWebEnumerateSessionsForApp",
    JsonNumber("appid"), JsonId("steamid"), JsonBool("include_all_user_messages"), JsonBool("include_auth_user_message"),
    JsonText("language"));
// Here the sessions travel as text, not as an id field, so the value can hold more than a lone id.
inline constexpr auto GetSessionDetailsForApp = QuillonWebEndpoint(GameNotifications, "GetSessionDetailsForApp", 1, Get,
    Partner, Sent, "FOnlineAsyncTaskQuillonWebGetSessionDetailsForApp",
    JsonText("sessions"), JsonNumber("appid"), JsonText("language"));
// steamid stands before appid, so callers pass an FString and then an int32; changing the order
// here breaks that pairing in both callers.
inline constexpr auto RequestNotifications = QuillonWebEndpoint(GameNotifications, "RequestNotifications", 1, Post, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebRequestNotifications", JsonId("steamid"), JsonNumber("appid"));
// The service reads this method's session key as "sessionID", unlike the delete methods'.
inline constexpr auto UpdateSession = QuillonWebEndpoint(GameNotifications, "UpdateSession", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebUpdateSession",
    JsonId("sessionID"), JsonNumber("appid"), JsonText("title"), JsonText("users"), JsonId("steamid"));
// clang-format on
}
