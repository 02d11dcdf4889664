#include "http/HttpThread.h"
#include "http/HttpManager.h"
#include <sys/eventfd.h>
#include <unistd.h>

namespace
{
// How long the thread sleeps with nothing to do; libcurl wakes it sooner for its own timers, and
// Add, Cancel and Stop wake it at once through WakeFd.
constexpr int IdleWaitMs = 1000;
}

FHttpThread::FHttpThread(FHttpManager& InManager)
    : Manager(InManager), Multi(curl_multi_init()), WakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

FHttpThread::~FHttpThread()
{
    for (auto& [Easy, Transfer] : Active)
    {
        curl_multi_remove_handle(Multi, Easy);
        Transfer->GetRequest()->Abandon();
    }
    Active.clear();
    for (const std::unique_ptr<FHttpTransfer>& Transfer : Added)
        Transfer->GetRequest()->Abandon();
    Added.clear();
    curl_multi_cleanup(Multi);
    if (WakeFd >= 0)
        close(WakeFd);
}

void FHttpThread::Wake()
{
    const uint64 One = 1;
    // Fails only when the counter is full, and then the thread is being woken already.
    [[maybe_unused]] const ssize_t Written = write(WakeFd, &One, sizeof(One));
}

void FHttpThread::Add(std::unique_ptr<FHttpTransfer> Transfer)
{
    {
        FScopeLock Guard(QueueLock);
        Added.push_back(std::move(Transfer));
    }
    Wake();
}

void FHttpThread::Cancel(std::shared_ptr<FCurlHttpRequest> Request)
{
    {
        FScopeLock Guard(QueueLock);
        Cancelled.push_back(std::move(Request));
    }
    Wake();
}

void FHttpThread::Stop()
{
    bStopping.store(true);
    Wake();
}

uint32 FHttpThread::Run()
{
    curl_waitfd WakeWait{WakeFd, CURL_WAIT_POLLIN, 0};
    while (!bStopping.load())
    {
        AdmitQueued();
        int Running = 0;
        curl_multi_perform(Multi, &Running);
        HarvestFinished();
        curl_multi_poll(Multi, &WakeWait, 1, IdleWaitMs, nullptr);
        // Clears the count; an Add after this read leaves it set, so no wake-up is ever lost.
        uint64 Count = 0;
        [[maybe_unused]] const ssize_t Read = read(WakeFd, &Count, sizeof(Count));
    }
    return 0;
}

void FHttpThread::AdmitQueued()
{
    std::vector<std::unique_ptr<FHttpTransfer>> NewTransfers;
    std::vector<std::shared_ptr<FCurlHttpRequest>> NewCancels;
    {
        FScopeLock Guard(QueueLock);
        NewTransfers.swap(Added);
        NewCancels.swap(Cancelled);
    }
    // Additions first: a request cancelled right after it started is then found and ended.
    for (std::unique_ptr<FHttpTransfer>& Transfer : NewTransfers)
        Admit(std::move(Transfer));
    for (const std::shared_ptr<FCurlHttpRequest>& Request : NewCancels)
        Cancel(Request.get());
}

void FHttpThread::Admit(std::unique_ptr<FHttpTransfer> Transfer)
{
    CURL* Easy = Transfer->Start();
    if (!Easy || curl_multi_add_handle(Multi, Easy) != CURLM_OK)
    {
        Manager.QueueCompletion(Transfer->Fail());
        return;
    }
    Active.emplace(Easy, std::move(Transfer));
}

void FHttpThread::Cancel(const FCurlHttpRequest* Request)
{
    for (auto It = Active.begin(); It != Active.end(); ++It)
    {
        if (It->second->GetRequest().get() == Request)
        {
            curl_multi_remove_handle(Multi, It->first);
            Manager.QueueCompletion(It->second->Fail());
            Active.erase(It);
            return;
        }
    }
}

void FHttpThread::HarvestFinished()
{
    int Left = 0;
    while (CURLMsg* Message = curl_multi_info_read(Multi, &Left))
    {
        if (Message->msg != CURLMSG_DONE)
            continue;
        CURL* Easy = Message->easy_handle;
        const CURLcode Result = Message->data.result;  // the message is gone once the handle is removed
        const auto Found = Active.find(Easy);
        curl_multi_remove_handle(Multi, Easy);
        if (Found == Active.end())
            continue;
        Manager.QueueCompletion(Found->second->Finish(Result));
        Active.erase(Found);
    }
}
