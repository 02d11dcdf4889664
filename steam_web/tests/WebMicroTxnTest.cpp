// The in-game purchase Web API as the partner host sees it: the live or sandbox interface as the
// setting stands when a request is built, line items each sent whole, and order identifiers.
#include "QuillonWebTestFixture.h"
#include "QuillonWebSettings.h"
#include "WebMicroTxn.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include <set>

namespace
{
using FInts = std::vector<int32>;
using FTexts = std::vector<FString>;

// InitTxn with its header and ItemID and Amount as given, and every other line-item array empty.
void InitTxnWith(UWebMicroTxn* S, const FOnQuillonWebCallback& C, const FInts& ItemID, const FTexts& Amount)
{
    // The arrays are matched by position alone. ItemID is the first of seventeen, the empty
    // quantities come second, Amount is third and fourteen empty ones follow. The empty text just
    // before ItemID is the IP address. An array added to InitTxn or moved within it has to be
    // mirrored here and in the node helper.
    S->InitTxn(C, "K", "1001", "7", 480, "en", "USD", "client", "", ItemID, {}, Amount, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
               {}, {}, {}, {});
}

// The node counterpart of InitTxnWith. Its fixed values must stay equal to the ones there, since
// both routes are compared with a single expected body.
UQuillonWebAsyncAction* InitTxnNodeWith(UObject* W, const FInts& ItemID, const FTexts& Amount)
{
    return UQuillonWebAsyncActionInitTxn::InitTxnAsync(W, "K", "1001", "7", 480, "en", "USD", "client", "", ItemID, {}, Amount,
                                                       {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
}
}

using FWebMicroTxnTest = FQuillonWebTest;

// Checks the function and the node of each method against one expected request. The order in which
// a method takes its arguments is not always the order in which it sends them, so the expected
// text has to be read field by field.
TEST_F(FWebMicroTxnTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebMicroTxn* S = GameInstance->GetSubsystem<UWebMicroTxn>();
    // Stops the test before the table is built, as the function lambdas use this pointer
    // unchecked.
    ASSERT_NE(S, nullptr);
    using UAdjust = UQuillonWebAsyncActionAdjustAgreement;
    using UCancel = UQuillonWebAsyncActionCancelAgreement;
    using UAgreement = UQuillonWebAsyncActionGetUserAgreementInfo;
    using UProcess = UQuillonWebAsyncActionProcessAgreement;
    // Both prefixes name the live interface, so the whole table relies on the sandbox setting
    // being off while it runs.
    const FString Post = "POST /ISteamMicroTxn/";
    const FString Get = "GET /ISteamMicroTxn/";
    // The start shared by both InitTxn bodies, with a trailing ampersand because itemcount follows
    // directly. ProcessAgreement cannot use it: its agreementid stands between steamid and appid.
    const FString Header = "key=K&orderid=1001&steamid=7&appid=480&";
    // With items {11, 12} and amounts {"199", ""}, the body gets itemcount=2 and the second amount
    // goes out as amount[1]= with nothing after it. An empty array element therefore keeps its
    // index, in line with its item. An empty single text is different: without an address,
    // GetUserInfo has no ipaddress field at all. GetReport takes the time before the type but
    // sends the type first.
    const FEndpointCase Cases[] = {
        {"AdjustAgreement", [S](auto& C) { S->AdjustAgreement(C, "K", "7", "55", 480, "20260101"); },
         [](UObject* W) { return UAdjust::AdjustAgreementAsync(W, "K", "7", "55", 480, "20260101"); }, false,
         Post + "AdjustAgreement/v1/", "key=K&steamid=7&agreementid=55&appid=480&nextprocessdate=20260101"},
        {"CancelAgreement", [S](auto& C) { S->CancelAgreement(C, "K", "7", "55", 480); },
         [](UObject* W) { return UCancel::CancelAgreementAsync(W, "K", "7", "55", 480); }, false, Post + "CancelAgreement/v1/",
         "key=K&steamid=7&agreementid=55&appid=480"},
        {"FinalizeTxn", [S](auto& C) { S->FinalizeTxn(C, "K", "1001", 480); },
         [](UObject* W) { return UQuillonWebAsyncActionFinalizeTxn::FinalizeTxnAsync(W, "K", "1001", 480); }, false,
         Post + "FinalizeTxn/v2/", "key=K&orderid=1001&appid=480"},
        {"GetReport sends type before time, and MaxResults", [S](auto& C) { S->GetReport(C, "K", 480, "2026-01-01", "GAMESALES", 50); },
         [](UObject* W) { return UQuillonWebAsyncActionGetReport::GetReportAsync(W, "K", 480, "2026-01-01", "GAMESALES", 50); },
         false, Get + "GetReport/v4/?key=K&appid=480&type=GAMESALES&time=2026-01-01&MaxResults=50", ""},
        {"GetUserAgreementInfo", [S](auto& C) { S->GetUserAgreementInfo(C, "K", "7", 480); },
         [](UObject* W) { return UAgreement::GetUserAgreementInfoAsync(W, "K", "7", 480); }, false,
         Get + "GetUserAgreementInfo/v1/?key=K&steamid=7&appid=480", ""},
        {"GetUserInfo", [S](auto& C) { S->GetUserInfo(C, "K", "7", "10.0.0.1"); },
         [](UObject* W) { return UQuillonWebAsyncActionGetUserInfo::GetUserInfoAsync(W, "K", "7", "10.0.0.1"); }, false,
         Get + "GetUserInfo/v2/?key=K&steamid=7&ipaddress=10.0.0.1", ""},
        {"GetUserInfo without an address", [S](auto& C) { S->GetUserInfo(C, "K", "7", ""); },
         [](UObject* W) { return UQuillonWebAsyncActionGetUserInfo::GetUserInfoAsync(W, "K", "7", ""); }, false,
         Get + "GetUserInfo/v2/?key=K&steamid=7", ""},
        {"InitTxn with two items and an empty amount", [S](auto& C) { InitTxnWith(S, C, {11, 12}, {"199", ""}); },
         [](UObject* W) { return InitTxnNodeWith(W, {11, 12}, {"199", ""}); }, false, Post + "InitTxn/v3/",
         Header + "itemcount=2&language=en&currency=USD&usersession=client&itemid[0]=11&itemid[1]=12&amount[0]=199&amount[1]="},
        {"InitTxn without items", [S](auto& C) { InitTxnWith(S, C, {}, {}); }, [](UObject* W) { return InitTxnNodeWith(W, {}, {}); },
         false, Post + "InitTxn/v3/", Header + "itemcount=0&language=en&currency=USD&usersession=client"},
        {"ProcessAgreement", [S](auto& C) { S->ProcessAgreement(C, "K", "1001", "7", "55", 480, 999, "EUR"); },
         [](UObject* W) { return UProcess::ProcessAgreementAsync(W, "K", "1001", "7", "55", 480, 999, "EUR"); }, false,
         Post + "ProcessAgreement/v1/", "key=K&orderid=1001&steamid=7&agreementid=55&appid=480&amount=999&currency=EUR"},
        {"QueryTxn", [S](auto& C) { S->QueryTxn(C, "K", 480, "1001", "t9"); },
         [](UObject* W) { return UQuillonWebAsyncActionQueryTxn::QueryTxnAsync(W, "K", 480, "1001", "t9"); }, false,
         Get + "QueryTxn/v2/?key=K&appid=480&orderid=1001&transid=t9", ""},
        {"RefundTxn", [S](auto& C) { S->RefundTxn(C, "K", "1001", 480); },
         [](UObject* W) { return UQuillonWebAsyncActionRefundTxn::RefundTxnAsync(W, "K", "1001", 480); }, false,
         Post + "RefundTxn/v2/", "key=K&orderid=1001&appid=480"},
    };
    // With no items at all, InitTxn still sends itemcount=0 and writes no indexed fields, so the
    // body ends at usersession.
    ExpectEndpoints(Cases);
}

// Fills all seventeen arrays at once to fix the field name, position and indexing of each. Only
// the function is exercised here; the node slot is empty.
TEST_F(FWebMicroTxnTest, InitTxnSendsEachLineItemArrayWholeInItsPlace)
{
    UWebMicroTxn* S = GameInstance->GetSubsystem<UWebMicroTxn>();
    ASSERT_NE(S, nullptr);
    // Nearly every array holds a value of its own, so two arrays swapped on the way would change
    // the expected body.
    const FEndpointCase Cases[] = {
        {"every array with its own length",
         [S](auto& C) {
             // The lengths differ on purpose: two quantities and two bundle categories stand
             // beside a single item. itemcount stays 1, the number of item IDs, and yet qty[1] and
             // bundle_category[1] are both sent, so no array is cut to the item count and none is
             // padded up to the longest.
             S->InitTxn(C, "K", "1", "7", 480, "en", "USD", "web", "1.2.3.4", {11}, {2, 3}, {"5"}, {"a b"}, {"c"}, {4}, {"d"},
                        {"s"}, {"e"}, {"p"}, {6}, {"r"}, {7}, {8}, {9}, {"bd"}, {"bc", "bc2"});
         },
         {}, false, "POST /ISteamMicroTxn/InitTxn/v3/",
         "key=K&orderid=1&steamid=7&appid=480&itemcount=1&language=en&currency=USD&usersession=web&ipaddress=1.2.3.4"
         "&itemid[0]=11&qty[0]=2&qty[1]=3&amount[0]=5&description[0]=a%20b&category[0]=c&associated_bundle[0]=4"
         "&billingtype[0]=d&startdate[0]=s&enddate[0]=e&period[0]=p&frequency[0]=6&recurringamt[0]=r&bundlecount[0]=7"
         "&bundleid[0]=8&bundle_qty[0]=9&bundle_desc[0]=bd&bundle_category[0]=bc&bundle_category[1]=bc2"},
    };
    ExpectEndpoints(Cases);
}

// Sends three refunds and flips the setting between the second and the third, to show that the
// interface is fixed when a request is built and not when it reaches the host.
TEST_F(FWebMicroTxnTest, TheSandboxSettingChoosesTheInterfaceOfEachRequestAsItIsBuilt)
{
    UWebMicroTxn* S = GameInstance->GetSubsystem<UWebMicroTxn>();
    ASSERT_NE(S, nullptr);
    // This is the class default object, a single shared instance, so a change made here reaches
    // the calls below without being passed to them.
    UQuillonWebSettings* Settings = GetMutableDefault<UQuillonWebSettings>();
    Settings->bSandboxMode = true;
    S->RefundTxn(ReplyCallback(), "K", "1", 480);
    // The node's request is counted among the three below without any further call on the node, so
    // creating it is enough to send.
    ASSERT_NE(UQuillonWebAsyncActionRefundTxn::RefundTxnAsync(World, "K", "2", 480), nullptr);
    // The first two requests may still be under way at this point. If the setting were read later
    // than the call, they could end up on the live interface and the checks on their targets would
    // fail.
    Settings->bSandboxMode = false;
    S->RefundTxn(ReplyCallback(), "K", "3", 480);
    // Waits for requests to arrive, not for replies: the node has no listener bound, and the check
    // concerns what the host received.
    ASSERT_TRUE(WaitForRequests(Partner, 3));
    const std::vector<FSeenWebRequest> Seen = Partner.Seen();
    // The exact count guards the indexing below and also rules out an extra request.
    ASSERT_EQ(Seen.size(), 3u);
    // The indexes assume that requests arrive in the order of the calls: function, node, then
    // function again.
    EXPECT_EQ(Seen[0].Target, "/ISteamMicroTxnSandbox/RefundTxn/v2/");
    EXPECT_EQ(Seen[1].Target, "/ISteamMicroTxnSandbox/RefundTxn/v2/");
    EXPECT_EQ(Seen[2].Target, "/ISteamMicroTxn/RefundTxn/v2/");
    // Order 3 ties the live target to the call made after the setting was turned off.
    EXPECT_EQ(Seen[2].Body, "key=K&orderid=3&appid=480");
}

// Both requests come from functions this time, one a POST with its key in the body and one a GET
// with its key in the URL, so neither place may leak into the log.
TEST_F(FWebMicroTxnTest, TasksReportTheirMethodAndNeverTheKey)
{
    const FVerboseOnlineLog Log;
    UWebMicroTxn* S = GameInstance->GetSubsystem<UWebMicroTxn>();
    // All seventeen line-item arrays are empty, as the log check needs a completed request and not
    // a meaningful purchase.
    S->InitTxn(ReplyCallback(), "SECRET-KEY-123", "1", "7", 480, "en", "USD", "client", "", {}, {}, {}, {}, {}, {}, {}, {}, {},
               {}, {}, {}, {}, {}, {}, {}, {});
    S->QueryTxn(ReplyCallback(), "SECRET-KEY-123", 480, "1", "");
    // Waiting for both replies lets the tasks finish before their log lines are looked for.
    ASSERT_TRUE(WaitForReplies(2));

    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebInitTxn"));
    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebQueryTxn"));
    EXPECT_FALSE(Log.Contains("SECRET-KEY-123"));
}

// Needs no fixture, since the generator is a static function. It draws many identifiers, checks
// the form of each, then checks the whole set for repeats and for range.
TEST(WebMicroTxn, OrderIdentifiersAreDistinctUnsignedDecimals)
{
    std::set<FString> Seen;
    bool bAnyAboveInt64 = false;
    // For evenly drawn 64-bit values, a repeat among 4000 has a chance of about 4 in 10^13, and
    // 4000 values with the top bit clear are rarer still, so the two checks after the loop do not
    // fail by chance.
    for (int I = 0; I < 4000; ++I)
    {
        const FString Id = UWebMicroTxn::MakeTransactionID();
        ASSERT_FALSE(Id.empty());
        // Rules out a minus sign, which is how a value with its top bit set would begin if it were
        // printed as signed.
        ASSERT_EQ(Id.find_first_not_of("0123456789"), FString::npos) << Id;
        // Zero is allowed as a lone digit, but padding is not, so each number has one spelling and
        // comparing texts is the same as comparing numbers.
        ASSERT_TRUE(Id == "0" || Id[0] != '0') << Id;
        // The largest unsigned 64-bit value, 18446744073709551615, has 20 digits.
        ASSERT_LE(Id.size(), 20u) << Id;
        // The comparison is with the largest signed 64-bit value, so one identifier above it is
        // enough. The parse comes after the form checks because std::stoull throws on text without
        // digits and on values out of range.
        bAnyAboveInt64 |= std::stoull(Id) > 9223372036854775807ull;
        Seen.insert(Id);
    }
    // A set drops duplicates, so any repeat would leave it with fewer than 4000 entries.
    EXPECT_EQ(Seen.size(), 4000u);
    EXPECT_TRUE(bAnyAboveInt64) << "the top bit is drawn too";
}
