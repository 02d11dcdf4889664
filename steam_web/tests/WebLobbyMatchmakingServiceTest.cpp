// The "ILobbyMatchmakingService" Web API as the partner host sees it: the lobby type as its
// number, the caller's JSON text as one string field, and identifiers as JSON numbers.
#include "QuillonWebTestFixture.h"
#include "WebLobbyMatchmakingService.h"
#include "framework/GameInstance.h"

using FWebLobbyMatchmakingServiceTest = FQuillonWebTest;

// Covers the functions alone: the node slot of each case is an empty initialiser.
TEST_F(FWebLobbyMatchmakingServiceTest, EachEndpointSendsItsRequestFromTheFunction)
{
    UWebLobbyMatchmakingService* S = GameInstance->GetSubsystem<UWebLobbyMatchmakingService>();
    ASSERT_NE(S, nullptr);
    using FIds = std::vector<FString>;
    using enum EQuillonWebLobbyType;
    const FString Create = "POST /ILobbyMatchmakingService/CreateLobby/v1/";
    const FString Remove = "POST /ILobbyMatchmakingService/RemoveUserFromLobby/v1/";
    // TypeInvisible goes out as 3 and Private as 0. CreateLobby splits its values: the limits,
    // type and name are plain fields, the rest sits in the JSON object. The caller's {"a":1} is
    // escaped into a string and not nested as an object. Empty texts drop out, but an empty
    // invitation list stays as [].
    const FEndpointCase Cases[] = {
        {"CreateLobby sends the query, then its JSON object",
         [S](auto& C) { S->CreateLobby(C, "K", 480, 4, TypeInvisible, "my lobby", R"({"a":1})", FIds{"7", "8"}, "m=1"); }, {},
         false, Create,
         "key=K&appid=480&max_members=4&lobby_type=3&lobby_name=my%20lobby&" +
             InputJson(R"({"input_json":"{\"a\":1}","steamid_invited_members":["7","8"],"lobby_metadata":"m=1"})")},
        {"CreateLobby always sends the invited members", [S](auto& C) { S->CreateLobby(C, "K", 480, 0, Private, "", "", FIds{}, ""); },
         {}, false, Create,
         "key=K&appid=480&max_members=0&lobby_type=0&" + InputJson(R"({"steamid_invited_members":[]})")},
        {"RemoveUserFromLobby sends everything as JSON",
         [S](auto& C) { S->RemoveUserFromLobby(C, "K", 480, "76561197960287930", "109775240980000000", "{}"); }, {}, false,
         Remove,
         "key=K&" + InputJson(R"({"appid":480,"steamid_to_remove":76561197960287930,"steamid_lobby":109775240980000000,)"
                              R"("input_json":"{}"})")},
        {"RemoveUserFromLobby sends empty identifiers as 0", [S](auto& C) { S->RemoveUserFromLobby(C, "K", 480, "", "", ""); },
         {}, false, Remove, "key=K&" + InputJson(R"({"appid":480,"steamid_to_remove":0,"steamid_lobby":0})")},
    };
    // RemoveUserFromLobby keeps just the key outside the JSON. Its identifiers arrive as text and
    // leave as unquoted numbers, so they need integer precision: 76561197960287930 is above 2^53,
    // and a double would round it to a multiple of 16.
    ExpectEndpoints(Cases);
}
