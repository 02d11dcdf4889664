#pragma once
// A task that records what happens to it, and a manager that counts its online ticks.
#include "core/Thread.h"
#include "online/OnlineAsyncTask.h"
#include "online/OnlineAsyncTaskManager.h"
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Shared by the tasks of one test; written from the game thread and the manager thread.
struct FTaskJournal
{
    void Add(const std::string& Entry)
    {
        std::lock_guard Guard(Lock);
        Entries.push_back(Entry);
    }
    std::vector<std::string> Take()
    {
        std::lock_guard Guard(Lock);
        return std::exchange(Entries, {});
    }
    int32 Count(const std::string& Entry)
    {
        std::lock_guard Guard(Lock);
        return static_cast<int32>(std::count(Entries.begin(), Entries.end(), Entry));
    }

    std::mutex Lock;
    std::vector<std::string> Entries;
    std::atomic<int32> Deleted{0};
    std::atomic<int32> FailedWhenTriggered{0};
    std::atomic<bool> bTickOffManagerThread{false};
    std::atomic<bool> bFinishOffGameThread{false};
};

struct FTestOwner
{
};

// Done at its TicksToFinish-th tick (never, when 0).
class FJournalTask : public FOnlineAsyncTaskBasic<FTestOwner>
{
public:
    FJournalTask(FTaskJournal& InJournal, std::string InName, int32 InTicksToFinish, FString InManagerThread = "")
        : FOnlineAsyncTaskBasic(nullptr, 10.0f), Journal(InJournal), Name(std::move(InName)),
          TicksToFinish(InTicksToFinish), ManagerThread(std::move(InManagerThread))
    {
    }
    ~FJournalTask() override
    {
        Journal.Add("Delete " + Name);
        ++Journal.Deleted;
    }

    FString GetTaskName() const override { return Name; }
    void Initialize() override { OnGameThread("Initialize"); }
    void Finalize() override { OnGameThread("Finalize"); }
    void TriggerDelegates() override
    {
        OnGameThread("TriggerDelegates");
        if (IsDone() && !WasSuccessful())
            ++Journal.FailedWhenTriggered;
    }
    void Tick() override
    {
        if (!ManagerThread.empty() && GetCurrentThreadName() != ManagerThread)
            Journal.bTickOffManagerThread = true;
        Journal.Add("Tick " + Name);
        if (++Ticks == TicksToFinish)
        {
            bWasSuccessful = 1;
            bIsComplete = 1;
        }
    }

private:
    void OnGameThread(const std::string& Step)
    {
        if (!IsInGameThread())
            Journal.bFinishOffGameThread = true;
        Journal.Add(Step + " " + Name);
    }

    FTaskJournal& Journal;
    std::string Name;
    int32 TicksToFinish;
    int32 Ticks = 0;  // manager thread only
    FString ManagerThread;
};

class FTestTaskManager : public FOnlineAsyncTaskManager
{
public:
    void OnlineTick() override { ++OnlineTicks; }
    std::atomic<int32> OnlineTicks{0};
};
