// The manager on a real thread: tasks queued from the game thread, ticked on the manager thread,
// finished back on the game thread; a thread that cannot start; a subsystem's link to its module.
#include "OnlineAsyncTaskTestTypes.h"
#include "core/Config.h"
#include "core/Log.h"
#include "online/OnlineAsyncTaskThread.h"
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace
{
const FString ManagerThreadName = "OnlineTaskTest";

class OnlineAsyncTaskThreadTest : public testing::Test
{
protected:
    virtual int32 PollingIntervalInMs() const { return 1; }

    void SetUp() override
    {
        GConfig->Clear(GEngineIni);
        ASSERT_TRUE(GConfig->LoadText(GEngineIni, "[OnlineSubsystem]\nPollingIntervalInMs=" +
                                                      std::to_string(PollingIntervalInMs()) + "\n"));
        Tasks.Start(ManagerThreadName, 131072);
        Manager = Tasks.GetManager();
        ASSERT_NE(Tasks.GetThread(), nullptr);
    }
    void TearDown() override
    {
        ShutDown();
        GConfig->Clear(GEngineIni);
    }

    void ShutDown()
    {
        Tasks.Stop();
        Manager = nullptr;
    }

    // Plays the game thread's frames until Done answers true or the deadline passes.
    bool TickGameThreadUntil(const std::function<bool()>& Done)
    {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Done())
        {
            if (std::chrono::steady_clock::now() > Deadline)
                return false;
            Manager->GameThreadTick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void Queue(const std::string& Name, int32 TicksToFinish)
    {
        Manager->AddToInQueue(new FJournalTask(Journal, Name, TicksToFinish, ManagerThreadName));
    }

    FTaskJournal Journal;
    TOnlineAsyncTaskThread<FTestTaskManager> Tasks;
    FTestTaskManager* Manager = nullptr;
};

TEST_F(OnlineAsyncTaskThreadTest, TasksCompleteOnTheManagerThreadAndFinishOnTheGameThread)
{
    const std::vector<std::string> Names = {"A", "B", "C", "D"};
    for (const std::string& Name : Names)
        Queue(Name, 2);
    ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Deleted.load() == 4; }));
    std::vector<std::string> Expected;
    for (const std::string& Name : Names)
        for (const char* Step : {"Initialize ", "Tick ", "Tick ", "Finalize ", "TriggerDelegates ", "Delete "})
            Expected.push_back(Step + Name);
    EXPECT_EQ(Journal.Take(), Expected);
    EXPECT_FALSE(Journal.bTickOffManagerThread.load());
    EXPECT_FALSE(Journal.bFinishOffGameThread.load());
}

TEST_F(OnlineAsyncTaskThreadTest, ShutdownWithATaskInFlightDeletesEveryTask)
{
    Queue("Endless", 0);
    Queue("Waiting", 1);
    ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Count("Tick Endless") > 0; }));
    ShutDown();
    EXPECT_EQ(Journal.Deleted.load(), 2);
    EXPECT_EQ(Journal.Count("Finalize Endless") + Journal.Count("Initialize Waiting"), 0);
}

TEST_F(OnlineAsyncTaskThreadTest, AThreadThatCannotStartIsLoggedAndItsTasksFailUnrun)
{
    FLogCapture Log;
    FRunnableThread::SetCreateRefusedForTests(true);
    Tasks.Start("Refused", 131072);
    FRunnableThread::SetCreateRefusedForTests(false);
    Manager = Tasks.GetManager();
    ASSERT_NE(Manager, nullptr);
    EXPECT_EQ(Tasks.GetThread(), nullptr);
    EXPECT_TRUE(Log.Contains("\"Refused\" could not be started"));

    Queue("Unrun", 1);
    Manager->GameThreadTick();
    EXPECT_EQ(Journal.Take(), (std::vector<std::string>{"Finalize Unrun", "TriggerDelegates Unrun", "Delete Unrun"}));
    EXPECT_EQ(Journal.FailedWhenTriggered.load(), 1);
}

// A module as a subsystem's link sees it: loaded or not, its tasks running or stopped.
struct FLinkedModule
{
    static const FLinkedModule* Get() { return Loaded; }
    FTestTaskManager* GetTaskManager() const { return Tasks->GetManager(); }
    FRunnableThread* GetTaskThread() const { return Tasks->GetThread(); }

    static inline const FLinkedModule* Loaded = nullptr;
    const TOnlineAsyncTaskThread<FTestTaskManager>* Tasks = nullptr;
};

TEST_F(OnlineAsyncTaskThreadTest, ALinkReachesTheModulesManagerOnlyWhileLinkedAndLoaded)
{
    const FLinkedModule Module{&Tasks};
    TOnlineAsyncTaskLink<FLinkedModule, FTestTaskManager> Link;
    EXPECT_FALSE(Link.Link()) << "the module is not loaded";
    FLinkedModule::Loaded = &Module;
    EXPECT_EQ(Link.GetTaskManager(), nullptr) << "loaded after the link was made";
    Link.Queue(new FJournalTask(Journal, "Early", 1));
    EXPECT_EQ(Journal.Take(), std::vector<std::string>{"Delete Early"});

    ASSERT_TRUE(Link.Link());
    EXPECT_EQ(Link.GetTaskManager(), Manager);
    EXPECT_EQ(Link.GetTaskThread(), Tasks.GetThread());
    Link.Queue(new FJournalTask(Journal, "Linked", 1, ManagerThreadName));
    ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Deleted.load() == 2; }));
    EXPECT_EQ(Journal.Count("TriggerDelegates Linked"), 1);

    // The module shuts down while the link lives: the manager that went is never reached.
    ShutDown();
    EXPECT_EQ(Link.GetTaskManager(), nullptr);
    EXPECT_EQ(Link.GetTaskThread(), nullptr);
    Link.Queue(new FJournalTask(Journal, "AfterShutDown", 1));
    EXPECT_EQ(Journal.Count("Delete AfterShutDown"), 1);

    Tasks.Start(ManagerThreadName, 131072);
    EXPECT_EQ(Link.GetTaskManager(), Tasks.GetManager()) << "started again, the new manager";
    FLinkedModule::Loaded = nullptr;
    EXPECT_EQ(Link.GetTaskManager(), nullptr) << "unloaded";
    FLinkedModule::Loaded = &Module;
    Link.Unlink();
    EXPECT_EQ(Link.GetTaskManager(), nullptr) << "unlinked";
    FLinkedModule::Loaded = nullptr;
}

// Done once the game thread answers it, as a Web request is by its reply.
class FAnsweredTask : public FJournalTask
{
public:
    using FJournalTask::FJournalTask;

    void Answer()
    {
        bAnswered = true;
        WakeManagerThread();
    }
    // Reads the answer before the tick is journalled: a tick the test has seen had no answer yet,
    // so only a later tick can finish the task.
    void Tick() override
    {
        const bool bWasAnswered = bAnswered.load();
        FJournalTask::Tick();
        if (bWasAnswered)
        {
            bWasSuccessful = 1;
            bIsComplete = 1;
        }
    }

private:
    std::atomic<bool> bAnswered{false};
};

// No poll at all: the thread ticks only when woken, so an answered task finishes only if its
// answer wakes the thread.
class OnlineAsyncTaskNoPollTest : public OnlineAsyncTaskThreadTest
{
    FOnlineAsyncTaskPollingOffForTests NoPolling;
};

TEST_F(OnlineAsyncTaskNoPollTest, AnAnsweredTaskWakesTheThreadInsteadOfWaitingForThePoll)
{
    constexpr int32 NumTasks = 5;
    for (int32 Index = 0; Index < NumTasks; ++Index)
    {
        const std::string Name = "Answered" + std::to_string(Index);
        auto* Task = new FAnsweredTask(Journal, Name, 0, ManagerThreadName);
        Manager->AddToInQueue(Task);
        // Answered only after its first tick, while the thread waits to be woken.
        ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Count("Tick " + Name) > 0; }));
        Task->Answer();
        ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Count("Delete " + Name) > 0; }));
    }
}
}  // namespace
