#pragma once
// A cpp-httplib server on 127.0.0.1 and an ephemeral port, run on its own thread, recording every
// request it receives.
//   /echo...      replies 200 with "<METHOD> <body>" and the header X-Echo-Method
//   /status/500   replies 500 with the body "server error"
//   /stall        replies only once released (or after 30 s)
#include "core/CoreTypes.h"
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

struct FSeenRequest
{
    FString Method;
    FString Target;  // as received
    FString Body;
    httplib::Headers Headers;
    int RemotePort = 0;
};

class FLoopbackHttpServer
{
public:
    FLoopbackHttpServer();
    ~FLoopbackHttpServer();  // releases stalled replies, then stops the server

    FString Url(const FString& PathAndQuery) const;
    std::vector<FSeenRequest> Seen() const;
    void ReleaseStalled();

private:
    void Record(const httplib::Request& Request);
    void Stall();

    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
    mutable std::mutex Lock;
    std::condition_variable StallReleased;
    bool bStallReleased = false;
    std::vector<FSeenRequest> Requests;
};
