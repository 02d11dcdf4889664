// The "ISteamUserAuth" Web API as the public host sees it: binary keys byte for byte in the
// body, and a ticket that no log line carries.
#include "QuillonWebTestFixture.h"
#include "WebUserAuth.h"
#include "framework/GameInstance.h"

using FWebUserAuthTest = FQuillonWebTest;

TEST_F(FWebUserAuthTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebUserAuth* S = GameInstance->GetSubsystem<UWebUserAuth>();
    ASSERT_NE(S, nullptr);
    using FBytes = std::vector<uint8>;
    using UAuth = UQuillonWebAsyncActionAuthenticateUser;
    using UTicket = UQuillonWebAsyncActionAuthenticateUserTicket;
    // The keys are raw bytes whose length comes from the vector. In {'a', 0, 200} the letter stays
    // as it is, 0 becomes %00 and 200, which is hex C8, becomes %C8; a route through a C string
    // would stop after "a". An empty login key drops encrypted_loginkey, and an empty ticket drops
    // ticket, but the number 0 is still sent as appid=0.
    const FEndpointCase Cases[] = {
        {"AuthenticateUser keeps a zero byte and a high byte as they are",
         [S](auto& C) { S->AuthenticateUser(C, "1", FBytes{'a', 0, 200}, FBytes{}); },
         [](UObject* W) { return UAuth::AuthenticateUserAsync(W, "1", FBytes{'a', 0, 200}, FBytes{}); }, true,
         "POST /ISteamUserAuth/AuthenticateUser/v1/", "steamid=1&sessionkey=a%00%C8"},
        {"AuthenticateUser with a login key", [S](auto& C) { S->AuthenticateUser(C, "1", FBytes{'k'}, FBytes{1, 255}); },
         [](UObject* W) { return UAuth::AuthenticateUserAsync(W, "1", FBytes{'k'}, FBytes{1, 255}); }, true,
         "POST /ISteamUserAuth/AuthenticateUser/v1/", "steamid=1&sessionkey=k&encrypted_loginkey=%01%FF"},
        {"AuthenticateUserTicket", [S](auto& C) { S->AuthenticateUserTicket(C, "K", 480, "AB12"); },
         [](UObject* W) { return UTicket::AuthenticateUserTicketAsync(W, "K", 480, "AB12"); }, true,
         "GET /ISteamUserAuth/AuthenticateUserTicket/v1/?key=K&appid=480&ticket=AB12", ""},
        {"AuthenticateUserTicket without a ticket still sends appid 0", [S](auto& C) { S->AuthenticateUserTicket(C, "K", 0, ""); },
         [](UObject* W) { return UTicket::AuthenticateUserTicketAsync(W, "K", 0, ""); }, true,
         "GET /ISteamUserAuth/AuthenticateUserTicket/v1/?key=K&appid=0", ""},
    };
    ExpectEndpoints(Cases);
}

TEST_F(FWebUserAuthTest, NoLogLineCarriesTheTicketOrTheKeys)
{
    // Has to exist before the calls below, so that it is there for the lines they log.
    const FVerboseOnlineLog Log;
    UWebUserAuth* S = GameInstance->GetSubsystem<UWebUserAuth>();
    S->AuthenticateUserTicket(ReplyCallback(), "SECRET-KEY-123", 480, "SECRET-TICKET-456");
    // The bytes spell plain letters on purpose: percent-encoding leaves letters unchanged, so the
    // searches below find a key whether it was logged raw or as part of an encoded body.
    S->AuthenticateUser(ReplyCallback(), "1", {'S', 'E', 'S', 'S', 'I', 'O', 'N'}, {'L', 'O', 'G', 'I', 'N'});
    // One reply is due for each of the two calls. Checking sooner could miss lines logged when a
    // reply arrives, and a failed wait ends the test, since the absence of text would then prove
    // little.
    ASSERT_TRUE(WaitForReplies(2));

    EXPECT_FALSE(Log.Contains("SECRET-KEY-123"));
    EXPECT_FALSE(Log.Contains("SECRET-TICKET-456"));
    EXPECT_FALSE(Log.Contains("SESSION"));
    EXPECT_FALSE(Log.Contains("LOGIN"));
}
