#include "LoopbackHttpServer.h"
#include <chrono>

FLoopbackHttpServer::FLoopbackHttpServer()
{
    Server.set_keep_alive_max_count(1000);
    // Without it a reply written in two pieces waits for the client's delayed acknowledgement.
    Server.set_tcp_nodelay(true);
    const auto Echo = [this](const httplib::Request& Request, httplib::Response& Response) {
        Record(Request);
        Response.set_header("X-Echo-Method", Request.method);
        Response.set_content(Request.method + " " + Request.body, "text/plain");
    };
    Server.Get("/echo.*", Echo);
    Server.Post("/echo.*", Echo);
    Server.Put("/echo.*", Echo);
    Server.Get("/status/500", [this](const httplib::Request& Request, httplib::Response& Response) {
        Record(Request);
        Response.status = 500;
        Response.set_content("server error", "text/plain");
    });
    Server.Get("/stall", [this](const httplib::Request& Request, httplib::Response& Response) {
        Record(Request);
        Stall();
        Response.set_content("late", "text/plain");
    });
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
    ReleaseStalled();
    Server.stop();
    Thread.join();
}

FString FLoopbackHttpServer::Url(const FString& PathAndQuery) const
{
    return "http://127.0.0.1:" + std::to_string(Port) + PathAndQuery;
}

std::vector<FSeenRequest> FLoopbackHttpServer::Seen() const
{
    std::lock_guard Guard(Lock);
    return Requests;
}

void FLoopbackHttpServer::ReleaseStalled()
{
    {
        std::lock_guard Guard(Lock);
        bStallReleased = true;
    }
    StallReleased.notify_all();
}

void FLoopbackHttpServer::Record(const httplib::Request& Request)
{
    std::lock_guard Guard(Lock);
    Requests.push_back({Request.method, Request.target, Request.body, Request.headers, Request.remote_port});
}

void FLoopbackHttpServer::Stall()
{
    std::unique_lock Guard(Lock);
    StallReleased.wait_for(Guard, std::chrono::seconds(30), [this] { return bStallReleased; });
}
