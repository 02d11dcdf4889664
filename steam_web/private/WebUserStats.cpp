/*
 * Sends requests for achievements, global and per-user stats, game schemas and player counts, and
 * one request that sets a user's stats. Each exists as a member function that takes a callback and
 * as a static function that returns an async node, both naming the same endpoint row. The global
 * queries take no key, while those that involve a user or a schema do. Values are handed on in the
 * order of the row, which for two queries differs from the order of the function's parameters. The
 * reflection blocks at the end keep the order of the parameters, not of the rows.
 */
#include "WebUserStats.h"
#include "WebUserStatsEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebUserStatsEndpoints;

void UWebUserStats::GetGlobalAchievementPercentagesForApp(FOnQuillonWebCallback Callback, const FString& GameId)
{
    // Identifies the game by a string GameId, unlike the other functions here, which take an int32
    // app id.
    SendWebRequest<Rows::GetGlobalAchievementPercentagesForApp>(this, Callback, GameId);
}

void UWebUserStats::GetGlobalStatsForGame(FOnQuillonWebCallback Callback, int32 Appid, const std::vector<FString>& Names,
                                          int32 StartDate, int32 EndDate)
{
    // StartDate and EndDate are both int32, so only their order tells the start of the range from
    // its end. Names goes on as one array, and its length is not passed separately.
    SendWebRequest<Rows::GetGlobalStatsForGame>(this, Callback, Appid, Names, StartDate, EndDate);
}

void UWebUserStats::GetNumberOfCurrentPlayers(FOnQuillonWebCallback Callback, int32 Appid)
{
    // The app id is the only value; there is no key or user, since the request asks for a figure
    // about the whole app.
    SendWebRequest<Rows::GetNumberOfCurrentPlayers>(this, Callback, Appid);
}

void UWebUserStats::GetPlayerAchievements(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                          int32 Appid, const FString& Language)
{
    // Appid is passed before SteamId, the reverse of the parameter order. A call with SteamId "S",
    // Appid 440 and Language "english" passes on Key, 440, "S", "english".
    SendWebRequest<Rows::GetPlayerAchievements>(this, Callback, Key, Appid, SteamId, Language);
}

void UWebUserStats::GetSchemaForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 Appid,
                                     const FString& Language)
{
    // Swaps SteamId and Appid in the same way as GetPlayerAchievements, so the two calls differ
    // only in the row they name.
    SendWebRequest<Rows::GetSchemaForGame>(this, Callback, Key, Appid, SteamId, Language);
}

void UWebUserStats::GetUserStatsForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                        int32 Appid)
{
    // SteamId stays ahead of Appid here, unlike in the two calls above, so this line should not be
    // copied from them or aligned with them.
    SendWebRequest<Rows::GetUserStatsForGame>(this, Callback, Key, SteamId, Appid);
}

void UWebUserStats::SetUserStatsForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                        int32 Appid, const std::vector<FString>& Names, const std::vector<int32>& Values)
{
    // Names and Values go on as two separate arrays with their order kept. With Names {"kills",
    // "wins"} and Values {10, 3}, "kills" and 10 both stay at index 0.
    SendWebRequest<Rows::SetUserStatsForGame>(this, Callback, Key, SteamId, Appid, Names, Values);
}

UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp* UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp::
    GetGlobalAchievementPercentagesForAppAsync(UObject* WorldContextObject, const FString& GameId)
{
    // Needs no key, so GameId directly follows the world context object.
    return CreateWebNode<UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp,
                         Rows::GetGlobalAchievementPercentagesForApp>(WorldContextObject, GameId);
}

UQuillonWebAsyncActionGetGlobalStatsForGame* UQuillonWebAsyncActionGetGlobalStatsForGame::GetGlobalStatsForGameAsync(
    UObject* WorldContextObject, int32 AppId, const std::vector<FString>& Names, int32 StartDate, int32 EndDate)
{
    // Passes the same values as the member function, with the world context object in place of the
    // object and its callback.
    return CreateWebNode<UQuillonWebAsyncActionGetGlobalStatsForGame, Rows::GetGlobalStatsForGame>(
        WorldContextObject, AppId, Names, StartDate, EndDate);
}

UQuillonWebAsyncActionGetNumberOfCurrentPlayers* UQuillonWebAsyncActionGetNumberOfCurrentPlayers::
    GetNumberOfCurrentPlayersAsync(UObject* WorldContextObject, int32 AppId)
{
    // AppId is the row's only value, as in the member function.
    return CreateWebNode<UQuillonWebAsyncActionGetNumberOfCurrentPlayers, Rows::GetNumberOfCurrentPlayers>(
        WorldContextObject, AppId);
}

UQuillonWebAsyncActionGetPlayerAchievements* UQuillonWebAsyncActionGetPlayerAchievements::GetPlayerAchievementsAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& language)
{
    // Has to make the same swap as the member function, with AppId before SteamId, because both
    // share one row. If the row's order changes, both calls have to change.
    return CreateWebNode<UQuillonWebAsyncActionGetPlayerAchievements, Rows::GetPlayerAchievements>(WorldContextObject, Key,
                                                                                                   AppId, SteamId, language);
}

UQuillonWebAsyncActionGetSchemaForGame* UQuillonWebAsyncActionGetSchemaForGame::GetSchemaForGameAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& language)
{
    // AppId goes before SteamId here too, although the parameters are declared the other way
    // round.
    return CreateWebNode<UQuillonWebAsyncActionGetSchemaForGame, Rows::GetSchemaForGame>(WorldContextObject, Key, AppId,
                                                                                         SteamId, language);
}

UQuillonWebAsyncActionGetUserStatsForGame* UQuillonWebAsyncActionGetUserStatsForGame::GetUserStatsForGameAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId)
{
    // No swap here: the values keep the order of the parameters, as in the member function.
    return CreateWebNode<UQuillonWebAsyncActionGetUserStatsForGame, Rows::GetUserStatsForGame>(WorldContextObject, Key,
                                                                                               SteamId, AppId);
}

UQuillonWebAsyncActionSetUserStatsForGame* UQuillonWebAsyncActionSetUserStatsForGame::SetUserStatsForGameAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const std::vector<FString>& Names,
    const std::vector<int32>& Values)
{
    // Names comes before Values in both forms of this request; neither array is sorted or
    // filtered, so matching indexes are kept.
    return CreateWebNode<UQuillonWebAsyncActionSetUserStatsForGame, Rows::SetUserStatsForGame>(
        WorldContextObject, Key, SteamId, AppId, Names, Values);
}

VCLASS_REFLECT(UWebUserStats, "/Script/QuillonWeb")
{
    B.Function("GetGlobalAchievementPercentagesForApp", &UWebUserStats::GetGlobalAchievementPercentagesForApp,
               {"Callback", "GameId"});
    // "Appid" follows the spelling in this class's functions; the async nodes below register
    // "AppId".
    B.Function("GetGlobalStatsForGame", &UWebUserStats::GetGlobalStatsForGame,
               {"Callback", "Appid", "Names", "StartDate", "EndDate"});
    B.Function("GetNumberOfCurrentPlayers", &UWebUserStats::GetNumberOfCurrentPlayers, {"Callback", "Appid"});
    // The names follow the C++ parameters, with "SteamId" before "Appid", and not the swapped
    // order in which the function passes them on. Listing them in row order would label the two
    // parameters wrongly.
    B.Function("GetPlayerAchievements", &UWebUserStats::GetPlayerAchievements,
               {"Callback", "Key", "SteamId", "Appid", "Language"});
    // Has the same names in the same order as GetPlayerAchievements, again with "SteamId" first.
    B.Function("GetSchemaForGame", &UWebUserStats::GetSchemaForGame, {"Callback", "Key", "SteamId", "Appid", "Language"});
    B.Function("GetUserStatsForGame", &UWebUserStats::GetUserStatsForGame, {"Callback", "Key", "SteamId", "Appid"});
    B.Function("SetUserStatsForGame", &UWebUserStats::SetUserStatsForGame,
               {"Callback", "Key", "SteamId", "Appid", "Names", "Values"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp, "/Script/QuillonWeb")
{
    B.Function("GetGlobalAchievementPercentagesForAppAsync",
               &UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp::GetGlobalAchievementPercentagesForAppAsync,
               {"WorldContextObject", "GameId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetGlobalStatsForGame, "/Script/QuillonWeb")
{
    B.Function("GetGlobalStatsForGameAsync", &UQuillonWebAsyncActionGetGlobalStatsForGame::GetGlobalStatsForGameAsync,
               {"WorldContextObject", "AppId", "Names", "StartDate", "EndDate"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetNumberOfCurrentPlayers, "/Script/QuillonWeb")
{
    B.Function("GetNumberOfCurrentPlayersAsync",
               &UQuillonWebAsyncActionGetNumberOfCurrentPlayers::GetNumberOfCurrentPlayersAsync,
               {"WorldContextObject", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetPlayerAchievements, "/Script/QuillonWeb")
{
    // "language" is lower case here because the node's parameter is; the member function registers
    // "Language".
    B.Function("GetPlayerAchievementsAsync", &UQuillonWebAsyncActionGetPlayerAchievements::GetPlayerAchievementsAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "language"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetSchemaForGame, "/Script/QuillonWeb")
{
    // Also uses the lower-case "language", and keeps "SteamId" before "AppId" as declared.
    B.Function("GetSchemaForGameAsync", &UQuillonWebAsyncActionGetSchemaForGame::GetSchemaForGameAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "language"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetUserStatsForGame, "/Script/QuillonWeb")
{
    B.Function("GetUserStatsForGameAsync", &UQuillonWebAsyncActionGetUserStatsForGame::GetUserStatsForGameAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionSetUserStatsForGame, "/Script/QuillonWeb")
{
    // Both arrays are registered as separate parameters, so a caller by reflection has to supply
    // "Names" and "Values" with matching indexes.
    B.Function("SetUserStatsForGameAsync", &UQuillonWebAsyncActionSetUserStatsForGame::SetUserStatsForGameAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "Names", "Values"});
}
