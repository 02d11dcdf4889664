/*
 * Compile-time table of endpoint rows, one constant for each web call. A row fixes the interface,
 * method name, version 1, HTTP verb, host and key choices, a task name and then the request fields
 * in order. The cancel, decline and flush rows use Post, and the rows whose names start with Get
 * use Get. Nothing here sends anything; code that includes the header picks a row by its constant.
 */
#pragma once
// The "IEconService" Web API endpoints: every parameter travels in the JSON object.
#include "QuillonWebEndpoint.h"

namespace WebEconServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Econ = "IEconService";

// clang-format off
inline constexpr auto CancelTradeOffer = QuillonWebEndpoint(Econ, "CancelTradeOffer", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebCancelTradeOffer", JsonId("tradeofferid"));
inline constexpr auto DeclineTradeOffer = QuillonWebEndpoint(Econ, "DeclineTradeOffer", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebDeclineTradeOffer", JsonId("tradeofferid"));
inline constexpr auto FlushAssetAppearanceCache = QuillonWebEndpoint(Econ, "FlushAssetAppearanceCache", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebFlushAssetAppearanceCache", JsonNumber("appid"));
inline constexpr auto FlushContextCache = QuillonWebEndpoint(Econ, "FlushContextCache", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebFlushContextCache", JsonNumber("appid"));
inline constexpr auto FlushInventoryCache = QuillonWebEndpoint(Econ, "FlushInventoryCache", 1, Post, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebFlushInventoryCache", JsonId("steamid"), JsonNumber("appid"), JsonId("contextid"));
// The starting point is split over two fields of different forms: start_after_time is a number,
// start_after_tradeid an id.
inline constexpr auto GetTradeHistory = QuillonWebEndpoint(Econ, "GetTradeHistory", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetTradeHistory",
    JsonNumber("max_trades"), JsonNumber("start_after_time"), JsonId("start_after_tradeid"), JsonBool("navigating_back"),
    JsonBool("get_descriptions"), JsonText("language"), JsonBool("include_failed"), JsonBool("include_total"));
inline constexpr auto GetTradeOffer = QuillonWebEndpoint(Econ, "GetTradeOffer", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetTradeOffer", JsonId("tradeofferid"), JsonText("language"));
// Sent and received offers have a flag each, so the one row covers either direction or both.
// active_only and historical_only are separate flags too, and nothing in the row ties them
// together.
inline constexpr auto GetTradeOffers = QuillonWebEndpoint(Econ, "GetTradeOffers", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetTradeOffers",
    JsonBool("get_sent_offers"), JsonBool("get_received_offers"), JsonBool("get_descriptions"), JsonText("language"),
    JsonBool("active_only"), JsonBool("historical_only"), JsonNumber("time_historical_cutoff"));
inline constexpr auto GetTradeOffersSummary = QuillonWebEndpoint(Econ, "GetTradeOffersSummary", 1, Get, Partner, Sent,
    "FOnlineAsyncTaskQuillonWebGetTradeOffersSummary", JsonNumber("time_last_visit"));
// clang-format on
}
