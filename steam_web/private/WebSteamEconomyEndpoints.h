/*
 * Describes the economy calls as constant rows, with two Posts for starting and finalizing an
 * asset transaction and Gets for the rest. All of them go to the Partner host and send the key.
 */
#pragma once
// The "ISteamEconomy" Web API endpoints.
#include "QuillonWebEndpoint.h"

namespace WebSteamEconomyEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

constexpr const char* Economy = "ISteamEconomy";

// clang-format off
inline constexpr auto CanTrade = QuillonWebEndpoint(Economy, "CanTrade", 1, Get, Partner, Sent, "", Int("appid"),
    Text("steamid"), Text("targetid"));
// txnid is what links this request to an earlier StartAssetTransaction; the asset, quantity and
// currency are not repeated.
inline constexpr auto FinalizeAssetTransaction = QuillonWebEndpoint(Economy, "FinalizeAssetTransaction", 1, Post, Partner, Sent, "",
    Int("appid"), Text("steamid"), Text("txnid"), Text("language"));
// One class is sent, at index 0, whatever class_count says.
inline constexpr auto GetAssetClassInfo = QuillonWebEndpoint(Economy, "GetAssetClassInfo", 1, Get, Partner, Sent, "",
    Int("appid"), Text("language"), Int("class_count"), Text("classid0"), Text("instanceid0"));
inline constexpr auto GetAssetPrices = QuillonWebEndpoint(Economy, "GetAssetPrices", 1, Get, Partner, Sent, "", Int("appid"),
    Text("currency"), Text("language"));
// steamid comes before appid, unlike the other rows here that hold both, and callers must pass
// values in that order.
inline constexpr auto GetExportedAssetsForUser = QuillonWebEndpoint(Economy, "GetExportedAssetsForUser", 1, Get, Partner, Sent, "",
    Text("steamid"), Int("appid"), Text("contextid"));
inline constexpr auto GetMarketPrices = QuillonWebEndpoint(Economy, "GetMarketPrices", 1, Get, Partner, Sent, "",
    Int("appid"));
// One asset is sent, at index 0; the referer travels as "referrer".
inline constexpr auto StartAssetTransaction = QuillonWebEndpoint(Economy, "StartAssetTransaction", 1, Post, Partner, Sent, "",
    Int("appid"), Text("steamid"), Text("assetid0"), Int("assetquantity0"), Text("currency"), Text("language"),
    Text("ipaddress"), Text("referrer"), Bool("clientauth"));
// partya and partyb take the two account ids in call order; there is no steamid field, so the row
// does not mark either one as the caller.
inline constexpr auto StartTrade = QuillonWebEndpoint(Economy, "StartTrade", 1, Get, Partner, Sent, "", Int("appid"),
    Text("partya"), Text("partyb"));
// clang-format on
}
