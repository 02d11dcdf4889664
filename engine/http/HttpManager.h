#pragma once
// The module's state: the allowed hosts, the HTTP thread (started by the first request) and the
// completions waiting for the game thread's tick.
#include "http/HttpThread.h"
#include <deque>

class FRunnableThread;

class FHttpManager
{
public:
    FHttpManager();
    ~FHttpManager();

    bool StartRequest(const std::shared_ptr<FCurlHttpRequest>& Request, FHttpRequestData&& Data);
    void CancelRequest(const std::shared_ptr<FCurlHttpRequest>& Request);
    // Any thread: the completion runs at the next Tick.
    void QueueCompletion(FHttpCompletion&& Completion);

    // Game thread. Runs the completions queued before it began; one queued by a delegate it runs
    // waits for the next tick.
    void Tick();
    void Shutdown();
    void SetAllowedHosts(std::vector<FString> Hosts);

private:
    bool IsHostAllowed(const FString& URL) const;
    bool EnsureThread();
    // Under Lock.
    void PushCompletion(FHttpCompletion&& Completion);
    void PushCompletions(std::vector<FHttpCompletion>& Ended);
    bool PopCompletion(FHttpCompletion& Out);

    mutable std::mutex Lock;
    std::vector<FString> AllowedHosts;
    std::unique_ptr<FHttpThread> Runnable;
    std::unique_ptr<FRunnableThread> Thread;
    std::deque<FHttpCompletion> Completions;
    // Completions.size(), readable without the lock: a tick with nothing to do takes no lock.
    std::atomic<size_t> NumCompletions{0};
    bool bShuttingDown = false;
};
