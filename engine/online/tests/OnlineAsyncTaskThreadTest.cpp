// The manager on a real thread: tasks queued from the game thread, ticked on the manager thread,
// finished back on the game thread.
#include "OnlineAsyncTaskTestTypes.h"
#include "core/Config.h"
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
        Manager = std::make_unique<FTestTaskManager>();
        Thread.reset(FRunnableThread::Create(Manager.get(), ManagerThreadName, 131072));
        ASSERT_NE(Thread, nullptr);
    }
    void TearDown() override
    {
        ShutDown();
        GConfig->Clear(GEngineIni);
    }

    void ShutDown()
    {
        Thread.reset();
        Manager.reset();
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
    std::unique_ptr<FTestTaskManager> Manager;
    std::unique_ptr<FRunnableThread> Thread;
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
    void Tick() override
    {
        FJournalTask::Tick();
        if (bAnswered.load())
        {
            bWasSuccessful = 1;
            bIsComplete = 1;
        }
    }

private:
    std::atomic<bool> bAnswered{false};
};

class OnlineAsyncTaskSlowPollTest : public OnlineAsyncTaskThreadTest
{
protected:
    int32 PollingIntervalInMs() const override { return 1000; }
};

TEST_F(OnlineAsyncTaskSlowPollTest, AnAnsweredTaskWakesTheThreadInsteadOfWaitingForThePoll)
{
    constexpr int32 NumTasks = 5;
    const auto Start = std::chrono::steady_clock::now();
    for (int32 Index = 0; Index < NumTasks; ++Index)
    {
        const std::string Name = "Answered" + std::to_string(Index);
        auto* Task = new FAnsweredTask(Journal, Name, 0, ManagerThreadName);
        Manager->AddToInQueue(Task);
        // Answered only after its first tick, while the thread waits out its poll.
        ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Count("Tick " + Name) > 0; }));
        Task->Answer();
        ASSERT_TRUE(TickGameThreadUntil([&] { return Journal.Count("Delete " + Name) > 0; }));
    }
    // Waiting for the poll would take about a second per task.
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(NumTasks * 1000 / 2));
}
}  // namespace
