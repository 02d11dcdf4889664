/*
 * Registers three inventory async nodes for scripts under /Script/Quillon. In each block
 * BindQuillonNode binds what the nodes share, and the block then adds the function that starts
 * that node, with its parameter names.
 */
#include "InventoryAsyncActions.h"

VCLASS_REFLECT(UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs, "/Script/Quillon")
{
    BindQuillonNode(B);
    // Scripts see the function under this string, so renaming the C++ method alone leaves their
    // name for it unchanged.
    B.Function("RequestEligiblePromoItemDefinitionsIDsAsync",
               &UQuillonInventoryAsyncActionRequestEligiblePromoItemDefinitionsIDs::
                   RequestEligiblePromoItemDefinitionsIDsAsync,
               {"WorldContextObject", "SteamID", "Timeout"});
}

VCLASS_REFLECT(UQuillonInventoryAsyncActionRequestPricesResult, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RequestPricesAsync", &UQuillonInventoryAsyncActionRequestPricesResult::RequestPricesAsync,
               {"WorldContextObject", "Timeout"});
}

VCLASS_REFLECT(UQuillonInventoryAsyncActionStartPurchaseResult, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("StartPurchaseAsync", &UQuillonInventoryAsyncActionStartPurchaseResult::StartPurchaseAsync,
               {"WorldContextObject", "ItemDefs", "Quantity", "Timeout"});
}
