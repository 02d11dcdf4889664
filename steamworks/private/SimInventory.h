/*
 * Declares the simulated inventory, whose operations mostly hand their outcome back as a result
 * handle written through a pointer, with the bool telling whether the request was accepted.
 * Property edits take several calls: StartUpdateProperties opens an update, SetProperty and
 * RemoveProperty record changes in it, and SubmitUpdateProperties applies them and closes it. The
 * private base adds the lock, the log and the scripted answers, and the inventory itself is kept
 * in the shared core.
 */
#pragma once
// The simulated ISteamInventory: result handles and the user's items in SimInventoryResults.cpp,
// making, consuming and moving items and property updates in SimInventoryItems.cpp, item
// definitions, promotions and the store in SimInventoryStore.cpp.
#include "ISteamInventory.h"
#include "SimInterface.h"
#include <string>

// The object holds no items or handles itself, so code that works on the inventory goes through
// the core and must do so under its lock.
class FSimInventory final : public ISteamInventory, private FSimInterface
{
public:
    FSimInventory() : FSimInterface("ISteamInventory") {}

    // SimInventoryResults.cpp
    EResult GetResultStatus(SteamInventoryResult_t Result) override;
    bool GetResultItems(SteamInventoryResult_t Result, SteamItemDetails_t* Items, std::uint32_t* Count) override;
    bool GetResultItemProperty(SteamInventoryResult_t Result, std::uint32_t ItemIndex, const char* Name, char* Value,
                               std::uint32_t* ValueSize) override;
    std::uint32_t GetResultTimestamp(SteamInventoryResult_t Result) override;
    bool CheckResultSteamID(SteamInventoryResult_t Result, CSteamID SteamIDExpected) override;
    void DestroyResult(SteamInventoryResult_t Result) override;
    bool GetAllItems(SteamInventoryResult_t* Result) override;
    bool GetItemsByID(SteamInventoryResult_t* Result, const SteamItemInstanceID_t* InstanceIDs,
                      std::uint32_t Count) override;
    bool SerializeResult(SteamInventoryResult_t Result, void* Buffer, std::uint32_t* Size) override;
    bool DeserializeResult(SteamInventoryResult_t* Result, const void* Buffer, std::uint32_t Size,
                           bool bReservedMustBeFalse) override;

    // SimInventoryItems.cpp
    bool GenerateItems(SteamInventoryResult_t* Result, const SteamItemDef_t* ItemDefs, const std::uint32_t* Quantities,
                       std::uint32_t Length) override;
    // Having nothing left to grant is no failure: the method then delivers an empty list of items.
    bool GrantPromoItems(SteamInventoryResult_t* Result) override;
    bool AddPromoItem(SteamInventoryResult_t* Result, SteamItemDef_t ItemDef) override;
    bool AddPromoItems(SteamInventoryResult_t* Result, const SteamItemDef_t* ItemDefs, std::uint32_t Length) override;
    // Quantity has 32 bits here, but stacks count in 16, so the implementation checks it before
    // narrowing it.
    bool ConsumeItem(SteamInventoryResult_t* Result, SteamItemInstanceID_t ItemConsume,
                     std::uint32_t Quantity) override;
    // Both Generate arrays are required and GenerateLength must be at least 1, while the Destroy
    // part may be empty. This is stricter than GenerateItems, where null Quantities stand for one
    // of each.
    bool ExchangeItems(SteamInventoryResult_t* Result, const SteamItemDef_t* Generate,
                       const std::uint32_t* GenerateQuantities, std::uint32_t GenerateLength,
                       const SteamItemInstanceID_t* Destroy, const std::uint32_t* DestroyQuantities,
                       std::uint32_t DestroyLength) override;
    // Passing k_SteamItemInstanceIDInvalid as ItemIDDest asks for a new stack. Another ID must
    // name a stack of the same definition with room for the quantity.
    bool TransferItemQuantity(SteamInventoryResult_t* Result, SteamItemInstanceID_t ItemIDSource,
                              std::uint32_t Quantity, SteamItemInstanceID_t ItemIDDest) override;
    bool TriggerItemDrop(SteamInventoryResult_t* Result, SteamItemDef_t DropListDefinition) override;
    // One update can gather changes to several items. Its handle stays usable until the state
    // answers a submit for it.
    SteamInventoryUpdateHandle_t StartUpdateProperties() override;
    // The removal is only recorded here; the item keeps its property until the update is
    // submitted.
    bool RemoveProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name) override;
    // The four overloads share one method name in the log and in the scripts, so a value scripted
    // for SetProperty answers whichever form is called next. A plain int converts equally well to
    // bool, std::int64_t and float, so integer callers need an exact std::int64_t to avoid an
    // ambiguous call.
    bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                     const char* Value) override;
    bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                     bool bValue) override;
    bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                     std::int64_t Value) override;
    bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                     float Value) override;
    // Items that are gone by now are skipped without failing the submit.
    bool SubmitUpdateProperties(SteamInventoryUpdateHandle_t Handle, SteamInventoryResult_t* Result) override;

    // SimInventoryStore.cpp
    bool LoadItemDefinitions() override;
    bool GetItemDefinitionIDs(SteamItemDef_t* ItemDefs, std::uint32_t* Count) override;
    bool GetItemDefinitionProperty(SteamItemDef_t ItemDef, const char* Name, char* Value,
                                   std::uint32_t* ValueSize) override;
    SteamAPICall_t RequestEligiblePromoItemDefinitionsIDs(CSteamID SteamID) override;
    bool GetEligiblePromoItemDefinitionIDs(CSteamID SteamID, SteamItemDef_t* ItemDefs, std::uint32_t* Count) override;
    // When such a call is answered through the base, a scripted record starts a new call that
    // delivers the record, and its handle is the answer; a scripted number is returned as the
    // handle itself.
    SteamAPICall_t StartPurchase(const SteamItemDef_t* ItemDefs, const std::uint32_t* Quantities,
                                 std::uint32_t Length) override;
    SteamAPICall_t RequestPrices() override;
    std::uint32_t GetNumItemsWithPrices() override;
    // The arrays run in parallel and share Length, so index N in each one speaks of the same item
    // definition.
    bool GetItemsWithPrices(SteamItemDef_t* ItemDefs, std::uint64_t* CurrentPrices, std::uint64_t* BasePrices,
                            std::uint32_t Length) override;
    bool GetItemPrice(SteamItemDef_t ItemDef, std::uint64_t* CurrentPrice, std::uint64_t* BasePrice) override;

private:
    // The four SetProperty forms: Value is the property's text, Logged the argument as passed.
    template <class TLogged>
    bool SetPropertyText(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                         std::string Value, const TLogged& Logged);
};
