#pragma once
// A unit of asynchronous online work run by FOnlineAsyncTaskManager: started and finished on the
// game thread, ticked on the manager's thread in between.
#include "core/CoreTypes.h"
#include "core/PlatformTime.h"
#include <atomic>

class FEvent;

class FOnlineAsyncTask
{
public:
    virtual ~FOnlineAsyncTask();

    virtual FString GetTaskName() const = 0;
    // Game thread, once the task is done: results are handed over here...
    virtual void Finalize() = 0;
    // ...and the caller's delegates run here, right after Finalize.
    virtual void TriggerDelegates() = 0;
    // Game thread, when the manager takes the task off its input queue.
    virtual void Initialize() = 0;
    // Manager thread only.
    virtual bool IsDone() const = 0;
    virtual bool WasSuccessful() const = 0;
    virtual void Tick() = 0;
    // Game thread, when the task cannot be run at all (its manager has no thread): from here on
    // the task is done and reports failure.
    virtual void FailUnrun() = 0;

protected:
    // Any thread: has the manager's thread tick now rather than at its next poll. For a task that
    // something other than its own ticks finishes (a reply), so its caller hears of it at once.
    void WakeManagerThread() const;

private:
    friend class FOnlineAsyncTaskManager;
    std::atomic<FEvent*> ManagerWakeUp{nullptr};  // set when the manager starts the task
};

// The common base of a module's tasks. TOwner is the module's subsystem type, so a task reaches its
// creator without casts. Finalize, TriggerDelegates and Initialize do nothing unless overridden;
// each task decides for itself what its time-out means by comparing GetElapsedTime with Timeout.
template <typename TOwner>
class FOnlineAsyncTaskBasic : public FOnlineAsyncTask
{
public:
    FOnlineAsyncTaskBasic(TOwner* InOwner, float InTimeout)
        : StartTime(FPlatformTime::Seconds()), Owner(InOwner), Timeout(InTimeout)
    {
    }

    void Finalize() override {}
    void TriggerDelegates() override {}
    void Initialize() override {}
    bool IsDone() const override { return bIsComplete.load() != 0; }
    bool WasSuccessful() const override { return bWasSuccessful.load() != 0; }
    void FailUnrun() override { MarkFailed(); }

    // Counts from construction, so time spent waiting in the manager's queue counts too.
    double GetElapsedTime() const { return FPlatformTime::Seconds() - StartTime; }

    // Done, and not successful.
    void MarkFailed()
    {
        bWasSuccessful.exchange(0);
        bIsComplete.exchange(1);
    }

    double StartTime;
    TOwner* Owner;  // not owned
    // Written on the manager thread, read on the game thread once the task is handed back.
    std::atomic<int32> bIsComplete{0};
    std::atomic<int32> bWasSuccessful{0};
    float Timeout;  // seconds
};
