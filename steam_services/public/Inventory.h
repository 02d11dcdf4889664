#pragma once
// Steam's item inventory for scripts: result handles and their items, item definitions and their
// properties, prices, promotional and dropped items, item property updates and purchases.
// Functions answer their zero value when Steam's inventory interface is not there (a result's
// status then reads AccessDenied and a new update handle is the invalid one), and the
// asynchronous ones then queue nothing.
//
// Out handles receive the handle Steam wrote only when the call succeeds and are 0 otherwise;
// GetAllItems and ConsumeItem hand on whatever Steam wrote.
#include "InventoryCalls.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include <vector>

class UInventory : public UQuillonSubsystem
{
    VCLASS(UInventory, UQuillonSubsystem)
public:
    UInventory();

    // Forwarded to the ISteamInventory method of the same name (Inventory.cpp).
    bool AddPromoItem(FSteamInventoryResult& Result, FSteamItemDef ItemDef);
    bool CheckResultSteamID(FSteamInventoryResult Handle, FSteamID SteamIDExpected);
    bool ConsumeItem(FSteamInventoryResult& Result, FSteamItemInstanceID ItemConsume, int32 Quantity);
    void DestroyResult(FSteamInventoryResult Handle);
    // Handle is left as it was without the interface.
    bool GetAllItems(FSteamInventoryResult& Handle);
    int32 GetNumItemsWithPrices();
    int32 GetResultTimestamp(FSteamInventoryResult Handle);
    bool GrantPromoItems(FSteamInventoryResult& Result);
    bool LoadItemDefinitions();
    bool RemoveProperty(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID, const FString& PropertyName);
    FSteamInventoryUpdateHandle StartUpdateProperties();
    bool SubmitUpdateProperties(FSteamInventoryUpdateHandle Handle, FSteamInventoryResult& ResultHandle);
    bool TransferItemQuantity(FSteamInventoryResult& Result, FSteamItemInstanceID ItemIDSource, int32 Quantity,
                              FSteamItemInstanceID ItemIDDest);
    bool TriggerItemDrop(FSteamInventoryResult& Result, FSteamItemDef ListDefinition);
    // The four forms of Steam's SetProperty; an integer is widened with its sign.
    bool SetPropertyBool(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                         const FString& PropertyName, bool bValue);
    bool SetPropertyInt(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID, const FString& PropertyName,
                        int32 Value);
    bool SetPropertyFloat(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                          const FString& PropertyName, float Value);
    bool SetPropertyString(FSteamInventoryUpdateHandle Handle, FSteamItemInstanceID ItemID,
                           const FString& PropertyName, const FString& Value);

    // Adapted from or to Steam's form (InventoryAdapted.cpp).
    bool AddPromoItems(FSteamInventoryResult& OutResult, const std::vector<FSteamItemDef>& ItemDefs);
    // Quantity holds one entry per definition; lists of other lengths make no call and answer false.
    bool GenerateItems(FSteamInventoryResult& Result, const std::vector<FSteamItemDef>& ItemDefs,
                       const std::vector<int32>& Quantity);
    // Each quantity list holds one entry per entry of its item list, or no call is made.
    bool ExchangeItems(FSteamInventoryResult& Result, const std::vector<FSteamItemDef>& ArrayGenerate,
                       const std::vector<int32>& ArrayGenerateQuantity,
                       const std::vector<FSteamItemInstanceID>& ArrayDestroy,
                       const std::vector<int32>& ArrayDestroyQuantity);
    bool GetItemsByID(FSteamInventoryResult& InventoryResult, const std::vector<FSteamItemInstanceID>& InstanceIDs);
    // Buffer may come from another player: it is handed to Steam exactly as given, and Steam
    // checks it (the new result's status says whether it held a result).
    bool DeserializeResult(FSteamInventoryResult& Result, const std::vector<uint8>& Buffer, bool bReservedMustBeFalse);
    // Two-pass reads: the out value is emptied, then sized to what Steam reports.
    bool SerializeResult(FSteamInventoryResult Handle, std::vector<uint8>& Buffer);
    bool GetItemDefinitionIDs(std::vector<FSteamItemDef>& ItemDefs);
    bool GetEligiblePromoItemDefinitionIDs(FSteamID SteamID, std::vector<FSteamItemDef>& ItemDefs);
    bool GetItemDefinitionProperty(FSteamItemDef ItemDef, const FString& PropertyName, FString& Value);
    // Goes on to the second pass whatever the first answers.
    bool GetResultItemProperty(FSteamInventoryResult Handle, int32 ItemIndex, const FString& PropertyName,
                               FString& Value);
    bool GetResultItems(FSteamInventoryResult Handle, std::vector<FSteamItemDetails>& Items);
    // Prices reach scripts as the low 32 bits of Steam's, in the currency's smallest unit; both
    // are written in every case.
    bool GetItemPrice(FSteamItemDef ItemDef, int32& Price, int32& BasePrice);
    // The three lists are emptied, then filled in Steam's order only when Steam answers true.
    bool GetItemsWithPrices(std::vector<FSteamItemDef>& ItemDefs, std::vector<int32>& Prices,
                            std::vector<int32>& BasePrices);
    ESteamResult GetResultStatus(FSteamInventoryResult Handle);

    // Callback-delegate forms of the call results (InventoryCalls.h); arguments are copied now.
    void RequestEligiblePromoItemDefinitionsIDs(const FOnSteamInventoryEligiblePromoItemDefIDsCallback& Callback,
                                                FSteamID SteamID);
    void RequestPrices(const FOnSteamInventoryRequestPricesResultCallback& Callback);
    void StartPurchase(const FOnSteamInventoryStartPurchaseResultCallback& Callback,
                       const std::vector<FSteamItemDef>& ItemDefs, const std::vector<int32>& Quantity);

    // The events.
    FOnSteamInventoryResultReady SteamInventoryResultReady;
    FOnSteamInventoryFullUpdate SteamInventoryFullUpdate;
    FOnSteamInventoryDefinitionUpdate SteamInventoryDefinitionUpdate;
    FOnSteamInventoryEligiblePromoItemDefIDs SteamInventoryEligiblePromoItemDefIDs;
    FOnSteamInventoryStartPurchaseResult SteamInventoryStartPurchaseResult;
    FOnSteamInventoryRequestPricesResult SteamInventoryRequestPricesResultDelegate;

private:
    // The Steam callbacks that feed the events; the constructor gives their registration order.
    TQuillonEvent<SteamInventoryResultReady_t> ResultReadyCallback{this, SteamInventoryResultReady,
                                                                   &FSteamInventoryResultReady::FromRecord};
    TQuillonEvent<SteamInventoryFullUpdate_t> FullUpdateCallback{this, SteamInventoryFullUpdate,
                                                                  &FSteamInventoryFullUpdate::FromRecord};
    TQuillonEvent<SteamInventoryDefinitionUpdate_t> DefinitionUpdateCallback{this, SteamInventoryDefinitionUpdate};
    TQuillonEvent<SteamInventoryEligiblePromoItemDefIDs_t> EligiblePromoItemDefIDsCallback{
        this, SteamInventoryEligiblePromoItemDefIDs, &FSteamInventoryEligiblePromoItemDefIDs::FromRecord};
    TQuillonEvent<SteamInventoryStartPurchaseResult_t> StartPurchaseResultCallback{
        this, SteamInventoryStartPurchaseResult, &FSteamInventoryStartPurchaseResult::FromRecord};
    TQuillonEvent<SteamInventoryRequestPricesResult_t> RequestPricesResultCallback{
        this, SteamInventoryRequestPricesResultDelegate, &FSteamInventoryRequestPricesResult::FromRecord};
};
