// The "ISteamGameServerStats" Web API as the partner host sees it.
#include "QuillonWebTestFixture.h"
#include "WebSteamGameServerStats.h"
#include "framework/GameInstance.h"

using FWebSteamGameServerStatsTest = FQuillonWebTest;

TEST_F(FWebSteamGameServerStatsTest, GetGameServerPlayerStatsForGameSendsItsRequest)
{
    UWebSteamGameServerStats* S = GameInstance->GetSubsystem<UWebSteamGameServerStats>();
    ASSERT_NE(S, nullptr);
    // The {} stands where other tables put the node's factory, so these rows cover the function
    // alone. Empty range ends drop rangestart and rangeend, while the number 10 is sent in both
    // rows. MaxResults keeps its capitals, unlike the lower-case names beside it.
    const FEndpointCase Cases[] = {
        {"with a range", [S](auto& C) { S->GetGameServerPlayerStatsForGame(C, "K", "g", 480, "a", "b", 10); }, {}, false,
         "GET /ISteamGameServerStats/GetGameServerPlayerStatsForGame/v1/?key=K&gameid=g&appid=480&rangestart=a&rangeend=b&MaxResults=10",
         ""},
        {"without a range", [S](auto& C) { S->GetGameServerPlayerStatsForGame(C, "K", "g", 480, "", "", 10); }, {}, false,
         "GET /ISteamGameServerStats/GetGameServerPlayerStatsForGame/v1/?key=K&gameid=g&appid=480&MaxResults=10", ""},
    };
    ExpectEndpoints(Cases);
}
