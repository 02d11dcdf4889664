// The "IGameInventory" Web API as the partner host sees it: plain query pairs, ints always sent and
// empty texts left out; the definitions update that sends nothing.
#include "QuillonWebTestFixture.h"
#include "WebGameInventory.h"
#include "framework/GameInstance.h"

using FWebGameInventoryTest = FQuillonWebTest;

// Compares the function and the node of each endpoint with one expected request, here made of
// plain key=value pairs rather than a JSON object. The pairs must follow the order written in the
// table, since the whole text is compared.
TEST_F(FWebGameInventoryTest, EachEndpointSendsItsQueryFromTheFunctionAndTheNode)
{
    UWebGameInventory* S = GameInstance->GetSubsystem<UWebGameInventory>();
    // The lambdas below dereference this pointer, so the test cannot go on without it.
    ASSERT_NE(S, nullptr);
    using UDetails = UQuillonWebAsyncActionGetHistoryCommandDetails;
    using UHistory = UQuillonWebAsyncActionGetUserHistory;
    const FString Get = "GET /IGameInventory/";
    // Values are percent-encoded, so the argument text "a b" becomes a%20b and not a+b. Empty
    // texts lose their whole pair: with no player and no context, the GetUserHistory query goes
    // straight from appid=440 to starttime=100. The POST case puts the same kind of pairs, key
    // included, in the body.
    const FEndpointCase Cases[] = {
        {"GetHistoryCommandDetails",
         [S](auto& C) { S->GetHistoryCommandDetails(C, "K", 440, "76561197960287930", "Grant", "2", "a b"); },
         [](UObject* W)
         { return UDetails::GetHistoryCommandDetailsAsync(W, "K", 440, "76561197960287930", "Grant", "2", "a b"); },
         false,
         Get +
             "GetHistoryCommandDetails/v1/?key=K&appid=440&steamid=76561197960287930&command=Grant&contextid=2&arguments=a%20b",
         ""},
        {"GetUserHistory", [S](auto& C) { S->GetUserHistory(C, "K", 440, "76561197960287930", "2", 100, 200); },
         [](UObject* W) { return UHistory::GetUserHistoryAsync(W, "K", 440, "76561197960287930", "2", 100, 200); }, false,
         Get + "GetUserHistory/v1/?key=K&appid=440&steamid=76561197960287930&contextid=2&starttime=100&endtime=200", ""},
        {"GetUserHistory without player or context", [S](auto& C) { S->GetUserHistory(C, "K", 440, "", "", 100, 200); },
         [](UObject* W) { return UHistory::GetUserHistoryAsync(W, "K", 440, "", "", 100, 200); }, false,
         Get + "GetUserHistory/v1/?key=K&appid=440&starttime=100&endtime=200", ""},
        {"HistoryExecuteCommands through the node named in the singular",
         [S](auto& C) { S->HistoryExecuteCommands(C, "K", 440, "76561197960287930", "2", 7); },
         [](UObject* W) {
             // The node class and its factory say Command, while the subsystem function, the
             // request path and the task name say Commands. Both routes must still reach
             // HistoryExecuteCommands.
             return UQuillonWebAsyncActionHistoryExecuteCommand::HistoryExecuteCommandAsync(W, "K", 440, "76561197960287930",
                                                                                            "2", 7);
         },
         false, "POST /IGameInventory/HistoryExecuteCommands/v1/",
         "key=K&appid=440&steamid=76561197960287930&contextid=2&actorid=7"},
        {"SupportGetAssetHistory", [S](auto& C) { S->SupportGetAssetHistory(C, "K", 440, "123", "2"); },
         [](UObject* W)
         { return UQuillonWebAsyncActionSupportGetAssetHistory::SupportGetAssetHistoryAsync(W, "K", 440, "123", "2"); },
         false, Get + "SupportGetAssetHistory/v1/?key=K&appid=440&assetid=123&contextid=2", ""},
    };
    // Set up before the first request, because the task names are looked up only after the cases
    // have run.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    // Uses the plural HistoryExecuteCommands for the task, whichever of the two routes started it.
    for (const char* Method :
         {"GetHistoryCommandDetails", "GetUserHistory", "HistoryExecuteCommands", "SupportGetAssetHistory"})
        EXPECT_TRUE(Log.NamesTask(std::string("FOnlineAsyncTaskQuillonWeb") + Method)) << Method;
}

// Pins down that the call causes no traffic and no answer, so giving it a request later has to be
// a deliberate change to this test.
TEST_F(FWebGameInventoryTest, UpdateItemDefsSendsNothing)
{
    GameInstance->GetSubsystem<UWebGameInventory>()->UpdateItemDefs();
    // Lets 0.3 seconds of ticks pass first, so that a request queued for a later tick would have
    // time to show up; checking at once could pass too early.
    TickFor(0.3);
    // Both hosts are checked, so a request sent to the wrong one would be noticed too.
    EXPECT_TRUE(Public.Seen().empty());
    EXPECT_TRUE(Partner.Seen().empty());
    EXPECT_TRUE(Listener->Replies.empty());
}
