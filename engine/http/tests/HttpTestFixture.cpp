/*
 * Sets up a clean module, config and server for each test and supplies the helpers that send
 * requests and wait for them. Send joins the pieces: Watch binds a delegate that fills a shared
 * FCompletion, ProcessRequest starts the transfer, and TickUntil pumps the module until the
 * delegate has run.
 */
#include "HttpTestFixture.h"
#include "core/Config.h"
#include "core/Thread.h"
#include <chrono>
#include <thread>

namespace
{
std::vector<FLoopbackHttpServer::FRoute> TestRoutes()
{
    const auto Echo = [](const httplib::Request& Request, httplib::Response& Response) {
        Response.set_header("X-Echo-Method", Request.method);
        Response.set_content(Request.method + " " + Request.body, "text/plain");
    };
    const auto Error = [](const httplib::Request&, httplib::Response& Response) {
        Response.status = 500;
        Response.set_content("server error", "text/plain");
    };
    const auto Late = [](const httplib::Request&, httplib::Response& Response) { Response.set_content("late", "text/plain"); };
    return {{"/echo.*", Echo}, {"/status/500", Error}, {"/stall", Late, true}};
}
}

void FHttpTest::SetUp()
{
    FHttpModule::Get().SetAllowedHosts({"127.0.0.1", "localhost"});
    // Removes whatever time-outs the previous test loaded.
    GConfig->Clear(GEngineIni);
    GConfig->LoadText(GEngineIni, "[HTTP]\nConnectionTimeout=5\nActivityTimeout=5\nTotalTimeout=10\n");
    Server = std::make_unique<FLoopbackHttpServer>(TestRoutes());
    Server->HoldReplies();  // for good: only /stall is held
}

void FHttpTest::TearDown()
{
    FHttpModule::Get().Shutdown();  // closes the cached connections, so the server stops at once
    Server.reset();
}

bool FHttpTest::WaitUntil(const std::function<bool()>& Done, double Seconds)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    // Done is polled before the deadline is looked at, so a condition that already holds succeeds
    // even with a wait of zero.
    while (!Done())
    {
        if (std::chrono::steady_clock::now() > Deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool FHttpTest::TickUntil(const std::function<bool()>& Done, double Seconds)
{
    return WaitUntil(
        [&Done] {
            // Asking first avoids a tick that could deliver further completions when the condition
            // already holds. Asking again afterwards ends the wait at once when this tick met it.
            if (Done())
                return true;
            FHttpModule::Get().Tick(0.0f);
            return Done();
        },
        Seconds);
}

void FHttpTest::Watch(const FHttpRequestPtr& Request, const std::shared_ptr<FCompletion>& Out)
{
    // Out is captured by value and so stays alive as long as the delegate. The request is not
    // captured, since a request holding itself through its own delegate would never be freed.
    Request->OnProcessRequestComplete().BindLambda([Out](FHttpRequestPtr, FHttpResponsePtr Response, bool bConnected) {
        Out->bCompleted = true;
        Out->bConnected = bConnected;
        Out->bOnGameThread = IsInGameThread();
        Out->Response = std::move(Response);
    });
}

FCompletion FHttpTest::Send(const FHttpRequestPtr& Request)
{
    auto Out = std::make_shared<FCompletion>();
    Watch(Request, Out);
    // The result is ignored because a refused request also completes through a tick.
    Request->ProcessRequest();
    EXPECT_TRUE(TickUntil([&] { return Out->bCompleted; }));
    // Releases the delegate's hold on Out.
    Request->OnProcessRequestComplete().Unbind();
    return *Out;
}

FHttpRequestPtr FHttpTest::MakeRequest(const FString& Verb, const FString& URL, const FString& Content)
{
    FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
    Request->SetVerb(Verb);
    Request->SetURL(URL);
    Request->SetContentAsString(Content);
    return Request;
}
