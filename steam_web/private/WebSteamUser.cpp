/*
 * Sends queries about users: app prices, friends, bans, profile summaries, groups and the lookup
 * of a vanity URL. Each query exists as a member function that takes a callback and as a static
 * function that returns an async node, and both use the same endpoint row. Values pass through
 * unchanged except for the kind of vanity URL, which both forms convert with one shared helper.
 * The reflection blocks at the end register that enum and the functions with their parameter
 * names.
 */
#include "WebSteamUser.h"
#include "WebSteamUserEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebSteamUserEndpoints;

namespace
{
// The service numbers the kinds from 1: individual profile 1, group 2, official game group 3.
int32 UrlTypeNumber(EVanityUrlType URLType)
{
    // Shifts a zero-based enumerator to the service's numbering, so a value of 0 is sent as 1 and
    // a value of 2 as 3. The result depends on the enumerator's numeric value, so renumbering
    // EVanityUrlType would change what is sent.
    return static_cast<int32>(URLType) + 1;
}
}

void UWebSteamUser::GetAppPriceInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                    const std::vector<int32>& AppIds)
{
    // AppIds is an array of int32, while the ban and summary queries pass arrays of strings; all
    // three fill a CommaList field and so travel as one parameter.
    SendWebRequest<Rows::GetAppPriceInfo>(this, Callback, Key, SteamId, AppIds);
}

void UWebSteamUser::GetFriendList(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                  const FString& Relationship)
{
    // SteamId and Relationship are both strings, so their order alone decides which is sent as
    // "steamid" and which as "relationship".
    SendWebRequest<Rows::GetFriendList>(this, Callback, Key, SteamId, Relationship);
}

void UWebSteamUser::GetPlayerBans(FOnQuillonWebCallback Callback, const FString& Key, const std::vector<FString>& SteamIds)
{
    // Takes several users in one request, as the plural "steamids" field shows; the array goes on
    // as it is, with no removal of duplicates and no special case for an empty one.
    SendWebRequest<Rows::GetPlayerBans>(this, Callback, Key, SteamIds);
}

void UWebSteamUser::GetPlayerSummaries(FOnQuillonWebCallback Callback, const FString& Key,
                                       const std::vector<FString>& SteamIds)
{
    // Passes the same kinds of values as GetPlayerBans, so the row in the template argument is all
    // that tells the two requests apart.
    SendWebRequest<Rows::GetPlayerSummaries>(this, Callback, Key, SteamIds);
}

void UWebSteamUser::GetUserGroupList(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    // Asks about a single user, so a plain string fills the "steamid" field instead of a list.
    SendWebRequest<Rows::GetUserGroupList>(this, Callback, Key, SteamId);
}

void UWebSteamUser::ResolveVanityURL(FOnQuillonWebCallback Callback, const FString& Key, const FString& VanityURL,
                                     EVanityUrlType URLType)
{
    // The row's "url_type" field is an Int, so the enum is converted here before it is passed on.
    // Passing the bare enumerator value would be one too low for the service.
    SendWebRequest<Rows::ResolveVanityURL>(this, Callback, Key, VanityURL, UrlTypeNumber(URLType));
}

UQuillonWebAsyncActionGetAppPriceInfo* UQuillonWebAsyncActionGetAppPriceInfo::GetAppPriceInfoAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, const std::vector<int32>& AppIds)
{
    // Key and SteamId are both strings; Key has to come first because the row is marked Sent.
    return CreateWebNode<UQuillonWebAsyncActionGetAppPriceInfo, Rows::GetAppPriceInfo>(WorldContextObject, Key, SteamId,
                                                                                       AppIds);
}

UQuillonWebAsyncActionGetFriendList* UQuillonWebAsyncActionGetFriendList::GetFriendListAsync(UObject* WorldContextObject,
                                                                                             const FString& Key,
                                                                                             const FString& SteamId,
                                                                                             const FString& Relationship)
{
    return CreateWebNode<UQuillonWebAsyncActionGetFriendList, Rows::GetFriendList>(WorldContextObject, Key, SteamId,
                                                                                   Relationship);
}

UQuillonWebAsyncActionGetPlayerBans* UQuillonWebAsyncActionGetPlayerBans::GetPlayerBansAsync(
    UObject* WorldContextObject, const FString& Key, const std::vector<FString>& SteamIds)
{
    // One node covers the whole list of users; no node is created per id.
    return CreateWebNode<UQuillonWebAsyncActionGetPlayerBans, Rows::GetPlayerBans>(WorldContextObject, Key, SteamIds);
}

UQuillonWebAsyncActionGetPlayerSummaries* UQuillonWebAsyncActionGetPlayerSummaries::GetPlayerSummariesAsync(
    UObject* WorldContextObject, const FString& Key, const std::vector<FString>& SteamIds)
{
    // The node type and the row both have to say GetPlayerSummaries, since the values would also
    // fit the GetPlayerBans row.
    return CreateWebNode<UQuillonWebAsyncActionGetPlayerSummaries, Rows::GetPlayerSummaries>(WorldContextObject, Key,
                                                                                             SteamIds);
}

UQuillonWebAsyncActionGetUserGroupList* UQuillonWebAsyncActionGetUserGroupList::GetUserGroupListAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetUserGroupList, Rows::GetUserGroupList>(WorldContextObject, Key, SteamId);
}

UQuillonWebAsyncActionResolveVanityURL* UQuillonWebAsyncActionResolveVanityURL::ResolveVanityURLAsync(
    UObject* WorldContextObject, const FString& Key, const FString& VanityURL, EVanityUrlType URLType)
{
    // Uses the same conversion as the member function, so both forms send the same "url_type"
    // number for the same kind.
    return CreateWebNode<UQuillonWebAsyncActionResolveVanityURL, Rows::ResolveVanityURL>(WorldContextObject, Key, VanityURL,
                                                                                         UrlTypeNumber(URLType));
}

VENUM_REFLECT(EVanityUrlType, "/Script/QuillonWeb")
{
    // Registers the enumerators themselves, not the service's numbers; the shift by one happens
    // only when a request is built.
    B.Value("Individual", EVanityUrlType::Individual);
    B.Value("Group", EVanityUrlType::Group);
    B.Value("OfficialGameGroup", EVanityUrlType::OfficialGameGroup);
}

VCLASS_REFLECT(UWebSteamUser, "/Script/QuillonWeb")
{
    B.Function("GetAppPriceInfo", &UWebSteamUser::GetAppPriceInfo, {"Callback", "Key", "SteamId", "AppIds"});
    B.Function("GetFriendList", &UWebSteamUser::GetFriendList, {"Callback", "Key", "SteamId", "Relationship"});
    B.Function("GetPlayerBans", &UWebSteamUser::GetPlayerBans, {"Callback", "Key", "SteamIds"});
    B.Function("GetPlayerSummaries", &UWebSteamUser::GetPlayerSummaries, {"Callback", "Key", "SteamIds"});
    B.Function("GetUserGroupList", &UWebSteamUser::GetUserGroupList, {"Callback", "Key", "SteamId"});
    // The reflected "URLType" parameter is the enum, so a caller passes a kind and never has to
    // add the one itself.
    B.Function("ResolveVanityURL", &UWebSteamUser::ResolveVanityURL, {"Callback", "Key", "VanityURL", "URLType"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetAppPriceInfo, "/Script/QuillonWeb")
{
    B.Function("GetAppPriceInfoAsync", &UQuillonWebAsyncActionGetAppPriceInfo::GetAppPriceInfoAsync,
               {"WorldContextObject", "Key", "SteamId", "AppIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetFriendList, "/Script/QuillonWeb")
{
    B.Function("GetFriendListAsync", &UQuillonWebAsyncActionGetFriendList::GetFriendListAsync,
               {"WorldContextObject", "Key", "SteamId", "Relationship"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetPlayerBans, "/Script/QuillonWeb")
{
    B.Function("GetPlayerBansAsync", &UQuillonWebAsyncActionGetPlayerBans::GetPlayerBansAsync,
               {"WorldContextObject", "Key", "SteamIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetPlayerSummaries, "/Script/QuillonWeb")
{
    B.Function("GetPlayerSummariesAsync", &UQuillonWebAsyncActionGetPlayerSummaries::GetPlayerSummariesAsync,
               {"WorldContextObject", "Key", "SteamIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetUserGroupList, "/Script/QuillonWeb")
{
    B.Function("GetUserGroupListAsync", &UQuillonWebAsyncActionGetUserGroupList::GetUserGroupListAsync,
               {"WorldContextObject", "Key", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionResolveVanityURL, "/Script/QuillonWeb")
{
    // Like the member function, this takes the enum and leaves the numbering to UrlTypeNumber.
    B.Function("ResolveVanityURLAsync", &UQuillonWebAsyncActionResolveVanityURL::ResolveVanityURLAsync,
               {"WorldContextObject", "Key", "VanityURL", "URLType"});
}
