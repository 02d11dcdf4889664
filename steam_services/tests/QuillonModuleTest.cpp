// The module's task thread: started under its name, running the manager, joined at shut-down.
#include "OnlineAsyncTaskManagerQuillon.h"
#include "QuillonModule.h"
#include "QuillonTestFixture.h"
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
};

class FEndlessTask : public FOnlineAsyncTask
{
public:
    explicit FEndlessTask(std::shared_ptr<FTaskProbe> InProbe) : Probe(std::move(InProbe)) {}
    ~FEndlessTask() override { Probe->bDeleted.store(true); }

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
    // The manager went with the task it held, after the thread had stopped ticking it.
    EXPECT_TRUE(Probe->bDeleted.load());
    const int32 TicksAtShutdown = Probe->Ticks.load();
    TickFrames(3);
    EXPECT_EQ(Probe->Ticks.load(), TicksAtShutdown);
}
}  // namespace
