// Steam call results as tasks on the "Quillon" thread, reported through latent nodes and
// callback delegates: shown through the Friends follower calls.
#include "Friends.h"
#include "FriendsAsyncActions.h"
#include "QuillonModule.h"
#include "QuillonTestFixture.h"
#include "core/PlatformTime.h"
#include "framework/GameInstance.h"
#include "framework/GameThreadTasks.h"
#include "framework/World.h"
#include "object/GarbageCollection.h"
#include "object/WeakObjectPtr.h"
#include <utility>

namespace
{
using namespace QuillonTestIDs;
using FFollowerHeard = TScriptRecorder<const FFriendsGetFollowerCount&, bool>;
using FFollowingHeard = TScriptRecorder<const FFriendsIsFollowing&, bool>;

class QuillonTaskTest : public FQuillonTest
{
protected:
    // Returns before Steam has answered, so Heard must outlive the wait: its destructor unroots
    // the object that the node's event is bound to. A null node is handed back with nothing bound.
    UQuillonFriendsAsyncActionGetFollowerCount* CountFollowers(FFollowerHeard& Heard, float Timeout = 30.0f)
    {
        auto* Node = UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(World, Ash, Timeout);
        if (Node)
            Heard.Listen(Node->OnCallback);
        return Node;
    }
};

TEST(QuillonTimeout, CountsStrictlyAfterTheTimeOutAndAlwaysFailsAZeroOne)
{
    struct FCase
    {
        float Timeout;
        double Elapsed;
        bool bTimedOut;
    };
    // The comparison is strict: 1.0 s elapsed does not exceed a 1.0 s limit, while 1.001 s does. A
    // limit of 0 with 0 s elapsed would pass such a comparison, so it has to fail by a rule of its
    // own.
    const FCase Cases[] = {{1.0f, 1.0, false}, {1.0f, 1.001, true}, {0.0f, 0.0, true}, {-1.0f, 0.0, true}};
    for (const FCase& Case : Cases)
    {
        // The task measures from its construction, so the clock is fixed first; the jump
        // afterwards makes the elapsed time that of the case.
        FPlatformTime::UseManualClock(100.0);
        FOnlineAsyncTaskQuillon Task(nullptr, k_uAPICallInvalid, Case.Timeout);
        FPlatformTime::SetManualSeconds(100.0 + Case.Elapsed);
        Task.Tick();
        FPlatformTime::UseRealClock();
        EXPECT_EQ(Task.IsDone(), Case.bTimedOut) << Case.Timeout << " s after " << Case.Elapsed << " s";
        // False both while the task is pending and after it timed out, so this answer means
        // failure only once IsDone is true.
        EXPECT_FALSE(Task.WasSuccessful());
        EXPECT_EQ(Task.GetTaskName(), "QuillonAyncTask");
    }
}

TEST_F(QuillonTaskTest, FactoryWithoutAGameInstanceMakesNoNodeAndQueuesNothing)
{
    // A world without a game instance gets the same null as no world at all, so a caller has to
    // check the node before binding to OnCallback.
    UWorld* Orphan = UWorld::CreateWorld(nullptr);
    EXPECT_EQ(UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(Orphan, Ash, 30.0f), nullptr);
    EXPECT_EQ(UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(nullptr, Ash, 30.0f), nullptr);

    // Tasks run in queue order: once a later one has reported, an earlier one would have run.
    FFollowingHeard Later;
    Later.Listen(UQuillonFriendsAsyncActionIsFollowing::IsFollowingAsync(World, Ash, 30.0f)->OnCallback);
    ASSERT_TRUE(WaitUntil([&] { return !Later.Heard.empty(); }));
    EXPECT_TRUE(Sim.GetCalls("GetFollowerCount").empty());
}

TEST_F(QuillonTaskTest, NodeReportsSteamsRecordOnTheGameThread)
{
    // Every node queues through the base subsystem, onto the module's one manager.
    ASSERT_TRUE(GetQuillon()->IsModuleFound());
    EXPECT_EQ(GetQuillon()->GetTaskManager(), FQuillonModule::Get()->GetTaskManager());
    EXPECT_EQ(GetFriends()->GetTaskManager(), GetQuillon()->GetTaskManager());
    FFollowerHeard Heard;
    auto* Node = CountFollowers(Heard);
    ASSERT_NE(Node, nullptr);
    // The registration keeps the node from being collected while its task is out. It ends with the
    // report, so a node needed for longer has to be held by other means.
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Node));
    EXPECT_EQ(Node->m_WorldContextObject.Get(), World);
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_EQ(Heard.LastData(), (FFriendsGetFollowerCount{ESteamResult::OK, Ash, 10}));
    EXPECT_TRUE(std::get<1>(Heard.Heard[0].Args));
    // The result crosses threads: Steam is asked on the task thread, but the script hears the
    // answer on the game thread.
    EXPECT_EQ(Heard.Heard[0].Thread, "GameThread");
    EXPECT_EQ(Sim.GetCalls("GetFollowerCount").at(0).ThreadName, "Quillon");
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node)) << "a node that reported is ready to destroy";
}

TEST_F(QuillonTaskTest, ZeroTimeOutFailsWithoutCallingSteamAndStillReports)
{
    FFollowerHeard Heard;
    CountFollowers(Heard, 0.0f);
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    // The data is the default struct, without even the ID that was asked about, because no record
    // was ever fetched.
    EXPECT_EQ(Heard.LastData(), FFriendsGetFollowerCount());
    EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args));
    EXPECT_TRUE(Sim.GetCalls("GetFollowerCount").empty());
}

TEST_F(QuillonTaskTest, NextTaskWaitsUntilTheOneBeforeIsDone)
{
    // Held calls stay incomplete until CompleteCall, which keeps the first task in flight for as
    // long as the test wants.
    Sim.HoldNewCalls(true);
    FFollowerHeard First;
    FFollowingHeard Second;
    CountFollowers(First);
    Second.Listen(UQuillonFriendsAsyncActionIsFollowing::IsFollowingAsync(World, Ash, 30.0f)->OnCallback);

    // The first is polled again and again while Steam holds its call; the second is not begun.
    ASSERT_TRUE(WaitUntil([&] { return Sim.GetCalls("IsAPICallCompleted").size() >= 3; }));
    EXPECT_TRUE(Sim.GetCalls("IsFollowing").empty());
    EXPECT_TRUE(First.Heard.empty());

    // Lifted before the first call completes, because the second task then issues its own call; if
    // that were held too, Second would hear nothing.
    Sim.HoldNewCalls(false);
    ASSERT_TRUE(Sim.CompleteCall(Sim.GetLastCall()));
    ASSERT_TRUE(WaitUntil([&] { return !Second.Heard.empty(); }));
    // No separate wait is needed: the first task finished and posted its report before the second
    // could begin.
    ASSERT_EQ(First.Heard.size(), 1u);
    EXPECT_TRUE(std::get<1>(First.Heard[0].Args));
    EXPECT_EQ(Second.LastData(), (FFriendsIsFollowing{ESteamResult::OK, Ash, true}));
}

TEST_F(QuillonTaskTest, CallHandleZeroFailsAtOnce)
{
    // Zero is Steam's invalid call handle, so there is nothing to poll. The task fails without
    // asking for completion, long before its 30 s run out.
    Sim.Script("GetFollowerCount", {0});
    FFollowerHeard Heard;
    CountFollowers(Heard);
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args));
    EXPECT_EQ(Heard.LastData(), FFriendsGetFollowerCount());
    EXPECT_TRUE(Sim.GetCalls("IsAPICallCompleted").empty());
}

TEST_F(QuillonTaskTest, ResultOtherThanOKIsDeliveredAsAFailure)
{
    Sim.HoldNewCalls(true);
    FFollowerHeard Heard;
    CountFollowers(Heard);
    // The task thread issues the call at a time of its own; until then there is no handle whose
    // record could be replaced.
    ASSERT_TRUE(WaitUntil([&] { return Sim.GetLastCall() != k_uAPICallInvalid; }));
    const SteamAPICall_t Call = Sim.GetLastCall();
    // The call itself completes normally, and the failure comes only from the result code inside
    // the record. The count of 7 differs from the default 10, so seeing it later proves that this
    // record was delivered.
    ASSERT_TRUE(Sim.SetCallRecord(Call, FriendsGetFollowerCount_t{k_EResultAccessDenied, Ash.ToCSteamID(), 7}));
    ASSERT_TRUE(Sim.CompleteCall(Call));
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_EQ(Heard.LastData(), (FFriendsGetFollowerCount{ESteamResult::AccessDenied, Ash, 7}));
    EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args));
}

TEST_F(QuillonTaskTest, PollingFailureFlagsFailTheTask)
{
    struct FCase
    {
        FSteamSimCallFailure Failure;
        const char* Name;
    };
    // Steam can report a failed call when asked whether it is completed and again when asked for
    // its result. Each case sets one flag alone, to show that either is enough.
    const FCase Cases[] = {{{true, false}, "completion flag"}, {{false, true}, "result flag"}};
    for (const FCase& Case : Cases)
    {
        Sim.HoldNewCalls(true);
        Sim.ClearCalls();
        FFollowerHeard Heard;
        // In the second round the last call may still be that of the first. Waiting for any valid
        // handle would then pass at once, and the failure would be set on a call already finished.
        const SteamAPICall_t Before = Sim.GetLastCall();
        CountFollowers(Heard);
        ASSERT_TRUE(WaitUntil([&] { return Sim.GetLastCall() != Before; }));
        ASSERT_TRUE(Sim.SetCallFailure(Sim.GetLastCall(), Case.Failure));
        ASSERT_TRUE(Sim.CompleteCall(Sim.GetLastCall()));
        ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); })) << Case.Name;
        EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args)) << Case.Name;
        // A plausible count arrives together with a false flag, so a script has to test the flag
        // and not the data.
        EXPECT_EQ(Heard.LastData().Count, 10) << Case.Name << ": the record is delivered all the same";
    }
}

TEST_F(QuillonTaskTest, OnCallbackFiresOneGameThreadTaskAfterTheTrigger)
{
    // Node and task are made by hand, not through the factory, so this thread does both the
    // ticking and the triggering and can look at the state between the steps.
    auto* Node = NewObject<UQuillonFriendsAsyncActionGetFollowerCount>(GetTransientPackage());
    Node->RegisterWithGameInstance(GameInstance);
    FFollowerHeard Heard;
    Heard.Listen(Node->OnCallback);
    // The task knows only this delegate; the node's HandleCallback behind it is what broadcasts
    // OnCallback and ends the registration.
    FOnFriendsGetFollowerCountCallback ToNode;
    ToNode.BindUFunction(Node, "HandleCallback");
    TOnlineAsyncTaskQuillonCall<FriendsCalls::GetFollowerCount> Task(GetQuillon(), 30.0f, Node, ToNode, {Ash});
    EXPECT_EQ(Task.Node, Node);

    // One tick is enough because no calls are held: it issues the call, finds it completed and
    // takes the result.
    Task.Tick();
    ASSERT_TRUE(Task.IsDone());
    Task.TriggerDelegates();
    // TriggerDelegates only posts to the game thread, so nothing is heard until Drain. The node
    // has to stay registered in between, or a collection in that gap could remove it before its
    // report.
    EXPECT_TRUE(Heard.Heard.empty());
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Node));
    FGameThreadTasks::Drain();
    ASSERT_EQ(Heard.Heard.size(), 1u);
    EXPECT_EQ(Heard.LastData().Count, 10);
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node));
}

TEST_F(QuillonTaskTest, CallbackFormRunsTheCallbackWithTheResult)
{
    TScriptRecorder<const FFriendsGetFollowerCount&, bool> Heard;
    GetFriends()->GetFollowerCount(User, Heard.Bind<FOnFriendsGetFollowerCountCallback>());
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    // This user's count is 2 where Ash's is 10, so the answer is seen to belong to the ID that was
    // passed.
    EXPECT_EQ(Heard.LastData(), (FFriendsGetFollowerCount{ESteamResult::OK, User, 2}));
    EXPECT_TRUE(std::get<1>(Heard.Heard[0].Args));
}

TEST_F(QuillonTaskTest, WithoutSteamTasksFailAtOnceAndCallbackFormsQueueNothing)
{
    Sim.SetAvailable(false);
    Sim.ClearCalls();
    FFollowerHeard ByCallback;
    // This call comes first on purpose: a task queued here would run before the node's, so once
    // the node has reported, silence shows that nothing was queued.
    GetFriends()->GetFollowerCount(User, ByCallback.Bind<FOnFriendsGetFollowerCountCallback>());
    FFollowerHeard ByNode;
    CountFollowers(ByNode);
    ASSERT_TRUE(WaitUntil([&] { return !ByNode.Heard.empty(); }));
    EXPECT_FALSE(std::get<1>(ByNode.Heard[0].Args));
    EXPECT_EQ(ByNode.LastData(), FFriendsGetFollowerCount());
    EXPECT_TRUE(ByCallback.Heard.empty());
    EXPECT_TRUE(Sim.GetCalls().empty()) << "nothing reaches a Steam that is not there";
}

// The clock is the test's, so the task times out exactly when the test says.
class QuillonTaskClockTest : public QuillonTaskTest
{
protected:
    void SetUp() override
    {
        // The manual clock is set before anything starts and given back after everything has
        // stopped, so no task measures across the jump between the two clocks.
        FPlatformTime::UseManualClock(1000.0);
        QuillonTaskTest::SetUp();
    }
    void TearDown() override
    {
        QuillonTaskTest::TearDown();
        FPlatformTime::UseRealClock();
    }
};

TEST_F(QuillonTaskClockTest, TimeOutAfterTheCallWasIssuedAbandonsIt)
{
    Sim.HoldNewCalls(true);
    FFollowerHeard Heard;
    CountFollowers(Heard, 5.0f);
    // The first poll proves that the call is out. If time moved earlier, the task could expire
    // before asking Steam, which is another case.
    ASSERT_TRUE(WaitUntil([&] { return !Sim.GetCalls("IsAPICallCompleted").empty(); }));
    const SteamAPICall_t Call = Sim.GetLastCall();
    FPlatformTime::AdvanceManualSeconds(5.0);
    TickFrames(3);
    EXPECT_TRUE(Heard.Heard.empty()) << "5 s is not past a 5 s time-out";

    // The total is now 5.5 s, which is past the limit of 5 s.
    FPlatformTime::AdvanceManualSeconds(0.5);
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args));
    EXPECT_EQ(Heard.LastData(), FFriendsGetFollowerCount());
    // Completed later, the abandoned call is never fetched.
    ASSERT_TRUE(Sim.CompleteCall(Call));
    TickFrames(3);
    EXPECT_TRUE(Sim.GetCalls("GetAPICallResult").empty());
}

TEST_F(QuillonTaskTest, NodeCollectedBeforeItsResultIsNotReached)
{
    Sim.HoldNewCalls(true);
    FFollowerHeard Heard;
    // A weak pointer, because it must tell after the collection that the node is gone, where a raw
    // one would dangle.
    TWeakObjectPtr<UQuillonFriendsAsyncActionGetFollowerCount> Node = CountFollowers(Heard);
    ASSERT_TRUE(WaitUntil([&] { return Sim.GetLastCall() != k_uAPICallInvalid; }));
    // Ends the registration that holds the node; without this the collection would leave it alive.
    // Its task is still in flight and must not keep it either.
    Node->SetReadyToDestroy();
    CollectGarbage();
    ASSERT_FALSE(Node.IsValid());

    Sim.HoldNewCalls(false);
    ASSERT_TRUE(Sim.CompleteCall(Sim.GetLastCall()));
    // The task behind it runs only once the collected node's task has finished.
    FFollowingHeard Later;
    Later.Listen(UQuillonFriendsAsyncActionIsFollowing::IsFollowingAsync(World, Ash, 30.0f)->OnCallback);
    ASSERT_TRUE(WaitUntil([&] { return !Later.Heard.empty(); }));
    // One fetch belongs to the collected node's task and one to Later's: the orphaned task still
    // runs to its end, and only its report is dropped.
    EXPECT_EQ(Sim.GetCalls("GetAPICallResult").size(), 2u);
    EXPECT_TRUE(Heard.Heard.empty());
}

TEST_F(QuillonTaskTest, ShutDownWithTasksQueuedAndInFlightDeletesThemAll)
{
    Sim.HoldNewCalls(true);
    // Shutdown has to cope with three situations: a task being polled, a node's task waiting
    // behind it, and a waiting task that has only a callback.
    FFollowerHeard InFlight, Queued;
    FFollowingHeard ByCallback;
    CountFollowers(InFlight);
    CountFollowers(Queued);
    GetFriends()->IsFollowing(Ash, ByCallback.Bind<FOnFriendsIsFollowingCallback>());
    ASSERT_TRUE(WaitUntil([&] { return !Sim.GetCalls("IsAPICallCompleted").empty(); }));

    // Leak checking at exit shows whether every task went with the manager.
    FQuillonModule::Get()->ShutdownModule();
    // With the hold lifted and a few frames run, a task that outlived the manager would have its
    // chance to call Steam or report.
    Sim.HoldNewCalls(false);
    TickFrames(3);
    EXPECT_TRUE(InFlight.Heard.empty());
    EXPECT_TRUE(Queued.Heard.empty());
    EXPECT_TRUE(ByCallback.Heard.empty());
    // The one call is that of the task in flight; the queued one would have added a second.
    EXPECT_EQ(Sim.GetCalls("GetFollowerCount").size(), 1u);
}

// A row like the follower count's, but whose task checks its own interface up front.
inline constexpr auto FollowerCountCheckedUpFront = QuillonCallResult<FriendsGetFollowerCount_t>(
    "FOnlineAsyncTaskQuillonTestGetFollowerCount", &SteamFriends,
    [](ISteamFriends& Friends, const FSteamID& SteamID) { return Friends.GetFollowerCount(SteamID.ToCSteamID()); },
    QuillonSuccess::ResultOK, &FFriendsGetFollowerCount::FromRecord, EQuillonInterfaceCheck::UpFront);

// Returns IsDone and WasSuccessful for a task whose interface vanishes between two polls. The test
// ticks the task itself and never queues it, so the interface goes at exactly that point: the
// first tick issues the call, and the second meets a completed call without the Friends interface.
template <const auto& Row>
std::pair<bool, bool> PollWhileTheInterfaceGoes(FSteamSimulation& Sim, UQuillonSubsystem* Owner)
{
    Sim.HoldNewCalls(true);
    TOnlineAsyncTaskQuillonCall<Row> Task(Owner, 30.0f, nullptr, {}, {Ash});
    Task.Tick();
    EXPECT_FALSE(Task.IsDone());
    Sim.SetInterfaceEnabled(ESteamSimInterface::Friends, false);
    Sim.CompleteCall(Sim.GetLastCall());
    Task.Tick();
    return {Task.IsDone(), Task.WasSuccessful()};
}

TEST_F(QuillonTaskTest, LosingItsInterfaceMidPollFailsOnlyATaskThatChecksItUpFront)
{
    // The up-front check fails the second tick before the result is asked for, which is why the
    // log below holds no fetch.
    EXPECT_EQ(PollWhileTheInterfaceGoes<FollowerCountCheckedUpFront>(Sim, GetQuillon()),
              std::make_pair(true, false));
    EXPECT_EQ(Sim.GetCalls("GetAPICallResult").size(), 0u);

    // The next run needs the interface again to issue its call; only its later polls can do
    // without it.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Friends, true);
    EXPECT_EQ(PollWhileTheInterfaceGoes<FriendsCalls::GetFollowerCount>(Sim, GetQuillon()),
              std::make_pair(true, true))
        << "a task that needs only Steam's utilities fetches its result";
}

TEST_F(QuillonTaskTest, CallbackFormWithoutTheInterfaceQueuesNothing)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Friends, false);
    TScriptRecorder<const FFriendsGetFollowerCount&, bool> Heard;
    GetFriends()->GetFollowerCount(User, Heard.Bind<FOnFriendsGetFollowerCountCallback>());
    // A node's task, queued after, fails at once for want of the interface; the callback's task
    // would have run before it.
    FFollowingHeard Later;
    Later.Listen(UQuillonFriendsAsyncActionIsFollowing::IsFollowingAsync(World, Ash, 30.0f)->OnCallback);
    ASSERT_TRUE(WaitUntil([&] { return !Later.Heard.empty(); }));
    EXPECT_FALSE(std::get<1>(Later.Heard[0].Args));
    EXPECT_TRUE(Heard.Heard.empty());
}
}  // namespace
