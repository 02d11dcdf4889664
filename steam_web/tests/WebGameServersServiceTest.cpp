// The "IGameServersService" Web API as the partner host sees it: every value in the JSON object,
// the id lookups under the method names the service spells, and login tokens kept out of the log.
#include "QuillonWebTestFixture.h"
#include "WebGameServersService.h"
#include "framework/GameInstance.h"

using FWebGameServersServiceTest = FQuillonWebTest;

namespace
{
// Shared by the cases that need a valid server id. It is handed over as text, and the expected
// JSON repeats its digits without quotes.
constexpr const char* Server = "85568392920039424";
}

// Checks one request per case against its expected line and body. The node slot of each entry is
// left empty, so the subsystem function is the one route exercised here.
TEST_F(FWebGameServersServiceTest, EachEndpointSendsItsJsonObject)
{
    UWebGameServersService* S = GameInstance->GetSubsystem<UWebGameServersService>();
    // Stops before the table is built, since its lambdas would otherwise call through a null
    // pointer.
    ASSERT_NE(S, nullptr);
    const FString Post = "POST /IGameServersService/";
    const FString Get = "GET /IGameServersService/";
    // The C++ names end in SteamId and SteamIds, but the request path must say
    // GetServerIPsBySteamID and GetServerSteamIDsByIP. Empty texts are left out, and when that
    // leaves nothing to send, as for QueryLoginToken with no token, the JSON parameter goes too
    // and only key=K remains. Server ids differ: "" and "server" both become 0 and are sent.
    // Lifting a ban still writes banned as false and ban_seconds as 0.
    const FEndpointCase Cases[] = {
        {"CreateAccount",
         [S](auto& C) { S->CreateAccount(C, "K", 480, "eu-1"); },
         {},
         false,
         Post + "CreateAccount/v1/",
         "key=K&" + InputJson(R"({"appid":480,"memo":"eu-1"})")},
        {"CreateAccount without a memo",
         [S](auto& C) { S->CreateAccount(C, "K", 480, ""); },
         {},
         false,
         Post + "CreateAccount/v1/",
         "key=K&" + InputJson(R"({"appid":480})")},
        {"DeleteAccount",
         [S](auto& C) { S->DeleteAccount(C, "K", Server); },
         {},
         false,
         Post + "DeleteAccount/v1/",
         "key=K&" + InputJson(R"({"steamid":85568392920039424})")},
        {"GetAccountList sends the key alone",
         [S](auto& C) { S->GetAccountList(C, "K"); },
         {},
         false,
         Get + "GetAccountList/v1/?key=K",
         ""},
        {"GetAccountPublicInfo",
         [S](auto& C) { S->GetAccountPublicInfo(C, "K", Server); },
         {},
         false,
         Get + "GetAccountPublicInfo/v1/?key=K&" + InputJson(R"({"steamid":85568392920039424})"),
         ""},
        {"GetServerIPsBySteamId",
         [S](auto& C) { S->GetServerIPsBySteamId(C, "K", "1,2"); },
         {},
         false,
         Get + "GetServerIPsBySteamID/v1/?key=K&" + InputJson(R"({"server_steamids":"1,2"})"),
         ""},
        {"GetServerSteamIdsByIP",
         [S](auto& C) { S->GetServerSteamIdsByIP(C, "K", "127.0.0.1:27015,127.0.0.2:27015"); },
         {},
         false,
         Get + "GetServerSteamIDsByIP/v1/?key=K&" + InputJson(R"({"server_ips":"127.0.0.1:27015,127.0.0.2:27015"})"),
         ""},
        {"QueryLoginToken",
         [S](auto& C) { S->QueryLoginToken(C, "K", "ABCDEF"); },
         {},
         false,
         Get + "QueryLoginToken/v1/?key=K&" + InputJson(R"({"login_token":"ABCDEF"})"),
         ""},
        {"QueryLoginToken without a token sends no JSON object",
         [S](auto& C) { S->QueryLoginToken(C, "K", ""); },
         {},
         false,
         Get + "QueryLoginToken/v1/?key=K",
         ""},
        {"ResetLoginToken",
         [S](auto& C) { S->ResetLoginToken(C, "K", Server); },
         {},
         false,
         Post + "ResetLoginToken/v1/",
         "key=K&" + InputJson(R"({"steamid":85568392920039424})")},
        {"SetBanStatus",
         [S](auto& C) { S->SetBanStatus(C, "K", Server, true, 3600); },
         {},
         false,
         Post + "SetBanStatus/v1/",
         "key=K&" + InputJson(R"({"steamid":85568392920039424,"banned":true,"ban_seconds":3600})")},
        {"SetBanStatus lifting a ban, with an empty id",
         [S](auto& C) { S->SetBanStatus(C, "K", "", false, 0); },
         {},
         false,
         Post + "SetBanStatus/v1/",
         "key=K&" + InputJson(R"({"steamid":0,"banned":false,"ban_seconds":0})")},
        {"SetMemo with an id that is no number",
         [S](auto& C) { S->SetMemo(C, "K", "server", "us-2"); },
         {},
         false,
         Post + "SetMemo/v1/",
         "key=K&" + InputJson(R"({"steamid":0,"memo":"us-2"})")},
    };
    // Built before the calls, as the loop below searches it for the tasks they ran.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    // Task names follow the spelling of the request path, so the two lookups are listed with a
    // capital ID here and not as the C++ functions write them.
    for (const char* Method :
         {"CreateAccount", "DeleteAccount", "GetAccountList", "GetAccountPublicInfo", "GetServerIPsBySteamID",
          "GetServerSteamIDsByIP", "QueryLoginToken", "ResetLoginToken", "SetBanStatus", "SetMemo"})
        EXPECT_TRUE(Log.NamesTask(std::string("FOnlineAsyncTaskQuillonWeb") + Method)) << Method;
}

// Puts a distinct marker in each place a secret can travel, namely the key, the token sent and the
// token received, then searches the captured log for all three.
TEST_F(FWebGameServersServiceTest, NoLogLineCarriesALoginTokenOrTheKey)
{
    // Set before the calls so that the answer carries a token of its own; without it the test
    // would cover outgoing secrets only.
    Partner.SetReply(200, R"({"response":{"login_token":"SECRET-REPLY-TOKEN"}})");
    const FVerboseOnlineLog Log;
    UWebGameServersService* S = GameInstance->GetSubsystem<UWebGameServersService>();
    // The token travels in the query of this GET, while the next call sends its key in a POST
    // body, so logging of either form is covered.
    S->QueryLoginToken(ReplyCallback(), "SECRET-KEY-123", "SECRET-TOKEN-456");
    S->ResetLoginToken(ReplyCallback(), "SECRET-KEY-123", Server);
    // Waits for both answers, because lines about a reply can only be judged once it has arrived.
    // Fewer than two would also make the index used below invalid.
    ASSERT_TRUE(WaitForReplies(2));

    // Shows that the log did capture this request. Without it, an empty log would pass the checks
    // for absent secrets.
    EXPECT_TRUE(Log.NamesTask("FOnlineAsyncTaskQuillonWebQueryLoginToken"));
    // The caller must still receive the token unchanged; hiding it applies to the log and not to
    // the reply data.
    EXPECT_EQ(Listener->Replies[1].Data, R"({"response":{"login_token":"SECRET-REPLY-TOKEN"}})");
    for (const char* Secret : {"SECRET-KEY-123", "SECRET-TOKEN-456", "SECRET-REPLY-TOKEN"})
        EXPECT_FALSE(Log.Contains(Secret)) << Secret;
}
