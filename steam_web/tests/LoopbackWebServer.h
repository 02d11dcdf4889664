#pragma once
// A stand-in for a Web API host: a cpp-httplib server on 127.0.0.1 and an ephemeral port, run on
// its own thread, that records every request and answers every path with the
// status and body set here. Replies can be held back until released.
#include "core/CoreTypes.h"
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

struct FSeenWebRequest
{
    FString Method;
    FString Target;  // path and query as received
    FString Body;
    httplib::Headers Headers;

    FString Header(const FString& Name) const;
};

class FLoopbackWebServer
{
public:
    FLoopbackWebServer();
    ~FLoopbackWebServer();  // releases held replies, then stops

    // "http://127.0.0.1:<port>": an origin without a trailing slash, as a base URL is.
    FString Origin() const;
    std::vector<FSeenWebRequest> Seen() const;

    void SetReply(int InStatus, const FString& InBody);
    // Replies wait until ReleaseReplies (or 30 s).
    void HoldReplies();
    void ReleaseReplies();
    // Replies that have been written out.
    int32 NumReplied() const;

private:
    void Record(const httplib::Request& Request);
    void Answer(httplib::Response& Response);

    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
    mutable std::mutex Lock;
    std::condition_variable Released;
    bool bHolding = false;
    int Status = 200;
    FString Body = "reply";
    int32 Replied = 0;
    std::vector<FSeenWebRequest> Requests;
};
