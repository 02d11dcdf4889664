// The "IEconMarketService" Web API as the partner host sees it: every value in the JSON object.
#include "QuillonWebTestFixture.h"
#include "WebEconMarketService.h"
#include "framework/GameInstance.h"

using FWebEconMarketServiceTest = FQuillonWebTest;

// Runs a table of cases in which each request is started twice with the same arguments, by the
// subsystem function and by the async node, and both are held to one expected request line and
// body. The log is then asked for a task name per method, so a renamed task fails here even when
// the requests are right.
TEST_F(FWebEconMarketServiceTest, EachEndpointSendsItsJsonObjectFromTheFunctionAndTheNode)
{
    UWebEconMarketService* S = GameInstance->GetSubsystem<UWebEconMarketService>();
    // Ends the test on null, because the lambdas in the table copy this pointer and call through
    // it.
    ASSERT_NE(S, nullptr);
    using UPopular = UQuillonWebAsyncActionGetPopular;
    using UCancel = UQuillonWebAsyncActionCancelAppListingsForUser;
    const FString Get = "GET /IEconMarketService/";
    // Text ids go into the JSON as bare numbers. 18446744073709551615 is 2^64 - 1, above the int64
    // maximum of 9223372036854775807, so it must come out digit for digit where a signed 64-bit
    // value could not hold it. An empty language drops its key, while a false synchronous is still
    // written. The GET cases carry key and JSON in the query and expect an empty body; the POST
    // cases carry both in the body.
    const FEndpointCase Cases[] = {
        {"CancelAppListingsForUser", [S](auto& C) { S->CancelAppListingsForUser(C, "K", 480, "76561197960287930", true); },
         [](UObject* W) { return UCancel::CancelAppListingsForUserAsync(W, "K", 480, "76561197960287930", true); }, false,
         "POST /IEconMarketService/CancelAppListingsForUser/v1/",
         "key=K&" + InputJson(R"({"appid":480,"steamid":76561197960287930,"synchronous":true})")},
        {"CancelAppListingsForUser sends synchronous as false",
         [S](auto& C) { S->CancelAppListingsForUser(C, "K", 480, "1", false); },
         [](UObject* W) { return UCancel::CancelAppListingsForUserAsync(W, "K", 480, "1", false); }, false,
         "POST /IEconMarketService/CancelAppListingsForUser/v1/",
         "key=K&" + InputJson(R"({"appid":480,"steamid":1,"synchronous":false})")},
        {"GetAssetID with a listing id past the top of int64",
         [S](auto& C) { S->GetAssetID(C, "K", 753, "18446744073709551615"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetAssetID::GetAssetIDAsync(W, "K", 753, "18446744073709551615"); },
         false, Get + "GetAssetID/v1/?key=K&" + InputJson(R"({"appid":753,"listingid":18446744073709551615})"), ""},
        {"GetMarketEligibility", [S](auto& C) { S->GetMarketEligibility(C, "K", "76561197960287930"); },
         [](UObject* W)
         { return UQuillonWebAsyncActionGetMarketEligibility::GetMarketEligibilityAsync(W, "K", "76561197960287930"); },
         false, Get + "GetMarketEligibility/v1/?key=K&" + InputJson(R"({"steamid":76561197960287930})"), ""},
        {"GetPopular", [S](auto& C) { S->GetPopular(C, "K", "english", 10, 20, 730, 3); },
         [](UObject* W) { return UPopular::GetPopularAsync(W, "K", "english", 10, 20, 730, 3); }, false,
         Get + "GetPopular/v1/?key=K&" +
             InputJson(R"({"language":"english","rows":10,"start":20,"filter_appid":730,"ecurrency":3})"),
         ""},
        {"GetPopular without a language", [S](auto& C) { S->GetPopular(C, "K", "", 10, 20, 730, 3); },
         [](UObject* W) { return UPopular::GetPopularAsync(W, "K", "", 10, 20, 730, 3); }, false,
         Get + "GetPopular/v1/?key=K&" + InputJson(R"({"rows":10,"start":20,"filter_appid":730,"ecurrency":3})"), ""},
    };
    // Has to exist before the requests start, since the loop at the end looks in it for what they
    // logged.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    // Joins a fixed prefix and the method, as in FOnlineAsyncTaskQuillonWebGetPopular. Cases that
    // repeat a method share one entry, and the streamed name tells which one is missing.
    for (const char* Method : {"CancelAppListingsForUser", "GetAssetID", "GetMarketEligibility", "GetPopular"})
        EXPECT_TRUE(Log.NamesTask(std::string("FOnlineAsyncTaskQuillonWeb") + Method)) << Method;
}
