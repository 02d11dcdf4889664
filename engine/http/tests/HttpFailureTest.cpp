/*
 * Sends requests that fail, stall, are cancelled or are overtaken by shutdown, and checks what the
 * completion delegate and the request's status report afterwards. Broken connections come from
 * FLoopbackSocketServer, while slow and ordinary replies come from the fixture's server.
 * Completions are delivered by Tick: Send ticks until the delegate has run, and a test that must
 * act in between calls Watch and ticks for itself. Tests may leave their own time-outs in GConfig,
 * because SetUp clears and reloads that section before the next one.
 */
#include "HttpTestFixture.h"
#include "LoopbackSocketServer.h"
#include "core/Config.h"
#include "http/HttpTransfer.h"

namespace
{
FString LoopbackUrl(int Port) { return "http://127.0.0.1:" + std::to_string(Port) + "/echo"; }
}

TEST_F(FHttpTest, TransportFailuresCompleteUnconnected)
{
    FLoopbackSocketServer Closing(FLoopbackSocketServer::EMode::CloseBeforeReply);
    FLoopbackSocketServer Resetting(FLoopbackSocketServer::EMode::ResetBeforeReply);
    struct FCase
    {
        const char* Name;
        int Port;
    };
    // The first case never gets a TCP connection. The other two are accepted and have their
    // request read before the connection ends, once in an orderly way and once with a reset, which
    // reach the client as different socket results.
    const FCase Cases[] = {
        {"refused", FLoopbackSocketServer::UnusedPort()},
        {"closed before reply", Closing.GetPort()},
        {"reset before reply", Resetting.GetPort()},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FHttpRequestPtr Request = MakeRequest("GET", LoopbackUrl(Case.Port));
        const FCompletion Done = Send(Request);
        EXPECT_TRUE(Done.bCompleted);
        // False even where a TCP connection was made: the flag tells whether a reply came, not
        // whether a socket opened.
        EXPECT_FALSE(Done.bConnected);
        EXPECT_FALSE(Done.Response);
        EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
    }
}

TEST_F(FHttpTest, StalledReplyTimesOut)
{
    // Loaded before the request is sent, since a request keeps the time-outs it started with. At
    // 0.3 s the transfer gives up long before the 10 s that Send is willing to wait.
    GConfig->LoadText(GEngineIni, "[HTTP]\nTotalTimeout=0.3\n");
    FHttpRequestPtr Request = MakeRequest("GET", Server->Url("/stall"));
    const FCompletion Done = Send(Request);
    EXPECT_TRUE(Done.bCompleted);
    EXPECT_FALSE(Done.bConnected);
    EXPECT_FALSE(Done.Response);
    // The server did receive the request, so the missing reply is what ended it, and the time-out
    // did not make the client send it again.
    EXPECT_EQ(Server->Seen().size(), 1u);
}

TEST_F(FHttpTest, HostileTimeoutSettingsAreClampedBeforeTheyAreUsed)
{
    struct FCase
    {
        const char* Ini;
        double ConnectionSeconds;
        int32 ActivitySeconds;
        double TotalSeconds;
    };
    // In milliseconds this is 2147483000, just below 2147483647, the most a signed 32-bit integer
    // holds.
    const double Max = FHttpTimeouts::MaxSeconds;
    // Too large a value is cut to the maximum, a negative one becomes 0, and the rest pass
    // through. Activity is kept in whole seconds and rounds up, so 1.2 gives 2. The value has to
    // be cut before it is converted, because casting 1e30 to an int32 is undefined.
    const FCase Cases[] = {
        {"[HTTP]\nConnectionTimeout=1e30\nActivityTimeout=1e30\nTotalTimeout=1e30\n", Max, static_cast<int32>(Max), Max},
        {"[HTTP]\nConnectionTimeout=-5\nActivityTimeout=-1e30\nTotalTimeout=-0.5\n", 0.0, 0, 0.0},
        {"[HTTP]\nConnectionTimeout=2.5\nActivityTimeout=1.2\nTotalTimeout=7\n", 2.5, 2, 7.0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Ini);
        GConfig->LoadText(GEngineIni, Case.Ini);
        const FHttpTimeouts Timeouts = FHttpTimeouts::FromConfig();
        EXPECT_DOUBLE_EQ(Timeouts.ConnectionSeconds, Case.ConnectionSeconds);
        EXPECT_EQ(Timeouts.ActivitySeconds, Case.ActivitySeconds);
        EXPECT_DOUBLE_EQ(Timeouts.TotalSeconds, Case.TotalSeconds);
    }
    // The longest time-outs still make a working request (the conversion to milliseconds holds them).
    GConfig->LoadText(GEngineIni, Cases[0].Ini);
    const FCompletion Done = Send(MakeRequest("GET", Server->Url("/echo")));
    ASSERT_TRUE(Done.Response);
    EXPECT_EQ(Done.Response->GetResponseCode(), 200);
}

TEST_F(FHttpTest, CancelEndsARequestInFlight)
{
    FHttpRequestPtr Request = MakeRequest("GET", Server->Url("/stall"));
    // Shared with the delegate, so a completion that comes after a failed assertion has left the
    // test still has somewhere to write.
    auto Done = std::make_shared<FCompletion>();
    Watch(Request, Done);
    ASSERT_TRUE(Request->ProcessRequest());
    // Once the server has seen the request it is truly in flight; cancelling earlier could catch
    // it before it was sent.
    ASSERT_TRUE(TickUntil([&] { return !Server->Seen().empty(); }));
    Request->CancelRequest();
    ASSERT_TRUE(TickUntil([&] { return Done->bCompleted; }));
    EXPECT_FALSE(Done->bConnected);
    EXPECT_FALSE(Done->Response);
    EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
}

TEST_F(FHttpTest, DroppedRequestStillCompletes)
{
    auto Done = std::make_shared<FCompletion>();
    {
        // The inner scope drops the test's only pointer while the request is still running.
        // Watch's lambda captures the result and not the request, so the module itself has to keep
        // the request alive until it completes.
        FHttpRequestPtr Request = MakeRequest("GET", Server->Url("/echo/dropped"));
        Watch(Request, Done);
        ASSERT_TRUE(Request->ProcessRequest());
    }
    ASSERT_TRUE(TickUntil([&] { return Done->bCompleted; }));
    EXPECT_TRUE(Done->bConnected);
}

TEST_F(FHttpTest, ShutdownCompletesNothingFurtherAndTheModuleStartsAgain)
{
    auto Stalled = std::make_shared<FCompletion>();
    auto Replied = std::make_shared<FCompletion>();
    FHttpRequestPtr Kept = MakeRequest("GET", Server->Url("/stall"));
    Watch(Kept, Stalled);
    ASSERT_TRUE(Kept->ProcessRequest());
    {
        FHttpRequestPtr Dropped = MakeRequest("GET", Server->Url("/echo/before-shutdown"));
        Watch(Dropped, Replied);
        ASSERT_TRUE(Dropped->ProcessRequest());
    }
    // Without ticking: the echo's reply is on its way or its completion waits in the queue.
    ASSERT_TRUE(WaitUntil([&] { return Server->Seen().size() == 2; }));
    // The second call must be harmless on a module that is already shut down. The tick after it
    // would deliver any completion left in the queue, which is what the two checks on bCompleted
    // rule out.
    FHttpModule::Get().Shutdown();
    FHttpModule::Get().Shutdown();
    FHttpModule::Get().Tick(0.0f);
    EXPECT_FALSE(Stalled->bCompleted);
    EXPECT_FALSE(Replied->bCompleted);
    // The delegate stays silent after a shutdown, but the status still leaves Processing, so code
    // that polls the request sees that it ended.
    EXPECT_EQ(Kept->GetStatus(), EHttpRequestStatus::Failed);

    // Nothing restarts the module explicitly: the next request has to do it.
    const FCompletion After = Send(MakeRequest("GET", Server->Url("/echo/after")));
    EXPECT_TRUE(After.bConnected);
}

// A refused host is reported in two ways: ProcessRequest returns false, and the delegate still
// runs on a later tick, so a caller that only watches the delegate is not left waiting.
TEST_F(FHttpTest, HostsOutsideTheAllowedListFailAtOnce)
{
    const char* Urls[] = {
        "http://example.com/",
        "https://10.0.0.1/",
        "example.com/echo",                  // scheme guessed, as libcurl would
        "http://127.0.0.1@example.com/",     // user name, not host
        "http://127.0.0.1.example.com/",
        "http://[::1]:1/",
        "",
    };
    for (const char* Url : Urls)
    {
        SCOPED_TRACE(Url);
        FHttpRequestPtr Request = MakeRequest("GET", Url);
        auto Done = std::make_shared<FCompletion>();
        Watch(Request, Done);
        EXPECT_FALSE(Request->ProcessRequest());
        EXPECT_FALSE(Done->bCompleted);  // never inside ProcessRequest
        FHttpModule::Get().Tick(0.0f);   // no network involved: the very next tick completes it
        EXPECT_TRUE(Done->bCompleted);
        EXPECT_FALSE(Done->bConnected);
        EXPECT_FALSE(Done->Response);
        EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
    }
    EXPECT_TRUE(Send(MakeRequest("GET", "http://LOCALHOST:1/")).bCompleted);  // allowed: refused by the port
}

TEST_F(FHttpTest, ProcessExitWithRequestsInFlightIsClean)
{
    // This style runs the test binary again for the child process. A plain fork would carry over
    // only the calling thread, without any others already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits from inside the test, with one request in flight and one ended but not
    // ticked; the module's own teardown at exit must stop its thread and free both (the
    // sanitizers fail the exit code otherwise). Raw servers only: they keep running through exit.
    EXPECT_EXIT(
        {
            FLoopbackSocketServer Silent(FLoopbackSocketServer::EMode::NeverReply);
            FLoopbackSocketServer Closing(FLoopbackSocketServer::EMode::CloseBeforeReply);
            MakeRequest("GET", LoopbackUrl(Silent.GetPort()))->ProcessRequest();
            MakeRequest("GET", LoopbackUrl(Closing.GetPort()))->ProcessRequest();
            WaitUntil([&] { return Silent.NumAccepted() == 1 && Closing.NumAccepted() == 1; });
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
