#pragma once
// The call results of the inventory interface, one row each (QuillonCallResult.h). Their nodes are
// in InventoryAsyncActions.h; their callback-delegate forms are functions of UInventory.
#include "ISteamInventory.h"
#include "InventoryTypes.h"
#include "QuillonSteamCall.h"
#include <vector>

namespace InventoryCalls
{
inline constexpr auto RequestEligiblePromoItemDefinitionsIDs =
    QuillonCallResult<SteamInventoryEligiblePromoItemDefIDs_t>(
        "FOnlineAsyncTaskQuillonInventoryRequestEligiblePromoItemDefinitionsIDs", &SteamInventory,
        [](ISteamInventory& Inventory, const FSteamID& SteamID) {
            return Inventory.RequestEligiblePromoItemDefinitionsIDs(SteamID.ToCSteamID());
        },
        QuillonSuccess::ResultOK, &FSteamInventoryEligiblePromoItemDefIDs::FromRecord);

inline constexpr auto RequestPrices = QuillonCallResult<SteamInventoryRequestPricesResult_t>(
    "FOnlineAsyncTaskQuillonInventoryRequestPricesResult", &SteamInventory,
    [](ISteamInventory& Inventory) { return Inventory.RequestPrices(); }, QuillonSuccess::ResultOK,
    &FSteamInventoryRequestPricesResult::FromRecord);

// Steam reads one quantity per definition, so lists of different lengths make no call and the
// task fails.
inline constexpr auto StartPurchase = QuillonCallResult<SteamInventoryStartPurchaseResult_t>(
    "FOnlineAsyncTaskQuillonInventoryStartPurchaseResult", &SteamInventory,
    [](ISteamInventory& Inventory, const std::vector<FSteamItemDef>& ItemDefs,
       const std::vector<int32>& Quantity) -> SteamAPICall_t {
        if (ItemDefs.size() != Quantity.size())
            return k_uAPICallInvalid;
        const std::vector<SteamItemDef_t> Defs = QuillonSteam::ToSteamArray<SteamItemDef_t>(ItemDefs);
        const std::vector<uint32> Quantities = QuillonSteam::ToSteamArray<uint32>(Quantity);
        return Inventory.StartPurchase(Defs.data(), Quantities.data(), static_cast<uint32>(Defs.size()));
    },
    QuillonSuccess::ResultOK, &FSteamInventoryStartPurchaseResult::FromRecord);
}  // namespace InventoryCalls
