/*
 * Wraps the economy web calls for trades, asset classes, prices and asset purchases, as callback
 * methods and async factories. Both forms forward their arguments unchanged to the same endpoint
 * row, with no checks or defaults of their own. Values are matched to fields by position, and the
 * order of AppId and SteamId differs between calls, so it has to be checked against the row. A
 * purchase spans two calls, StartAssetTransaction and then FinalizeAssetTransaction, joined by a
 * transaction id that the caller carries over.
 */
#include "WebSteamEconomy.h"
#include "WebSteamEconomyEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebSteamEconomyEndpoints;

void UWebSteamEconomy::CanTrade(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                const FString& TargetId)
{
    // SteamId and TargetId are both strings, so a swap would compile and exchange the two parties.
    SendWebRequest<Rows::CanTrade>(this, Callback, Key, AppId, SteamId, TargetId);
}

// Second step of a purchase: TxnId is the transaction id that came back from
// StartAssetTransaction, and the caller has to supply it because nothing here stores it.
void UWebSteamEconomy::FinalizeAssetTransaction(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                                const FString& SteamId, const FString& TxnId, const FString& Language)
{
    SendWebRequest<Rows::FinalizeAssetTransaction>(this, Callback, Key, AppId, SteamId, TxnId, Language);
}

// Looks up one class and instance pair: ClassId and InstanceId are single strings that go out as
// classid0 and instanceid0.
void UWebSteamEconomy::GetAssetClassInfo(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                         const FString& Language, int32 ClassCount, const FString& ClassId,
                                         const FString& InstanceId)
{
    // ClassCount is forwarded as given and is not derived from the ids, so 1 is the value that
    // agrees with the single pair; a 2 would go out as 2 beside the same pair.
    SendWebRequest<Rows::GetAssetClassInfo>(this, Callback, Key, AppId, Language, ClassCount, ClassId, InstanceId);
}

void UWebSteamEconomy::GetAssetPrices(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                      const FString& Currency, const FString& Language)
{
    // Currency goes before Language, as in StartAssetTransaction; both are strings, so the
    // compiler would not notice a swap.
    SendWebRequest<Rows::GetAssetPrices>(this, Callback, Key, AppId, Currency, Language);
}

void UWebSteamEconomy::GetExportedAssetsForUser(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                                int32 AppId, const FString& ContextId)
{
    // SteamId precedes AppId here, the reverse of the other economy calls that take both, because
    // the row lists steamid first.
    SendWebRequest<Rows::GetExportedAssetsForUser>(this, Callback, Key, SteamId, AppId, ContextId);
}

void UWebSteamEconomy::GetMarketPrices(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId)
{
    // AppId is the row's whole field list, so no currency or language can be asked for, unlike
    // GetAssetPrices.
    SendWebRequest<Rows::GetMarketPrices>(this, Callback, Key, AppId);
}

// First step of a purchase, for one asset: AssetId and AssetQuantity fill assetid0 and
// assetquantity0, so a quantity of 3 means three of the same asset.
void UWebSteamEconomy::StartAssetTransaction(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                             const FString& SteamId, const FString& AssetId, int32 AssetQuantity,
                                             const FString& Currency, const FString& Language, const FString& Ipaddress,
                                             const FString& Referer, bool bClientAuth)
{
    // Currency, Language, Ipaddress and Referer are four adjacent strings, so their order is what
    // keeps a value with its field.
    SendWebRequest<Rows::StartAssetTransaction>(this, Callback, Key, AppId, SteamId, AssetId, AssetQuantity, Currency,
                                                Language, Ipaddress, Referer, bClientAuth);
}

void UWebSteamEconomy::StartTrade(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamIDd,
                                  const FString& SteamId2)
{
    // SteamIDd fills partya and SteamId2 fills partyb; the async form calls the first one
    // SteamId1, but the value has the same place.
    SendWebRequest<Rows::StartTrade>(this, Callback, Key, AppId, SteamIDd, SteamId2);
}

UQuillonWebAsyncActionCanTrade* UQuillonWebAsyncActionCanTrade::CanTradeAsync(UObject* WorldContextObject,
                                                                              const FString& Key, int32 AppId,
                                                                              const FString& SteamId,
                                                                              const FString& TargetId)
{
    // The factory takes a world context object instead of a callback; the request values and their
    // order are those of CanTrade.
    return CreateWebNode<UQuillonWebAsyncActionCanTrade, Rows::CanTrade>(WorldContextObject, Key, AppId, SteamId, TargetId);
}

UQuillonWebAsyncActionFinalizeAssetTransaction* UQuillonWebAsyncActionFinalizeAssetTransaction::
    FinalizeAssetTransactionAsync(UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId,
                                  const FString& TxnId, const FString& Language)
{
    // The action class and the row are separate template arguments, so a copied factory needs both
    // changed, or it would pair one action with another call's request.
    return CreateWebNode<UQuillonWebAsyncActionFinalizeAssetTransaction, Rows::FinalizeAssetTransaction>(
        WorldContextObject, Key, AppId, SteamId, TxnId, Language);
}

UQuillonWebAsyncActionGetAssetClassInfo* UQuillonWebAsyncActionGetAssetClassInfo::GetAssetClassInfoAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Language, int32 ClassCount,
    const FString& ClassId, const FString& InstanceId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetAssetClassInfo, Rows::GetAssetClassInfo>(
        WorldContextObject, Key, AppId, Language, ClassCount, ClassId, InstanceId);
}

UQuillonWebAsyncActionGetAssetPrices* UQuillonWebAsyncActionGetAssetPrices::GetAssetPricesAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Currency, const FString& Language)
{
    return CreateWebNode<UQuillonWebAsyncActionGetAssetPrices, Rows::GetAssetPrices>(WorldContextObject, Key, AppId,
                                                                                     Currency, Language);
}

UQuillonWebAsyncActionGetExportedAssetsForUser* UQuillonWebAsyncActionGetExportedAssetsForUser::
    GetExportedAssetsForUserAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId,
                                  const FString& ContextId)
{
    // SteamId goes before AppId again, to match the row rather than the factories around it.
    return CreateWebNode<UQuillonWebAsyncActionGetExportedAssetsForUser, Rows::GetExportedAssetsForUser>(
        WorldContextObject, Key, SteamId, AppId, ContextId);
}

UQuillonWebAsyncActionGetMarketPrices* UQuillonWebAsyncActionGetMarketPrices::GetMarketPricesAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetMarketPrices, Rows::GetMarketPrices>(WorldContextObject, Key, AppId);
}

UQuillonWebAsyncActionStartAssetTransaction* UQuillonWebAsyncActionStartAssetTransaction::StartAssetTransactionAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& AssetId,
    int32 AssetQuantity, const FString& Currency, const FString& Language, const FString& Ipaddress, const FString& Referer,
    bool bClientAuth)
{
    // Ten values follow the world context object: the key, which is not in the row's field list,
    // and nine that match the row's nine fields.
    return CreateWebNode<UQuillonWebAsyncActionStartAssetTransaction, Rows::StartAssetTransaction>(
        WorldContextObject, Key, AppId, SteamId, AssetId, AssetQuantity, Currency, Language, Ipaddress, Referer,
        bClientAuth);
}

UQuillonWebAsyncActionStartTrade* UQuillonWebAsyncActionStartTrade::StartTradeAsync(UObject* WorldContextObject,
                                                                                    const FString& Key, int32 AppId,
                                                                                    const FString& SteamId1,
                                                                                    const FString& SteamId2)
{
    return CreateWebNode<UQuillonWebAsyncActionStartTrade, Rows::StartTrade>(WorldContextObject, Key, AppId, SteamId1,
                                                                             SteamId2);
}

VCLASS_REFLECT(UWebSteamEconomy, "/Script/QuillonWeb")
{
    B.Function("CanTrade", &UWebSteamEconomy::CanTrade, {"Callback", "Key", "AppId", "SteamId", "TargetId"});
    B.Function("FinalizeAssetTransaction", &UWebSteamEconomy::FinalizeAssetTransaction,
               {"Callback", "Key", "AppId", "SteamId", "TxnId", "Language"});
    B.Function("GetAssetClassInfo", &UWebSteamEconomy::GetAssetClassInfo,
               {"Callback", "Key", "AppId", "Language", "ClassCount", "ClassId", "InstanceId"});
    B.Function("GetAssetPrices", &UWebSteamEconomy::GetAssetPrices, {"Callback", "Key", "AppId", "Currency", "Language"});
    // Lists SteamId before AppId, as the signature does; copying a neighbour's list would label
    // the two wrongly.
    B.Function("GetExportedAssetsForUser", &UWebSteamEconomy::GetExportedAssetsForUser,
               {"Callback", "Key", "SteamId", "AppId", "ContextId"});
    B.Function("GetMarketPrices", &UWebSteamEconomy::GetMarketPrices, {"Callback", "Key", "AppId"});
    B.Function("StartAssetTransaction", &UWebSteamEconomy::StartAssetTransaction,
               {"Callback", "Key", "AppId", "SteamId", "AssetId", "AssetQuantity", "Currency", "Language", "Ipaddress",
                "Referer", "bClientAuth"});
    // The first party is listed as SteamIDd, matching the C++ parameter, while the async
    // counterpart is registered with SteamId1. Code that addresses parameters by name has to use a
    // different one for each form.
    B.Function("StartTrade", &UWebSteamEconomy::StartTrade, {"Callback", "Key", "AppId", "SteamIDd", "SteamId2"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionCanTrade, "/Script/QuillonWeb")
{
    B.Function("CanTradeAsync", &UQuillonWebAsyncActionCanTrade::CanTradeAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "TargetId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionFinalizeAssetTransaction, "/Script/QuillonWeb")
{
    B.Function("FinalizeAssetTransactionAsync",
               &UQuillonWebAsyncActionFinalizeAssetTransaction::FinalizeAssetTransactionAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "TxnId", "Language"});
}

// ClassCount is registered as an input because the factory does not compute it, in contrast to the
// item count of GetPublishedFileDetailsAsync.
VCLASS_REFLECT(UQuillonWebAsyncActionGetAssetClassInfo, "/Script/QuillonWeb")
{
    B.Function("GetAssetClassInfoAsync", &UQuillonWebAsyncActionGetAssetClassInfo::GetAssetClassInfoAsync,
               {"WorldContextObject", "Key", "AppId", "Language", "ClassCount", "ClassId", "InstanceId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetAssetPrices, "/Script/QuillonWeb")
{
    B.Function("GetAssetPricesAsync", &UQuillonWebAsyncActionGetAssetPrices::GetAssetPricesAsync,
               {"WorldContextObject", "Key", "AppId", "Currency", "Language"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetExportedAssetsForUser, "/Script/QuillonWeb")
{
    B.Function("GetExportedAssetsForUserAsync",
               &UQuillonWebAsyncActionGetExportedAssetsForUser::GetExportedAssetsForUserAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "ContextId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetMarketPrices, "/Script/QuillonWeb")
{
    B.Function("GetMarketPricesAsync", &UQuillonWebAsyncActionGetMarketPrices::GetMarketPricesAsync,
               {"WorldContextObject", "Key", "AppId"});
}

// Eleven names stand for eleven parameters, so adding or removing a parameter means editing the
// same position in this list.
VCLASS_REFLECT(UQuillonWebAsyncActionStartAssetTransaction, "/Script/QuillonWeb")
{
    B.Function("StartAssetTransactionAsync", &UQuillonWebAsyncActionStartAssetTransaction::StartAssetTransactionAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "AssetId", "AssetQuantity", "Currency", "Language",
                "Ipaddress", "Referer", "bClientAuth"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionStartTrade, "/Script/QuillonWeb")
{
    B.Function("StartTradeAsync", &UQuillonWebAsyncActionStartTrade::StartTradeAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId1", "SteamId2"});
}
