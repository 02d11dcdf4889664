#pragma once
// Steam's interface to the item inventory, reached through the client user's handle: result
// handles holding a snapshot of items, item definitions with their properties and prices,
// promotional and dropped items, consumption, exchanges and transfers, serialised results that
// another player can check, per-item property updates and purchases.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include <cstdint>

using SteamInventoryResult_t = std::int32_t;
using SteamItemDef_t = std::int32_t;
using SteamItemInstanceID_t = std::uint64_t;
using SteamInventoryUpdateHandle_t = std::uint64_t;

inline constexpr SteamInventoryResult_t k_SteamInventoryResultInvalid = -1;
inline constexpr SteamItemInstanceID_t k_SteamItemInstanceIDInvalid = 0xFFFFFFFFFFFFFFFFull;
inline constexpr SteamInventoryUpdateHandle_t k_SteamInventoryUpdateHandleInvalid = 0xFFFFFFFFFFFFFFFFull;

// Bits of an item's flags word.
enum ESteamItemFlags : std::uint16_t
{
    k_ESteamItemNoTrade = 1u << 0,
    k_ESteamItemRemoved = 1u << 8,
    k_ESteamItemConsumed = 1u << 9,
};

// One item of a result, as Steam hands it out.
struct SteamItemDetails_t
{
    SteamItemInstanceID_t ItemId;
    SteamItemDef_t Definition;
    std::uint16_t Quantity;
    std::uint16_t Flags;  // ESteamItemFlags
};
static_assert(sizeof(SteamItemDetails_t) == 16);

// Methods that make a result write its handle (k_SteamInventoryResultInvalid when they fail);
// Steam posts SteamInventoryResultReady_t once the result is ready. Sizes are in/out: the
// caller's capacity in, the count needed out; a null buffer only asks for the count.
class ISteamInventory
{
public:
    static constexpr const char* Version = "STEAMINVENTORY_INTERFACE_V003";

    // Results.
    virtual EResult GetResultStatus(SteamInventoryResult_t Result) = 0;
    virtual bool GetResultItems(SteamInventoryResult_t Result, SteamItemDetails_t* Items, std::uint32_t* Count) = 0;
    // Value sizes count bytes, the terminating zero included.
    virtual bool GetResultItemProperty(SteamInventoryResult_t Result, std::uint32_t ItemIndex, const char* Name,
                                       char* Value, std::uint32_t* ValueSize) = 0;
    virtual std::uint32_t GetResultTimestamp(SteamInventoryResult_t Result) = 0;  // Unix seconds
    virtual bool CheckResultSteamID(SteamInventoryResult_t Result, CSteamID SteamIDExpected) = 0;
    virtual void DestroyResult(SteamInventoryResult_t Result) = 0;

    // The user's items.
    virtual bool GetAllItems(SteamInventoryResult_t* Result) = 0;  // also posts SteamInventoryFullUpdate_t
    virtual bool GetItemsByID(SteamInventoryResult_t* Result, const SteamItemInstanceID_t* InstanceIDs,
                              std::uint32_t Count) = 0;
    virtual bool SerializeResult(SteamInventoryResult_t Result, void* Buffer, std::uint32_t* Size) = 0;
    // The bytes may come from another player; the new result's status says whether they held one.
    virtual bool DeserializeResult(SteamInventoryResult_t* Result, const void* Buffer, std::uint32_t Size,
                                   bool bReservedMustBeFalse) = 0;

    // Making, consuming and moving items.
    virtual bool GenerateItems(SteamInventoryResult_t* Result, const SteamItemDef_t* ItemDefs,
                               const std::uint32_t* Quantities, std::uint32_t Length) = 0;
    virtual bool GrantPromoItems(SteamInventoryResult_t* Result) = 0;
    virtual bool AddPromoItem(SteamInventoryResult_t* Result, SteamItemDef_t ItemDef) = 0;
    virtual bool AddPromoItems(SteamInventoryResult_t* Result, const SteamItemDef_t* ItemDefs,
                               std::uint32_t Length) = 0;
    virtual bool ConsumeItem(SteamInventoryResult_t* Result, SteamItemInstanceID_t ItemConsume,
                             std::uint32_t Quantity) = 0;
    virtual bool ExchangeItems(SteamInventoryResult_t* Result, const SteamItemDef_t* Generate,
                               const std::uint32_t* GenerateQuantities, std::uint32_t GenerateLength,
                               const SteamItemInstanceID_t* Destroy, const std::uint32_t* DestroyQuantities,
                               std::uint32_t DestroyLength) = 0;
    // A destination of k_SteamItemInstanceIDInvalid splits the quantity off into a new stack.
    virtual bool TransferItemQuantity(SteamInventoryResult_t* Result, SteamItemInstanceID_t ItemIDSource,
                                      std::uint32_t Quantity, SteamItemInstanceID_t ItemIDDest) = 0;
    virtual bool TriggerItemDrop(SteamInventoryResult_t* Result, SteamItemDef_t DropListDefinition) = 0;

    // Item definitions.
    virtual bool LoadItemDefinitions() = 0;  // posts SteamInventoryDefinitionUpdate_t
    virtual bool GetItemDefinitionIDs(SteamItemDef_t* ItemDefs, std::uint32_t* Count) = 0;
    virtual bool GetItemDefinitionProperty(SteamItemDef_t ItemDef, const char* Name, char* Value,
                                           std::uint32_t* ValueSize) = 0;
    virtual SteamAPICall_t RequestEligiblePromoItemDefinitionsIDs(CSteamID SteamID) = 0;  // 4703
    virtual bool GetEligiblePromoItemDefinitionIDs(CSteamID SteamID, SteamItemDef_t* ItemDefs,
                                                   std::uint32_t* Count) = 0;

    // The store.
    virtual SteamAPICall_t StartPurchase(const SteamItemDef_t* ItemDefs, const std::uint32_t* Quantities,
                                         std::uint32_t Length) = 0;  // 4704
    virtual SteamAPICall_t RequestPrices() = 0;                     // 4705
    virtual std::uint32_t GetNumItemsWithPrices() = 0;
    // Prices are in the smallest unit of the user's currency.
    virtual bool GetItemsWithPrices(SteamItemDef_t* ItemDefs, std::uint64_t* CurrentPrices, std::uint64_t* BasePrices,
                                    std::uint32_t Length) = 0;
    virtual bool GetItemPrice(SteamItemDef_t ItemDef, std::uint64_t* CurrentPrice, std::uint64_t* BasePrice) = 0;

    // Property updates: changes collected under one handle, applied together when submitted.
    virtual SteamInventoryUpdateHandle_t StartUpdateProperties() = 0;
    virtual bool RemoveProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID,
                                const char* Name) = 0;
    virtual bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                             const char* Value) = 0;
    virtual bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                             bool bValue) = 0;
    virtual bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                             std::int64_t Value) = 0;
    virtual bool SetProperty(SteamInventoryUpdateHandle_t Handle, SteamItemInstanceID_t ItemID, const char* Name,
                             float Value) = 0;
    virtual bool SubmitUpdateProperties(SteamInventoryUpdateHandle_t Handle, SteamInventoryResult_t* Result) = 0;

protected:
    ~ISteamInventory() = default;
};

inline ISteamInventory* SteamInventory() { return SteamUserInterface<ISteamInventory>(); }
