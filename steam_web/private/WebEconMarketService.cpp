/*
 * Gives access to the Steam community market calls in two forms, a service method that takes a
 * callback and an async action that returns a node. Each pair shares one row from
 * WebEconMarketServiceEndpoints, and the values after Key are forwarded in the order of that row's
 * JSON fields. In this group the signatures already have that order, so nothing is rearranged on
 * the way. Reflection then publishes both forms with hand-written parameter names.
 */
#include "WebEconMarketService.h"
#include "WebEconMarketServiceEndpoints.h"
#include "object/Reflection.h"

namespace Endpoints = WebEconMarketServiceEndpoints;

// AppId comes before SteamId, the reverse of most cheat reporting calls. The row has the same
// order, so both must move together.
void UWebEconMarketService::CancelAppListingsForUser(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                                     const FString& SteamId, bool bSynchronous)
{
    // bSynchronous is just another JSON field. It does not make this method wait: the method
    // returns void, and the result is left to Callback.
    SendWebRequest<Endpoints::CancelAppListingsForUser>(this, Callback, Key, AppId, SteamId, bSynchronous);
}

void UWebEconMarketService::GetAssetID(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                       const FString& ListingId)
{
    SendWebRequest<Endpoints::GetAssetID>(this, Callback, Key, AppId, ListingId);
}

// The player is the only value besides Key; no app is passed, so the question is not tied to one.
void UWebEconMarketService::GetMarketEligibility(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    SendWebRequest<Endpoints::GetMarketEligibility>(this, Callback, Key, SteamId);
}

// Rows is an int32 parameter here, which is why the namespace alias being called Endpoints keeps
// the two names apart for the reader.
void UWebEconMarketService::GetPopular(FOnQuillonWebCallback Callback, const FString& Key, const FString& Language, int32 Rows,
                                       int32 Start, int32 FilterAppId, int32 ECurrency)
{
    // Four int32 values follow Language, so type checking cannot catch a swap. Rows 10 and Start
    // 20 must be forwarded as 10, 20 to fill "rows" with 10 and "start" with 20.
    SendWebRequest<Endpoints::GetPopular>(this, Callback, Key, Language, Rows, Start, FilterAppId, ECurrency);
}

UQuillonWebAsyncActionCancelAppListingsForUser* UQuillonWebAsyncActionCancelAppListingsForUser::CancelAppListingsForUserAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, bool bSynchronous)
{
    return CreateWebNode<UQuillonWebAsyncActionCancelAppListingsForUser, Endpoints::CancelAppListingsForUser>(
        WorldContextObject, Key, AppId, SteamId, bSynchronous);
}

// ListingId is text and matches the row's JsonId field, while AppId is an int32 for the JsonNumber
// field before it.
UQuillonWebAsyncActionGetAssetID* UQuillonWebAsyncActionGetAssetID::GetAssetIDAsync(UObject* WorldContextObject,
                                                                                    const FString& Key, int32 AppId,
                                                                                    const FString& ListingId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetAssetID, Endpoints::GetAssetID>(WorldContextObject, Key, AppId, ListingId);
}

UQuillonWebAsyncActionGetMarketEligibility* UQuillonWebAsyncActionGetMarketEligibility::GetMarketEligibilityAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetMarketEligibility, Endpoints::GetMarketEligibility>(WorldContextObject, Key,
                                                                                                      SteamId);
}

UQuillonWebAsyncActionGetPopular* UQuillonWebAsyncActionGetPopular::GetPopularAsync(UObject* WorldContextObject,
                                                                                    const FString& Key, const FString& Language,
                                                                                    int32 Rows, int32 Start, int32 FilterAppID,
                                                                                    int32 ECurrency)
{
    // Must keep the same value order as the service method, because both fill the same five
    // fields.
    return CreateWebNode<UQuillonWebAsyncActionGetPopular, Endpoints::GetPopular>(WorldContextObject, Key, Language, Rows,
                                                                                  Start, FilterAppID, ECurrency);
}

VCLASS_REFLECT(UWebEconMarketService, "/Script/QuillonWeb")
{
    B.Function("CancelAppListingsForUser", &UWebEconMarketService::CancelAppListingsForUser,
               {"Callback", "Key", "AppId", "SteamId", "bSynchronous"});
    B.Function("GetAssetID", &UWebEconMarketService::GetAssetID, {"Callback", "Key", "AppId", "ListingId"});
    B.Function("GetMarketEligibility", &UWebEconMarketService::GetMarketEligibility, {"Callback", "Key", "SteamId"});
    // The filter is registered as FilterAppId here and as FilterAppID on the async action,
    // following each signature's own spelling.
    B.Function("GetPopular", &UWebEconMarketService::GetPopular,
               {"Callback", "Key", "Language", "Rows", "Start", "FilterAppId", "ECurrency"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionCancelAppListingsForUser, "/Script/QuillonWeb")
{
    B.Function("CancelAppListingsForUserAsync", &UQuillonWebAsyncActionCancelAppListingsForUser::CancelAppListingsForUserAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "bSynchronous"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetAssetID, "/Script/QuillonWeb")
{
    B.Function("GetAssetIDAsync", &UQuillonWebAsyncActionGetAssetID::GetAssetIDAsync,
               {"WorldContextObject", "Key", "AppId", "ListingId"});
}

// SteamId is the only request value listed; WorldContextObject serves node creation and Key is
// passed separately from the JSON fields.
VCLASS_REFLECT(UQuillonWebAsyncActionGetMarketEligibility, "/Script/QuillonWeb")
{
    B.Function("GetMarketEligibilityAsync", &UQuillonWebAsyncActionGetMarketEligibility::GetMarketEligibilityAsync,
               {"WorldContextObject", "Key", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetPopular, "/Script/QuillonWeb")
{
    B.Function("GetPopularAsync", &UQuillonWebAsyncActionGetPopular::GetPopularAsync,
               {"WorldContextObject", "Key", "Language", "Rows", "Start", "FilterAppID", "ECurrency"});
}
