#include "LoopbackWebServer.h"
#include <chrono>

FString FSeenWebRequest::Header(const FString& Name) const
{
    const auto Found = Headers.find(Name);
    return Found == Headers.end() ? FString() : Found->second;
}

FLoopbackWebServer::FLoopbackWebServer()
{
    // Recorded once the body has been read, before the reply may be held.
    const auto Reply = [this](const httplib::Request& Request, httplib::Response& Response) {
        Record(Request);
        Answer(Response);
    };
    Server.Get(".*", Reply);
    Server.Post(".*", Reply);
    Server.Put(".*", Reply);
    Port = Server.bind_to_any_port("127.0.0.1");
    Thread = std::thread([this] { Server.listen_after_bind(); });
    // A stop before the server runs is ignored by httplib, which would then accept forever.
    while (!Server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FLoopbackWebServer::~FLoopbackWebServer()
{
    ReleaseReplies();
    Server.stop();
    Thread.join();
}

FString FLoopbackWebServer::Origin() const { return "http://127.0.0.1:" + std::to_string(Port); }

std::vector<FSeenWebRequest> FLoopbackWebServer::Seen() const
{
    std::lock_guard Guard(Lock);
    return Requests;
}

void FLoopbackWebServer::SetReply(int InStatus, const FString& InBody)
{
    std::lock_guard Guard(Lock);
    Status = InStatus;
    Body = InBody;
}

void FLoopbackWebServer::HoldReplies()
{
    std::lock_guard Guard(Lock);
    bHolding = true;
}

void FLoopbackWebServer::ReleaseReplies()
{
    {
        std::lock_guard Guard(Lock);
        bHolding = false;
    }
    Released.notify_all();
}

int32 FLoopbackWebServer::NumReplied() const
{
    std::lock_guard Guard(Lock);
    return Replied;
}

void FLoopbackWebServer::Record(const httplib::Request& Request)
{
    std::lock_guard Guard(Lock);
    Requests.push_back({Request.method, Request.target, Request.body, Request.headers});
}

void FLoopbackWebServer::Answer(httplib::Response& Response)
{
    std::unique_lock Guard(Lock);
    Released.wait_for(Guard, std::chrono::seconds(30), [this] { return !bHolding; });
    Response.status = Status;
    Response.set_content(Body, "text/plain");
    // The client then drops the connection, so stopping the server never waits out a keep-alive.
    Response.set_header("Connection", "close");
    ++Replied;
}
