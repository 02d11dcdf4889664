/*
 * Defines the compile-time rows that the market service methods and async actions pick as template
 * arguments, with values matched to the JSON fields by position.
 */
#pragma once
// The "IEconMarketService" Web API endpoints: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebEconMarketServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// One constant for the service part keeps the rows below consistent.
constexpr const char* EconMarket = "IEconMarketService";

// clang-format off
inline constexpr auto CancelAppListingsForUser = QuillonWebEndpoint(EconMarket, "CancelAppListingsForUser", 1, Post, Partner,
    Sent, "FOnlineAsyncTaskQuillonWebCancelAppListingsForUser",
    JsonNumber("appid"), JsonId("steamid"), JsonBool("synchronous"));
// Uses Get, unlike the cancel row above, since it reads a listing and changes nothing.
inline constexpr auto GetAssetID = QuillonWebEndpoint(EconMarket, "GetAssetID", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetAssetID", JsonNumber("appid"), JsonId("listingid"));
inline constexpr auto GetMarketEligibility = QuillonWebEndpoint(EconMarket, "GetMarketEligibility", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetMarketEligibility", JsonId("steamid"));
// The four JsonNumber fields share a type, so their order is the only link to the callers' Rows,
// Start, filter and currency arguments.
inline constexpr auto GetPopular = QuillonWebEndpoint(EconMarket, "GetPopular", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetPopular",
    JsonText("language"), JsonNumber("rows"), JsonNumber("start"), JsonNumber("filter_appid"), JsonNumber("ecurrency"));
// clang-format on
}
