/*
 * Drives libcurl's multi handle from an epoll loop that other threads can work beside. libcurl
 * names the sockets it wants through OnSocket; Run sleeps on them without MultiLock, then feeds
 * events and due timers back through Act, which also harvests finished transfers. Add and Cancel
 * use the same handle on the caller's thread under MultiLock, and PlannedWake tells Add whether
 * the sleeper must be roused. Run must have returned before the destructor starts.
 */
#include "http/HttpThread.h"
#include "http/HttpManager.h"
#include <cerrno>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace
{
// The longest the thread sleeps; libcurl's timers wake it sooner, and Stop at once.
constexpr long IdleWaitMs = 1000;
constexpr int MaxEventsPerWake = 32;

uint32 ToEpollEvents(int What)
{
    uint32 Events = 0;
    if (What == CURL_POLL_IN || What == CURL_POLL_INOUT)
        Events |= EPOLLIN;
    if (What == CURL_POLL_OUT || What == CURL_POLL_INOUT)
        Events |= EPOLLOUT;
    return Events;
}

int ToCurlEvents(uint32 Events)
{
    int What = 0;
    if (Events & EPOLLIN)
        What |= CURL_CSELECT_IN;
    if (Events & EPOLLOUT)
        What |= CURL_CSELECT_OUT;
    // epoll reports these two even when they were not asked for.
    if (Events & (EPOLLERR | EPOLLHUP))
        What |= CURL_CSELECT_ERR;
    return What;
}

void Watch(int PollFd, int Fd, uint32 Events)
{
    epoll_event Event{};
    Event.events = Events;
    Event.data.fd = Fd;
    // Tries a change first and adds on ENOENT. epoll drops a closed socket by itself, so a new
    // socket with the same number has to be added afresh.
    if (epoll_ctl(PollFd, EPOLL_CTL_MOD, Fd, &Event) != 0 && errno == ENOENT)
        epoll_ctl(PollFd, EPOLL_CTL_ADD, Fd, &Event);
}
}

FHttpThread::FHttpThread(FHttpManager& InManager)
    : Manager(InManager),
      Multi(curl_multi_init()),
      PollFd(epoll_create1(EPOLL_CLOEXEC)),
      WakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (!IsValid())
        return;
    Watch(PollFd, WakeFd, EPOLLIN);
    curl_multi_setopt(Multi, CURLMOPT_SOCKETFUNCTION, &FHttpThread::OnSocket);
    curl_multi_setopt(Multi, CURLMOPT_SOCKETDATA, static_cast<void*>(this));
}

FHttpThread::~FHttpThread()
{
    for (auto& [Easy, Transfer] : Active)
    {
        // An easy handle has to leave the multi handle before its transfer cleans it up.
        curl_multi_remove_handle(Multi, Easy);
        Transfer->GetRequest()->Abandon();
    }
    Active.clear();
    curl_multi_cleanup(Multi);  // may still report sockets closing, so the epoll set goes last
    if (WakeFd >= 0)
        close(WakeFd);
    if (PollFd >= 0)
        close(PollFd);
}

// libcurl calls this from inside its own functions, so MultiLock is already held, except in the
// destructor, when the thread has ended.
int FHttpThread::OnSocket(CURL*, curl_socket_t Socket, int What, void* User, void*)
{
    const int PollFd = static_cast<FHttpThread*>(User)->PollFd;
    if (What == CURL_POLL_REMOVE)
        epoll_ctl(PollFd, EPOLL_CTL_DEL, Socket, nullptr);  // fails harmlessly once it is closed
    else
        Watch(PollFd, Socket, ToEpollEvents(What));
    return 0;
}

void FHttpThread::Wake()
{
    const uint64 One = 1;
    // Fails only when the counter is full, and then the thread is being woken already.
    [[maybe_unused]] const ssize_t Written = write(WakeFd, &One, sizeof(One));
}

void FHttpThread::DrainWake()
{
    // One read resets the counter however many wakes have piled up: three writes of 1 are read as
    // a single 3.
    uint64 Count = 0;
    [[maybe_unused]] const ssize_t Read = read(WakeFd, &Count, sizeof(Count));
}

void FHttpThread::Stop()
{
    // Set before the wake; otherwise the thread could wake, still see false and go back to sleep.
    bStopping.store(true);
    Wake();
}

void FHttpThread::Add(std::unique_ptr<FHttpTransfer> Transfer, std::vector<FHttpCompletion>& Ended)
{
    FScopeLock Guard(MultiLock);
    CURL* Easy = Transfer->Start();
    if (!Easy || curl_multi_add_handle(Multi, Easy) != CURLM_OK)
    {
        // The transfer never reached Active, so it is freed on return and only its completion
        // lives on.
        Ended.push_back(Transfer->Fail());
        return;
    }
    // Stored before Act, because the transfer may end inside that call and Harvest looks it up
    // here.
    Active.emplace(Easy, std::move(Transfer));
    // The new handle's timer is due at once: running it here sends the request from this thread.
    Act(CURL_SOCKET_TIMEOUT, 0, Ended);
    WakeIfDueSooner();
}

void FHttpThread::Cancel(const FCurlHttpRequest* Request, std::vector<FHttpCompletion>& Ended)
{
    FScopeLock Guard(MultiLock);
    for (auto It = Active.begin(); It != Active.end(); ++It)
    {
        // A request that has already ended is no longer in Active, so cancelling it appends
        // nothing.
        if (It->second->GetRequest().get() == Request)
        {
            curl_multi_remove_handle(Multi, It->first);
            Ended.push_back(It->second->Fail());
            Active.erase(It);
            return;
        }
    }
}

// Endings gathered in a round are queued before bStopping is looked at again, so none is lost when
// the thread stops.
uint32 FHttpThread::Run()
{
    epoll_event Events[MaxEventsPerWake];
    std::vector<FHttpCompletion> Ended;
    while (!bStopping.load())
    {
        int WaitMs = 0;
        {
            FScopeLock Guard(MultiLock);
            WaitMs = PlanWait();
        }
        // Sleeps without MultiLock so that Add and Cancel can get in. An interrupted wait returns
        // -1, which skips the loop below but still runs the timers.
        const int Count = epoll_wait(PollFd, Events, MaxEventsPerWake, WaitMs);
        {
            FScopeLock Guard(MultiLock);
            PlannedWake = FClock::time_point::min();
            for (int I = 0; I < Count; ++I)
            {
                if (Events[I].data.fd == WakeFd)
                    DrainWake();
                else
                    Act(Events[I].data.fd, ToCurlEvents(Events[I].events), Ended);
            }
            Act(CURL_SOCKET_TIMEOUT, 0, Ended);  // whatever timers came due meanwhile
        }
        // Outside MultiLock: the manager's lock is taken before it elsewhere.
        for (FHttpCompletion& Completion : Ended)
            Manager.QueueCompletion(std::move(Completion));
        Ended.clear();
    }
    return 0;
}

int FHttpThread::PlanWait()
{
    long TimeoutMs = -1;
    curl_multi_timeout(Multi, &TimeoutMs);
    // A negative time-out means libcurl has no timer set. Both -1 and 2500 become 1000, while 40
    // stays 40.
    const long WaitMs = TimeoutMs < 0 || TimeoutMs > IdleWaitMs ? IdleWaitMs : TimeoutMs;
    PlannedWake = FClock::now() + std::chrono::milliseconds(WaitMs);
    return static_cast<int>(WaitMs);
}

void FHttpThread::Act(curl_socket_t Socket, int CurlEvents, std::vector<FHttpCompletion>& Ended)
{
    int Running = 0;
    curl_multi_socket_action(Multi, Socket, CurlEvents, &Running);
    Harvest(Ended);
}

void FHttpThread::WakeIfDueSooner()
{
    if (PlannedWake == FClock::time_point::min())
        return;  // awake: it looks at the timers before it sleeps again
    long TimeoutMs = -1;
    curl_multi_timeout(Multi, &TimeoutMs);
    // With the wake planned 1000 ms ahead, a timer due in 200 ms rouses the thread and one due in
    // 5000 ms does not.
    if (TimeoutMs >= 0 && FClock::now() + std::chrono::milliseconds(TimeoutMs) < PlannedWake)
        Wake();
}

void FHttpThread::Harvest(std::vector<FHttpCompletion>& Ended)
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
        // Finish reads the response code from the easy handle, so it must run before the erase
        // frees the transfer.
        Ended.push_back(Found->second->Finish(Result));
        Active.erase(Found);
    }
}
