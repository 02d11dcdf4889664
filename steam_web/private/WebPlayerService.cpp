/*
 * Requests a Steam user's badges, level and games from the player endpoints, either through a
 * method on UWebPlayerService that takes a callback or through a factory that returns an async
 * node. Both paths name the same row of WebPlayerServiceEndpoints and pass the values in that
 * row's field order, so a new field needs an edit in both calls as well as in the reflection lists
 * at the end. No state is kept between requests in the code here, and the values are forwarded
 * without checks.
 */
#include "WebPlayerService.h"
#include "WebPlayerServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebPlayerServiceEndpoints;

// SteamId is text because a SteamID is a 64-bit number, which an int32 parameter could not hold.
void UWebPlayerService::GetBadges(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    SendWebRequest<Rows::GetBadges>(this, Callback, Key, SteamId);
}

// Asks about one badge, chosen by BadgeId, whereas GetBadges takes only the user.
void UWebPlayerService::GetCommunityBadgeProgress(FOnQuillonWebCallback Callback, const FString& Key,
                                                  const FString& SteamId, int32 BadgeId)
{
    SendWebRequest<Rows::GetCommunityBadgeProgress>(this, Callback, Key, SteamId, BadgeId);
}

// The two flags sit next to each other and share a type, so swapping them compiles and sends each
// under the other's field name. Filter is passed on even when it is empty; no separate case is
// made for that here.
void UWebPlayerService::GetOwnedGames(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                      bool bIncludeAppInfo, bool bIncludePlayedFreeGames, const std::vector<int32>& Filter)
{
    SendWebRequest<Rows::GetOwnedGames>(this, Callback, Key, SteamId, bIncludeAppInfo, bIncludePlayedFreeGames, Filter);
}

// Count is forwarded as given, with no default or upper limit applied, so zero and negative values
// pass through.
void UWebPlayerService::GetRecentlyPlayedGames(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                               int32 Count)
{
    SendWebRequest<Rows::GetRecentlyPlayedGames>(this, Callback, Key, SteamId, Count);
}

// Takes the same arguments as GetBadges; only the row decides which of the two is asked.
void UWebPlayerService::GetSteamLevel(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    SendWebRequest<Rows::GetSteamLevel>(this, Callback, Key, SteamId);
}

// WorldContextObject goes to CreateWebNode ahead of the request values and is not one of the row's
// fields.
UQuillonWebAsyncActionGetBadges* UQuillonWebAsyncActionGetBadges::GetBadgesAsync(UObject* WorldContextObject,
                                                                                 const FString& Key, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetBadges, Rows::GetBadges>(WorldContextObject, Key, SteamId);
}

UQuillonWebAsyncActionGetCommunityBadgeProgress*
UQuillonWebAsyncActionGetCommunityBadgeProgress::GetCommunityBadgeProgressAsync(UObject* WorldContextObject,
                                                                                const FString& Key, const FString& SteamId,
                                                                                int32 BadgeId)
{
    // The node type and the row share a long common name but are chosen independently, so both
    // must be changed when this factory is used as a pattern.
    return CreateWebNode<UQuillonWebAsyncActionGetCommunityBadgeProgress, Rows::GetCommunityBadgeProgress>(
        WorldContextObject, Key, SteamId, BadgeId);
}

UQuillonWebAsyncActionGetOwnedGames* UQuillonWebAsyncActionGetOwnedGames::GetOwnedGamesAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, bool bIncludeAppInfo,
    bool bIncludePlayedFreeGames, const std::vector<int32>& Filter)
{
    // Same order as the callback version: the app-info flag, then the free-games flag, then the
    // filter, as the row lists them.
    return CreateWebNode<UQuillonWebAsyncActionGetOwnedGames, Rows::GetOwnedGames>(
        WorldContextObject, Key, SteamId, bIncludeAppInfo, bIncludePlayedFreeGames, Filter);
}

// Has the same parameter types as GetCommunityBadgeProgressAsync, so the last integer means a
// count here and a badge id there.
UQuillonWebAsyncActionGetRecentlyPlayedGames* UQuillonWebAsyncActionGetRecentlyPlayedGames::GetRecentlyPlayedGamesAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 Count)
{
    return CreateWebNode<UQuillonWebAsyncActionGetRecentlyPlayedGames, Rows::GetRecentlyPlayedGames>(WorldContextObject,
                                                                                                     Key, SteamId, Count);
}

// Returns the node to the caller directly; this function neither stores it nor tests it for null.
UQuillonWebAsyncActionGetSteamLevel* UQuillonWebAsyncActionGetSteamLevel::GetSteamLevelAsync(UObject* WorldContextObject,
                                                                                             const FString& Key,
                                                                                             const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetSteamLevel, Rows::GetSteamLevel>(WorldContextObject, Key, SteamId);
}

// The parameter names are listed in signature order and have to be updated by hand when a
// signature changes, as they are plain strings.
VCLASS_REFLECT(UWebPlayerService, "/Script/QuillonWeb")
{
    using S = UWebPlayerService;
    B.Function("GetBadges", &S::GetBadges, {"Callback", "Key", "SteamId"});
    B.Function("GetCommunityBadgeProgress", &S::GetCommunityBadgeProgress, {"Callback", "Key", "SteamId", "BadgeId"});
    // The flags keep their "b" prefix here, while the request fields in the row are named
    // "include_appinfo" and "include_played_free_games".
    B.Function("GetOwnedGames", &S::GetOwnedGames,
               {"Callback", "Key", "SteamId", "bIncludeAppInfo", "bIncludePlayedFreeGames", "Filter"});
    B.Function("GetRecentlyPlayedGames", &S::GetRecentlyPlayedGames, {"Callback", "Key", "SteamId", "Count"});
    B.Function("GetSteamLevel", &S::GetSteamLevel, {"Callback", "Key", "SteamId"});
}

// The node factories are registered on their own classes, not on UWebPlayerService, and carry the
// suffix "Async" in the registered name.
VCLASS_REFLECT(UQuillonWebAsyncActionGetBadges, "/Script/QuillonWeb")
{
    B.Function("GetBadgesAsync", &UQuillonWebAsyncActionGetBadges::GetBadgesAsync, {"WorldContextObject", "Key", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetCommunityBadgeProgress, "/Script/QuillonWeb")
{
    B.Function("GetCommunityBadgeProgressAsync",
               &UQuillonWebAsyncActionGetCommunityBadgeProgress::GetCommunityBadgeProgressAsync,
               {"WorldContextObject", "Key", "SteamId", "BadgeId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetOwnedGames, "/Script/QuillonWeb")
{
    // Callback gives way to WorldContextObject; the other five names are those of the callback
    // version.
    B.Function("GetOwnedGamesAsync", &UQuillonWebAsyncActionGetOwnedGames::GetOwnedGamesAsync,
               {"WorldContextObject", "Key", "SteamId", "bIncludeAppInfo", "bIncludePlayedFreeGames", "Filter"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetRecentlyPlayedGames, "/Script/QuillonWeb")
{
    B.Function("GetRecentlyPlayedGamesAsync", &UQuillonWebAsyncActionGetRecentlyPlayedGames::GetRecentlyPlayedGamesAsync,
               {"WorldContextObject", "Key", "SteamId", "Count"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetSteamLevel, "/Script/QuillonWeb")
{
    B.Function("GetSteamLevelAsync", &UQuillonWebAsyncActionGetSteamLevel::GetSteamLevelAsync,
               {"WorldContextObject", "Key", "SteamId"});
}
