/*
 * Covers three groups of requests: lookups of asset classes, prices and exported assets, a
 * purchase in two steps, and trades between two accounts. The methods answer through their
 * Callback, and each has an action class whose factory takes the same inputs after a
 * WorldContextObject. Every request needs a key from the caller. The purchase has an order:
 * StartAssetTransaction comes first, and FinalizeAssetTransaction then refers to that transaction
 * by its id.
 */
#pragma once
// The "ISteamEconomy" Web API: trade eligibility, asset classes and prices, market prices, a
// user's exported assets, asset purchase transactions and trades; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebSteamEconomy : public UQuillonWebSubsystem
{
    VCLASS(UWebSteamEconomy, UQuillonWebSubsystem)
public:
    UWebSteamEconomy() : UQuillonWebSubsystem(ESubsystemWeb::Economy) {}

    // Asks about a pair of accounts, SteamId and TargetId, within one app. It is a query, so it
    // can be made before StartTrade without opening a trade.
    void CanTrade(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                  const FString& TargetId);
    // Second step of a purchase. It repeats neither the asset, the quantity nor the currency,
    // because TxnId stands for the transaction already started; without a started transaction
    // there is no id to pass.
    void FinalizeAssetTransaction(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                  const FString& TxnId, const FString& Language);
    // ClassCount is given by the caller and is not worked out from ClassId or InstanceId, so it
    // has to agree with what those strings name.
    void GetAssetClassInfo(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Language,
                           int32 ClassCount, const FString& ClassId, const FString& InstanceId);
    // Currency comes before Language, and both are strings, so the compiler does not notice if
    // they are exchanged.
    void GetAssetPrices(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Currency,
                        const FString& Language);
    // Here SteamId comes before AppId, the reverse of the other methods of this class that take
    // both. ContextId narrows the request further within the app.
    void GetExportedAssetsForUser(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                                  const FString& ContextId);
    // Takes no currency, language or account, unlike GetAssetPrices, which accepts a currency and
    // a language: the app is the whole selection.
    void GetMarketPrices(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId);
    // First step of a purchase: it describes what is bought, by whom and in which currency, and
    // has no TxnId parameter because the transaction does not exist yet. One call carries one
    // AssetId with one AssetQuantity. Seven of the inputs after AppId are strings, so check their
    // order against this declaration when editing a call.
    void StartAssetTransaction(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                               const FString& AssetId, int32 AssetQuantity, const FString& Currency, const FString& Language,
                               const FString& Ipaddress, const FString& Referer, bool bClientAuth);
    // Names the two parties as neighbouring strings after AppId. Unlike CanTrade, which asks about
    // such a pair, this one begins the trade.
    void StartTrade(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamIDd,
                    const FString& SteamId2);
};

class UQuillonWebAsyncActionCanTrade : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionCanTrade, UQuillonWebAsyncAction)
public:
    // The account order is that of CanTrade: SteamId first, then TargetId.
    static UQuillonWebAsyncActionCanTrade* CanTradeAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                         const FString& SteamId, const FString& TargetId);
};

class UQuillonWebAsyncActionFinalizeAssetTransaction : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionFinalizeAssetTransaction, UQuillonWebAsyncAction)
public:
    // Needs the id of a started transaction, so in a graph this node belongs after
    // StartAssetTransactionAsync.
    static UQuillonWebAsyncActionFinalizeAssetTransaction* FinalizeAssetTransactionAsync(UObject* WorldContextObject,
                                                                                         const FString& Key, int32 AppId,
                                                                                         const FString& SteamId,
                                                                                         const FString& TxnId,
                                                                                         const FString& Language);
};

class UQuillonWebAsyncActionGetAssetClassInfo : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetAssetClassInfo, UQuillonWebAsyncAction)
public:
    // Passes the count and both id strings separately, as GetAssetClassInfo does, so the caller
    // keeps them consistent here as well.
    static UQuillonWebAsyncActionGetAssetClassInfo* GetAssetClassInfoAsync(UObject* WorldContextObject, const FString& Key,
                                                                           int32 AppId, const FString& Language,
                                                                           int32 ClassCount, const FString& ClassId,
                                                                           const FString& InstanceId);
};

class UQuillonWebAsyncActionGetAssetPrices : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetAssetPrices, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetAssetPrices* GetAssetPricesAsync(UObject* WorldContextObject, const FString& Key,
                                                                     int32 AppId, const FString& Currency,
                                                                     const FString& Language);
};

class UQuillonWebAsyncActionGetExportedAssetsForUser : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetExportedAssetsForUser, UQuillonWebAsyncAction)
public:
    // Keeps the SteamId-before-AppId order of its method, so arguments cannot be copied unchanged
    // from FinalizeAssetTransactionAsync, which puts AppId first.
    static UQuillonWebAsyncActionGetExportedAssetsForUser* GetExportedAssetsForUserAsync(UObject* WorldContextObject,
                                                                                         const FString& Key,
                                                                                         const FString& SteamId, int32 AppId,
                                                                                         const FString& ContextId);
};

class UQuillonWebAsyncActionGetMarketPrices : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetMarketPrices, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetMarketPrices* GetMarketPricesAsync(UObject* WorldContextObject, const FString& Key,
                                                                       int32 AppId);
};

class UQuillonWebAsyncActionStartAssetTransaction : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionStartAssetTransaction, UQuillonWebAsyncAction)
public:
    // bClientAuth is the last input and has no default, so the caller has to decide it for each
    // purchase.
    static UQuillonWebAsyncActionStartAssetTransaction* StartAssetTransactionAsync(
        UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& AssetId,
        int32 AssetQuantity, const FString& Currency, const FString& Language, const FString& Ipaddress,
        const FString& Referer, bool bClientAuth);
};

class UQuillonWebAsyncActionStartTrade : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionStartTrade, UQuillonWebAsyncAction)
public:
    // The two accounts are told apart by position alone, after the key and the app.
    static UQuillonWebAsyncActionStartTrade* StartTradeAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                             const FString& SteamId1, const FString& SteamId2);
};
