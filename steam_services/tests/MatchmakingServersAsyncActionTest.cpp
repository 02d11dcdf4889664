// The server browser's latent nodes, one current query per kind and owner, and queries cancelled
// while Steam answers them on its own thread.
#include "MatchmakingServersAsyncActions.h"
#include "MatchmakingServersTestFixture.h"
#include "object/GarbageCollection.h"
#include "online/steam/OnlineSubsystemSteam.h"
#include <memory>

namespace
{
using FListNode = UQuillonMatchmakingServersAsyncActionRequestServerList;
using FPingNode = UQuillonMatchmakingServersAsyncActionPingServer;
using FRulesNode = UQuillonMatchmakingServersAsyncActionServerRules;
using FNodeHeard = TScriptRecorder<const FGameServerItem&>;
using FEndHeard = TScriptRecorder<>;

// A list node with listeners on both its events.
struct FListened
{
    // The recorders live beside the node pointer so that a test can read what was heard after the
    // node has finished.
    FNodeHeard Servers;
    FEndHeard Completed;
    FListNode* Node = nullptr;

    // The request has been made before the listeners are attached, so this relies on events firing
    // only after the factory has returned. With a null node nothing is attached and both recorders
    // stay empty.
    explicit FListened(FListNode* InNode) : Node(InNode)
    {
        if (!Node)
            return;
        Servers.Listen(Node->OnCallback);
        Completed.Listen(Node->OnRefreshCompleted);
    }
};

// The limit of 50 is above the three servers the simulation lists, so a list asked for here ends
// by its refresh and not by reaching its maximum.
FListNode* RequestInternet(UObject* WorldContextObject, UServerFilter* Filter = nullptr)
{
    return FListNode::RequestInternetServerListAsync(WorldContextObject, 480, 1000.0f, 50, false, Filter);
}

TEST_F(FMatchmakingServersTest, AListNodeReportsEachServerThenItsRefresh)
{
    FListened Friends(FListNode::RequestFriendsServerListAsync(World, 480, 1000.0f, 10, false, nullptr));
    // Completion is the last thing a list reports, so waiting for it means the servers have been
    // heard by then. Waiting for the first server could stop too early.
    ASSERT_TRUE(PumpUntil([&] { return !Friends.Completed.Heard.empty(); }));
    ASSERT_EQ(Friends.Servers.Heard.size(), 1u);
    EXPECT_EQ(Friends.Servers.LastData().ServerName, "Birch's Server");
    EXPECT_EQ(Friends.Servers.LastData().SteamServerAddr.ConnectionAddressString, "127.0.0.1:7777");
    EXPECT_EQ(Friends.Completed.Heard.size(), 1u);
    EXPECT_EQ(Friends.Completed.Heard[0].Thread, "GameThread");
}

TEST_F(FMatchmakingServersTest, ASecondListRequestCancelsTheFirstWhichHearsNothingMore)
{
    // With the answers held, the first request is still open when the second is made; otherwise it
    // could finish first and there would be nothing to cancel.
    Sim.HoldServerAnswers(true);
    FListened First(RequestInternet(World));
    ASSERT_TRUE(PumpUntil([&] { return Issued("RequestInternetServerList"); }));
    // Lets a single server through, so the first node has heard one of three when it is replaced.
    // This shows that what was heard before the cancel stays and the rest is dropped.
    Sim.LetServerAnswersThrough(1);
    ASSERT_TRUE(PumpUntil([&] { return !First.Servers.Heard.empty(); }));

    FListened Second(RequestInternet(World));
    // Checked before any further pump, so the release has to happen inside the second request's
    // own call.
    EXPECT_TRUE(Released()) << "the first request is ended at once";
    Sim.HoldServerAnswers(false);
    ASSERT_TRUE(PumpUntil([&] { return !Second.Completed.Heard.empty(); }));
    // More frames after the second list is done, so that a late answer to the first would be heard
    // and fail the checks below.
    PumpFrames();
    EXPECT_EQ(Names(First.Servers), (std::vector<FString>{"Velmor Arena"}));
    EXPECT_TRUE(First.Completed.Heard.empty());
    EXPECT_EQ(Names(Second.Servers), (std::vector<FString>{"Velmor Arena", "Velmor Duel", "Velmor Quiet"}));
}

TEST_F(FMatchmakingServersTest, NodesAndTheSubsystemKeepTheirOwnCurrentQueries)
{
    Sim.HoldServerAnswers(true);
    FServerHeard ByCallback;
    // The subsystem keeps this query in its own CurrentServerListTask, while nodes keep theirs in
    // the one that GetQuillon() gives. A request replaces only the query in its own slot, so the
    // node's request below cancels nothing.
    Servers().RequestInternetServerList(ByCallback.Bind<FOnGameServerItemCallback>(), 480, 1000.0f, 50, false, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Issued("RequestInternetServerList"); }));
    FListened ByNode(RequestInternet(World));  // queued behind the first
    EXPECT_TRUE(Sim.GetCalls("CancelQuery").empty()) << "different owners";
    ASSERT_NE(GetQuillon()->CurrentServerListTask, nullptr);
    EXPECT_NE(GetQuillon()->CurrentServerListTask, Servers().CurrentServerListTask);

    // Cancelled while it waits in the queue, the node's request is never issued.
    FListNode::CancelServerListQueries(World);
    Sim.HoldServerAnswers(false);
    // An emptied slot is the sign that the node's task has gone. It comes only after the answers
    // are let through, as the task waits behind the subsystem's query.
    ASSERT_TRUE(PumpUntil([&] { return GetQuillon()->CurrentServerListTask == nullptr; }));
    PumpFrames();
    EXPECT_EQ(ByCallback.Heard.size(), 3u);
    EXPECT_TRUE(ByNode.Servers.Heard.empty());
    // The one call is the subsystem's. The node's task took its turn in the queue without asking
    // Steam for anything.
    EXPECT_EQ(Sim.GetCalls("RequestInternetServerList").size(), 1u);
}

TEST_F(FMatchmakingServersTest, PingAndRulesNodesReportOnceAndCancelledOnesNever)
{
    FPingHeard Pinged;
    Pinged.Listen(FPingNode::PingServerAsync(World, "10.0.0.5", 27016, 30.0f)->OnCallback);
    FRulesHeard Ruled;
    Ruled.Listen(FRulesNode::ServerRulesAsync(World, "10.0.0.6", 27016, 30.0f)->OnCallback);
    // The two queries are independent and may end in either order, so the wait is for both.
    ASSERT_TRUE(PumpUntil([&] { return !Pinged.Heard.empty() && !Ruled.Heard.empty(); }));
    EXPECT_TRUE(std::get<1>(Pinged.Heard[0].Args));
    EXPECT_EQ(Pinged.LastData().ServerName, "Velmor Arena");
    EXPECT_EQ(Ruled.LastData(), (std::vector<FGameServerRule>{{"mp_fraglimit", "10"}}));

    Sim.HoldServerAnswers(true);
    FPingHeard Cancelled;
    Cancelled.Listen(FPingNode::PingServerAsync(World, "10.0.0.5", 27016, 30.0f)->OnCallback);
    // The ping above was already logged once, so the wait is for a second call. Cancelling earlier
    // would test a ping still in the queue and not one that Steam is answering.
    ASSERT_TRUE(PumpUntil([&] { return Issued("PingServer", 2); }));
    FPingNode::CancelPingQueries(World);
    Sim.HoldServerAnswers(false);
    PumpFrames();
    EXPECT_TRUE(Cancelled.Heard.empty());
    // One for each of the two pings and the rules query: a query that has reported is released as
    // well as one that is cancelled.
    EXPECT_EQ(Sim.GetCalls("CancelServerQuery").size(), 3u);
}

TEST_F(FMatchmakingServersTest, NodeTasksWithoutTheInterfaceFailUnreported)
{
    // With no interface these nodes report nothing at all, not even a failure, so the wait below
    // has to watch the task slots instead of the recorders.
    Sim.SetInterfaceEnabled(ESteamSimInterface::MatchmakingServers, false);
    FListened Listed(RequestInternet(World));
    FPingHeard Pinged;
    Pinged.Listen(FPingNode::PingServerAsync(World, "10.0.0.5", 27016, 30.0f)->OnCallback);
    // A task's slot is cleared as the task goes.
    ASSERT_TRUE(PumpUntil([&] {
        return GetQuillon()->CurrentServerListTask == nullptr && GetQuillon()->CurrentPingTask == nullptr;
    }));
    PumpFrames();
    EXPECT_TRUE(Listed.Servers.Heard.empty());
    EXPECT_TRUE(Listed.Completed.Heard.empty());
    EXPECT_TRUE(Pinged.Heard.empty());
}

TEST_F(FMatchmakingServersTest, ATaskOutlivingItsOwnerLeavesItAlone)
{
    // An owner made only for this test, so it can be collected without taking the subsystem in use
    // with it.
    UQuillonSubsystem* Owner = NewObject<UQuillonSubsystem>(GetTransientPackage());
    auto Task = std::make_unique<FOnlineAsyncTaskQuillonMatchmakingServersPingServer>(Owner, 10.0f, "10.0.0.5", 27016,
                                                                                       FOnPingServerCallback());
    // Puts the task's address in the owner's slot, which the task clears again as it is destroyed.
    // Without this step the destructor would have nothing to write to and the test would prove
    // nothing.
    Task->MakeCurrent();
    ASSERT_EQ(Owner->CurrentPingTask, Task.get());
    // The owner has to be gone before the task is reset, so it is marked and collected first.
    Owner->MarkAsGarbage();
    CollectGarbage();
    Task.reset();  // would write into the collected owner if it held it by a plain pointer
}

// Steam answers on the online thread while the game thread cancels and launches queries: nothing
// a cancelled callback-delegate query was owed reaches its script after the cancel returned.
TEST_F(FMatchmakingServersTest, QueriesCancelledWhileSteamAnswersOnItsThreadHearNothingMore)
{
    // A thousand copies of the first server make an answer long enough for the next round to
    // cancel it partway through.
    Sim.EditState([](FSteamSimState& State) {
        std::vector<FSteamSimServer>& Internet = State.MatchmakingServers.List(ESteamSimServerList::Internet);
        Internet.assign(1000, Internet.front());
    });
    FOnlineSubsystemSteam& Online = FOnlineSubsystemSteam::Get();
    // Started with its own thread pumping Steam, so that answers arrive while the game thread is
    // making and cancelling requests.
    ASSERT_TRUE(Online.Init(ESteamCallbackPump::OnlineThread));

    constexpr int32 Rounds = 12;
    // Each recorder sits behind a pointer so that its address stays the same while the vector
    // grows and earlier queries are still bound to it.
    std::vector<std::unique_ptr<FServerHeard>> Heard;
    std::vector<size_t> HeardAtCancel;
    std::vector<std::unique_ptr<FListened>> Nodes;
    for (int32 Round = 0; Round < Rounds; ++Round)
    {
        Heard.push_back(std::make_unique<FServerHeard>());
        // Takes the place of the previous round's query, which belongs to the same owner. That
        // query must be silent from the moment this call returns.
        Servers().RequestInternetServerList(Heard.back()->Bind<FOnGameServerItemCallback>(), 480, 1000.0f, 1000, false,
                                            nullptr);
        // Read with no tick in between, so anything the cancelled query delivers later makes its
        // final count differ from this one. Round 1 stores the count of round 0, so the index is
        // the cancelled round's own.
        if (Round > 0)
            HeardAtCancel.push_back(Heard[Round - 1]->Heard.size());
        // Asking for every server, so the list ends at its refresh rather than at MaxResults.
        Nodes.push_back(std::make_unique<FListened>(
            FListNode::RequestInternetServerListAsync(World, 480, 1000.0f, 1000, false, nullptr)));
        FPingHeard Pinged;
        Servers().PingServer(Pinged.Bind<FOnPingServerCallback>(), "10.0.0.5", 27016);
        // Cancelled by the next round once Steam is answering it.
        EXPECT_TRUE(WaitUntil([&] { return !Heard.back()->Heard.empty(); }, 30.0)) << "round " << Round;
    }
    // No later round cancels the last queries, so they run to their end: all 1000 servers by
    // callback, and a completed refresh for the node.
    EXPECT_TRUE(WaitUntil([&] { return Heard.back()->Heard.size() == 1000 && !Nodes.back()->Completed.Heard.empty(); },
                          60.0));
    // Gives answers still on their way from the other thread some frames to arrive before the
    // counts are compared.
    TickFrames(5);
    Online.Shutdown();
    // Compares the 11 cancelled rounds only; the last one was never cancelled and has no stored
    // count.
    for (int32 Round = 0; Round + 1 < Rounds; ++Round)
        EXPECT_EQ(Heard[Round]->Heard.size(), HeardAtCancel[Round]) << "round " << Round;
}
}  // namespace
