/*
 * Reads a player's profile data, with a callback method and a matching latent node for each query.
 * The requests are independent: none needs the answer of another, and no field here links them, so
 * they may be issued in whatever order suits the caller. Each one names the player by a Steam id
 * in text form, because Steam ids are 64-bit numbers and an int32 ends at 2147483647. A change to
 * a query's parameters has to be made in both forms.
 */
#pragma once
// The "IPlayerService" Web API: one player's badges, Steam level and community badge progress,
// and the games the account owns or played recently; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

// Key and SteamId are adjacent strings in all of the queries, so a swapped pair is not caught by
// the compiler.
class UWebPlayerService : public UQuillonWebSubsystem
{
    VCLASS(UWebPlayerService, UQuillonWebSubsystem)
public:
    UWebPlayerService() : UQuillonWebSubsystem(ESubsystemWeb::PlayerService) {}

    void GetBadges(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
    // Asks about one badge, chosen by BadgeId, while GetBadges takes no badge id and covers the
    // player as a whole.
    void GetCommunityBadgeProgress(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                   int32 BadgeId);
    // A non-empty Filter limits the answer to those apps.
    void GetOwnedGames(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, bool bIncludeAppInfo,
                       bool bIncludePlayedFreeGames, const std::vector<int32>& Filter);
    // Count is signed, so the type itself does not keep out zero or a negative number.
    void GetRecentlyPlayedGames(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 Count);
    void GetSteamLevel(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
};

class UQuillonWebAsyncActionGetBadges : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetBadges, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetBadges* GetBadgesAsync(UObject* WorldContextObject, const FString& Key,
                                                           const FString& SteamId);
};

class UQuillonWebAsyncActionGetCommunityBadgeProgress : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetCommunityBadgeProgress, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetCommunityBadgeProgress* GetCommunityBadgeProgressAsync(UObject* WorldContextObject,
                                                                                           const FString& Key,
                                                                                           const FString& SteamId,
                                                                                           int32 BadgeId);
};

class UQuillonWebAsyncActionGetOwnedGames : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetOwnedGames, UQuillonWebAsyncAction)
public:
    // Filter holds app ids: {10, 20} restricts the answer to those two, and an empty vector sets
    // no limit. The two flags are adjacent bools, the app information first and the played free
    // games second, so their order must be kept.
    static UQuillonWebAsyncActionGetOwnedGames* GetOwnedGamesAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& SteamId, bool bIncludeAppInfo,
                                                                   bool bIncludePlayedFreeGames,
                                                                   const std::vector<int32>& Filter);
};

class UQuillonWebAsyncActionGetRecentlyPlayedGames : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetRecentlyPlayedGames, UQuillonWebAsyncAction)
public:
    // Differs from GetOwnedGamesAsync in limiting by number and not by app: Count = 5 asks for
    // five games without saying which.
    static UQuillonWebAsyncActionGetRecentlyPlayedGames* GetRecentlyPlayedGamesAsync(UObject* WorldContextObject,
                                                                                     const FString& Key,
                                                                                     const FString& SteamId, int32 Count);
};

class UQuillonWebAsyncActionGetSteamLevel : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetSteamLevel, UQuillonWebAsyncAction)
public:
    // The Steam id is the only selector, so levels for several players take one node each.
    static UQuillonWebAsyncActionGetSteamLevel* GetSteamLevelAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& SteamId);
};
