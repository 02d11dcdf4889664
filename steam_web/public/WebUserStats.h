/*
 * Serves game-wide figures, per-player data and one write. The three game-wide requests for
 * achievement percentages, global stats and current players take no key and no account; the rest
 * take both. Methods answer through a Callback, and the matching factories put a
 * WorldContextObject in its place and return an action object. SetUserStatsForGame is the one
 * request that changes data, and GetUserStatsForGame can be used to read the same player's stats
 * back.
 */
#pragma once
// The "ISteamUserStats" Web API: global achievement percentages and stats, current players, a
// player's achievements and stats, the game's schema, and writing a player's stats; one latent
// node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebUserStats : public UQuillonWebSubsystem
{
    VCLASS(UWebUserStats, UQuillonWebSubsystem)
public:
    UWebUserStats() : UQuillonWebSubsystem(ESubsystemWeb::UserStats) {}

    // The game is identified by a string GameId, whereas the other methods of this class take an
    // int32 Appid, so a numeric app id has to be converted to text for this call.
    void GetGlobalAchievementPercentagesForApp(FOnQuillonWebCallback Callback, const FString& GameId);
    // Names is a vector, so one request can ask for several stats over the same period. StartDate
    // and EndDate are neighbouring int32 values, so the compiler does not notice a reversed
    // period.
    void GetGlobalStatsForGame(FOnQuillonWebCallback Callback, int32 Appid, const std::vector<FString>& Names,
                               int32 StartDate, int32 EndDate);
    // The app id is the whole request: neither a key nor an account is involved.
    void GetNumberOfCurrentPlayers(FOnQuillonWebCallback Callback, int32 Appid);
    // Language comes last and has no default, so the caller has to pass a string even when the
    // language does not matter.
    void GetPlayerAchievements(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 Appid,
                               const FString& Language);
    // Has the same parameter list as GetPlayerAchievements, so the function name alone decides
    // whether the game's schema or a player's progress is returned.
    void GetSchemaForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 Appid,
                          const FString& Language);
    // Takes no Language, unlike the two requests above it, and no list of names, so the caller
    // does not choose single stats.
    void GetUserStatsForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 Appid);
    // Names and Values are separate vectors matched by position: Names {"wins", "losses"} with
    // Values {7, 2} means wins 7 and losses 2. The types do not tie their lengths together, so the
    // caller has to keep them equal. Values are int32, so a fractional value cannot be expressed.
    void SetUserStatsForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 Appid,
                             const std::vector<FString>& Names, const std::vector<int32>& Values);
};

class UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp, UQuillonWebAsyncAction)
public:
    // Takes the game as text like its method, so the int32 app id used by the neighbouring
    // factories does not fit here unconverted.
    static UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp* GetGlobalAchievementPercentagesForAppAsync(
        UObject* WorldContextObject, const FString& GameId);
};

class UQuillonWebAsyncActionGetGlobalStatsForGame : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetGlobalStatsForGame, UQuillonWebAsyncAction)
public:
    // The start date comes before the end date, after the list of stat names.
    static UQuillonWebAsyncActionGetGlobalStatsForGame* GetGlobalStatsForGameAsync(UObject* WorldContextObject, int32 AppId,
                                                                                   const std::vector<FString>& Names,
                                                                                   int32 StartDate, int32 EndDate);
};

class UQuillonWebAsyncActionGetNumberOfCurrentPlayers : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetNumberOfCurrentPlayers, UQuillonWebAsyncAction)
public:
    // The lightest node of this group: besides the world context it needs nothing but the app id.
    static UQuillonWebAsyncActionGetNumberOfCurrentPlayers* GetNumberOfCurrentPlayersAsync(UObject* WorldContextObject,
                                                                                           int32 AppId);
};

class UQuillonWebAsyncActionGetPlayerAchievements : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetPlayerAchievements, UQuillonWebAsyncAction)
public:
    // The language is required here too; a graph that also calls GetSchemaForGameAsync can pass
    // both nodes the same four values.
    static UQuillonWebAsyncActionGetPlayerAchievements* GetPlayerAchievementsAsync(UObject* WorldContextObject,
                                                                                   const FString& Key,
                                                                                   const FString& SteamId, int32 AppId,
                                                                                   const FString& language);
};

class UQuillonWebAsyncActionGetSchemaForGame : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetSchemaForGame, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetSchemaForGame* GetSchemaForGameAsync(UObject* WorldContextObject, const FString& Key,
                                                                         const FString& SteamId, int32 AppId,
                                                                         const FString& language);
};

class UQuillonWebAsyncActionGetUserStatsForGame : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetUserStatsForGame, UQuillonWebAsyncAction)
public:
    // Reads the stats of the player and app that SetUserStatsForGameAsync writes, using the same
    // key, account and app arguments.
    static UQuillonWebAsyncActionGetUserStatsForGame* GetUserStatsForGameAsync(UObject* WorldContextObject,
                                                                               const FString& Key, const FString& SteamId,
                                                                               int32 AppId);
};

class UQuillonWebAsyncActionSetUserStatsForGame : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionSetUserStatsForGame, UQuillonWebAsyncAction)
public:
    // The pairing by position applies here as well: when an entry is added to or removed from
    // Names, the same index in Values has to change with it.
    static UQuillonWebAsyncActionSetUserStatsForGame* SetUserStatsForGameAsync(UObject* WorldContextObject,
                                                                               const FString& Key, const FString& SteamId,
                                                                               int32 AppId,
                                                                               const std::vector<FString>& Names,
                                                                               const std::vector<int32>& Values);
};
