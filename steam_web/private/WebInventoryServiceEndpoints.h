/*
 * Describes the inventory calls as compile-time rows that the service methods and the async nodes
 * share. A row names the interface and method, sets the verb, host and key handling, and then
 * lists the request fields. The field order is a contract: callers pass values by position, and
 * the helper around each field name has to suit the type passed.
 */
#pragma once
// The "IInventoryService" Web API endpoints.
#include "QuillonWebEndpoint.h"
#include "WebInventoryService.h"

// The "updates" list of ModifyItems: the one change as a one-element array of item objects.
FJsonValuePtr ToQuillonWebJson(const FModifyItemsItem& Change);

namespace WebInventoryServiceEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebVerb;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// The rows built on this name are constexpr so that they can serve as template arguments, and
// inline so that several source files can include them and share one definition.
constexpr const char* Inventory = "IInventoryService";

// clang-format off
inline constexpr auto AddItem = QuillonWebEndpoint(Inventory, "AddItem", 1, Post, Partner, Sent, "",
    Int("appid"), IntList("itemdefid"), Text("itempropsjson"), Text("steamid"), Bool("notify"), Text("requestid"),
    Bool("trade_restriction"));
// Here itemdefid is a single Int, while AddItem, Consolidate and GetQuantity use an IntList under
// the same name.
inline constexpr auto AddPromoItem = QuillonWebEndpoint(Inventory, "AddPromoItem", 1, Post, Partner, Sent, "",
    Int("appid"), Int("itemdefid"), Text("itempropsjson"), Text("steamid"), Bool("notify"), Text("requestid"));
inline constexpr auto Consolidate = QuillonWebEndpoint(Inventory, "Consolidate", 1, Post, Partner, Sent, "",
    Int("appid"), Text("steamid"), IntList("itemdefid"), Bool("force"));
inline constexpr auto ConsumeItem = QuillonWebEndpoint(Inventory, "ConsumeItem", 1, Post, Partner, Sent, "",
    Int("appid"), Text("itemid"), Text("quantity"), Text("steamid"), Text("requestid"));
inline constexpr auto ExchangeItem = QuillonWebEndpoint(Inventory, "ExchangeItem", 1, Post, Partner, Sent, "",
    Int("appid"), Text("steamid"), IntList("materialsitemid"), IntList("materialsquantity"), Text("outputitemdefid"));
inline constexpr auto GetInventory = QuillonWebEndpoint(Inventory, "GetInventory", 1, Get, Partner, Sent, "",
    Int("appid"), Text("steamid"));
// The plural itemdefids is used in this row alone. A field name is just a string, so a slip in it
// would still compile.
inline constexpr auto GetItemDefs = QuillonWebEndpoint(Inventory, "GetItemDefs", 1, Get, Partner, Sent, "",
    Int("appid"), Text("modifiedsince"), IntList("itemdefids"), IntList("workshopids"), Int("cache_max_age_seconds"));
inline constexpr auto GetPriceSheet = QuillonWebEndpoint(Inventory, "GetPriceSheet", 1, Get, Partner, Sent, "",
    Int("ecurrency"));
inline constexpr auto GetQuantity = QuillonWebEndpoint(Inventory, "GetQuantity", 1, Get, Partner, Sent, "",
    Int("appid"), Text("steamid"), IntList("itemdefid"), Bool("force"));
// The timestamp is the UTC time in whole seconds since the Unix epoch when the request is built.
inline constexpr auto ModifyItems = QuillonWebEndpoint(Inventory, "ModifyItems", 1, Post, Partner, Sent, "",
    Int("appid"), JsonText("steamid"), JsonNumber("timestamp"), JsonBuilt("updates"));
// clang-format on
}
