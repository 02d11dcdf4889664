/*
 * Groups the market requests, each available as a subsystem function that answers through a
 * delegate and as a node factory for script graphs. Apart from the delegate or context object in
 * front, both forms take the same arguments in the same order. The requests do not depend on one
 * another, so no call order is needed among them.
 */
#pragma once
// The "IEconMarketService" Web API: market eligibility, listings' asset ids, popular listings and
// cancelling a user's listings; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebEconMarketService : public UQuillonWebSubsystem
{
    VCLASS(UWebEconMarketService, UQuillonWebSubsystem)
public:
    UWebEconMarketService() : UQuillonWebSubsystem(ESubsystemWeb::EconMarket) {}

    // The app comes before the player here, unlike in several cheat reporting functions.
    // bSynchronous is an argument of the request; the function still returns void and reports
    // through Callback whichever value is passed.
    void CancelAppListingsForUser(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                  bool bSynchronous);
    // ListingId is text, which leaves room for ids above int32's limit of 2147483647.
    void GetAssetID(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& ListingId);
    void GetMarketEligibility(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
    // Four int32 values in a row make the order easy to get wrong. For 10 rows from position 20,
    // pass Rows 10, Start 20; the pair 20, 10 compiles too and asks for 20 rows from position 10.
    // ECurrency is a plain number despite its enum-like name, so the compiler does not check that
    // it names a currency.
    void GetPopular(FOnQuillonWebCallback Callback, const FString& Key, const FString& Language, int32 Rows, int32 Start,
                    int32 FilterAppId, int32 ECurrency);
};

class UQuillonWebAsyncActionCancelAppListingsForUser : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionCancelAppListingsForUser, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionCancelAppListingsForUser* CancelAppListingsForUserAsync(UObject* WorldContextObject,
                                                                                         const FString& Key, int32 AppId,
                                                                                         const FString& SteamId,
                                                                                         bool bSynchronous);
};

class UQuillonWebAsyncActionGetAssetID : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetAssetID, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetAssetID* GetAssetIDAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                             const FString& ListingId);
};

class UQuillonWebAsyncActionGetMarketEligibility : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetMarketEligibility, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetMarketEligibility* GetMarketEligibilityAsync(UObject* WorldContextObject,
                                                                                 const FString& Key, const FString& SteamId);
};

class UQuillonWebAsyncActionGetPopular : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetPopular, UQuillonWebAsyncAction)
public:
    // Spells the filter FilterAppID where the subsystem function has FilterAppId; C++ callers pass
    // it by position, so the difference does not affect them.
    static UQuillonWebAsyncActionGetPopular* GetPopularAsync(UObject* WorldContextObject, const FString& Key,
                                                             const FString& Language, int32 Rows, int32 Start,
                                                             int32 FilterAppID, int32 ECurrency);
};
