#include "online/OnlineAsyncTaskManager.h"
#include "core/Config.h"
#include "core/PlatformTime.h"
#include "online/OnlineAsyncTask.h"
#include <algorithm>
#include <utility>

DEFINE_LOG_CATEGORY(LogOnline);

namespace
{
const FString ConfigSection = "OnlineSubsystem";

// Time-outs are checked when the thread ticks, so a long wait would let them pass unreported;
// no wait at all would spin the idle thread.
constexpr int32 MinPollingIntervalInMs = 1;
constexpr int32 MaxPollingIntervalInMs = 1000;

std::atomic<bool> GPollingOffForTests{false};

int32 ClampPollingInterval(int32 Configured)
{
    const int32 Clamped = std::clamp(Configured, MinPollingIntervalInMs, MaxPollingIntervalInMs);
    if (Clamped != Configured)
        VLOG(LogOnline, Warning, "[%s] PollingIntervalInMs=%d is outside %d to %d ms; using %d ms", ConfigSection.c_str(),
             Configured, MinPollingIntervalInMs, MaxPollingIntervalInMs, Clamped);
    return Clamped;
}
}

FOnlineAsyncTaskManager::FOnlineAsyncTaskManager()
{
    if (GConfig)
    {
        GConfig->GetInt(ConfigSection, "PollingIntervalInMs", PollingIntervalInMs, GEngineIni);
        GConfig->GetInt(ConfigSection, "MaxParallelTasks", MaxParallelTasks, GEngineIni);
        GConfig->GetBool(ConfigSection, "bEnableReportBreach", bEnableReportBreach, GEngineIni);
        GConfig->GetDouble(ConfigSection, "BreachTimeSeconds", BreachTimeSeconds, GEngineIni);
    }
    PollingIntervalInMs = ClampPollingInterval(PollingIntervalInMs);
    bPolls = !GPollingOffForTests.load();
}

void FOnlineAsyncTaskManager::SetPollingOffForTests(bool bOff)
{
    GPollingOffForTests.store(bOff);
}

FOnlineAsyncTaskManager::~FOnlineAsyncTaskManager() = default;

void FOnlineAsyncTaskManager::AddToInQueue(FOnlineAsyncTask* Task)
{
    if (!Task)
        return;
    FScopeLock Guard(InQueueLock);
    InQueue.emplace_back(Task);
}

void FOnlineAsyncTaskManager::GameThreadTick()
{
    FinishCompletedTasks();
    if (bWithoutThread)
        FailQueuedTasks();
    else
        StartNextTask();
}

void FOnlineAsyncTaskManager::RunWithoutThread(const FString& ThreadName)
{
    VLOG(LogOnline, Error, "The task thread \"%s\" could not be started: its tasks fail without running",
         ThreadName.c_str());
    bWithoutThread = true;
}

void FOnlineAsyncTaskManager::Finish(FTaskPtr Task)
{
    Task->Finalize();
    Task->TriggerDelegates();
}

void FOnlineAsyncTaskManager::FailQueuedTasks()
{
    // Taken out under the lock and run outside it: a task's delegates may queue new tasks.
    std::deque<FTaskPtr> Queued;
    {
        FScopeLock Guard(InQueueLock);
        Queued.swap(InQueue);
    }
    for (FTaskPtr& Task : Queued)
    {
        Task->FailUnrun();
        LogFinished(*Task, false, 0.0);
        Finish(std::move(Task));
    }
}

void FOnlineAsyncTaskManager::FinishCompletedTasks()
{
    // Taken out under the lock and run outside it: a task's delegates may queue new tasks.
    std::deque<FTaskPtr> Finished;
    {
        FScopeLock Guard(OutQueueLock);
        Finished.swap(OutQueue);
    }
    for (FTaskPtr& Task : Finished)
        Finish(std::move(Task));
}

void FOnlineAsyncTaskManager::StartNextTask()
{
    if (IsBusy())
        return;
    FTaskPtr Next = PopInQueue();
    if (!Next)
        return;
    Next->ManagerWakeUp.store(&WorkEvent);
    Next->Initialize();
    {
        FScopeLock Guard(InFlightLock);
        InFlight = std::move(Next);
        InFlightStartTime = FPlatformTime::Seconds();
    }
    WorkEvent.Trigger();
}

bool FOnlineAsyncTaskManager::IsBusy()
{
    // The thread moves a finished task to the output queue while it holds the in-flight lock, so an
    // empty slot seen here means that task is already in the output queue. One handed back after
    // this tick's finishing pass is finalised next tick, and the next task must not start before.
    {
        FScopeLock Guard(InFlightLock);
        if (InFlight)
            return true;
    }
    FScopeLock Guard(OutQueueLock);
    return !OutQueue.empty();
}

FOnlineAsyncTaskManager::FTaskPtr FOnlineAsyncTaskManager::PopInQueue()
{
    FScopeLock Guard(InQueueLock);
    if (InQueue.empty())
        return nullptr;
    FTaskPtr Task = std::move(InQueue.front());
    InQueue.pop_front();
    return Task;
}

void FOnlineAsyncTaskManager::ThreadTick()
{
    OnlineTick();
    FOnlineAsyncTask* Task = nullptr;
    double StartedAt = 0.0;
    {
        FScopeLock Guard(InFlightLock);
        Task = InFlight.get();
        StartedAt = InFlightStartTime;
    }
    // Only this thread clears the slot and the game thread fills it only when empty, so the task
    // stays put while it ticks without the lock.
    if (!Task)
        return;
    Task->Tick();
    if (!Task->IsDone())
        return;
    LogFinished(*Task, Task->WasSuccessful(), FPlatformTime::Seconds() - StartedAt);
    FScopeLock InFlightGuard(InFlightLock);
    FScopeLock OutQueueGuard(OutQueueLock);
    OutQueue.push_back(std::move(InFlight));
}

void FOnlineAsyncTaskManager::LogFinished(const FOnlineAsyncTask& Task, bool bWasSuccessful, double Seconds) const
{
    const char* Outcome = bWasSuccessful ? "succeeded" : "failed";
    if (bEnableReportBreach && Seconds > BreachTimeSeconds)
        VLOG(LogOnline, Warning, "Task %s %s after %.3f s, over the breach time of %.3f s", Task.GetTaskName().c_str(),
             Outcome, Seconds, BreachTimeSeconds);
    else
        VLOG(LogOnline, Verbose, "Task %s %s after %.3f s", Task.GetTaskName().c_str(), Outcome, Seconds);
}

uint32 FOnlineAsyncTaskManager::Run()
{
    while (!bRequestingExit.load())
    {
        WorkEvent.Wait(bPolls ? PollingIntervalInMs : -1);
        if (!bRequestingExit.load())
            ThreadTick();
    }
    return 0;
}

void FOnlineAsyncTaskManager::Stop()
{
    bRequestingExit.store(true);
    WorkEvent.Trigger();
}
