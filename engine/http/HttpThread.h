#pragma once
// The "HttpThread": runs every transfer on one libcurl multi handle, whose connection cache lets
// requests to the same server reuse a connection, and hands each ending to the manager.
#include "core/Thread.h"
#include "http/HttpTransfer.h"
#include <unordered_map>

class FHttpManager;

class FHttpThread final : public FRunnable
{
public:
    explicit FHttpThread(FHttpManager& InManager);
    // After the thread has ended: the transfers still held end Failed, without completing.
    ~FHttpThread() override;

    // Any thread. Both wake the HTTP thread.
    void Add(std::unique_ptr<FHttpTransfer> Transfer);
    void Cancel(std::shared_ptr<FCurlHttpRequest> Request);

    // False when libcurl or the system refused the multi handle or the wake-up descriptor.
    bool IsValid() const { return Multi && WakeFd >= 0; }

    uint32 Run() override;
    void Stop() override;

private:
    void AdmitQueued();
    void Admit(std::unique_ptr<FHttpTransfer> Transfer);
    void Cancel(const FCurlHttpRequest* Request);
    void HarvestFinished();
    void Wake();

    FHttpManager& Manager;
    CURLM* Multi = nullptr;
    // An eventfd in the multi handle's poll set: cheaper to signal than libcurl's own wake-up pair.
    int WakeFd = -1;
    std::atomic<bool> bStopping{false};
    std::unordered_map<CURL*, std::unique_ptr<FHttpTransfer>> Active;  // HTTP thread only

    std::mutex QueueLock;
    std::vector<std::unique_ptr<FHttpTransfer>> Added;
    std::vector<std::shared_ptr<FCurlHttpRequest>> Cancelled;
};
