// The "IPlayerService" Web API as the partner host sees it.
#include "QuillonWebTestFixture.h"
#include "WebPlayerService.h"
#include "framework/GameInstance.h"

using FWebPlayerServiceTest = FQuillonWebTest;

// Every case here is a GET, so the fields sit in the query and the expected body is empty. The
// function and the node are given equal arguments and must produce the same request line.
TEST_F(FWebPlayerServiceTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebPlayerService* S = GameInstance->GetSubsystem<UWebPlayerService>();
    // Fatal, because the lambdas in the table call through this pointer.
    ASSERT_NE(S, nullptr);
    using FApps = std::vector<int32>;
    using UProgress = UQuillonWebAsyncActionGetCommunityBadgeProgress;
    using UOwned = UQuillonWebAsyncActionGetOwnedGames;
    using URecent = UQuillonWebAsyncActionGetRecentlyPlayedGames;
    // Each case adds its method, the version and, where there are fields, a question mark with the
    // query.
    const FString Get = "GET /IPlayerService/";
    // Empty texts are left out with their names, and when nothing remains the question mark goes
    // too: GetBadges with no key and no steam ID ends at /v1/. Numbers and flags have no such
    // empty state. A count of 0 is sent as count=0, -1 keeps its sign, and both GetOwnedGames
    // flags appear even when false.
    const FEndpointCase Cases[] = {
        {"GetBadges", [S](auto& C) { S->GetBadges(C, "K", "7"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetBadges::GetBadgesAsync(W, "K", "7"); }, false,
         Get + "GetBadges/v1/?key=K&steamid=7", ""},
        {"GetBadges with neither key nor steam ID sends no query", [S](auto& C) { S->GetBadges(C, "", ""); },
         [](UObject* W) { return UQuillonWebAsyncActionGetBadges::GetBadgesAsync(W, "", ""); }, false, Get + "GetBadges/v1/", ""},
        {"GetCommunityBadgeProgress", [S](auto& C) { S->GetCommunityBadgeProgress(C, "K", "7", 2); },
         [](UObject* W) { return UProgress::GetCommunityBadgeProgressAsync(W, "K", "7", 2); }, false,
         Get + "GetCommunityBadgeProgress/v1/?key=K&steamid=7&badgeid=2", ""},
        {"GetOwnedGames ends in its filter", [S](auto& C) { S->GetOwnedGames(C, "K", "7", true, false, FApps{440, 570}); },
         [](UObject* W) { return UOwned::GetOwnedGamesAsync(W, "K", "7", true, false, FApps{440, 570}); }, false,
         Get + "GetOwnedGames/v1/?key=K&steamid=7&include_appinfo=true&include_played_free_games=false"
               "&appids_filter[0]=440&appids_filter[1]=570",
         ""},
        {"GetOwnedGames without a filter", [S](auto& C) { S->GetOwnedGames(C, "K", "7", false, false, FApps{}); },
         [](UObject* W) { return UOwned::GetOwnedGamesAsync(W, "K", "7", false, false, FApps{}); }, false,
         Get + "GetOwnedGames/v1/?key=K&steamid=7&include_appinfo=false&include_played_free_games=false", ""},
        {"GetRecentlyPlayedGames signs a negative count", [S](auto& C) { S->GetRecentlyPlayedGames(C, "K", "a b", -1); },
         [](UObject* W) { return URecent::GetRecentlyPlayedGamesAsync(W, "K", "a b", -1); }, false,
         Get + "GetRecentlyPlayedGames/v1/?key=K&steamid=a%20b&count=-1", ""},
        {"GetRecentlyPlayedGames still sends a count of 0", [S](auto& C) { S->GetRecentlyPlayedGames(C, "K", "7", 0); },
         [](UObject* W) { return URecent::GetRecentlyPlayedGamesAsync(W, "K", "7", 0); }, false,
         Get + "GetRecentlyPlayedGames/v1/?key=K&steamid=7&count=0", ""},
        {"GetSteamLevel", [S](auto& C) { S->GetSteamLevel(C, "K", "7"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetSteamLevel::GetSteamLevelAsync(W, "K", "7"); }, false,
         Get + "GetSteamLevel/v1/?key=K&steamid=7", ""},
    };
    // The filter {440, 570} becomes appids_filter[0] and appids_filter[1] after the two flags, and
    // no count field goes with it. An empty filter adds nothing, so the query then ends at the
    // second flag.
    ExpectEndpoints(Cases);
}
