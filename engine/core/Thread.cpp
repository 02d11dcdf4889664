/*
 * Runs FRunnable objects on POSIX threads, names threads, identifies the game thread and provides
 * an auto-resetting event. Create fills in the thread object before starting Entry, which drives
 * the runnable; Kill asks it to stop, and WaitForCompletion joins. The runnable is borrowed, so it
 * must outlive the running thread.
 */
#include "core/Thread.h"
#include <chrono>
#include <pthread.h>
#include <thread>

namespace
{
thread_local FString GThreadName = "";
std::atomic<uint64> GGameThreadId{0};
std::atomic<bool> GCreateRefused{false};
}

struct FRunnableThread::FImpl
{
    pthread_t Handle{};
    bool bJoinable = false;
};

struct FThreadStart
{
    static void* Entry(void* Arg)
    {
        FRunnableThread* Thread = static_cast<FRunnableThread*>(Arg);
        SetCurrentThreadName(Thread->Name);
        Thread->ThreadId.store(GetCurrentThreadIdValue());
        // When Init fails, Run is skipped but Exit is still called.
        if (Thread->Runnable->Init())
            Thread->Runnable->Run();
        Thread->Runnable->Exit();
        return nullptr;
    }
};

void FRunnableThread::SetCreateRefusedForTests(bool bRefused) { GCreateRefused.store(bRefused); }

FRunnableThread* FRunnableThread::Create(FRunnable* Runnable, const FString& Name, uint32 StackSize)
{
    if (GCreateRefused.load())
        return nullptr;
    FRunnableThread* Thread = new FRunnableThread();
    Thread->Impl = std::make_unique<FImpl>();
    Thread->Runnable = Runnable;
    Thread->Name = Name;
    Thread->StackSize = StackSize;
    pthread_attr_t Attr;
    pthread_attr_init(&Attr);
    if (StackSize > 0)
    {
        // Sanitizers need room of their own on top of what the thread asks for.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        pthread_attr_setstacksize(&Attr, static_cast<size_t>(StackSize) * 8);
#else
        pthread_attr_setstacksize(&Attr, StackSize);
#endif
    }
    // The new thread may read Runnable and Name at once, so they are set before this call.
    if (pthread_create(&Thread->Impl->Handle, &Attr, &FThreadStart::Entry, Thread) == 0)
        Thread->Impl->bJoinable = true;
    pthread_attr_destroy(&Attr);
    if (!Thread->Impl->bJoinable)
    {
        // The destructor calls Kill, but with bJoinable false it neither stops the runnable nor
        // joins.
        delete Thread;
        return nullptr;
    }
    return Thread;
}

FRunnableThread::~FRunnableThread()
{
    Kill(true);
}

void FRunnableThread::Kill(bool bShouldWait)
{
    if (Runnable && Impl && Impl->bJoinable)
        Runnable->Stop();
    if (bShouldWait)
        WaitForCompletion();
}

void FRunnableThread::WaitForCompletion()
{
    if (Impl && Impl->bJoinable)
    {
        pthread_join(Impl->Handle, nullptr);
        // A handle may be joined once; clearing the flag makes later waits, including the
        // destructor's, do nothing.
        Impl->bJoinable = false;
    }
}

const FString& GetCurrentThreadName()
{
    if (GThreadName.empty() && IsInGameThread())
        GThreadName = "GameThread";
    return GThreadName;
}

void SetCurrentThreadName(const FString& Name)
{
    GThreadName = Name;
    // Linux limits a thread name to 15 bytes plus the terminator and refuses longer ones;
    // GThreadName keeps the full name.
    pthread_setname_np(pthread_self(), Name.substr(0, 15).c_str());
}

uint64 GetCurrentThreadIdValue()
{
    return static_cast<uint64>(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

void MarkGameThread()
{
    GGameThreadId.store(GetCurrentThreadIdValue());
    GThreadName = "GameThread";
}

bool IsInGameThread()
{
    const uint64 Id = GGameThreadId.load();
    // Until MarkGameThread is called the stored id is 0, and every thread counts as the game
    // thread.
    return Id == 0 || Id == GetCurrentThreadIdValue();
}

void FEvent::Trigger()
{
    {
        std::lock_guard Guard(Lock);
        bTriggered = true;
    }
    Cond.notify_all();
}

void FEvent::Reset()
{
    std::lock_guard Guard(Lock);
    bTriggered = false;
}

bool FEvent::Wait(int32 WaitMs)
{
    std::unique_lock Guard(Lock);
    // The predicate is checked before sleeping, so an earlier Trigger is not lost, and spurious
    // wake-ups do not end the wait.
    if (WaitMs < 0)
        Cond.wait(Guard, [this] { return bTriggered; });
    else
        Cond.wait_for(Guard, std::chrono::milliseconds(WaitMs), [this] { return bTriggered; });
    const bool bWas = bTriggered;
    // Cleared under the lock, so one Trigger releases one waiter although notify_all wakes them
    // all.
    bTriggered = false;
    return bWas;
}
