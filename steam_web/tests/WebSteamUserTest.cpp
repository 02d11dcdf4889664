// The "ISteamUser" Web API as the hosts see it: comma lists that open with a comma, and the
// vanity URL kinds in the service's own numbering.
#include "QuillonWebTestFixture.h"
#include "WebSteamUser.h"
#include "framework/GameInstance.h"

using FWebSteamUserTest = FQuillonWebTest;

// The hosts are mixed in this table: GetFriendList is the one row flagged true for the public
// host, and the others expect the partner host. The API version belongs to the endpoint as well,
// with GetPlayerSummaries at v2 and the rest at v1.
TEST_F(FWebSteamUserTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebSteamUser* S = GameInstance->GetSubsystem<UWebSteamUser>();
    ASSERT_NE(S, nullptr);
    using FIds = std::vector<FString>;
    using UVanity = UQuillonWebAsyncActionResolveVanityURL;
    // Numbers and strings are joined the same way: {440, 570} becomes ",440,570" and travels as
    // %2C440%2C570. One empty id still sends steamids=%2C, whereas an empty list drops the
    // parameter and leaves the key alone in the query. The three vanity rows differ in the
    // enumerator alone and pin Individual to 1, Group to 2 and OfficialGameGroup to 3, so
    // reordering the enum must not change what is sent.
    const FEndpointCase Cases[] = {
        {"GetAppPriceInfo", [S](auto& C) { S->GetAppPriceInfo(C, "K", "1", std::vector<int32>{440, 570}); },
         [](UObject* W) { return UQuillonWebAsyncActionGetAppPriceInfo::GetAppPriceInfoAsync(W, "K", "1", std::vector<int32>{440, 570}); },
         false, "GET /ISteamUser/GetAppPriceInfo/v1/?key=K&steamid=1&appids=%2C440%2C570", ""},
        {"GetFriendList", [S](auto& C) { S->GetFriendList(C, "K", "1", "friend"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetFriendList::GetFriendListAsync(W, "K", "1", "friend"); }, true,
         "GET /ISteamUser/GetFriendList/v1/?key=K&steamid=1&relationship=friend", ""},
        {"GetPlayerBans with one empty id", [S](auto& C) { S->GetPlayerBans(C, "K", FIds{""}); },
         [](UObject* W) { return UQuillonWebAsyncActionGetPlayerBans::GetPlayerBansAsync(W, "K", FIds{""}); }, false,
         "GET /ISteamUser/GetPlayerBans/v1/?key=K&steamids=%2C", ""},
        {"GetPlayerSummaries", [S](auto& C) { S->GetPlayerSummaries(C, "K", FIds{"1", "2"}); },
         [](UObject* W) { return UQuillonWebAsyncActionGetPlayerSummaries::GetPlayerSummariesAsync(W, "K", FIds{"1", "2"}); }, false,
         "GET /ISteamUser/GetPlayerSummaries/v2/?key=K&steamids=%2C1%2C2", ""},
        {"GetPlayerSummaries without ids sends the key alone", [S](auto& C) { S->GetPlayerSummaries(C, "K", FIds{}); },
         [](UObject* W) { return UQuillonWebAsyncActionGetPlayerSummaries::GetPlayerSummariesAsync(W, "K", FIds{}); }, false,
         "GET /ISteamUser/GetPlayerSummaries/v2/?key=K", ""},
        {"GetUserGroupList", [S](auto& C) { S->GetUserGroupList(C, "K", "1"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetUserGroupList::GetUserGroupListAsync(W, "K", "1"); }, false,
         "GET /ISteamUser/GetUserGroupList/v1/?key=K&steamid=1", ""},
        {"ResolveVanityURL of a profile", [S](auto& C) { S->ResolveVanityURL(C, "K", "name", EVanityUrlType::Individual); },
         [](UObject* W) { return UVanity::ResolveVanityURLAsync(W, "K", "name", EVanityUrlType::Individual); }, false,
         "GET /ISteamUser/ResolveVanityURL/v1/?key=K&vanityurl=name&url_type=1", ""},
        {"ResolveVanityURL of a group", [S](auto& C) { S->ResolveVanityURL(C, "K", "name", EVanityUrlType::Group); },
         [](UObject* W) { return UVanity::ResolveVanityURLAsync(W, "K", "name", EVanityUrlType::Group); }, false,
         "GET /ISteamUser/ResolveVanityURL/v1/?key=K&vanityurl=name&url_type=2", ""},
        {"ResolveVanityURL of an official game group",
         [S](auto& C) { S->ResolveVanityURL(C, "K", "name", EVanityUrlType::OfficialGameGroup); },
         [](UObject* W) { return UVanity::ResolveVanityURLAsync(W, "K", "name", EVanityUrlType::OfficialGameGroup); }, false,
         "GET /ISteamUser/ResolveVanityURL/v1/?key=K&vanityurl=name&url_type=3", ""},
    };
    // The rows hold nothing but literals and the pointer S, so a new endpoint needs one more row
    // and no other change in this test.
    ExpectEndpoints(Cases);
}
