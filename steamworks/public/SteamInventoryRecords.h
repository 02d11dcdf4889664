#pragma once
// The callbacks and call results of ISteamInventory. Each record carries its callback id; the
// sizes are fixed so that a record copied byte for byte keeps its meaning.
#include "CSteamID.h"
#include "ISteamInventory.h"
#include "SteamApiTypes.h"
#include <cstdint>

inline constexpr int k_iSteamInventoryCallbacks = 4700;

struct SteamInventoryResultReady_t
{
    static constexpr int k_iCallback = k_iSteamInventoryCallbacks + 0;
    SteamInventoryResult_t Handle;
    EResult Result;
};
static_assert(sizeof(SteamInventoryResultReady_t) == 8);

struct SteamInventoryFullUpdate_t
{
    static constexpr int k_iCallback = k_iSteamInventoryCallbacks + 1;
    SteamInventoryResult_t Handle;
};
static_assert(sizeof(SteamInventoryFullUpdate_t) == 4);

// Says only that the definitions have changed.
struct SteamInventoryDefinitionUpdate_t
{
    static constexpr int k_iCallback = k_iSteamInventoryCallbacks + 2;
};
static_assert(sizeof(SteamInventoryDefinitionUpdate_t) == 1);

struct SteamInventoryEligiblePromoItemDefIDs_t
{
    static constexpr int k_iCallback = k_iSteamInventoryCallbacks + 3;
    EResult Result;
    CSteamID SteamID;
    std::int32_t NumEligiblePromoItemDefs;
    std::uint8_t bCachedData;
};
static_assert(sizeof(SteamInventoryEligiblePromoItemDefIDs_t) == 20);

struct SteamInventoryStartPurchaseResult_t
{
    static constexpr int k_iCallback = k_iSteamInventoryCallbacks + 4;
    EResult Result;
    std::uint64_t OrderID;
    std::uint64_t TransID;
};
static_assert(sizeof(SteamInventoryStartPurchaseResult_t) == 24);

struct SteamInventoryRequestPricesResult_t
{
    static constexpr int k_iCallback = k_iSteamInventoryCallbacks + 5;
    EResult Result;
    char Currency[4];  // ISO 4217 code, zero-terminated when shorter
};
static_assert(sizeof(SteamInventoryRequestPricesResult_t) == 8);
