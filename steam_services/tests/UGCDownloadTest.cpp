// The download node: completed by Steam's download result for its own item, successful only when
// that result is OK, and left as it is by a result that comes after its time-out.
#include "QuillonTestFixture.h"
#include "SteamApi.h"
#include "UGC.h"
#include "UGCAsyncActions.h"
#include "UGCDownloadItemTask.h"
#include "framework/GameInstance.h"
#include <thread>

namespace
{
constexpr uint64 LanternsID = 2000001;
constexpr uint64 KnightID = 2000002;
const FPublishedFileID Lanterns(LanternsID);
const FPublishedFileID Knight(KnightID);

using UDownloadNode = UQuillonUGCAsyncActionDownloadItem;

class UGCDownloadTest : public FQuillonTest
{
protected:
    UUGC& UGC() const { return *GameInstance->GetSubsystem<UUGC>(); }

    // A node whose OnCallback the recorder hears.
    UDownloadNode* Start(FPublishedFileID Item, TScriptRecorder<const FDownloadItemResult&, bool>& Heard,
                         float Timeout = 30.0f)
    {
        UDownloadNode* Node = UDownloadNode::DownloadItemAsync(World, Item, true, Timeout);
        EXPECT_NE(Node, nullptr);
        if (Node)
            Heard.Listen(Node->OnCallback);
        return Node;
    }

    // Ticks until the nodes' tasks have asked Steam for their downloads.
    void WaitForDownloadCalls(size_t Count)
    {
        EXPECT_TRUE(WaitUntil([&] { return Sim.GetCalls("DownloadItem").size() >= Count; }));
    }

    void SuspendSimulatedDownloads()
    {
        Sim.EditState([](FSteamSimState& State) { State.UGC.bDownloadsSuspended = true; });
    }
};

// Tasks run one at a time, but each listens from the moment its node is made: the skin's node,
// still queued, takes the skin's result, and the map's node in flight lets it pass.
TEST_F(UGCDownloadTest, TwoDownloadsOfDifferentItemsEachCompleteOnTheirOwnItem)
{
    // The skin's download ends at the first pump, the map's at the third.
    Sim.EditState([](FSteamSimState& State) {
        State.UGC.DownloadBytesPerPump = 100;
        State.UGC.Items.at(0).ContentSize = 250;
        State.UGC.Items.at(1).ContentSize = 100;
    });
    TScriptRecorder<const FDownloadItemResult&> Event;
    Event.Listen(UGC().DownloadItemResult);
    TScriptRecorder<const FDownloadItemResult&, bool> Map;
    TScriptRecorder<const FDownloadItemResult&, bool> Skin;
    Start(Lanterns, Map);
    Start(Knight, Skin);
    WaitForDownloadCalls(1);
    EXPECT_EQ(Sim.GetCalls("DownloadItem").at(0).Arguments, "2000001, true");
    ASSERT_TRUE(UGC().DownloadItem(Knight, false));

    PumpSteamCallbacks();
    TickFrames(3);
    EXPECT_TRUE(Map.Heard.empty()) << "the skin's result is not the map's";
    ASSERT_TRUE(WaitUntil([&] {
        PumpSteamCallbacks();
        return !Map.Heard.empty();
    }));
    EXPECT_EQ(Map.LastData(), (FDownloadItemResult{480, Lanterns, ESteamResult::OK}));
    EXPECT_TRUE(std::get<1>(Map.Heard[0].Args));

    ASSERT_TRUE(WaitUntil([&] { return !Skin.Heard.empty(); }));
    EXPECT_EQ(Skin.LastData(), (FDownloadItemResult{480, Knight, ESteamResult::OK}));
    EXPECT_TRUE(std::get<1>(Skin.Heard[0].Args));
    EXPECT_EQ(Sim.GetCalls("DownloadItem").size(), 2u)
        << "the map's task and the plain call: the skin's task was done before its first tick";
    EXPECT_EQ(Event.Heard.size(), 2u) << "the subsystem's event hears every result";
}

TEST_F(UGCDownloadTest, AResultOtherThanOKFailsWithItsData)
{
    SuspendSimulatedDownloads();
    TScriptRecorder<const FDownloadItemResult&, bool> Heard;
    Start(Lanterns, Heard);
    WaitForDownloadCalls(1);
    Sim.PostCallback(DownloadItemResult_t{480, LanternsID, k_EResultIOFailure});
    PumpSteamCallbacks();
    const auto [Data, bOk] = FirstHeard(Heard);
    EXPECT_EQ(Data, (FDownloadItemResult{480, Lanterns, ESteamResult::IOFailure}));
    EXPECT_FALSE(bOk);
}

TEST_F(UGCDownloadTest, AResultAfterTheTimeOutChangesNothing)
{
    SuspendSimulatedDownloads();
    TScriptRecorder<const FDownloadItemResult&, bool> Heard;
    Start(Lanterns, Heard, 0.05f);
    const auto [Data, bOk] = FirstHeard(Heard);
    EXPECT_EQ(Data, FDownloadItemResult()) << "zero data";
    EXPECT_FALSE(bOk);
    Sim.PostCallback(DownloadItemResult_t{480, LanternsID, k_EResultOK});
    PumpSteamCallbacks();
    TickFrames(3);
    EXPECT_EQ(Heard.Heard.size(), 1u);
}

TEST_F(UGCDownloadTest, WithoutTheInterfaceTheNodeFailsAtOnceWithZeroData)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::UGC, false);
    TScriptRecorder<const FDownloadItemResult&, bool> Heard;
    Start(Lanterns, Heard);
    EXPECT_EQ(FirstHeard(Heard), std::make_pair(FDownloadItemResult(), false));
}

// The task on its own, its ticks here and Steam's pump on another thread: whichever ends it, the
// data it delivers is whole, and a result after the end changes nothing.
TEST_F(UGCDownloadTest, ResultsRacingTheTimeOutLeaveOneWholeOutcome)
{
    SuspendSimulatedDownloads();
    for (int32 Round = 0; Round < 50; ++Round)
    {
        TScriptRecorder<const FDownloadItemResult&, bool> Heard;
        FOnlineAsyncTaskQuillonUGCDownloadItem Task(GetQuillon(), 0.0005f, nullptr,
                                                    Heard.Bind<FOnDownloadItemResultCallback>(), Lanterns, false);
        std::thread Pump([&] {
            Sim.PostCallback(DownloadItemResult_t{480, KnightID, k_EResultFail});
            Sim.PostCallback(DownloadItemResult_t{480, LanternsID, k_EResultOK});
            SteamAPI_RunCallbacks();
        });
        while (!Task.IsDone())
            Task.Tick();
        Pump.join();
        Sim.PostCallback(DownloadItemResult_t{481, LanternsID, k_EResultFail});
        SteamAPI_RunCallbacks();

        Task.TriggerDelegates();
        ASSERT_EQ(Heard.Heard.size(), 1u);
        const auto& [Data, bOk] = Heard.Heard[0].Args;
        if (bOk)
            EXPECT_EQ(Data, (FDownloadItemResult{480, Lanterns, ESteamResult::OK})) << "round " << Round;
        else
            EXPECT_EQ(Data, FDownloadItemResult()) << "round " << Round;
    }
}
}  // namespace
