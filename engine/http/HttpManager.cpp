/*
 * Starts, cancels and completes requests for the module. Lock guards the host list, the thread
 * with its runnable, and the queue; it is taken before the HTTP thread's MultiLock, never after.
 * Endings from any thread join one queue, which Tick works through, calling each request with Lock
 * released so that a delegate may start or cancel others.
 */
#include "http/HttpManager.h"
#include "core/StringUtil.h"
#include "http/GenericPlatformHttp.h"

FHttpManager::FHttpManager() { curl_global_init(CURL_GLOBAL_DEFAULT); }

FHttpManager::~FHttpManager()
{
    // The transfers' libcurl handles must be gone before the global cleanup.
    Shutdown();
    curl_global_cleanup();
}

bool FHttpManager::StartRequest(const std::shared_ptr<FCurlHttpRequest>& Request, FHttpRequestData&& Data)
{
    Data.Timeouts = FHttpTimeouts::FromConfig();
    FScopeLock Guard(Lock);
    if (bShuttingDown)
    {
        Request->Abandon();
        return false;
    }
    // The thread is tried last, so a refused URL does not start it.
    if (Data.URL.empty() || !IsHostAllowed(Data.URL) || !EnsureThread())
    {
        PushCompletion({Request, nullptr, false});
        return false;
    }
    Data.bNoProxy = !AllowedHosts.empty();
    std::vector<FHttpCompletion> Ended;
    // Lock stays held through Add, so Shutdown cannot take Runnable away meanwhile. A transfer
    // that ends at once comes back in Ended, because QueueCompletion would take Lock a second
    // time.
    Runnable->Add(std::make_unique<FHttpTransfer>(Request, std::move(Data)), Ended);
    PushCompletions(Ended);
    return true;
}

void FHttpManager::CancelRequest(const std::shared_ptr<FCurlHttpRequest>& Request)
{
    FScopeLock Guard(Lock);
    if (!Runnable)
        return;
    std::vector<FHttpCompletion> Ended;
    Runnable->Cancel(Request.get(), Ended);
    PushCompletions(Ended);
}

void FHttpManager::QueueCompletion(FHttpCompletion&& Completion)
{
    FScopeLock Guard(Lock);
    PushCompletion(std::move(Completion));
}

void FHttpManager::PushCompletion(FHttpCompletion&& Completion)
{
    Completions.push_back(std::move(Completion));
    NumCompletions.store(Completions.size());
}

void FHttpManager::PushCompletions(std::vector<FHttpCompletion>& Ended)
{
    for (FHttpCompletion& Completion : Ended)
        PushCompletion(std::move(Completion));
}

bool FHttpManager::PopCompletion(FHttpCompletion& Out)
{
    FScopeLock Guard(Lock);
    if (Completions.empty())
        return false;
    Out = std::move(Completions.front());
    Completions.pop_front();
    NumCompletions.store(Completions.size());
    return true;
}

void FHttpManager::Tick()
{
    // One at a time, so that a delegate that shuts the module down stops the rest.
    size_t Due = NumCompletions.load();
    // With three due, a fourth queued by a delegate stays for the next tick. After a Shutdown
    // inside a delegate, PopCompletion finds the queue empty and ends the loop.
    FHttpCompletion Completion;
    for (; Due > 0 && PopCompletion(Completion); --Due)
        Completion.Request->Complete(Completion.Response, Completion.bConnectedSuccessfully);
}

void FHttpManager::Shutdown()
{
    std::unique_ptr<FRunnableThread> OldThread;
    std::unique_ptr<FHttpThread> OldRunnable;
    {
        FScopeLock Guard(Lock);
        // Until this is cleared below, StartRequest abandons what it is given instead of starting
        // a second thread.
        bShuttingDown = true;
        OldThread = std::move(Thread);
        OldRunnable = std::move(Runnable);
    }
    // Outside the lock: the thread may be queueing a completion as it ends.
    OldThread.reset();    // stops the thread and waits for it
    OldRunnable.reset();  // frees its transfers
    std::deque<FHttpCompletion> Dropped;
    {
        FScopeLock Guard(Lock);
        // Taken only now, so that it includes whatever the thread queued while it was ending.
        Dropped.swap(Completions);
        NumCompletions.store(0);
        bShuttingDown = false;
    }
    for (FHttpCompletion& Completion : Dropped)
        Completion.Request->Abandon();
}

void FHttpManager::SetAllowedHosts(std::vector<FString> Hosts)
{
    FScopeLock Guard(Lock);
    AllowedHosts = std::move(Hosts);
}

bool FHttpManager::IsHostAllowed(const FString& URL) const
{
    if (AllowedHosts.empty())
        return true;
    const FString Host = FGenericPlatformHttp::GetUrlHost(URL);
    // A URL that cannot be read has an empty host, which matches no entry.
    return std::any_of(AllowedHosts.begin(), AllowedHosts.end(),
                       [&Host](const FString& Allowed) { return !Host.empty() && FStringUtil::EqualsIgnoreCase(Host, Allowed); });
}

bool FHttpManager::EnsureThread()
{
    if (Thread)
        return true;
    Runnable = std::make_unique<FHttpThread>(*this);
    if (Runnable->IsValid())
        Thread.reset(FRunnableThread::Create(Runnable.get(), "HttpThread"));
    // Thread and Runnable are both set or both null outside this function, so CancelRequest need
    // only test Runnable.
    if (!Thread)
        Runnable.reset();
    return Thread != nullptr;
}
