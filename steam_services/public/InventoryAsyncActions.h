/*
 * Starts inventory calls as latent nodes that take a timeout. Each class binds itself and one
 * InventoryCalls row to TQuillonAsyncAction. Its static function only passes the arguments on to
 * Launch, while the row holds the Steam call, the success test and the conversion of the record.
 */
#pragma once
// The latent nodes of the inventory interface, one per call-result row of InventoryCalls.h.
#include "InventoryCalls.h"
#include "QuillonAsyncAction.h"
#include <vector>

class UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs
    : public TQuillonAsyncAction<UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs,
                                 InventoryCalls::RequestEligiblePromoItemDefinitionsIDs>
{
    // Names UQuillonAsyncAction as the parent, not the template instance the class derives from
    // directly.
    VCLASS(UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs, UQuillonAsyncAction)
public:
    static UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs*
    RequestEligiblePromoItemDefinitionsIDsAsync(UObject* WorldContextObject, FSteamID SteamID, float Timeout)
    {
        // Timeout moves ahead of the call's own arguments, which follow in the order the row's
        // lambda takes them after the interface.
        return Launch(WorldContextObject, Timeout, SteamID);
    }
};

class UQuillonInventoryAsyncActionRequestPricesResult
    : public TQuillonAsyncAction<UQuillonInventoryAsyncActionRequestPricesResult, InventoryCalls::RequestPrices>
{
    VCLASS(UQuillonInventoryAsyncActionRequestPricesResult, UQuillonAsyncAction)
public:
    static UQuillonInventoryAsyncActionRequestPricesResult* RequestPricesAsync(UObject* WorldContextObject,
                                                                               float Timeout)
    {
        return Launch(WorldContextObject, Timeout);
    }
};

// Quantity holds one entry per definition; lists of other lengths fail without a purchase.
class UQuillonInventoryAsyncActionStartPurchaseResult
    : public TQuillonAsyncAction<UQuillonInventoryAsyncActionStartPurchaseResult, InventoryCalls::StartPurchase>
{
    VCLASS(UQuillonInventoryAsyncActionStartPurchaseResult, UQuillonAsyncAction)
public:
    static UQuillonInventoryAsyncActionStartPurchaseResult*
    StartPurchaseAsync(UObject* WorldContextObject, const std::vector<FSteamItemDef>& ItemDefs,
                       const std::vector<int32>& Quantity, float Timeout)
    {
        // The row compares the lengths: 3 definitions with 2 quantities give k_uAPICallInvalid
        // before Steam is asked.
        return Launch(WorldContextObject, Timeout, ItemDefs, Quantity);
    }
};
