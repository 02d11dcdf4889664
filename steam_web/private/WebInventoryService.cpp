/*
 * Turns typed calls for the IInventoryService Web API into requests described by the rows in
 * WebInventoryServiceEndpoints. Each operation has two entrances: a service method that takes a
 * callback and goes through SendWebRequest, and a static factory that takes a world context and
 * returns a node from CreateWebNode. Both name the same row as a template argument, and the values
 * after Key must follow that row's field order. Only ModifyItems adds something of its own, a
 * timestamp, and turns its change struct into JSON. The reflection blocks at the end publish the
 * enum, the struct and both kinds of entrance by name.
 */
#include "WebInventoryService.h"
#include "WebInventoryServiceEndpoints.h"
#include "core/DateTime.h"
#include "json/JsonObject.h"
#include "object/Reflection.h"

namespace Rows = WebInventoryServiceEndpoints;

namespace
{
// The field that carries the change's value, named after its type; a removal always sends 1.
void SetPropertyValue(FJsonObject& Item, const FModifyItemsItem& Change)
{
    // The type alone picks the value member to send, so the other PropertyValue members are
    // ignored even when they are set. There is no default case: a type outside these five adds
    // nothing, and the item keeps just its id and property name. A new enum value needs a case
    // here and an entry in the reflection block below.
    switch (Change.ModifyItemPropertyType)
    {
    // No check for empty text is made, so an empty string is passed on like any other value.
    case EModifyItemPropertyType::STRING:
        Item.SetStringField("property_value_string", Change.PropertyValueString);
        break;
    // False is passed on just as true is, because the type and not the value decides whether the
    // field is written.
    case EModifyItemPropertyType::BOOL:
        Item.SetBoolField("property_value_bool", Change.PropertyValueBool);
        break;
    // INT and FLOAT both go out as JSON numbers, so the field name is what tells them apart: 5
    // goes under property_value_int for one and property_value_float for the other.
    case EModifyItemPropertyType::INT:
        Item.SetNumberField("property_value_int", Change.PropertyValueInt);
        break;
    case EModifyItemPropertyType::FLOAT:
        Item.SetNumberField("property_value_float", Change.PropertyValueFloat);
        break;
    // The 1 is a flag and not a property value, and no property_value_ field goes with it. What to
    // remove is told by the itemid and property_name that the caller has already written.
    case EModifyItemPropertyType::REMOVE:
        Item.SetNumberField("remove_property", 1);
        break;
    }
}

// Supplies the ModifyItems timestamp for both the service method and the async node, so the two
// share one clock and one unit. UTC keeps the result independent of the machine's time zone; local
// time would be off by the zone's offset, 3600 for one hour. Midnight UTC on 2 January 1970 gives
// 86400. The value follows the system clock, so a wrongly set clock gives a wrong timestamp.
int64 Now()
{
    return FDateTime::UtcNow().ToUnixTimestamp();
}
}

// Kept outside the unnamed namespace because the endpoints header declares it; inside, it would be
// a separate file-local function and the declared one would have no definition. For id "123", name
// "level", type INT and value 5 the result is
// [{"itemid":"123","property_name":"level","property_value_int":5}]. With type REMOVE the last
// field becomes "remove_property":1.
FJsonValuePtr ToQuillonWebJson(const FModifyItemsItem& Change)
{
    auto Item = std::make_shared<FJsonObject>();
    // The id stays a JSON string, so a value above 2^53 loses no digits in a parser that reads
    // numbers as doubles.
    Item->SetStringField("itemid", Change.ItemId);
    Item->SetStringField("property_name", Change.PropertyName);
    SetPropertyValue(*Item, Change);
    // The array wrapper is needed even for a single change, since the field is a list. One call
    // therefore changes one property of one item, and changing two properties takes two calls.
    return FJsonValue::MakeArray({FJsonValue::MakeObject(Item)});
}

// ItemdefId is a list in spite of its singular name, and the row sends it through IntList.
// Callback and Key are not among the row's fields; the values from AppId on map to them one by
// one, ending with bTradeRestriction as trade_restriction.
void UWebInventoryService::AddItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                   const std::vector<int32>& ItemdefId, const FString& ItemPropsJson,
                                   const FString& SteamId, bool bNotify, const FString& RequestId, bool bTradeRestriction)
{
    // Values are matched by position. SteamId and RequestId have the same type, so swapping them
    // would still compile and send each under the other's field name.
    SendWebRequest<Rows::AddItem>(this, Callback, Key, AppId, ItemdefId, ItemPropsJson, SteamId, bNotify, RequestId,
                                  bTradeRestriction);
}

// Differs from AddItem in two ways: ItemdefId is one int32, to suit Int("itemdefid") in the row,
// and there is no trade restriction flag.
void UWebInventoryService::AddPromoItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, int32 ItemdefId,
                                        const FString& ItemPropsJson, const FString& SteamId, bool bNotify,
                                        const FString& RequestId)
{
    SendWebRequest<Rows::AddPromoItem>(this, Callback, Key, AppId, ItemdefId, ItemPropsJson, SteamId, bNotify, RequestId);
}

// SteamId comes before the definition list here, the reverse of AddItem, because this row puts
// steamid first. The plural ItemdefIDs goes out under the singular field name itemdefid.
void UWebInventoryService::Consolidate(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                       const FString& SteamId, const std::vector<int32>& ItemdefIDs, bool bForce)
{
    SendWebRequest<Rows::Consolidate>(this, Callback, Key, AppId, SteamId, ItemdefIDs, bForce);
}

// ItemId and Quantity are strings bound for Text fields, so neither is parsed or range-checked
// here. A quantity of one is passed as the text "1".
void UWebInventoryService::ConsumeItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                       const FString& ItemId, const FString& Quantity, const FString& SteamId,
                                       const FString& RequestId)
{
    SendWebRequest<Rows::ConsumeItem>(this, Callback, Key, AppId, ItemId, Quantity, SteamId, RequestId);
}

// The two material lists are paired by position: {11, 12} with {1, 3} means one of item 11 and
// three of item 12. Their lengths are not compared here, so the caller has to keep them equal. The
// output definition, in contrast, is a single string.
void UWebInventoryService::ExchangeItem(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                        const FString& SteamId, const std::vector<int32>& MaterialsItemID,
                                        const std::vector<int32>& MaterialsQuantity, const FString& OutputItemdefId)
{
    SendWebRequest<Rows::ExchangeItem>(this, Callback, Key, AppId, SteamId, MaterialsItemID, MaterialsQuantity,
                                       OutputItemdefId);
}

// The four Get methods of this service use rows with the Get verb and the others use Post, so the
// row named here also settles the kind of request.
void UWebInventoryService::GetInventory(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                        const FString& SteamId)
{
    SendWebRequest<Rows::GetInventory>(this, Callback, Key, AppId, SteamId);
}

// The definition list goes out as itemdefids, while the other calls with such a list use
// itemdefid. ModifiedSince is handed over as text without a format check, and the cache age is in
// seconds, so one hour is 3600.
void UWebInventoryService::GetItemDefs(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                       const FString& ModifiedSince, const std::vector<int32>& ItemdefIDs,
                                       const std::vector<int32>& WorkshopIDs, int32 CacheMaxAgeSeconds)
{
    SendWebRequest<Rows::GetItemDefs>(this, Callback, Key, AppId, ModifiedSince, ItemdefIDs, WorkshopIDs, CacheMaxAgeSeconds);
}

// The one call here without an AppId: its row has the single field ecurrency. Currency is handed
// over as a plain number with no range check.
void UWebInventoryService::GetPriceSheet(FOnQuillonWebCallback Callback, const FString& Key, int32 Currency)
{
    SendWebRequest<Rows::GetPriceSheet>(this, Callback, Key, Currency);
}

// Takes the same parameters in the same order as Consolidate, so the row name is all that
// separates this Get from that Post. Check it when copying either body.
void UWebInventoryService::GetQuantity(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                       const FString& SteamId, const std::vector<int32>& ItemdefIDs, bool bForce)
{
    SendWebRequest<Rows::GetQuantity>(this, Callback, Key, AppId, SteamId, ItemdefIDs, bForce);
}

// Updates holds one change despite its plural name, and it reaches the request as a one-element
// array built by ToQuillonWebJson.
void UWebInventoryService::ModifyItems(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                       const FString& SteamId, const FModifyItemsItem& Updates)
{
    // Now() stands between SteamId and Updates because the row has timestamp between steamid and
    // updates. It runs on each call, so repeating a call takes a fresh time.
    SendWebRequest<Rows::ModifyItems>(this, Callback, Key, AppId, SteamId, Now(), Updates);
}

// The node form of AddItem, with WorldContextObject in the place of the callback. The node class
// and the row are separate template arguments, so both have to change when this function is copied
// for another operation.
UQuillonWebAsyncActionAddItem* UQuillonWebAsyncActionAddItem::AddItemAsync(UObject* WorldContextObject, const FString& Key,
                                                                           int32 AppId, const std::vector<int32>& ItemdefId,
                                                                           const FString& ItemPropsJson,
                                                                           const FString& SteamId, bool bNotify,
                                                                           const FString& RequestId, bool bTradeRestriction)
{
    return CreateWebNode<UQuillonWebAsyncActionAddItem, Rows::AddItem>(WorldContextObject, Key, AppId, ItemdefId,
                                                                       ItemPropsJson, SteamId, bNotify, RequestId,
                                                                       bTradeRestriction);
}

UQuillonWebAsyncActionAddPromoItem* UQuillonWebAsyncActionAddPromoItem::AddPromoItemAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, int32 ItemdefId, const FString& ItemPropsJson,
    const FString& SteamId, bool bNotify, const FString& RequestId)
{
    return CreateWebNode<UQuillonWebAsyncActionAddPromoItem, Rows::AddPromoItem>(WorldContextObject, Key, AppId, ItemdefId,
                                                                                 ItemPropsJson, SteamId, bNotify, RequestId);
}

UQuillonWebAsyncActionConsolidate* UQuillonWebAsyncActionConsolidate::ConsolidateAsync(UObject* WorldContextObject,
                                                                                       const FString& Key, int32 AppId,
                                                                                       const FString& SteamId,
                                                                                       const std::vector<int32>& ItemdefIDs,
                                                                                       bool bForce)
{
    return CreateWebNode<UQuillonWebAsyncActionConsolidate, Rows::Consolidate>(WorldContextObject, Key, AppId, SteamId,
                                                                               ItemdefIDs, bForce);
}

// The parameter is ItemID here but ItemId in the service method. The reflection lists below repeat
// each spelling, so the two names are not interchangeable for code that goes by name.
UQuillonWebAsyncActionConsumeItem* UQuillonWebAsyncActionConsumeItem::ConsumeItemAsync(UObject* WorldContextObject,
                                                                                       const FString& Key, int32 AppId,
                                                                                       const FString& ItemID,
                                                                                       const FString& Quantity,
                                                                                       const FString& SteamId,
                                                                                       const FString& RequestId)
{
    return CreateWebNode<UQuillonWebAsyncActionConsumeItem, Rows::ConsumeItem>(WorldContextObject, Key, AppId, ItemID,
                                                                               Quantity, SteamId, RequestId);
}

// Passes both material lists on without comparing their lengths, so keeping them paired is up to
// the caller here too.
UQuillonWebAsyncActionExchangeItem* UQuillonWebAsyncActionExchangeItem::ExchangeItemAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId,
    const std::vector<int32>& MaterialsItemId, const std::vector<int32>& MaterialsQuantity, const FString& OutputItemdefId)
{
    return CreateWebNode<UQuillonWebAsyncActionExchangeItem, Rows::ExchangeItem>(
        WorldContextObject, Key, AppId, SteamId, MaterialsItemId, MaterialsQuantity, OutputItemdefId);
}

UQuillonWebAsyncActionGetInventory* UQuillonWebAsyncActionGetInventory::GetInventoryAsync(UObject* WorldContextObject,
                                                                                          const FString& Key, int32 AppId,
                                                                                          const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetInventory, Rows::GetInventory>(WorldContextObject, Key, AppId, SteamId);
}

// ItemdefIDs and WorkshopIDs are neighbours of the same type; swapped, they would still compile
// and ask for the wrong ids.
UQuillonWebAsyncActionGetItemDefs* UQuillonWebAsyncActionGetItemDefs::GetItemDefsAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& ModifiedSince,
    const std::vector<int32>& ItemdefIDs, const std::vector<int32>& WorkshopIDs, int32 CacheMaxAgeSeconds)
{
    return CreateWebNode<UQuillonWebAsyncActionGetItemDefs, Rows::GetItemDefs>(WorldContextObject, Key, AppId, ModifiedSince,
                                                                               ItemdefIDs, WorkshopIDs, CacheMaxAgeSeconds);
}

UQuillonWebAsyncActionGetPriceSheet* UQuillonWebAsyncActionGetPriceSheet::GetPriceSheetAsync(UObject* WorldContextObject,
                                                                                             const FString& Key,
                                                                                             int32 Currency)
{
    return CreateWebNode<UQuillonWebAsyncActionGetPriceSheet, Rows::GetPriceSheet>(WorldContextObject, Key, Currency);
}

UQuillonWebAsyncActionGetQuantity* UQuillonWebAsyncActionGetQuantity::GetQuantityAsync(UObject* WorldContextObject,
                                                                                       const FString& Key, int32 AppId,
                                                                                       const FString& SteamId,
                                                                                       const std::vector<int32>& ItemdefIDs,
                                                                                       bool bForce)
{
    return CreateWebNode<UQuillonWebAsyncActionGetQuantity, Rows::GetQuantity>(WorldContextObject, Key, AppId, SteamId,
                                                                               ItemdefIDs, bForce);
}

UQuillonWebAsyncActionModifyItems* UQuillonWebAsyncActionModifyItems::ModifyItemsAsync(UObject* WorldContextObject,
                                                                                       const FString& Key, int32 AppId,
                                                                                       const FString& SteamId,
                                                                                       const FModifyItemsItem& Updates)
{
    // The time is read when the node is created, because Now() is evaluated before CreateWebNode
    // runs. Waiting between creating the node and using it does not refresh the value.
    return CreateWebNode<UQuillonWebAsyncActionModifyItems, Rows::ModifyItems>(WorldContextObject, Key, AppId, SteamId,
                                                                               Now(), Updates);
}

// Covers the same five values as the switch in SetPropertyValue. The strings are the names
// reflection knows the values by, so changing one affects whatever looks a value up by name.
VENUM_REFLECT(EModifyItemPropertyType, "/Script/QuillonWeb")
{
    B.Value("STRING", EModifyItemPropertyType::STRING);
    B.Value("BOOL", EModifyItemPropertyType::BOOL);
    B.Value("INT", EModifyItemPropertyType::INT);
    B.Value("FLOAT", EModifyItemPropertyType::FLOAT);
    B.Value("REMOVE", EModifyItemPropertyType::REMOVE);
}

// The member pointers tie each entry to a real field, so renaming a member stops the build here,
// whereas a slip in a quoted name does not.
VSTRUCT_REFLECT(FModifyItemsItem, "/Script/QuillonWeb")
{
    B.Property("ItemId", &FModifyItemsItem::ItemId);
    B.Property("PropertyName", &FModifyItemsItem::PropertyName);
    // Selects which value member is sent: filling PropertyValueInt while this says BOOL sends
    // PropertyValueBool instead.
    B.Property("ModifyItemPropertyType", &FModifyItemsItem::ModifyItemPropertyType);
    B.Property("PropertyValueString", &FModifyItemsItem::PropertyValueString);
    B.Property("PropertyValueBool", &FModifyItemsItem::PropertyValueBool);
    B.Property("PropertyValueInt", &FModifyItemsItem::PropertyValueInt);
    B.Property("PropertyValueFloat", &FModifyItemsItem::PropertyValueFloat);
    B.Property("PropertyValueRemove", &FModifyItemsItem::PropertyValueRemove);
}

// A member function pointer carries parameter types but no names, so the names are listed by hand
// in signature order. Reordering a method's parameters means reordering its list too, or the names
// would label the wrong values.
VCLASS_REFLECT(UWebInventoryService, "/Script/QuillonWeb")
{
    using S = UWebInventoryService;
    B.Function("AddItem", &S::AddItem,
               {"Callback", "Key", "AppId", "ItemdefId", "ItemPropsJson", "SteamId", "bNotify", "RequestId", "bTradeRestriction"});
    B.Function("AddPromoItem", &S::AddPromoItem,
               {"Callback", "Key", "AppId", "ItemdefId", "ItemPropsJson", "SteamId", "bNotify", "RequestId"});
    B.Function("Consolidate", &S::Consolidate, {"Callback", "Key", "AppId", "SteamId", "ItemdefIDs", "bForce"});
    B.Function("ConsumeItem", &S::ConsumeItem, {"Callback", "Key", "AppId", "ItemId", "Quantity", "SteamId", "RequestId"});
    B.Function("ExchangeItem", &S::ExchangeItem,
               {"Callback", "Key", "AppId", "SteamId", "MaterialsItemID", "MaterialsQuantity", "OutputItemdefId"});
    B.Function("GetInventory", &S::GetInventory, {"Callback", "Key", "AppId", "SteamId"});
    B.Function("GetItemDefs", &S::GetItemDefs,
               {"Callback", "Key", "AppId", "ModifiedSince", "ItemdefIDs", "WorkshopIDs", "CacheMaxAgeSeconds"});
    B.Function("GetPriceSheet", &S::GetPriceSheet, {"Callback", "Key", "Currency"});
    B.Function("GetQuantity", &S::GetQuantity, {"Callback", "Key", "AppId", "SteamId", "ItemdefIDs", "bForce"});
    // No timestamp is listed, because the method makes it itself and it is not a parameter.
    B.Function("ModifyItems", &S::ModifyItems, {"Callback", "Key", "AppId", "SteamId", "Updates"});
}

// Each static factory is registered on its own node class, which is why every block from here on
// holds one function. The lists start with WorldContextObject where the service methods have
// Callback.
VCLASS_REFLECT(UQuillonWebAsyncActionAddItem, "/Script/QuillonWeb")
{
    B.Function("AddItemAsync", &UQuillonWebAsyncActionAddItem::AddItemAsync,
               {"WorldContextObject", "Key", "AppId", "ItemdefId", "ItemPropsJson", "SteamId", "bNotify", "RequestId",
                "bTradeRestriction"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionAddPromoItem, "/Script/QuillonWeb")
{
    B.Function("AddPromoItemAsync", &UQuillonWebAsyncActionAddPromoItem::AddPromoItemAsync,
               {"WorldContextObject", "Key", "AppId", "ItemdefId", "ItemPropsJson", "SteamId", "bNotify", "RequestId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionConsolidate, "/Script/QuillonWeb")
{
    B.Function("ConsolidateAsync", &UQuillonWebAsyncActionConsolidate::ConsolidateAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "ItemdefIDs", "bForce"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionConsumeItem, "/Script/QuillonWeb")
{
    B.Function("ConsumeItemAsync", &UQuillonWebAsyncActionConsumeItem::ConsumeItemAsync,
               {"WorldContextObject", "Key", "AppId", "ItemID", "Quantity", "SteamId", "RequestId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionExchangeItem, "/Script/QuillonWeb")
{
    B.Function("ExchangeItemAsync", &UQuillonWebAsyncActionExchangeItem::ExchangeItemAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "MaterialsItemId", "MaterialsQuantity", "OutputItemdefId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetInventory, "/Script/QuillonWeb")
{
    B.Function("GetInventoryAsync", &UQuillonWebAsyncActionGetInventory::GetInventoryAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetItemDefs, "/Script/QuillonWeb")
{
    B.Function("GetItemDefsAsync", &UQuillonWebAsyncActionGetItemDefs::GetItemDefsAsync,
               {"WorldContextObject", "Key", "AppId", "ModifiedSince", "ItemdefIDs", "WorkshopIDs", "CacheMaxAgeSeconds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetPriceSheet, "/Script/QuillonWeb")
{
    B.Function("GetPriceSheetAsync", &UQuillonWebAsyncActionGetPriceSheet::GetPriceSheetAsync,
               {"WorldContextObject", "Key", "Currency"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetQuantity, "/Script/QuillonWeb")
{
    B.Function("GetQuantityAsync", &UQuillonWebAsyncActionGetQuantity::GetQuantityAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "ItemdefIDs", "bForce"});
}

// Five names stand against the six values handed to CreateWebNode; the extra one is the timestamp.
VCLASS_REFLECT(UQuillonWebAsyncActionModifyItems, "/Script/QuillonWeb")
{
    B.Function("ModifyItemsAsync", &UQuillonWebAsyncActionModifyItems::ModifyItemsAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "Updates"});
}
