// The "IEconService" Web API as the partner host sees it: every value in the JSON object, the
// false flags included.
#include "QuillonWebTestFixture.h"
#include "WebEconService.h"
#include "framework/GameInstance.h"

using FWebEconServiceTest = FQuillonWebTest;

// Sends each table entry through the subsystem function and through its async node, then compares
// both with the same expected request. An argument dropped, reordered or converted differently on
// one of the two paths therefore shows up as a mismatch under that case's name. A last pass over
// the log checks the task names.
TEST_F(FWebEconServiceTest, EachEndpointSendsItsJsonObjectFromTheFunctionAndTheNode)
{
    UWebEconService* S = GameInstance->GetSubsystem<UWebEconService>();
    // A missing subsystem stops the test before a case can call through the null pointer.
    ASSERT_NE(S, nullptr);
    using UOffer = UQuillonWebAsyncActionGetTradeOffer;
    using UOffers = UQuillonWebAsyncActionGetTradeOffers;
    // The two prefixes differ in the verb as well as the path. Cancelling, declining and flushing
    // go out as POST with the parameters in the body; the lookups go out as GET with the
    // parameters in the query and an empty body.
    const FString Post = "POST /IEconService/";
    const FString Get = "GET /IEconService/";
    // Ids arrive as text and leave as unquoted numbers: "4611686018427387904", which is 2^62,
    // keeps its digits, and "offer", which has no leading number, becomes 0 and is still sent. The
    // context id "2" and the trade id "99" are converted in the same way. An empty language
    // removes its key, but flags and ints stay in the object at false or 0, as the GetTradeOffers
    // case with every flag false shows. Key order is part of the expectation, so
    // FlushInventoryCache must write steamid before appid.
    const FEndpointCase Cases[] = {
        {"CancelTradeOffer", [S](auto& C) { S->CancelTradeOffer(C, "K", "4611686018427387904"); },
         [](UObject* W)
         { return UQuillonWebAsyncActionCancelTradeOffer::CancelTradeOfferAsync(W, "K", "4611686018427387904"); },
         false, Post + "CancelTradeOffer/v1/", "key=K&" + InputJson(R"({"tradeofferid":4611686018427387904})")},
        {"CancelTradeOffer with an id that is no number", [S](auto& C) { S->CancelTradeOffer(C, "K", "offer"); },
         [](UObject* W) { return UQuillonWebAsyncActionCancelTradeOffer::CancelTradeOfferAsync(W, "K", "offer"); }, false,
         Post + "CancelTradeOffer/v1/", "key=K&" + InputJson(R"({"tradeofferid":0})")},
        {"DeclineTradeOffer", [S](auto& C) { S->DeclineTradeOffer(C, "K", "12"); },
         [](UObject* W) { return UQuillonWebAsyncActionDeclineTradeOffer::DeclineTradeOfferAsync(W, "K", "12"); }, false,
         Post + "DeclineTradeOffer/v1/", "key=K&" + InputJson(R"({"tradeofferid":12})")},
        {"FlushAssetAppearanceCache", [S](auto& C) { S->FlushAssetAppearanceCache(C, "K", 440); },
         [](UObject* W)
         { return UQuillonWebAsyncActionFlushAssetAppearanceCache::FlushAssetAppearanceCacheAsync(W, "K", 440); },
         false, Post + "FlushAssetAppearanceCache/v1/", "key=K&" + InputJson(R"({"appid":440})")},
        {"FlushContextCache", [S](auto& C) { S->FlushContextCache(C, "K", 570); },
         [](UObject* W) { return UQuillonWebAsyncActionFlushContextCache::FlushContextCacheAsync(W, "K", 570); }, false,
         Post + "FlushContextCache/v1/", "key=K&" + InputJson(R"({"appid":570})")},
        {"FlushInventoryCache", [S](auto& C) { S->FlushInventoryCache(C, "K", "76561197960287930", 730, "2"); },
         [](UObject* W)
         { return UQuillonWebAsyncActionFlushInventoryCache::FlushInventoryCacheAsync(W, "K", "76561197960287930", 730, "2"); },
         false, Post + "FlushInventoryCache/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":730,"contextid":2})")},
        {"GetTradeHistory", [S](auto& C) { S->GetTradeHistory(C, "K", 50, 1700, "99", true, false, "german", true, false); },
         [](UObject* W)
         {
             // These arguments must repeat those of the function lambda, because one expected
             // string serves both. The flags come in two neighbouring pairs, true then false each
             // time: navigating_back with get_descriptions, and include_failed with include_total.
             // Swapping the two inside either pair would change the JSON and fail the case.
             return UQuillonWebAsyncActionGetTradeHistory::GetTradeHistoryAsync(W, "K", 50, 1700, "99", true, false, "german",
                                                                                true, false);
         },
         false,
         Get + "GetTradeHistory/v1/?key=K&" +
             InputJson(R"({"max_trades":50,"start_after_time":1700,"start_after_tradeid":99,"navigating_back":true,)"
                       R"("get_descriptions":false,"language":"german","include_failed":true,"include_total":false})"),
         ""},
        {"GetTradeOffer", [S](auto& C) { S->GetTradeOffer(C, "K", "12", "french"); },
         [](UObject* W) { return UOffer::GetTradeOfferAsync(W, "K", "12", "french"); }, false,
         Get + "GetTradeOffer/v1/?key=K&" + InputJson(R"({"tradeofferid":12,"language":"french"})"), ""},
        {"GetTradeOffer without a language", [S](auto& C) { S->GetTradeOffer(C, "K", "12", ""); },
         [](UObject* W) { return UOffer::GetTradeOfferAsync(W, "K", "12", ""); }, false,
         Get + "GetTradeOffer/v1/?key=K&" + InputJson(R"({"tradeofferid":12})"), ""},
        {"GetTradeOffers", [S](auto& C) { S->GetTradeOffers(C, "K", true, false, true, "english", false, true, 1600); },
         [](UObject* W) { return UOffers::GetTradeOffersAsync(W, "K", true, false, true, "english", false, true, 1600); },
         false,
         Get + "GetTradeOffers/v1/?key=K&" +
             InputJson(R"({"get_sent_offers":true,"get_received_offers":false,"get_descriptions":true,"language":"english",)"
                       R"("active_only":false,"historical_only":true,"time_historical_cutoff":1600})"),
         ""},
        {"GetTradeOffers with every flag false",
         [S](auto& C) { S->GetTradeOffers(C, "K", false, false, false, "", false, false, 0); },
         [](UObject* W) { return UOffers::GetTradeOffersAsync(W, "K", false, false, false, "", false, false, 0); }, false,
         Get + "GetTradeOffers/v1/?key=K&" +
             InputJson(R"({"get_sent_offers":false,"get_received_offers":false,"get_descriptions":false,"active_only":false,)"
                       R"("historical_only":false,"time_historical_cutoff":0})"),
         ""},
        {"GetTradeOffersSummary", [S](auto& C) { S->GetTradeOffersSummary(C, "K", 1700000000); },
         [](UObject* W) { return UQuillonWebAsyncActionGetTradeOffersSummary::GetTradeOffersSummaryAsync(W, "K", 1700000000); },
         false, Get + "GetTradeOffersSummary/v1/?key=K&" + InputJson(R"({"time_last_visit":1700000000})"), ""},
    };
    // Opened ahead of the requests so that their log lines can be found once they have finished.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    // Lists a method once even where the table has several cases for it, such as GetTradeOffer
    // with and without a language. A new endpoint needs an entry here as well as in the table, or
    // its task name goes unchecked.
    for (const char* Method :
         {"CancelTradeOffer", "DeclineTradeOffer", "FlushAssetAppearanceCache", "FlushContextCache", "FlushInventoryCache",
          "GetTradeHistory", "GetTradeOffer", "GetTradeOffers", "GetTradeOffersSummary"})
        EXPECT_TRUE(Log.NamesTask(std::string("FOnlineAsyncTaskQuillonWeb") + Method)) << Method;
}
