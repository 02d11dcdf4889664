/*
 * Gives scripts access to Steam Inventory: granting, consuming and moving items, editing item
 * properties and starting purchases. Work that goes to Steam's servers follows one of two paths.
 * Calls that fill a result reference return a handle at once, and the outcome arrives later
 * through SteamInventoryResultReady; the promo ID, price and purchase requests instead queue a
 * task that takes the caller's delegate. Property edits form a session: StartUpdateProperties,
 * then the set and remove calls, then SubmitUpdateProperties. Result handles belong to the caller
 * until DestroyResult.
 */
#include "Inventory.h"
#include "InventoryResultOut.h"
#include "OnlineAsyncTaskQuillonCall.h"

using InventoryResultOut::SetOnSuccess;
using QuillonSteam::Call;
using QuillonSteam::CallOr;

namespace
{
// Steam's SetProperty overload for a value of type T.
template <typename T>
using TSetProperty = bool (ISteamInventory::*)(SteamInventoryUpdateHandle_t, SteamItemInstanceID_t, const char*, T);
}

VCLASS_REFLECT(UInventory, "/Script/Quillon")
{
    B.Function("AddPromoItem", &UInventory::AddPromoItem, {"Result", "ItemDef"});
    B.Function("CheckResultSteamID", &UInventory::CheckResultSteamID, {"Handle", "SteamIDExpected"});
    B.Function("ConsumeItem", &UInventory::ConsumeItem, {"Result", "ItemConsume", "Quantity"});
    B.Function("DestroyResult", &UInventory::DestroyResult, {"Handle"});
    B.Function("GetAllItems", &UInventory::GetAllItems, {"Handle"});
    B.Function("GetNumItemsWithPrices", &UInventory::GetNumItemsWithPrices);
    B.Function("GetResultTimestamp", &UInventory::GetResultTimestamp, {"Handle"});
    B.Function("GrantPromoItems", &UInventory::GrantPromoItems, {"Result"});
    B.Function("LoadItemDefinitions", &UInventory::LoadItemDefinitions);
    B.Function("RemoveProperty", &UInventory::RemoveProperty, {"Handle", "ItemID", "PropertyName"});
    B.Function("StartUpdateProperties", &UInventory::StartUpdateProperties);
    B.Function("SubmitUpdateProperties", &UInventory::SubmitUpdateProperties, {"Handle", "ResultHandle"});
    B.Function("TransferItemQuantity", &UInventory::TransferItemQuantity,
               {"Result", "ItemIDSource", "Quantity", "ItemIDDest"});
    B.Function("TriggerItemDrop", &UInventory::TriggerItemDrop, {"Result", "ListDefinition"});
    B.Function("SetPropertyBool", &UInventory::SetPropertyBool, {"Handle", "ItemID", "PropertyName", "bValue"});
    B.Function("SetPropertyInt", &UInventory::SetPropertyInt, {"Handle", "ItemID", "PropertyName", "Value"});
    B.Function("SetPropertyFloat", &UInventory::SetPropertyFloat, {"Handle", "ItemID", "PropertyName", "Value"});
    B.Function("SetPropertyString", &UInventory::SetPropertyString, {"Handle", "ItemID", "PropertyName", "Value"});

    B.Function("AddPromoItems", &UInventory::AddPromoItems, {"OutResult", "ItemDefs"});
    B.Function("GenerateItems", &UInventory::GenerateItems, {"Result", "ItemDefs", "Quantity"});
    B.Function("ExchangeItems", &UInventory::ExchangeItems,
               {"Result", "ArrayGenerate", "ArrayGenerateQuantity", "ArrayDestroy", "ArrayDestroyQuantity"});
    B.Function("GetItemsByID", &UInventory::GetItemsByID, {"InventoryResult", "InstanceIDs"});
    B.Function("DeserializeResult", &UInventory::DeserializeResult, {"Result", "Buffer", "bReservedMustBeFalse"});
    B.Function("SerializeResult", &UInventory::SerializeResult, {"Handle", "Buffer"});
    B.Function("GetItemDefinitionIDs", &UInventory::GetItemDefinitionIDs, {"ItemDefs"});
    B.Function("GetEligiblePromoItemDefinitionIDs", &UInventory::GetEligiblePromoItemDefinitionIDs,
               {"SteamID", "ItemDefs"});
    B.Function("GetItemDefinitionProperty", &UInventory::GetItemDefinitionProperty,
               {"ItemDef", "PropertyName", "Value"});
    B.Function("GetResultItemProperty", &UInventory::GetResultItemProperty,
               {"Handle", "ItemIndex", "PropertyName", "Value"});
    B.Function("GetResultItems", &UInventory::GetResultItems, {"Handle", "Items"});
    B.Function("GetItemPrice", &UInventory::GetItemPrice, {"ItemDef", "Price", "BasePrice"});
    B.Function("GetItemsWithPrices", &UInventory::GetItemsWithPrices, {"ItemDefs", "Prices", "BasePrices"});
    B.Function("GetResultStatus", &UInventory::GetResultStatus, {"Handle"});

    B.Function("RequestEligiblePromoItemDefinitionsIDs", &UInventory::RequestEligiblePromoItemDefinitionsIDs,
               {"Callback", "SteamID"});
    B.Function("RequestPrices", &UInventory::RequestPrices, {"Callback"});
    B.Function("StartPurchase", &UInventory::StartPurchase, {"Callback", "ItemDefs", "Quantity"});

    // These events are members that scripts can bind to for as long as the object exists, whereas
    // the Callback arguments above belong to a single request.
    B.Property("SteamInventoryResultReady", &UInventory::SteamInventoryResultReady, CPF_BlueprintAssignable);
    B.Property("SteamInventoryFullUpdate", &UInventory::SteamInventoryFullUpdate, CPF_BlueprintAssignable);
    B.Property("SteamInventoryDefinitionUpdate", &UInventory::SteamInventoryDefinitionUpdate, CPF_BlueprintAssignable);
    B.Property("SteamInventoryEligiblePromoItemDefIDs", &UInventory::SteamInventoryEligiblePromoItemDefIDs,
               CPF_BlueprintAssignable);
    B.Property("SteamInventoryStartPurchaseResult", &UInventory::SteamInventoryStartPurchaseResult,
               CPF_BlueprintAssignable);
    B.Property("SteamInventoryRequestPricesResultDelegate", &UInventory::SteamInventoryRequestPricesResultDelegate,
               CPF_BlueprintAssignable);
}

UInventory::UInventory() : UQuillonSubsystem(ESteamSubsystem::Inventory)
{
    // The list holds addresses of this object's own callback members, so they stay valid only
    // while the object lives at the same place in memory.
    SetRegistrationOrder({&ResultReadyCallback, &FullUpdateCallback, &DefinitionUpdateCallback,
                          &StartPurchaseResultCallback, &RequestPricesResultCallback,
                          &EligiblePromoItemDefIDsCallback});
}

bool UInventory::AddPromoItem(FSteamInventoryResult& Result, FSteamItemDef ItemDef)
{
    // Steam writes into Written, which SetOnSuccess supplies, and the returned bool tells the
    // helper whether the call succeeded. Pointing the call at Result directly would bypass that
    // step. True means only that the request was accepted; the granted items come with the later
    // result.
    return SetOnSuccess(Result, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::AddPromoItem, Written, ItemDef);
    });
}

// Matters for results rebuilt with DeserializeResult, which may have come from another machine and
// can describe another account's items. Check the ID before relying on the contents.
bool UInventory::CheckResultSteamID(FSteamInventoryResult Handle, FSteamID SteamIDExpected)
{
    return Call<bool>(&ISteamInventory::CheckResultSteamID, Handle, SteamIDExpected);
}

bool UInventory::ConsumeItem(FSteamInventoryResult& Result, FSteamItemInstanceID ItemConsume, int32 Quantity)
{
    // Resetting first means a failed call that writes nothing leaves a default handle, not one
    // from an earlier request. The reset is needed because Result goes straight to Steam here
    // rather than through SetOnSuccess.
    Result = FSteamInventoryResult();
    return Call<bool>(&ISteamInventory::ConsumeItem, Result, ItemConsume, Quantity);
}

// Steam keeps a result's memory until it is destroyed, so a handle obtained from the methods here
// needs one call to this once its items have been read, and must not be used afterwards.
void UInventory::DestroyResult(FSteamInventoryResult Handle) { Call(&ISteamInventory::DestroyResult, Handle); }

bool UInventory::GetAllItems(FSteamInventoryResult& Handle)
{
    return Call<bool>(&ISteamInventory::GetAllItems, Handle);
}

// Meaningful once a RequestPrices has completed, since Steam has no prices to count before that.
int32 UInventory::GetNumItemsWithPrices() { return Call<int32>(&ISteamInventory::GetNumItemsWithPrices); }

int32 UInventory::GetResultTimestamp(FSteamInventoryResult Handle)
{
    return Call<int32>(&ISteamInventory::GetResultTimestamp, Handle);
}

bool UInventory::GrantPromoItems(FSteamInventoryResult& Result)
{
    return SetOnSuccess(
        Result, [&](FSteamInventoryResult& Written) { return Call<bool>(&ISteamInventory::GrantPromoItems, Written); });
}

// Starts a refresh; new definitions may arrive after the return, signalled by
// SteamInventoryDefinitionUpdate.
bool UInventory::LoadItemDefinitions() { return Call<bool>(&ISteamInventory::LoadItemDefinitions); }

bool UInventory::RemoveProperty(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                                const FString& PropertyName)
{
    return Call<bool>(&ISteamInventory::RemoveProperty, Handle, ItemID, PropertyName);
}

FSteamInventoryUpdateHandle UInventory::StartUpdateProperties()
{
    // Zero is not Steam's invalid update handle, so a zero default could pass for a usable
    // session. CallOr is given k_SteamInventoryUpdateHandleInvalid as the fallback, and callers
    // should compare with that.
    return CallOr(FSteamInventoryUpdateHandle(k_SteamInventoryUpdateHandleInvalid),
                  &ISteamInventory::StartUpdateProperties);
}

bool UInventory::SubmitUpdateProperties(FSteamInventoryUpdateHandle Handle, FSteamInventoryResult& ResultHandle)
{
    // Submitting closes the session, so Handle takes no further edits after this. The outcome of
    // the edits is reported through ResultHandle.
    return SetOnSuccess(ResultHandle, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::SubmitUpdateProperties, Handle, Written);
    });
}

bool UInventory::TransferItemQuantity(FSteamInventoryResult& Result, FSteamItemInstanceID ItemIDSource, int32 Quantity,
                                      FSteamItemInstanceID ItemIDDest)
{
    // With k_SteamItemInstanceIDInvalid as the destination, Steam splits Quantity off into a new
    // stack: 3 taken from a stack of 10 leaves 7 and 3. With a real ID the units join that stack.
    return SetOnSuccess(Result, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::TransferItemQuantity, Written, ItemIDSource, Quantity, ItemIDDest);
    });
}

bool UInventory::TriggerItemDrop(FSteamInventoryResult& Result, FSteamItemDef ListDefinition)
{
    // ListDefinition names a generator, not the item received. Steam decides from playtime whether
    // anything drops, so a successful result can be empty.
    return SetOnSuccess(Result, [&](FSteamInventoryResult& Written) {
        return Call<bool>(&ISteamInventory::TriggerItemDrop, Written, ListDefinition);
    });
}

bool UInventory::SetPropertyBool(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                                 const FString& PropertyName, bool bValue)
{
    // SetProperty is overloaded by value type, so its bare address is ambiguous; the TSetProperty
    // cast selects the bool version.
    return Call<bool>(TSetProperty<bool>(&ISteamInventory::SetProperty), Handle, ItemID, PropertyName, bValue);
}

bool UInventory::SetPropertyInt(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                                const FString& PropertyName, int32 Value)
{
    // Steam has no 32-bit overload. Naming int64 picks the integer one, and Value widens without
    // loss, so -5 stays -5.
    return Call<bool>(TSetProperty<int64>(&ISteamInventory::SetProperty), Handle, ItemID, PropertyName, Value);
}

bool UInventory::SetPropertyFloat(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                                  const FString& PropertyName, float Value)
{
    return Call<bool>(TSetProperty<float>(&ISteamInventory::SetProperty), Handle, ItemID, PropertyName, Value);
}

bool UInventory::SetPropertyString(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                                   const FString& PropertyName, const FString& Value)
{
    return Call<bool>(TSetProperty<const char*>(&ISteamInventory::SetProperty), Handle, ItemID, PropertyName, Value);
}

void UInventory::RequestEligiblePromoItemDefinitionsIDs(
    const FOnSteamInventoryEligiblePromoItemDefIDsCallback& Callback, FSteamID SteamID)
{
    // The template argument names the queued Steam call. The method itself returns nothing, so a
    // script has to wait for the answer through Callback.
    QueueQuillonCall<InventoryCalls::RequestEligiblePromoItemDefinitionsIDs>(this, Callback, SteamID);
}

void UInventory::RequestPrices(const FOnSteamInventoryRequestPricesResultCallback& Callback)
{
    QueueQuillonCall<InventoryCalls::RequestPrices>(this, Callback);
}

void UInventory::StartPurchase(const FOnSteamInventoryStartPurchaseResultCallback& Callback,
                               const std::vector<FSteamItemDef>& ItemDefs, const std::vector<int32>& Quantity)
{
    // The lists pair up by index and must have equal length: ItemDefs {100, 200} with Quantity {1,
    // 3} asks for one of item 100 and three of item 200. A successful answer says that the
    // purchase was started, not that it was paid for.
    QueueQuillonCall<InventoryCalls::StartPurchase>(this, Callback, ItemDefs, Quantity);
}
