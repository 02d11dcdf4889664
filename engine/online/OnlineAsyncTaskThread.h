#pragma once
// A module's task manager on its own thread, and its subsystems' way to it.
//
// The module owns a TOnlineAsyncTaskThread: the manager and the thread that runs it, started and
// stopped as one, so the thread never outlives its manager. A thread that cannot be started is
// logged as an error and the manager fails its tasks at their first game-thread tick, rather than
// holding them for ever: callers hear of every task they queue.
//
// A subsystem holds a TOnlineAsyncTaskLink. The module may shut down, and start again, while the
// subsystem lives, so the link asks the module for its manager each time and never keeps it.
#include "core/Thread.h"
#include <memory>

template <typename TManager>
class TOnlineAsyncTaskThread
{
public:
    TOnlineAsyncTaskThread() = default;
    ~TOnlineAsyncTaskThread() { Stop(); }
    TOnlineAsyncTaskThread(const TOnlineAsyncTaskThread&) = delete;
    TOnlineAsyncTaskThread& operator=(const TOnlineAsyncTaskThread&) = delete;

    // Game thread: a new manager on a new thread named ThreadName. What was running is stopped first.
    void Start(const FString& ThreadName, uint32 StackSize)
    {
        Stop();
        Manager = std::make_unique<TManager>();
        Thread.reset(FRunnableThread::Create(Manager.get(), ThreadName, StackSize));
        if (!Thread)
            Manager->RunWithoutThread(ThreadName);
    }

    // Game thread: joins the thread, then deletes the manager with every task it still holds.
    // Harmless when nothing runs.
    void Stop()
    {
        Thread.reset();
        Manager.reset();
    }

    // Null when stopped; the thread is null too when it could not be started.
    TManager* GetManager() const { return Manager.get(); }
    FRunnableThread* GetThread() const { return Thread.get(); }

private:
    std::unique_ptr<TManager> Manager;
    std::unique_ptr<FRunnableThread> Thread;
};

// TModule gives a static Get() (null when the module is not loaded), GetTaskManager() and
// GetTaskThread(). Game thread only.
template <typename TModule, typename TManager>
class TOnlineAsyncTaskLink
{
public:
    // The subsystem's Initialize: linked when the module is loaded, which the answer says.
    bool Link()
    {
        bLinked = TModule::Get() != nullptr;
        return bLinked;
    }
    // The subsystem's Deinitialize: no manager from here on.
    void Unlink() { bLinked = false; }

    // The module's, while linked and the module is loaded; null otherwise.
    TManager* GetTaskManager() const
    {
        const TModule* Module = GetModule();
        return Module ? Module->GetTaskManager() : nullptr;
    }
    FRunnableThread* GetTaskThread() const
    {
        const TModule* Module = GetModule();
        return Module ? Module->GetTaskThread() : nullptr;
    }

    // The manager owns Task from here on; without a manager the task is deleted unrun, and its
    // caller hears nothing.
    template <typename TTask>
    void Queue(TTask* Task) const
    {
        TManager* Manager = GetTaskManager();
        if (!Manager)
        {
            delete Task;
            return;
        }
        Manager->AddToInQueue(Task);
    }

private:
    const TModule* GetModule() const { return bLinked ? TModule::Get() : nullptr; }

    bool bLinked = false;
};
