#pragma once
// Threads, events and locks.
#include "core/CoreTypes.h"
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// Work run by a FRunnableThread: Init, then Run until it returns, then Exit. Stop asks Run to end.
class FRunnable
{
public:
    virtual ~FRunnable() = default;
    virtual bool Init() { return true; }
    virtual uint32 Run() = 0;
    virtual void Stop() {}
    virtual void Exit() {}
};

class FRunnableThread
{
public:
    // Starts Runnable on a new thread with the given name and stack size (0 = the system's).
    // Null when the system refuses the thread.
    static FRunnableThread* Create(FRunnable* Runnable, const FString& Name, uint32 StackSize = 0);
    // For tests: while on, Create starts nothing and answers null, as when the system refuses.
    static void SetCreateRefusedForTests(bool bRefused);
    // Deleting the thread stops its runnable and waits for it.
    ~FRunnableThread();

    void Kill(bool bShouldWait = true);
    void WaitForCompletion();
    const FString& GetThreadName() const { return Name; }
    uint32 GetStackSize() const { return StackSize; }
    uint64 GetThreadId() const { return ThreadId.load(); }

private:
    FRunnableThread() = default;
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
    FRunnable* Runnable = nullptr;
    FString Name;
    uint32 StackSize = 0;
    std::atomic<uint64> ThreadId{0};
    friend struct FThreadStart;
};

// The name of the calling thread as given to FRunnableThread::Create ("GameThread" for the game thread).
const FString& GetCurrentThreadName();
void SetCurrentThreadName(const FString& Name);
uint64 GetCurrentThreadIdValue();

// The game thread is the thread that called MarkGameThread (the engine's Init, or a test's main).
void MarkGameThread();
bool IsInGameThread();

// An auto-resetting event with timed wait.
class FEvent
{
public:
    void Trigger();
    void Reset();
    // Waits until triggered or until WaitMs milliseconds passed (negative = forever). True when triggered.
    bool Wait(int32 WaitMs = -1);

private:
    std::mutex Lock;
    std::condition_variable Cond;
    bool bTriggered = false;
};

using FCriticalSection = std::mutex;
using FScopeLock = std::lock_guard<std::mutex>;
