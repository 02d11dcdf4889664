/*
 * Constant rows that the inventory methods and async actions pass as template arguments. Each row
 * lists its query fields in the same order as the arguments of those calls, so reordering fields
 * here means reordering them in both callers.
 */
#pragma once
// The "IGameInventory" Web API endpoints: plain query pairs, no JSON object.
#include "QuillonWebEndpoint.h"

namespace WebGameInventoryEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* GameInventory = "IGameInventory";

// clang-format off
inline constexpr auto GetHistoryCommandDetails = QuillonWebEndpoint(GameInventory, "GetHistoryCommandDetails", 1, Get, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebGetHistoryCommandDetails",
    Int("appid"), Text("steamid"), Text("command"), Text("contextid"), Text("arguments"));
inline constexpr auto GetUserHistory = QuillonWebEndpoint(GameInventory, "GetUserHistory", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetUserHistory",
    Int("appid"), Text("steamid"), Text("contextid"), Int("starttime"), Int("endtime"));
// The one Post row here. Its actorid is an Int field fed from an int32, while steamid and
// contextid are Text fields fed from FString.
inline constexpr auto HistoryExecuteCommands = QuillonWebEndpoint(GameInventory, "HistoryExecuteCommands", 1, Post, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebHistoryExecuteCommands",
    Int("appid"), Text("steamid"), Text("contextid"), Int("actorid"));
inline constexpr auto SupportGetAssetHistory = QuillonWebEndpoint(GameInventory, "SupportGetAssetHistory", 1, Get, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebSupportGetAssetHistory", Int("appid"), Text("assetid"), Text("contextid"));
// clang-format on
}
