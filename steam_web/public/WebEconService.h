/*
 * Groups requests that act on single trade offers, list offers and past trades, or flush cached
 * item data. The subsystem functions take a delegate and return void; the node classes offer the
 * same requests to script graphs through static factories with matching arguments. Offer ids
 * travel as text between them, so an id read from a list reply can be passed on without a numeric
 * conversion. No listing state is kept in this class: a caller that pages through history or polls
 * for new offers has to remember its own position.
 */
#pragma once
// The "IEconService" Web API: trade offers, trade history and flushing item caches; one latent node
// per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebEconService : public UQuillonWebSubsystem
{
    VCLASS(UWebEconService, UQuillonWebSubsystem)
public:
    UWebEconService() : UQuillonWebSubsystem(ESubsystemWeb::Econ) {}

    // Meant for an offer the key's account sent. DeclineTradeOffer has the same signature and is
    // for an offer it received, so a mix-up between the two compiles.
    void CancelTradeOffer(FOnQuillonWebCallback Callback, const FString& Key, const FString& TradeOfferId);
    void DeclineTradeOffer(FOnQuillonWebCallback Callback, const FString& Key, const FString& TradeOfferId);
    // Takes just the app, as FlushContextCache does, so neither request can be narrowed to one
    // player; FlushInventoryCache is the one that names a player.
    void FlushAssetAppearanceCache(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId);
    void FlushContextCache(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId);
    // One inventory is identified by player, app and context together, which is why this flush
    // needs all three. ContextId is text even when the context is a small number such as 2.
    void FlushInventoryCache(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                             const FString& ContextId);
    // Pages through history with a cursor made of StartAfterTime and StartAfterTradeId. Both
    // should come from the same trade, since several trades can share one second and the id tells
    // them apart. After a page whose last trade has time 5000 and id 77, the next call passes 5000
    // and "77". bNavigatingBack turns the direction, so the cursor is then taken from the first
    // trade of the page.
    void GetTradeHistory(FOnQuillonWebCallback Callback, const FString& Key, int32 MaxTrades, int32 StartAfterTime,
                         const FString& StartAfterTradeId, bool bNavigatingBack, bool bGetDescriptions, const FString& Language,
                         bool bIncludeFailed, bool bIncludeTotal);
    void GetTradeOffer(FOnQuillonWebCallback Callback, const FString& Key, const FString& TradeOfferId,
                       const FString& Language);
    // Language sits between two pairs of flags: sent and received select the side, active and
    // historical narrow the state. The flags are independent parameters, so the signature does not
    // stop a caller from setting both "only" flags, or from clearing both sides. To list just
    // received active offers, pass false, true for the sides and true, false for the states.
    void GetTradeOffers(FOnQuillonWebCallback Callback, const FString& Key, bool bGetSentOffers, bool bGetReceivedOffers,
                        bool bGetDescriptions, const FString& Language, bool bActiveOnly, bool bHistoricalOnly,
                        int32 TimeHistoricalCutoff);
    // TimeLastVisit is supplied by the caller, who has to store the time of the previous visit, as
    // the class has no member for it.
    void GetTradeOffersSummary(FOnQuillonWebCallback Callback, const FString& Key, int32 TimeLastVisit);
};

class UQuillonWebAsyncActionCancelTradeOffer : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionCancelTradeOffer, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionCancelTradeOffer* CancelTradeOfferAsync(UObject* WorldContextObject, const FString& Key,
                                                                         const FString& TradeOfferId);
};

class UQuillonWebAsyncActionDeclineTradeOffer : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionDeclineTradeOffer, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionDeclineTradeOffer* DeclineTradeOfferAsync(UObject* WorldContextObject, const FString& Key,
                                                                           const FString& TradeOfferId);
};

class UQuillonWebAsyncActionFlushAssetAppearanceCache : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionFlushAssetAppearanceCache, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionFlushAssetAppearanceCache* FlushAssetAppearanceCacheAsync(UObject* WorldContextObject,
                                                                                           const FString& Key, int32 AppId);
};

class UQuillonWebAsyncActionFlushContextCache : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionFlushContextCache, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionFlushContextCache* FlushContextCacheAsync(UObject* WorldContextObject, const FString& Key,
                                                                           int32 AppId);
};

class UQuillonWebAsyncActionFlushInventoryCache : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionFlushInventoryCache, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionFlushInventoryCache* FlushInventoryCacheAsync(UObject* WorldContextObject, const FString& Key,
                                                                               const FString& SteamId, int32 AppId,
                                                                               const FString& ContextId);
};

class UQuillonWebAsyncActionGetTradeHistory : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetTradeHistory, UQuillonWebAsyncAction)
public:
    // Has four flags in two pairs, with Language between them; the second pair decides whether
    // failed trades and a total are included.
    static UQuillonWebAsyncActionGetTradeHistory* GetTradeHistoryAsync(UObject* WorldContextObject, const FString& Key,
                                                                       int32 MaxTrades, int32 StartAfterTime,
                                                                       const FString& StartAfterTradeId, bool bNavigatingBack,
                                                                       bool bGetDescriptions, const FString& Language,
                                                                       bool bIncludeFailed, bool bIncludeTotal);
};

class UQuillonWebAsyncActionGetTradeOffer : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetTradeOffer, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetTradeOffer* GetTradeOfferAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& TradeOfferId, const FString& Language);
};

class UQuillonWebAsyncActionGetTradeOffers : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetTradeOffers, UQuillonWebAsyncAction)
public:
    // TimeHistoricalCutoff is an int32, so a Unix time in seconds fits up to 2147483647, in
    // January 2038.
    static UQuillonWebAsyncActionGetTradeOffers* GetTradeOffersAsync(UObject* WorldContextObject, const FString& Key,
                                                                     bool bGetSentOffers, bool bGetReceivedOffers,
                                                                     bool bGetDescriptions, const FString& Language,
                                                                     bool bActiveOnly, bool bHistoricalOnly,
                                                                     int32 TimeHistoricalCutoff);
};

class UQuillonWebAsyncActionGetTradeOffersSummary : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetTradeOffersSummary, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetTradeOffersSummary* GetTradeOffersSummaryAsync(UObject* WorldContextObject,
                                                                                   const FString& Key, int32 TimeLastVisit);
};
