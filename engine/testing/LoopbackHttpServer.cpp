#include "LoopbackHttpServer.h"
#include <chrono>

FString FSeenRequest::Header(const FString& Name) const
{
    const auto Found = Headers.find(Name);
    return Found == Headers.end() ? FString() : Found->second;
}

FLoopbackHttpServer::FLoopbackHttpServer()
    : FLoopbackHttpServer({{".*", [this](const httplib::Request&, httplib::Response& Response) { AnswerSetReply(Response); }, true}})
{
}

FLoopbackHttpServer::FLoopbackHttpServer(std::vector<FRoute> Routes)
{
    Server.set_keep_alive_max_count(1000);
    // Without it a reply written in two pieces waits for the client's delayed acknowledgement.
    Server.set_tcp_nodelay(true);
    for (const FRoute& Each : Routes)
        Route(Each);
    Port = Server.bind_to_any_port("127.0.0.1");
    // The socket listens from here on; connections wait in its backlog until the thread accepts.
    Thread = std::thread([this] { Server.listen_after_bind(); });
    // stop() does nothing to a server that is not running yet, so a test ending at once would
    // leave the thread waiting in accept for ever.
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Port > 0 && !Server.is_running() && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::yield();
}

FLoopbackHttpServer::~FLoopbackHttpServer()
{
    ReleaseReplies();
    Server.stop();
    Thread.join();
}

FString FLoopbackHttpServer::Origin() const { return "http://127.0.0.1:" + std::to_string(Port); }

std::vector<FSeenRequest> FLoopbackHttpServer::Seen() const
{
    std::lock_guard Guard(Lock);
    return Requests;
}

void FLoopbackHttpServer::SetReply(int InStatus, const FString& InBody)
{
    std::lock_guard Guard(Lock);
    Status = InStatus;
    Body = InBody;
}

void FLoopbackHttpServer::HoldReplies()
{
    std::lock_guard Guard(Lock);
    bHolding = true;
}

void FLoopbackHttpServer::ReleaseReplies()
{
    {
        std::lock_guard Guard(Lock);
        bHolding = false;
    }
    Released.notify_all();
}

int32 FLoopbackHttpServer::NumReplied() const
{
    std::lock_guard Guard(Lock);
    return Replied;
}

void FLoopbackHttpServer::Route(const FRoute& Route)
{
    // Recorded once the body has been read, before the reply may be held.
    const auto Answer = [this, Route](const httplib::Request& Request, httplib::Response& Response) {
        Record(Request);
        if (Route.bHeld)
            WaitWhileHeld();
        Route.Handler(Request, Response);
        std::lock_guard Guard(Lock);
        ++Replied;
    };
    Server.Get(Route.Pattern, Answer);
    Server.Post(Route.Pattern, Answer);
    Server.Put(Route.Pattern, Answer);
}

void FLoopbackHttpServer::Record(const httplib::Request& Request)
{
    std::lock_guard Guard(Lock);
    Requests.push_back({Request.method, Request.target, Request.body, Request.headers, Request.remote_port});
}

void FLoopbackHttpServer::WaitWhileHeld()
{
    std::unique_lock Guard(Lock);
    Released.wait_for(Guard, std::chrono::seconds(30), [this] { return !bHolding; });
}

void FLoopbackHttpServer::AnswerSetReply(httplib::Response& Response) const
{
    std::lock_guard Guard(Lock);
    Response.status = Status;
    Response.set_content(Body, "text/plain");
    Response.set_header("Connection", "close");
}
