// The "ISteamCommunity" Web API as the partner host sees it.
#include "QuillonWebTestFixture.h"
#include "WebSteamCommunity.h"
#include "framework/GameInstance.h"

using FWebSteamCommunityTest = FQuillonWebTest;

TEST_F(FWebSteamCommunityTest, ReportAbuseSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebSteamCommunity* S = GameInstance->GetSubsystem<UWebSteamCommunity>();
    // The lambdas in the table call through S, so a missing subsystem has to end the test here;
    // EXPECT_NE would carry on into a null pointer.
    ASSERT_NE(S, nullptr);
    // One row holds the direct call, the node's factory, the host flag (false for the partner
    // host), the request line and the form body. The space in "bad words" travels as %20, and an
    // empty gid drops the parameter whole instead of sending "gid=".
    const FEndpointCase Cases[] = {
        {"ReportAbuse", [S](auto& C) { S->ReportAbuse(C, "K", "1", "2", 480, 3, 4, "bad words", "g1"); },
         [](UObject* W) { return UQuillonWebAsyncActionReportAbuse::ReportAbuseAsync(W, "K", "1", "2", 480, 3, 4, "bad words", "g1"); },
         false, "POST /ISteamCommunity/ReportAbuse/v1/",
         "key=K&steamidActor=1&steamidTarget=2&appid=480&abuseType=3&contentType=4&description=bad%20words&gid=g1"},
        {"ReportAbuse without a gid", [S](auto& C) { S->ReportAbuse(C, "K", "1", "2", 480, 3, 4, "d", ""); },
         [](UObject* W) { return UQuillonWebAsyncActionReportAbuse::ReportAbuseAsync(W, "K", "1", "2", 480, 3, 4, "d", ""); }, false,
         "POST /ISteamCommunity/ReportAbuse/v1/",
         "key=K&steamidActor=1&steamidTarget=2&appid=480&abuseType=3&contentType=4&description=d"},
    };
    ExpectEndpoints(Cases);
}
