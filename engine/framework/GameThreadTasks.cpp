/*
 * Hands work from any thread to the game thread through one locked queue that is never deleted.
 */
#include "framework/GameThreadTasks.h"
#include "core/Thread.h"
#include <vector>

namespace
{
struct FQueue
{
    FCriticalSection Lock;
    std::vector<std::function<void()>> Work;
};

FQueue& Queue()
{
    static FQueue* Q = new FQueue();
    return *Q;
}
}

void FGameThreadTasks::Post(std::function<void()> Work)
{
    if (!Work)
        return;
    FScopeLock Guard(Queue().Lock);
    Queue().Work.push_back(std::move(Work));
}

int32 FGameThreadTasks::Drain()
{
    std::vector<std::function<void()>> Batch;
    {
        FScopeLock Guard(Queue().Lock);
        // Taking the whole batch keeps the lock short. The work runs unlocked, so it can post more
        // without waiting on the queue, and that lands in the next batch.
        Batch.swap(Queue().Work);
    }
    for (auto& Work : Batch)
        Work();
    return static_cast<int32>(Batch.size());
}

int32 FGameThreadTasks::NumPending()
{
    FScopeLock Guard(Queue().Lock);
    return static_cast<int32>(Queue().Work.size());
}

void FGameThreadTasks::DiscardAll()
{
    // Declared before the guard so it is destroyed after the lock is released; destructors of
    // captured data then run unlocked.
    std::vector<std::function<void()>> Dropped;
    FScopeLock Guard(Queue().Lock);
    Dropped.swap(Queue().Work);
}

void AsyncTask(ENamedThreads::Type Thread, std::function<void()> Work)
{
    switch (Thread)
    {
    case ENamedThreads::GameThread:
        FGameThreadTasks::Post(std::move(Work));
        break;
    }
}
