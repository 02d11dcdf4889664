#pragma once
// A cpp-httplib server on 127.0.0.1 and an ephemeral port, run on its own thread, that records
// every request it routes before answering it. Routes marked held answer only once replies are
// no longer held (or after 30 s). Tests that use it link EngineTestHttpServer.
#include "core/CoreTypes.h"
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

struct FSeenRequest
{
    FString Method;
    FString Target;  // path and query as received
    FString Body;
    httplib::Headers Headers;
    int RemotePort = 0;

    FString Header(const FString& Name) const;
};

class FLoopbackHttpServer
{
public:
    struct FRoute
    {
        FString Pattern;  // a path regex, for GET, POST and PUT
        httplib::Server::Handler Handler;
        bool bHeld = false;
    };

    // Every path is a held route answered with the reply set by SetReply (200 "reply" at first),
    // which closes the connection, so that stopping the server never waits out a keep-alive.
    FLoopbackHttpServer();
    // Only these routes; other paths get a 404 and are not recorded.
    explicit FLoopbackHttpServer(std::vector<FRoute> Routes);
    ~FLoopbackHttpServer();  // releases held replies, then stops

    // "http://127.0.0.1:<port>": an origin without a trailing slash, as a base URL is.
    FString Origin() const;
    FString Url(const FString& PathAndQuery) const { return Origin() + PathAndQuery; }
    std::vector<FSeenRequest> Seen() const;

    void SetReply(int InStatus, const FString& InBody);
    void HoldReplies();
    void ReleaseReplies();
    // Replies of routes that have been written out.
    int32 NumReplied() const;

private:
    void Route(const FRoute& Route);
    void Record(const httplib::Request& Request);
    void WaitWhileHeld();
    void AnswerSetReply(httplib::Response& Response) const;

    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
    mutable std::mutex Lock;
    std::condition_variable Released;
    bool bHolding = false;
    int Status = 200;
    FString Body = "reply";
    int32 Replied = 0;
    std::vector<FSeenRequest> Requests;
};
