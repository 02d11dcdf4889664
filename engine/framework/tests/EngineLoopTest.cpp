/*
 * Checks the engine loop's frame order, its garbage collection schedule and its start and exit.
 * For the order, a ticker, a posted task, an actor, a frame hook and a latent action each append a
 * word to one shared log during a single frame. The collection test watches unreferenced objects
 * through weak pointers, and the last test drives Init and Exit by hand.
 */
#include "framework/EngineLoop.h"
#include "core/Config.h"
#include "framework/Actor.h"
#include "framework/GameThreadTasks.h"
#include "framework/Ticker.h"
#include "framework/World.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"
#include <filesystem>
#include <fstream>

namespace
{
std::vector<FString> GStepLog;
}

class AStepLogActor : public AActor
{
    VCLASS(AStepLogActor, AActor)
public:
    AStepLogActor() { PrimaryActorTick.bCanEverTick = true; }
    void Tick(float) override { GStepLog.push_back("world"); }
};

VCLASS_REFLECT(AStepLogActor, "/Script/FrameworkTests") {}

namespace
{
class FStepLogAction : public FPendingLatentAction
{
public:
    // Leaves Response untouched, so the action never finishes and would log again on every frame.
    void UpdateOperation(FLatentResponse& Response) override { GStepLog.push_back("latent"); }
};
}

using EngineLoopTest = FEngineFixture;

TEST_F(EngineLoopTest, TickRunsItsStepsInOrder)
{
    World->SpawnActor<AStepLogActor>();
    FDelegateHandle Ticker = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([](float) {
        GStepLog.push_back("ticker");
        // Posted from inside the ticker, yet expected in the same frame: tasks are drained after
        // the tickers have run.
        FGameThreadTasks::Post([] { GStepLog.push_back("task"); });
        return true;
    }));
    FDelegateHandle Hook = FEngineLoop::AddFrameHook("Test", [](float) { GStepLog.push_back("hook"); });
    World->GetLatentActionManager().AddNewAction(World, 0, new FStepLogAction());
    // Drops anything logged during the setup, so the log holds exactly one frame.
    GStepLog.clear();

    const uint64 FrameBefore = GFrameCounter;
    TickFrames(1);
    // The ticker returns true and would go on firing, so it has to be removed by its handle.
    FTSTicker::GetCoreTicker().RemoveTicker(Ticker);
    FEngineLoop::RemoveFrameHook(Hook);
    EXPECT_EQ(GStepLog, (std::vector<FString>{"ticker", "task", "world", "hook", "latent"}));
    EXPECT_EQ(GFrameCounter, FrameBefore + 1);
}

TEST_F(EngineLoopTest, CollectsWhenDueOrAsked)
{
    // Made with NewObject and not spawned, so no world refers to it; the weak pointer lets the
    // test see when it is collected.
    auto Orphan = [] { return TWeakObjectPtr<UObject>(NewObject<AStepLogActor>()); };
    TWeakObjectPtr<UObject> First = Orphan();
    TickFrames(3);
    EXPECT_TRUE(First.IsValid());
    // A request does not collect at once; the frame that follows does.
    FEngineLoop::Get().RequestCollection();
    TickFrames(1);
    EXPECT_FALSE(First.IsValid());

    // With an interval of 0.1 s, the first frame of 0.05 s is too early and the second brings the
    // sum to the interval, so the object goes then.
    FEngineLoop::Get().SetCollectionInterval(0.1);
    TWeakObjectPtr<UObject> Second = Orphan();
    TickFrames(1, 0.05f);
    EXPECT_TRUE(Second.IsValid());
    TickFrames(1, 0.05f);
    EXPECT_FALSE(Second.IsValid());
}

// A plain TEST, because the fixture runs an engine of its own and Init fails while the loop is
// running.
TEST(EngineLoopInitTest, ConfigDirectoryIsRequiredToHoldTheEngineConfig)
{
    // The process id keeps test runs that happen at the same time out of each other's directory.
    const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("velmor-fw-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    FEngineInitParams Params;
    Params.ConfigDir = Dir.string();
    FString Error;
    EXPECT_FALSE(FEngineLoop::Get().Init(Params, &Error));
    EXPECT_NE(Error.find("DefaultEngine.ini"), FString::npos);
    EXPECT_FALSE(FEngineLoop::Get().IsRunning());

    std::ofstream(Dir / "DefaultEngine.ini") << "[URL]\nPort=7778\n";
    ASSERT_TRUE(FEngineLoop::Get().Init(Params, &Error)) << Error;
    int32 Port = 0;
    EXPECT_TRUE(GConfig->GetInt("URL", "Port", Port, GEngineIni));
    EXPECT_EQ(Port, 7778);
    EXPECT_FALSE(FEngineLoop::Get().Init(Params, &Error));
    FEngineLoop::Get().Exit();
    // Exit also empties the config, so the port that was readable before is no longer found.
    EXPECT_FALSE(GConfig->GetInt("URL", "Port", Port, GEngineIni));
    std::filesystem::remove_all(Dir);
}
