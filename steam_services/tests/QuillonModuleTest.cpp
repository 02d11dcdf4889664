// The module's task thread: started under its name, running the manager, joined at shut-down;
// a thread that does not start; subsystems that outlive the module.
#include "Friends.h"
#include "FriendsAsyncActions.h"
#include "OnlineAsyncTaskManagerQuillon.h"
#include "QuillonModule.h"
#include "QuillonTestFixture.h"
#include "framework/World.h"
#include "core/Thread.h"
#include "online/OnlineAsyncTask.h"
#include <atomic>
#include <memory>
#include <mutex>

namespace
{
// A task that never finishes and notes where it is ticked and when it is deleted.
struct FTaskProbe
{
    std::mutex Lock;
    FString TickThread;
    std::atomic<int32> Ticks{0};
    std::atomic<bool> bDeleted{false};
    std::atomic<bool> bThreadGoneWhenDeleted{false};
};

class FEndlessTask : public FOnlineAsyncTask
{
public:
    explicit FEndlessTask(std::shared_ptr<FTaskProbe> InProbe) : Probe(std::move(InProbe)) {}
    ~FEndlessTask() override
    {
        const FQuillonModule* Module = FQuillonModule::Get();
        Probe->bThreadGoneWhenDeleted.store(Module && !Module->GetTaskThread());
        Probe->bDeleted.store(true);
    }

    FString GetTaskName() const override { return "FEndlessTask"; }
    void Finalize() override {}
    void TriggerDelegates() override {}
    void Initialize() override {}
    bool IsDone() const override { return false; }
    bool WasSuccessful() const override { return false; }
    void FailUnrun() override {}
    void Tick() override
    {
        {
            std::lock_guard Guard(Probe->Lock);
            Probe->TickThread = GetCurrentThreadName();
        }
        Probe->Ticks.fetch_add(1);
    }

private:
    std::shared_ptr<FTaskProbe> Probe;
};

using QuillonModuleTest = FQuillonTest;
using FFollowerHeard = TScriptRecorder<const FFriendsGetFollowerCount&, bool>;

TEST_F(QuillonModuleTest, TaskThreadRunsTheManagerUntilShutDown)
{
    FQuillonModule* Module = FQuillonModule::Get();
    ASSERT_NE(Module, nullptr);
    ASSERT_NE(Module->GetTaskThread(), nullptr);
    EXPECT_EQ(Module->GetTaskThread()->GetThreadName(), "Quillon");
    EXPECT_EQ(Module->GetTaskThread()->GetStackSize(), 131072u);

    auto Probe = std::make_shared<FTaskProbe>();
    Module->GetTaskManager()->AddToInQueue(new FEndlessTask(Probe));
    ASSERT_TRUE(WaitUntil([&] { return Probe->Ticks.load() > 0; }));
    {
        std::lock_guard Guard(Probe->Lock);
        EXPECT_EQ(Probe->TickThread, "Quillon");
    }

    Module->ShutdownModule();
    EXPECT_EQ(Module->GetTaskThread(), nullptr);
    EXPECT_EQ(Module->GetTaskManager(), nullptr);
    // The manager went with the task it held, once the thread that ticked it had been joined.
    EXPECT_TRUE(Probe->bDeleted.load());
    EXPECT_TRUE(Probe->bThreadGoneWhenDeleted.load());
}

// The module may shut down while a game instance, and its subsystems, live on.
TEST_F(QuillonModuleTest, SubsystemQueuesNothingOnceTheModuleIsShutDown)
{
    FQuillonModule* Module = FQuillonModule::Get();
    Module->ShutdownModule();
    EXPECT_EQ(GetQuillon()->GetTaskManager(), nullptr);
    EXPECT_EQ(GetFriends()->GetTaskThread(), nullptr);

    // The task is deleted unrun (no leak, no use of the manager that went); its node never reports.
    FFollowerHeard Unheard;
    auto* Orphan = UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(World, QuillonTestIDs::Ash, 30.0f);
    ASSERT_NE(Orphan, nullptr);
    Unheard.Listen(Orphan->OnCallback);
    TickFrames(3);
    EXPECT_TRUE(Unheard.Heard.empty());
    EXPECT_TRUE(Sim.GetCalls("GetFollowerCount").empty());

    // Started again, the module's new manager is the one the subsystem uses.
    Module->StartupModule();
    EXPECT_EQ(GetQuillon()->GetTaskManager(), Module->GetTaskManager());
    FFollowerHeard Heard;
    Heard.Listen(UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(World, QuillonTestIDs::Ash, 30.0f)
                     ->OnCallback);
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_TRUE(std::get<1>(Heard.Heard[0].Args));
}

TEST_F(QuillonModuleTest, ThreadThatFailsToStartIsLoggedAndItsTasksFail)
{
    FQuillonModule* Module = FQuillonModule::Get();
    EXPECT_TRUE(RestartRefusingThreads(*Module, "Quillon"));
    EXPECT_EQ(Module->GetTaskThread(), nullptr);

    FFollowerHeard Heard;
    Heard.Listen(UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(World, QuillonTestIDs::Ash, 30.0f)
                     ->OnCallback);
    TickFrames(2);  // the task fails at the first tick; its node broadcasts at the next drain
    ASSERT_EQ(Heard.Heard.size(), 1u);
    EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args));
    EXPECT_EQ(Heard.LastData(), FFriendsGetFollowerCount());
    EXPECT_TRUE(Sim.GetCalls("GetFollowerCount").empty());
}
}  // namespace
