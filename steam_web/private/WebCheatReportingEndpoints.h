/*
 * Describes each cheat reporting call as a compile-time row holding the service, method name,
 * verb, host, key setting and task name, followed by typed JSON fields. Service methods and async
 * actions name a row as a template argument and supply values by position, so the field order is a
 * contract with both. Adding, removing or moving a field means changing both callers.
 */
#pragma once
// The "ICheatReportingService" Web API endpoints: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebCheatReportingEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// Shared by all rows below, so the service name is spelled once.
constexpr const char* CheatReporting = "ICheatReportingService";

// clang-format off
inline constexpr auto EndSecureMultiplayerSession = QuillonWebEndpoint(CheatReporting, "EndSecureMultiplayerSession", 1, Post,
    Partner, Sent, "FOnlineAsyncTaskQuillonWebEndSecureMultiplayerSession",
    JsonId("steamid"), JsonNumber("appid"), JsonId("session_id"));
// A GET that still carries its parameters as input_json in the URL.
inline constexpr auto GetCheatingReports = QuillonWebEndpoint(CheatReporting, "GetCheatingReports", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetCheatingReports",
    JsonNumber("appid"), JsonNumber("timeend"), JsonNumber("timebegin"), JsonId("reportidmin"), JsonBool("includereports"),
    JsonBool("includebans"), JsonId("steamid"));
inline constexpr auto RemovePlayerGameBan = QuillonWebEndpoint(CheatReporting, "RemovePlayerGameBan", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebRemovePlayerGameBan", JsonId("steamid"), JsonNumber("appid"));
// The times and both cheat parameters use JsonId, while the path, URL and cheat name use JsonText.
// All of them arrive as FString, so the choice of helper, not the C++ type, separates the two
// kinds.
inline constexpr auto ReportCheatData = QuillonWebEndpoint(CheatReporting, "ReportCheatData", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebReportCheatData",
    JsonId("steamid"), JsonNumber("appid"), JsonText("pathandfilename"), JsonText("webcheaturl"), JsonId("time_now"),
    JsonId("time_started"), JsonId("time_stopped"), JsonText("cheatname"), JsonNumber("game_process_id"),
    JsonNumber("cheat_process_id"), JsonId("cheat_param_1"), JsonId("cheat_param_2"));
// Starts with steamid although the public signatures start with AppId; the callers reorder. The
// key "appData" has a capital letter, unlike its neighbours, and JSON keys are case-sensitive.
inline constexpr auto ReportPlayerCheating = QuillonWebEndpoint(CheatReporting, "ReportPlayerCheating", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebReportPlayerCheating",
    JsonId("steamid"), JsonNumber("appid"), JsonId("steamidreporter"), JsonText("appData"), JsonBool("heuristic"),
    JsonBool("detection"), JsonBool("playerreport"), JsonBool("noreportid"), JsonNumber("gamemode"),
    JsonNumber("suspicionstarttime"), JsonNumber("severity"));
inline constexpr auto RequestPlayerGameBan = QuillonWebEndpoint(CheatReporting, "RequestPlayerGameBan", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebRequestPlayerGameBan",
    JsonId("steamid"), JsonNumber("appid"), JsonId("reportid"), JsonText("cheatdescription"), JsonNumber("duration"),
    JsonBool("delayban"));
// Has the same three fields as EndSecureMultiplayerSession, so only the method and task names tell
// the rows apart.
inline constexpr auto RequestVacStatusForUser = QuillonWebEndpoint(CheatReporting, "RequestVacStatusForUser", 1, Post, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebRequestVacStatusForUser",
    JsonId("steamid"), JsonNumber("appid"), JsonId("session_id"));
inline constexpr auto StartSecureMultiplayerSession = QuillonWebEndpoint(CheatReporting, "StartSecureMultiplayerSession", 1,
    Post, Partner, Sent, "FOnlineAsyncTaskQuillonWebStartSecureMultiplayerSession", JsonId("steamid"), JsonNumber("appid"));
// clang-format on
}
