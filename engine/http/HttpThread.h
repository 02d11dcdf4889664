#pragma once
// The "HttpThread": runs every transfer on one libcurl multi handle, whose connection cache lets
// requests to the same server reuse a connection, and hands each ending to the manager.
//
// The thread waits on the transfers' sockets in an epoll set of its own (libcurl's socket
// interface) rather than inside the multi handle, so no call into libcurl is ever in progress
// while it sleeps. Another thread may then take the multi handle's lock and start or cancel a
// transfer itself: a request leaves on the thread that starts it, with no hand-over to the HTTP
// thread, which wakes only for replies and for libcurl's timers.
#include "core/Thread.h"
#include "http/HttpTransfer.h"
#include <chrono>
#include <unordered_map>

class FHttpManager;

class FHttpThread final : public FRunnable
{
public:
    explicit FHttpThread(FHttpManager& InManager);
    // After the thread has ended: the transfers still held end Failed, without completing.
    ~FHttpThread() override;

    // Any thread, acting at once on the caller's. What ends there is appended to Ended for the
    // caller to queue: the caller may hold the manager's lock, which the thread must not take.
    void Add(std::unique_ptr<FHttpTransfer> Transfer, std::vector<FHttpCompletion>& Ended);
    void Cancel(const FCurlHttpRequest* Request, std::vector<FHttpCompletion>& Ended);

    // False when libcurl or the system refused the multi handle, the epoll set or the wake-up.
    bool IsValid() const { return Multi && PollFd >= 0 && WakeFd >= 0; }

    uint32 Run() override;
    void Stop() override;

private:
    using FClock = std::chrono::steady_clock;

    static int OnSocket(CURL* Easy, curl_socket_t Socket, int What, void* User, void* SocketData);

    // Under MultiLock.
    int PlanWait();
    void Act(curl_socket_t Socket, int CurlEvents, std::vector<FHttpCompletion>& Ended);
    void Harvest(std::vector<FHttpCompletion>& Ended);
    void WakeIfDueSooner();

    void Wake();
    void DrainWake();

    FHttpManager& Manager;
    CURLM* Multi = nullptr;
    int PollFd = -1;  // epoll: the transfers' sockets and WakeFd
    int WakeFd = -1;  // eventfd: Stop, or a libcurl timer due before the thread planned to wake
    std::atomic<bool> bStopping{false};

    std::mutex MultiLock;  // the multi handle and everything below
    std::unordered_map<CURL*, std::unique_ptr<FHttpTransfer>> Active;
    // When the sleeping thread will wake by itself; min() while it is awake, since it then looks
    // at libcurl's timers again before it sleeps.
    FClock::time_point PlannedWake = FClock::time_point::min();
};
