/*
 * Covers Steam trade offers, trade history and the inventory cache flushes, each as a service
 * method with a callback and as an async action that returns a node. Both forms of a call select
 * the same row from WebEconServiceEndpoints and forward Key and the same values in the same order,
 * so an edit to one normally has to be repeated in the other. No state is kept between calls:
 * paging positions and cutoff times come from the caller each time. The reflection blocks list
 * every parameter by name, in signature order.
 */
#include "WebEconService.h"
#include "WebEconServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebEconServiceEndpoints;

// Has the same signature as DeclineTradeOffer, so only the row named in the body separates the
// two. In Steam trading the sender cancels an offer and the recipient declines it.
void UWebEconService::CancelTradeOffer(FOnQuillonWebCallback Callback, const FString& Key, const FString& TradeOfferId)
{
    SendWebRequest<Rows::CancelTradeOffer>(this, Callback, Key, TradeOfferId);
}

// TradeOfferId is text, as in every trade offer call here, so an identifier beyond the int32 range
// can be passed without being cut off.
void UWebEconService::DeclineTradeOffer(FOnQuillonWebCallback Callback, const FString& Key, const FString& TradeOfferId)
{
    SendWebRequest<Rows::DeclineTradeOffer>(this, Callback, Key, TradeOfferId);
}

// Takes only an app and no player, so the request cannot be narrowed to one user's items.
// FlushInventoryCache is the call that names a player.
void UWebEconService::FlushAssetAppearanceCache(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId)
{
    SendWebRequest<Rows::FlushAssetAppearanceCache>(this, Callback, Key, AppId);
}

void UWebEconService::FlushContextCache(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId)
{
    // Forwards the same values as FlushAssetAppearanceCache. The row is the only difference, so a
    // wrong row here would still compile.
    SendWebRequest<Rows::FlushContextCache>(this, Callback, Key, AppId);
}

// Needs the player, the app and the context together. ContextId is an FString while AppId is an
// int32, and SteamId goes before AppId.
void UWebEconService::FlushInventoryCache(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                          int32 AppId, const FString& ContextId)
{
    SendWebRequest<Rows::FlushInventoryCache>(this, Callback, Key, SteamId, AppId, ContextId);
}

// Paging is up to the caller, who passes the time and trade identifier to continue from together
// with a direction flag. Nothing here remembers the last page.
void UWebEconService::GetTradeHistory(FOnQuillonWebCallback Callback, const FString& Key, int32 MaxTrades, int32 StartAfterTime,
                                      const FString& StartAfterTradeId, bool bNavigatingBack, bool bGetDescriptions,
                                      const FString& Language, bool bIncludeFailed, bool bIncludeTotal)
{
    // Eight values follow Key. The four flags are split into two pairs by Language, so the bools
    // before it and those after it must not be merged or moved across it.
    SendWebRequest<Rows::GetTradeHistory>(this, Callback, Key, MaxTrades, StartAfterTime, StartAfterTradeId, bNavigatingBack,
                                          bGetDescriptions, Language, bIncludeFailed, bIncludeTotal);
}

// A single offer is chosen by its identifier, so none of the sent, received or active filters of
// GetTradeOffers appear here.
void UWebEconService::GetTradeOffer(FOnQuillonWebCallback Callback, const FString& Key, const FString& TradeOfferId,
                                    const FString& Language)
{
    SendWebRequest<Rows::GetTradeOffer>(this, Callback, Key, TradeOfferId, Language);
}

// The flags are independent bools and any combination is forwarded, including both bGetSentOffers
// and bGetReceivedOffers being false, or bActiveOnly and bHistoricalOnly both being true.
void UWebEconService::GetTradeOffers(FOnQuillonWebCallback Callback, const FString& Key, bool bGetSentOffers,
                                     bool bGetReceivedOffers, bool bGetDescriptions, const FString& Language, bool bActiveOnly,
                                     bool bHistoricalOnly, int32 TimeHistoricalCutoff)
{
    // Three bools come before Language and two after it. The compiler cannot tell neighbouring
    // bools apart, so keep this list equal to the one in GetTradeOffersAsync.
    SendWebRequest<Rows::GetTradeOffers>(this, Callback, Key, bGetSentOffers, bGetReceivedOffers, bGetDescriptions, Language,
                                         bActiveOnly, bHistoricalOnly, TimeHistoricalCutoff);
}

// The caller supplies the time of the last visit. This class does not store it, so two calls with
// the same value describe the same period.
void UWebEconService::GetTradeOffersSummary(FOnQuillonWebCallback Callback, const FString& Key, int32 TimeLastVisit)
{
    SendWebRequest<Rows::GetTradeOffersSummary>(this, Callback, Key, TimeLastVisit);
}

UQuillonWebAsyncActionCancelTradeOffer* UQuillonWebAsyncActionCancelTradeOffer::CancelTradeOfferAsync(
    UObject* WorldContextObject, const FString& Key, const FString& TradeOfferId)
{
    // Node class and row are both named after the cancel call. The decline action has identical
    // parameters, so mixing up the two rows would give no type error.
    return CreateWebNode<UQuillonWebAsyncActionCancelTradeOffer, Rows::CancelTradeOffer>(WorldContextObject, Key, TradeOfferId);
}

UQuillonWebAsyncActionDeclineTradeOffer* UQuillonWebAsyncActionDeclineTradeOffer::DeclineTradeOfferAsync(
    UObject* WorldContextObject, const FString& Key, const FString& TradeOfferId)
{
    return CreateWebNode<UQuillonWebAsyncActionDeclineTradeOffer, Rows::DeclineTradeOffer>(WorldContextObject, Key,
                                                                                           TradeOfferId);
}

// Returns a node of its own class rather than a shared base type, so a caller needs no cast to use
// it.
UQuillonWebAsyncActionFlushAssetAppearanceCache* UQuillonWebAsyncActionFlushAssetAppearanceCache::
    FlushAssetAppearanceCacheAsync(UObject* WorldContextObject, const FString& Key, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionFlushAssetAppearanceCache, Rows::FlushAssetAppearanceCache>(WorldContextObject,
                                                                                                           Key, AppId);
}

UQuillonWebAsyncActionFlushContextCache* UQuillonWebAsyncActionFlushContextCache::FlushContextCacheAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionFlushContextCache, Rows::FlushContextCache>(WorldContextObject, Key, AppId);
}

// SteamId and ContextId are both FString but are separated by the int32 AppId, which lets the
// signature expose some mistaken argument orders.
UQuillonWebAsyncActionFlushInventoryCache* UQuillonWebAsyncActionFlushInventoryCache::FlushInventoryCacheAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& ContextId)
{
    return CreateWebNode<UQuillonWebAsyncActionFlushInventoryCache, Rows::FlushInventoryCache>(WorldContextObject, Key, SteamId,
                                                                                               AppId, ContextId);
}

UQuillonWebAsyncActionGetTradeHistory* UQuillonWebAsyncActionGetTradeHistory::GetTradeHistoryAsync(
    UObject* WorldContextObject, const FString& Key, int32 MaxTrades, int32 StartAfterTime, const FString& StartAfterTradeId,
    bool bNavigatingBack, bool bGetDescriptions, const FString& Language, bool bIncludeFailed, bool bIncludeTotal)
{
    // WorldContextObject takes the first place, ahead of Key; from Key onwards the list is the
    // same as in UWebEconService::GetTradeHistory.
    return CreateWebNode<UQuillonWebAsyncActionGetTradeHistory, Rows::GetTradeHistory>(
        WorldContextObject, Key, MaxTrades, StartAfterTime, StartAfterTradeId, bNavigatingBack, bGetDescriptions, Language,
        bIncludeFailed, bIncludeTotal);
}

// TradeOfferId and Language are both FString, so swapping them would compile and send the language
// as the offer identifier.
UQuillonWebAsyncActionGetTradeOffer* UQuillonWebAsyncActionGetTradeOffer::GetTradeOfferAsync(UObject* WorldContextObject,
                                                                                             const FString& Key,
                                                                                             const FString& TradeOfferId,
                                                                                             const FString& Language)
{
    return CreateWebNode<UQuillonWebAsyncActionGetTradeOffer, Rows::GetTradeOffer>(WorldContextObject, Key, TradeOfferId,
                                                                                   Language);
}

UQuillonWebAsyncActionGetTradeOffers* UQuillonWebAsyncActionGetTradeOffers::GetTradeOffersAsync(
    UObject* WorldContextObject, const FString& Key, bool bGetSentOffers, bool bGetReceivedOffers, bool bGetDescriptions,
    const FString& Language, bool bActiveOnly, bool bHistoricalOnly, int32 TimeHistoricalCutoff)
{
    // TimeHistoricalCutoff is forwarded even when bHistoricalOnly is false; nothing here makes one
    // depend on the other.
    return CreateWebNode<UQuillonWebAsyncActionGetTradeOffers, Rows::GetTradeOffers>(
        WorldContextObject, Key, bGetSentOffers, bGetReceivedOffers, bGetDescriptions, Language, bActiveOnly, bHistoricalOnly,
        TimeHistoricalCutoff);
}

// The cutoff is a single int32, so callers holding a wider time value have to narrow it before
// calling.
UQuillonWebAsyncActionGetTradeOffersSummary* UQuillonWebAsyncActionGetTradeOffersSummary::GetTradeOffersSummaryAsync(
    UObject* WorldContextObject, const FString& Key, int32 TimeLastVisit)
{
    return CreateWebNode<UQuillonWebAsyncActionGetTradeOffersSummary, Rows::GetTradeOffersSummary>(WorldContextObject, Key,
                                                                                                   TimeLastVisit);
}

// Publishes the callback forms. The registered name is a string separate from the C++ symbol, so
// renaming a method leaves its reflected name unchanged until the string is edited too.
VCLASS_REFLECT(UWebEconService, "/Script/QuillonWeb")
{
    B.Function("CancelTradeOffer", &UWebEconService::CancelTradeOffer, {"Callback", "Key", "TradeOfferId"});
    B.Function("DeclineTradeOffer", &UWebEconService::DeclineTradeOffer, {"Callback", "Key", "TradeOfferId"});
    B.Function("FlushAssetAppearanceCache", &UWebEconService::FlushAssetAppearanceCache, {"Callback", "Key", "AppId"});
    B.Function("FlushContextCache", &UWebEconService::FlushContextCache, {"Callback", "Key", "AppId"});
    B.Function("FlushInventoryCache", &UWebEconService::FlushInventoryCache,
               {"Callback", "Key", "SteamId", "AppId", "ContextId"});
    // Ten names for ten parameters: Callback, Key and the eight request values. A missing entry
    // would leave the later names out of line with their parameters.
    B.Function("GetTradeHistory", &UWebEconService::GetTradeHistory,
               {"Callback", "Key", "MaxTrades", "StartAfterTime", "StartAfterTradeId", "bNavigatingBack", "bGetDescriptions",
                "Language", "bIncludeFailed", "bIncludeTotal"});
    B.Function("GetTradeOffer", &UWebEconService::GetTradeOffer, {"Callback", "Key", "TradeOfferId", "Language"});
    // StartAfterTime-style paging is absent here; the list ends with the cutoff time, in the same
    // place as in the signature.
    B.Function("GetTradeOffers", &UWebEconService::GetTradeOffers,
               {"Callback", "Key", "bGetSentOffers", "bGetReceivedOffers", "bGetDescriptions", "Language", "bActiveOnly",
                "bHistoricalOnly", "TimeHistoricalCutoff"});
    B.Function("GetTradeOffersSummary", &UWebEconService::GetTradeOffersSummary, {"Callback", "Key", "TimeLastVisit"});
}

// The async name carries an Async suffix, which sets it apart from the callback form registered on
// UWebEconService.
VCLASS_REFLECT(UQuillonWebAsyncActionCancelTradeOffer, "/Script/QuillonWeb")
{
    B.Function("CancelTradeOfferAsync", &UQuillonWebAsyncActionCancelTradeOffer::CancelTradeOfferAsync,
               {"WorldContextObject", "Key", "TradeOfferId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionDeclineTradeOffer, "/Script/QuillonWeb")
{
    B.Function("DeclineTradeOfferAsync", &UQuillonWebAsyncActionDeclineTradeOffer::DeclineTradeOfferAsync,
               {"WorldContextObject", "Key", "TradeOfferId"});
}

// The class needs a separate block even though its parameters equal those of the context cache
// action, because registration is per class.
VCLASS_REFLECT(UQuillonWebAsyncActionFlushAssetAppearanceCache, "/Script/QuillonWeb")
{
    B.Function("FlushAssetAppearanceCacheAsync",
               &UQuillonWebAsyncActionFlushAssetAppearanceCache::FlushAssetAppearanceCacheAsync,
               {"WorldContextObject", "Key", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionFlushContextCache, "/Script/QuillonWeb")
{
    B.Function("FlushContextCacheAsync", &UQuillonWebAsyncActionFlushContextCache::FlushContextCacheAsync,
               {"WorldContextObject", "Key", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionFlushInventoryCache, "/Script/QuillonWeb")
{
    B.Function("FlushInventoryCacheAsync", &UQuillonWebAsyncActionFlushInventoryCache::FlushInventoryCacheAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "ContextId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetTradeHistory, "/Script/QuillonWeb")
{
    // The first entry is WorldContextObject where the callback form has Callback; the other nine
    // names are the same in both lists.
    B.Function("GetTradeHistoryAsync", &UQuillonWebAsyncActionGetTradeHistory::GetTradeHistoryAsync,
               {"WorldContextObject", "Key", "MaxTrades", "StartAfterTime", "StartAfterTradeId", "bNavigatingBack",
                "bGetDescriptions", "Language", "bIncludeFailed", "bIncludeTotal"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetTradeOffer, "/Script/QuillonWeb")
{
    B.Function("GetTradeOfferAsync", &UQuillonWebAsyncActionGetTradeOffer::GetTradeOfferAsync,
               {"WorldContextObject", "Key", "TradeOfferId", "Language"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetTradeOffers, "/Script/QuillonWeb")
{
    // Five of these names label bools, so a swapped pair here would show callers the wrong flag
    // while the C++ code still compiled.
    B.Function("GetTradeOffersAsync", &UQuillonWebAsyncActionGetTradeOffers::GetTradeOffersAsync,
               {"WorldContextObject", "Key", "bGetSentOffers", "bGetReceivedOffers", "bGetDescriptions", "Language",
                "bActiveOnly", "bHistoricalOnly", "TimeHistoricalCutoff"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetTradeOffersSummary, "/Script/QuillonWeb")
{
    // TimeLastVisit is the one request value, spelled as on the service method, so both forms can
    // be filled in the same way.
    B.Function("GetTradeOffersSummaryAsync", &UQuillonWebAsyncActionGetTradeOffersSummary::GetTradeOffersSummaryAsync,
               {"WorldContextObject", "Key", "TimeLastVisit"});
}
