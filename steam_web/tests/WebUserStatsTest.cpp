// The "ISteamUserStats" Web API as the hosts see it: three calls without a key, arguments sent in
// another order than taken, and counts taken from the names.
#include "QuillonWebTestFixture.h"
#include "WebUserStats.h"
#include "framework/GameInstance.h"

using FWebUserStatsTest = FQuillonWebTest;

// SetUserStatsForGame, the one call here that writes, is a POST to the partner host; the reading
// calls are GETs flagged true for the public host.
TEST_F(FWebUserStatsTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebUserStats* S = GameInstance->GetSubsystem<UWebUserStats>();
    ASSERT_NE(S, nullptr);
    using FNames = std::vector<FString>;
    using FValues = std::vector<int32>;
    using UPercentages = UQuillonWebAsyncActionGetGlobalAchievementPercentagesForApp;
    using USet = UQuillonWebAsyncActionSetUserStatsForGame;
    // With its only argument empty, GetGlobalAchievementPercentagesForApp sends the bare path,
    // without even a question mark. In SetUserStatsForGame the count follows the names and the
    // values are listed in full: names {"a", "b"} with values {1, 2, 3} give count=2, yet
    // value[2]=3 is still sent. Empty lists leave count=0 and no indexed entries.
    const FEndpointCase Cases[] = {
        {"GetGlobalAchievementPercentagesForApp", [S](auto& C) { S->GetGlobalAchievementPercentagesForApp(C, "440"); },
         [](UObject* W) { return UPercentages::GetGlobalAchievementPercentagesForAppAsync(W, "440"); }, true,
         "GET /ISteamUserStats/GetGlobalAchievementPercentagesForApp/v2/?gameid=440", ""},
        {"GetGlobalAchievementPercentagesForApp without a game", [S](auto& C) { S->GetGlobalAchievementPercentagesForApp(C, ""); },
         [](UObject* W) { return UPercentages::GetGlobalAchievementPercentagesForAppAsync(W, ""); }, true,
         "GET /ISteamUserStats/GetGlobalAchievementPercentagesForApp/v2/", ""},
        {"GetGlobalStatsForGame", [S](auto& C) { S->GetGlobalStatsForGame(C, 480, FNames{"kills"}, 100, 200); },
         [](UObject* W) {
             // The count isn't an argument: the one name "kills" yields count=1 and name[0]=kills.
             // Both go ahead of the dates, so 100 and 200 close the query as startdate and
             // enddate.
             return UQuillonWebAsyncActionGetGlobalStatsForGame::GetGlobalStatsForGameAsync(W, 480, FNames{"kills"}, 100, 200);
         },
         true, "GET /ISteamUserStats/GetGlobalStatsForGame/v1/?appid=480&count=1&name[0]=kills&startdate=100&enddate=200", ""},
        {"GetNumberOfCurrentPlayers", [S](auto& C) { S->GetNumberOfCurrentPlayers(C, 480); },
         [](UObject* W) { return UQuillonWebAsyncActionGetNumberOfCurrentPlayers::GetNumberOfCurrentPlayersAsync(W, 480); }, true,
         "GET /ISteamUserStats/GetNumberOfCurrentPlayers/v1/?appid=480", ""},
        {"GetPlayerAchievements sends the app first", [S](auto& C) { S->GetPlayerAchievements(C, "K", "1", 480, "en"); },
         [](UObject* W) {
             // The account "1" is taken before the app 480 but sent after it. GetSchemaForGame
             // does the same, while GetUserStatsForGame keeps the order it takes, so the order
             // can't be carried over from one call to the next.
             return UQuillonWebAsyncActionGetPlayerAchievements::GetPlayerAchievementsAsync(W, "K", "1", 480, "en");
         },
         true, "GET /ISteamUserStats/GetPlayerAchievements/v1/?key=K&appid=480&steamid=1&language=en", ""},
        {"GetSchemaForGame sends the app first", [S](auto& C) { S->GetSchemaForGame(C, "K", "1", 480, "en"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetSchemaForGame::GetSchemaForGameAsync(W, "K", "1", 480, "en"); }, true,
         "GET /ISteamUserStats/GetSchemaForGame/v2/?key=K&appid=480&steamid=1&language=en", ""},
        {"GetUserStatsForGame", [S](auto& C) { S->GetUserStatsForGame(C, "K", "1", 480); },
         [](UObject* W) { return UQuillonWebAsyncActionGetUserStatsForGame::GetUserStatsForGameAsync(W, "K", "1", 480); }, true,
         "GET /ISteamUserStats/GetUserStatsForGame/v2/?key=K&steamid=1&appid=480", ""},
        {"SetUserStatsForGame sends every value, counting the names",
         [S](auto& C) { S->SetUserStatsForGame(C, "K", "1", 480, FNames{"a", "b"}, FValues{1, 2, 3}); },
         [](UObject* W) { return USet::SetUserStatsForGameAsync(W, "K", "1", 480, FNames{"a", "b"}, FValues{1, 2, 3}); }, false,
         "POST /ISteamUserStats/SetUserStatsForGame/v1/",
         "key=K&steamid=1&appid=480&count=2&name[0]=a&name[1]=b&value[0]=1&value[1]=2&value[2]=3"},
        {"SetUserStatsForGame without stats", [S](auto& C) { S->SetUserStatsForGame(C, "K", "1", 480, FNames{}, FValues{}); },
         [](UObject* W) { return USet::SetUserStatsForGameAsync(W, "K", "1", 480, FNames{}, FValues{}); }, false,
         "POST /ISteamUserStats/SetUserStatsForGame/v1/", "key=K&steamid=1&appid=480&count=0"},
    };
    // Rows for the same endpoint differ in their name text, which tells the filled and the empty
    // variant apart.
    ExpectEndpoints(Cases);
}
