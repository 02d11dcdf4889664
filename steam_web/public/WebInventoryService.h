/*
 * Offers each inventory request in two forms: a method of the service class that reports to a
 * callback, and a static function that creates a latent node. The two forms take the same
 * arguments in the same order, except that the node takes a world context object where the method
 * takes the callback. Changing a request's parameters therefore means changing both declarations.
 * Property changes go through a small struct whose type field decides which of its value fields
 * counts. Neither the service nor the nodes declare fields, so ids needed by a later call must be
 * kept by the caller.
 */
#pragma once
// The "IInventoryService" Web API, the server side of a game's item economy: granting,
// consuming, exchanging and consolidating items, reading inventories, item definitions and the
// price sheet, and changing items' dynamic properties; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

// Which value of an FModifyItemsItem is sent, or that the property is removed.
enum class EModifyItemPropertyType : uint8
{
    // This is also the default type of FModifyItemsItem, so a change whose type was never set
    // counts as a string change.
    STRING = 0,
    BOOL = 1,
    INT = 2,
    // Selects PropertyValueFloat, which is an int32, so INT and FLOAT both carry whole numbers but
    // read different fields.
    FLOAT = 3,
    // The value fields have no say here: REMOVE with PropertyValueInt set to 5 still removes the
    // property instead of storing 5.
    REMOVE = 4,
};
VENUM(EModifyItemPropertyType)

// One change of one item's dynamic property.
struct FModifyItemsItem
{
    VSTRUCT(FModifyItemsItem)

    FString ItemId;
    FString PropertyName;
    // Must be set together with the matching value field. Filling in PropertyValueInt = 7 and
    // leaving the type at STRING sends PropertyValueString, and the 7 is lost.
    EModifyItemPropertyType ModifyItemPropertyType = EModifyItemPropertyType::STRING;
    FString PropertyValueString;
    bool PropertyValueBool = false;
    int32 PropertyValueInt = 0;
    // Assigning 2.75 here stores 2, because the conversion to int32 drops the fraction before a
    // request is built.
    int32 PropertyValueFloat = 0;      // a whole number, sent as a JSON integer
    bool PropertyValueRemove = false;  // not read: the type alone says that a property goes
};

// Item definitions and item instances are different things in these signatures: an ItemdefId names
// a kind of item, while an ItemId names one item in somebody's inventory.
class UWebInventoryService : public UQuillonWebSubsystem
{
    VCLASS(UWebInventoryService, UQuillonWebSubsystem)
public:
    UWebInventoryService() : UQuillonWebSubsystem(ESubsystemWeb::Inventory) {}

    // ItemdefId is a vector despite its singular name, so {100, 205} asks for two definitions in
    // one request. The properties, the user and the flags are given once for the whole call; items
    // that need different properties need separate calls.
    void AddItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const std::vector<int32>& ItemdefId,
                 const FString& ItemPropsJson, const FString& SteamId, bool bNotify, const FString& RequestId,
                 bool bTradeRestriction);
    // Takes a single definition, unlike AddItem, and has no trade-restriction flag. Granting three
    // promotional items takes three calls.
    void AddPromoItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 ItemdefId,
                      const FString& ItemPropsJson, const FString& SteamId, bool bNotify, const FString& RequestId);
    // GetQuantity has the same parameter list, so exchanging the two names by mistake still
    // compiles, although this call changes the inventory and the other one reads it.
    void Consolidate(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                     const std::vector<int32>& ItemdefIDs, bool bForce);
    // Quantity is text here, whereas ExchangeItem takes its quantities as int32. ItemId, Quantity,
    // SteamId and RequestId are four strings in a row, so the compiler cannot notice a wrong
    // order.
    void ConsumeItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& ItemId,
                     const FString& Quantity, const FString& SteamId, const FString& RequestId);
    // The two material vectors belong together by position: items {11, 12} with quantities {2, 1}
    // mean two of item 11 and one of item 12. The types do not force equal lengths, so the caller
    // must keep them in step. There is one output definition per call, given as text.
    void ExchangeItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                      const std::vector<int32>& MaterialsItemID, const std::vector<int32>& MaterialsQuantity,
                      const FString& OutputItemdefId);
    void GetInventory(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId);
    // Has no Steam id because definitions belong to the app and not to a player. The item and
    // workshop id vectors have the same type and stand side by side, so their order needs care.
    void GetItemDefs(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& ModifiedSince,
                     const std::vector<int32>& ItemdefIDs, const std::vector<int32>& WorkshopIDs,
                     int32 CacheMaxAgeSeconds);
    // Takes neither an app nor a user, only the currency, as a plain number that the compiler
    // cannot check against a list of known currencies.
    void GetPriceSheet(FOnQuillonWebCallback Callback, const FString& Key, int32 Currency);
    void GetQuantity(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                     const std::vector<int32>& ItemdefIDs, bool bForce);
    // Updates is one struct and not a vector, so a call carries one property of one item. Changing
    // two properties of the same item takes two calls, each with its own callback.
    void ModifyItems(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                     const FModifyItemsItem& Updates);
};

class UQuillonWebAsyncActionAddItem : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionAddItem, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionAddItem* AddItemAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                       const std::vector<int32>& ItemdefId, const FString& ItemPropsJson,
                                                       const FString& SteamId, bool bNotify, const FString& RequestId,
                                                       bool bTradeRestriction);
};

class UQuillonWebAsyncActionAddPromoItem : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionAddPromoItem, UQuillonWebAsyncAction)
public:
    // The single int32 ItemdefId is the visible difference from AddItemAsync, which needs a vector
    // at that position.
    static UQuillonWebAsyncActionAddPromoItem* AddPromoItemAsync(UObject* WorldContextObject, const FString& Key,
                                                                 int32 AppId, int32 ItemdefId, const FString& ItemPropsJson,
                                                                 const FString& SteamId, bool bNotify,
                                                                 const FString& RequestId);
};

class UQuillonWebAsyncActionConsolidate : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionConsolidate, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionConsolidate* ConsolidateAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                               const FString& SteamId, const std::vector<int32>& ItemdefIDs,
                                                               bool bForce);
};

class UQuillonWebAsyncActionConsumeItem : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionConsumeItem, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionConsumeItem* ConsumeItemAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                               const FString& ItemID, const FString& Quantity,
                                                               const FString& SteamId, const FString& RequestId);
};

class UQuillonWebAsyncActionExchangeItem : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionExchangeItem, UQuillonWebAsyncAction)
public:
    // The rule of AddItem's counterpart does not apply here: the vectors are matched pairs and not
    // a list of independent items, so an element added to one needs a partner in the other.
    static UQuillonWebAsyncActionExchangeItem* ExchangeItemAsync(UObject* WorldContextObject, const FString& Key,
                                                                 int32 AppId, const FString& SteamId,
                                                                 const std::vector<int32>& MaterialsItemId,
                                                                 const std::vector<int32>& MaterialsQuantity,
                                                                 const FString& OutputItemdefId);
};

class UQuillonWebAsyncActionGetInventory : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetInventory, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetInventory* GetInventoryAsync(UObject* WorldContextObject, const FString& Key,
                                                                 int32 AppId, const FString& SteamId);
};

class UQuillonWebAsyncActionGetItemDefs : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetItemDefs, UQuillonWebAsyncAction)
public:
    // ModifiedSince is text while CacheMaxAgeSeconds is a number of seconds, so an hour is 3600.
    static UQuillonWebAsyncActionGetItemDefs* GetItemDefsAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                               const FString& ModifiedSince,
                                                               const std::vector<int32>& ItemdefIDs,
                                                               const std::vector<int32>& WorkshopIDs,
                                                               int32 CacheMaxAgeSeconds);
};

class UQuillonWebAsyncActionGetPriceSheet : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetPriceSheet, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetPriceSheet* GetPriceSheetAsync(UObject* WorldContextObject, const FString& Key,
                                                                   int32 Currency);
};

class UQuillonWebAsyncActionGetQuantity : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetQuantity, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetQuantity* GetQuantityAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                               const FString& SteamId, const std::vector<int32>& ItemdefIDs,
                                                               bool bForce);
};

class UQuillonWebAsyncActionModifyItems : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionModifyItems, UQuillonWebAsyncAction)
public:
    // The type and the matching value in Updates must be filled in before the call, since the
    // struct is taken as const and cannot be completed by the node's creator.
    static UQuillonWebAsyncActionModifyItems* ModifyItemsAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                               const FString& SteamId, const FModifyItemsItem& Updates);
};
