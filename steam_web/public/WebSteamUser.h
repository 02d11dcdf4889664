/*
 * Looks up facts about Steam users: some requests take a single account, others a list of
 * accounts, and one starts from a vanity name instead of an id. Subsystem methods return the
 * response through a Callback, and the action classes offer the same requests through static
 * factories that take a WorldContextObject first. Every request here needs a key. EVanityUrlType
 * is shared by the method and the factory that resolve vanity names, so a new kind becomes
 * available to both.
 */
#pragma once
// The "ISteamUser" Web API: store prices of apps for a user, friend and group lists, bans and
// summaries of several players, and vanity URLs; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

// The kind of vanity URL to resolve.
enum class EVanityUrlType : uint8
{
    // The values are written out, so adding a kind between two others does not renumber those that
    // follow.
    Individual = 0,
    Group = 1,
    OfficialGameGroup = 2,
};
// Names the enum again outside its body, so renaming the enum means changing this line too.
VENUM(EVanityUrlType)

class UWebSteamUser : public UQuillonWebSubsystem
{
    VCLASS(UWebSteamUser, UQuillonWebSubsystem)
public:
    UWebSteamUser() : UQuillonWebSubsystem(ESubsystemWeb::User) {}

    // Prices are asked for one account and several apps. The app ids are int32, unlike the account
    // ids elsewhere in this class, which are strings because they are 64-bit.
    void GetAppPriceInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                         const std::vector<int32>& AppIds);
    // Works on one account. Relationship is a string that filters the list, and it follows
    // SteamId, which has the same type.
    void GetFriendList(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                       const FString& Relationship);
    // Takes a vector, so the bans of several players need one request instead of one for each.
    void GetPlayerBans(FOnQuillonWebCallback Callback, const FString& Key, const std::vector<FString>& SteamIds);
    // Has the same inputs as GetPlayerBans, so one list of ids can feed both requests.
    void GetPlayerSummaries(FOnQuillonWebCallback Callback, const FString& Key, const std::vector<FString>& SteamIds);
    void GetUserGroupList(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
    // Goes from a name to an account or group, so no SteamId is passed. URLType is a scoped enum:
    // a caller writes EVanityUrlType::Group, and a plain 1 does not compile.
    void ResolveVanityURL(FOnQuillonWebCallback Callback, const FString& Key, const FString& VanityURL,
                          EVanityUrlType URLType);
};

class UQuillonWebAsyncActionGetAppPriceInfo : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetAppPriceInfo, UQuillonWebAsyncAction)
public:
    // The account is a single string, while the apps are a vector of numbers, as in
    // GetAppPriceInfo.
    static UQuillonWebAsyncActionGetAppPriceInfo* GetAppPriceInfoAsync(UObject* WorldContextObject, const FString& Key,
                                                                       const FString& SteamId,
                                                                       const std::vector<int32>& AppIds);
};

class UQuillonWebAsyncActionGetFriendList : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetFriendList, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetFriendList* GetFriendListAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& SteamId, const FString& Relationship);
};

class UQuillonWebAsyncActionGetPlayerBans : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetPlayerBans, UQuillonWebAsyncAction)
public:
    // A single player still has to be wrapped in a vector of one element.
    static UQuillonWebAsyncActionGetPlayerBans* GetPlayerBansAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const std::vector<FString>& SteamIds);
};

class UQuillonWebAsyncActionGetPlayerSummaries : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetPlayerSummaries, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetPlayerSummaries* GetPlayerSummariesAsync(UObject* WorldContextObject, const FString& Key,
                                                                             const std::vector<FString>& SteamIds);
};

class UQuillonWebAsyncActionGetUserGroupList : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetUserGroupList, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetUserGroupList* GetUserGroupListAsync(UObject* WorldContextObject, const FString& Key,
                                                                         const FString& SteamId);
};

class UQuillonWebAsyncActionResolveVanityURL : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionResolveVanityURL, UQuillonWebAsyncAction)
public:
    // Uses the enum instead of a number, so the choice is limited to the named kinds unless a
    // caller casts.
    static UQuillonWebAsyncActionResolveVanityURL* ResolveVanityURLAsync(UObject* WorldContextObject, const FString& Key,
                                                                         const FString& VanityURL, EVanityUrlType URLType);
};
