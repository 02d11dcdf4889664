#pragma once
// Runs online tasks one at a time, in the order they were queued, on a thread of the manager's own.
// A module derives its manager (overriding OnlineTick), starts it with
// FRunnableThread::Create(Manager, ThreadName, StackSize), calls GameThreadTick every frame, and at
// shut-down deletes the thread before the manager. A manager that is not on a thread can be driven
// by hand: ThreadTick stands in for one pass of the thread's loop.
#include "core/CoreTypes.h"
#include "core/Log.h"
#include "core/Thread.h"
#include <atomic>
#include <deque>
#include <memory>

class FOnlineAsyncTask;

DECLARE_LOG_CATEGORY(LogOnline);

class FOnlineAsyncTaskManager : public FRunnable
{
public:
    // Reads [OnlineSubsystem] of the engine configuration; the polling interval is kept within
    // 1 to 1000 ms (with a warning when the configured one is not).
    FOnlineAsyncTaskManager();
    // Deletes every task still held, without finalising it or running its delegates. The thread
    // must have been stopped and deleted first.
    ~FOnlineAsyncTaskManager() override;
    FOnlineAsyncTaskManager(const FOnlineAsyncTaskManager&) = delete;
    FOnlineAsyncTaskManager& operator=(const FOnlineAsyncTaskManager&) = delete;

    // Any thread. The manager owns Task from here on; a null task is ignored.
    void AddToInQueue(FOnlineAsyncTask* Task);

    // Game thread, every frame: finishes the tasks handed back, then starts the next queued task
    // once nothing is in flight (at most one per call).
    void GameThreadTick();

    // Game thread, when the manager's thread (named ThreadName) could not be started: logs it as an
    // error, and from then on every game-thread tick finishes the queued tasks unrun, as failed,
    // rather than leaving them to wait for ever.
    void RunWithoutThread(const FString& ThreadName);

    // Manager thread: the online tick, then one tick of the in-flight task.
    void ThreadTick();

    // Manager thread, first in every ThreadTick.
    virtual void OnlineTick() = 0;

    uint32 Run() override;
    void Stop() override;

    // For tests: while on, the managers made from then on never poll. Their thread ticks only when
    // woken (a task started, a task's own wake-up, Stop), so a test can show that a wake-up alone
    // moves a task on, whatever the clock does.
    static void SetPollingOffForTests(bool bOff);

    int32 GetPollingIntervalInMs() const { return PollingIntervalInMs; }
    int32 GetMaxParallelTasks() const { return MaxParallelTasks; }
    bool IsReportBreachEnabled() const { return bEnableReportBreach; }
    double GetBreachTimeSeconds() const { return BreachTimeSeconds; }

private:
    using FTaskPtr = std::unique_ptr<FOnlineAsyncTask>;

    void FinishCompletedTasks();
    void StartNextTask();
    void FailQueuedTasks();
    static void Finish(FTaskPtr Task);
    bool IsBusy();
    FTaskPtr PopInQueue();
    void LogFinished(const FOnlineAsyncTask& Task, bool bWasSuccessful, double Seconds) const;

    int32 PollingIntervalInMs = 20;
    bool bPolls = true;
    int32 MaxParallelTasks = 8;  // read for completeness; tasks never run in parallel here
    bool bEnableReportBreach = false;
    double BreachTimeSeconds = 60.0;

    FCriticalSection InQueueLock;
    std::deque<FTaskPtr> InQueue;

    FCriticalSection InFlightLock;
    FTaskPtr InFlight;
    double InFlightStartTime = 0.0;

    FCriticalSection OutQueueLock;
    std::deque<FTaskPtr> OutQueue;

    FEvent WorkEvent;
    std::atomic<bool> bRequestingExit{false};
    bool bWithoutThread = false;  // game thread only
};

// For tests: polling is off for the managers made while one of these lives. As a fixture's
// member it covers the fixture's SetUp and TearDown.
struct FOnlineAsyncTaskPollingOffForTests
{
    FOnlineAsyncTaskPollingOffForTests() { FOnlineAsyncTaskManager::SetPollingOffForTests(true); }
    ~FOnlineAsyncTaskPollingOffForTests() { FOnlineAsyncTaskManager::SetPollingOffForTests(false); }
    FOnlineAsyncTaskPollingOffForTests(const FOnlineAsyncTaskPollingOffForTests&) = delete;
    FOnlineAsyncTaskPollingOffForTests& operator=(const FOnlineAsyncTaskPollingOffForTests&) = delete;
};
