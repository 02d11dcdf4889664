#pragma once
// The script types of the inventory interface: its result handle and item definition, the item
// record scripts read, the structs its events and call results deliver (each made from Steam's
// record by FromRecord), and their delegates.
#include "QuillonCallResult.h"
#include "SteamHandles.h"
#include "SteamID.h"
#include "SteamInventoryRecords.h"
#include "SteamResult.h"
#include <vector>

// Unlike the other handles, scripts see the raw values of these two.
struct FSteamInventoryResult : TSteamHandle<FSteamInventoryResult, int32>
{
    VSTRUCT(FSteamInventoryResult)
    using TSteamHandle::TSteamHandle;
};
struct FSteamItemDef : TSteamHandle<FSteamItemDef, int32>
{
    VSTRUCT(FSteamItemDef)
    using TSteamHandle::TSteamHandle;
};
static_assert(sizeof(FSteamInventoryResult) == 4 && sizeof(FSteamItemDef) == 4);

// The number of a bit of Steam's item flags word. Only three bits have names; an item with any
// other bit set carries that bit's number all the same.
enum class EQuillonItemFlags : uint8
{
    ENoTrade = 0,
    ERemoved = 8,
    EConsumed = 9,
};
VENUM(EQuillonItemFlags)

struct FSteamItemDetails
{
    VSTRUCT(FSteamItemDetails)
    FSteamItemInstanceID InstanceID;
    FSteamItemDef Definition;
    int32 Quantity = 0;
    std::vector<EQuillonItemFlags> Flags;  // one entry per set bit, lowest first
    static FSteamItemDetails FromRecord(const SteamItemDetails_t& Record);
    bool operator==(const FSteamItemDetails&) const = default;
};

struct FSteamInventoryResultReady
{
    VSTRUCT(FSteamInventoryResultReady)
    FSteamInventoryResult Handle;
    ESteamResult Result = ESteamResult::None;
    static FSteamInventoryResultReady FromRecord(const SteamInventoryResultReady_t& Record);
    bool operator==(const FSteamInventoryResultReady&) const = default;
};

struct FSteamInventoryFullUpdate
{
    VSTRUCT(FSteamInventoryFullUpdate)
    FSteamInventoryResult Handle;
    static FSteamInventoryFullUpdate FromRecord(const SteamInventoryFullUpdate_t& Record);
    bool operator==(const FSteamInventoryFullUpdate&) const = default;
};

struct FSteamInventoryEligiblePromoItemDefIDs
{
    VSTRUCT(FSteamInventoryEligiblePromoItemDefIDs)
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamID;
    int32 NumEligiblePromoItemDefs = 0;
    bool bCachedData = false;
    static FSteamInventoryEligiblePromoItemDefIDs FromRecord(const SteamInventoryEligiblePromoItemDefIDs_t& Record);
    bool operator==(const FSteamInventoryEligiblePromoItemDefIDs&) const = default;
};

struct FSteamInventoryRequestPricesResult
{
    VSTRUCT(FSteamInventoryRequestPricesResult)
    ESteamResult Result = ESteamResult::None;
    FString Currency;
    static FSteamInventoryRequestPricesResult FromRecord(const SteamInventoryRequestPricesResult_t& Record);
    bool operator==(const FSteamInventoryRequestPricesResult&) const = default;
};

// Both ids are unsigned 64-bit numbers, which scripts hold as decimal text.
struct FSteamInventoryStartPurchaseResult
{
    VSTRUCT(FSteamInventoryStartPurchaseResult)
    ESteamResult Result = ESteamResult::None;
    FString OrderId;
    FString TransactionId;
    static FSteamInventoryStartPurchaseResult FromRecord(const SteamInventoryStartPurchaseResult_t& Record);
    bool operator==(const FSteamInventoryStartPurchaseResult&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamInventoryResultReady, const FSteamInventoryResultReady&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamInventoryFullUpdate, const FSteamInventoryFullUpdate&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSteamInventoryDefinitionUpdate)
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamInventoryEligiblePromoItemDefIDs,
                                            const FSteamInventoryEligiblePromoItemDefIDs&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamInventoryStartPurchaseResult,
                                            const FSteamInventoryStartPurchaseResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamInventoryRequestPricesResult,
                                            const FSteamInventoryRequestPricesResult&, Data);

// The call results' delegates.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSteamInventoryEligiblePromoItemDefIDs,
                                      FOnSteamInventoryEligiblePromoItemDefIDsCallback,
                                      FOnSteamInventoryEligiblePromoItemDefIDsAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSteamInventoryRequestPricesResult, FOnSteamInventoryRequestPricesResultCallback,
                                      FOnSteamInventoryRequestPricesResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSteamInventoryStartPurchaseResult, FOnSteamInventoryStartPurchaseResultCallback,
                                      FOnSteamInventoryStartPurchaseResultAsyncCallback)
