/*
 * Follows requests that get a reply, from the setters through the server and back to the delegate.
 * What went out is checked in Server->Seen() and what came back in the FCompletion, so each
 * direction is verified on its own. Most tests use Send; those about threads or about the moment
 * of completion bind with Watch and tick for themselves. The URL helper tests run without the
 * fixture and need neither server nor module.
 */
#include "HttpTestFixture.h"
#include "core/Thread.h"
#include "http/GenericPlatformHttp.h"
#include <algorithm>
#include <set>
#include <thread>

TEST_F(FHttpTest, VerbsCarryTheirBodies)
{
    struct FCase
    {
        const char* Verb;
        const char* Content;
        const char* Expected;
    };
    // The echo route answers with the method, a space and the body, so a GET without a body gives
    // "GET " with the space kept. A lower-case verb is sent in upper case, and an empty one is
    // sent as GET.
    const FCase Cases[] = {
        {"GET", "", "GET "},
        {"POST", "a=1&b=two", "POST a=1&b=two"},
        {"put", "{\"x\":1}", "PUT {\"x\":1}"},
        {"", "", "GET "},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Verb);
        FHttpRequestPtr Request = MakeRequest(Case.Verb, Server->Url("/echo"), Case.Content);
        const FCompletion Done = Send(Request);
        ASSERT_TRUE(Done.Response);
        EXPECT_TRUE(Done.bConnected);
        EXPECT_TRUE(Done.bOnGameThread);
        EXPECT_EQ(Done.Response->GetResponseCode(), 200);
        EXPECT_EQ(Done.Response->GetContentAsString(), Case.Expected);
        EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Succeeded);
        // Compares the body as the server received it, apart from the copy echoed in the reply.
        EXPECT_EQ(Server->Seen().back().Body, Case.Content);
    }
}

TEST_F(FHttpTest, HeadersArriveAsSentAndRepliesKeepTheirs)
{
    FHttpRequestPtr Request = MakeRequest("POST", Server->Url("/echo"), "body");
    Request->SetHeader("X-Test", "first");
    Request->SetHeader("x-test", "second");  // same header, replaced
    Request->SetHeader("Content-Type", "application/x-www-form-urlencoded");
    EXPECT_EQ(Request->GetHeader("X-TEST"), "second");
    const FCompletion Done = Send(Request);
    ASSERT_TRUE(Done.Response);

    // httplib keeps headers in a multimap that ignores case, so a count of 1 shows that "x-test"
    // replaced "X-Test" and was not sent beside it.
    const httplib::Headers Sent = Server->Seen().back().Headers;
    EXPECT_EQ(Sent.count("X-Test"), 1u);
    EXPECT_EQ(Sent.find("X-Test")->second, "second");
    EXPECT_EQ(Sent.find("Content-Type")->second, "application/x-www-form-urlencoded");

    EXPECT_EQ(Done.Response->GetHeader("x-echo-method"), "POST");
    const std::vector<FString> All = Done.Response->GetAllHeaders();
    // The list holds whole "Name: value" lines with the server's spelling, whereas GetHeader
    // ignores case and returns the value alone.
    EXPECT_NE(std::find(All.begin(), All.end(), "X-Echo-Method: POST"), All.end());
    const FString Body = "POST body";
    EXPECT_EQ(Done.Response->GetContent(), std::vector<uint8>(Body.begin(), Body.end()));
    EXPECT_EQ(Done.Response->GetHeader("Missing"), "");
}

TEST_F(FHttpTest, UrlIsSentExactlyAsGiven)
{
    // Holds what a client might tidy up: %2F decoded to a slash, /./../ collapsed, %41 turned into
    // A, or the brackets escaped. Any such change would make the received target differ.
    const FString Target = "/echo/a%2Fb/./../c?q=a%20b&k=%41%3D&list[0]=1";
    const FCompletion Done = Send(MakeRequest("GET", Server->Url(Target)));
    ASSERT_TRUE(Done.Response);
    EXPECT_EQ(Server->Seen().back().Target, Target);
}

TEST(HttpUrlEncodeTest, LeavesOnlyTheUnreservedSetAlone)
{
    EXPECT_EQ(FGenericPlatformHttp::UrlEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(FGenericPlatformHttp::UrlEncode("a b&c=d/?#+%"), "a%20b%26c%3Dd%2F%3F%23%2B%25");
    // Encoding works on bytes: é is two bytes in UTF-8, C3 and A9, and so becomes two escapes.
    EXPECT_EQ(FGenericPlatformHttp::UrlEncode("é:"), "%C3%A9%3A");
    // The explicit length of 3 keeps the zero byte in the string; built from the literal alone, it
    // would end after "a".
    EXPECT_EQ(FGenericPlatformHttp::UrlEncode(FString("a\0b", 3)), "a%00b");
    EXPECT_EQ(FGenericPlatformHttp::UrlEncode(""), "");
}

TEST(HttpUrlPartsTest, SchemeAndHostAsLibcurlReadsThem)
{
    struct FCase
    {
        const char* URL;
        const char* Scheme;
        const char* Host;
    };
    // The host has to be the one libcurl will contact. A user name before the @ and the port are
    // dropped, IPv6 brackets stay, and a missing scheme reads as http. The scheme is put in lower
    // case but the host keeps its spelling. A URL without a host gives two empty strings, even
    // when a scheme is written.
    const FCase Cases[] = {
        {"https://api.example.com/a?b=c", "https", "api.example.com"},
        {"HTTPS://Api.Example.com", "https", "Api.Example.com"},
        {"http://127.0.0.1:8080", "http", "127.0.0.1"},
        {"http://[::1]:80/x", "http", "[::1]"},
        {"http://127.0.0.1@evil.example/", "http", "evil.example"},
        {"api.example.com/path", "http", "api.example.com"},
        {"", "", ""},
        {"http://", "", ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.URL);
        EXPECT_EQ(FGenericPlatformHttp::GetUrlScheme(Case.URL), Case.Scheme);
        EXPECT_EQ(FGenericPlatformHttp::GetUrlHost(Case.URL), Case.Host);
    }
}

TEST_F(FHttpTest, ErrorStatusIsAReplyAndStillConnected)
{
    FHttpRequestPtr Request = MakeRequest("GET", Server->Url("/status/500"));
    const FCompletion Done = Send(Request);
    ASSERT_TRUE(Done.Response);
    EXPECT_TRUE(Done.bConnected);
    EXPECT_EQ(Done.Response->GetResponseCode(), 500);
    EXPECT_EQ(Done.Response->GetContentAsString(), "server error");
    // Succeeded means that the exchange finished; judging the status code is left to the caller.
    EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Succeeded);
}

TEST_F(FHttpTest, SequentialRequestsReuseOneConnection)
{
    for (int32 I = 0; I < 20; ++I)
    {
        const FCompletion Done = Send(MakeRequest("GET", Server->Url("/echo/" + std::to_string(I))));
        ASSERT_TRUE(Done.bConnected);
    }
    // RemotePort is the client's end of the connection. A new connection would normally come from
    // another port, so one distinct port over 20 requests means that they shared a connection.
    std::set<int> Ports;
    for (const FSeenRequest& Seen : Server->Seen())
        Ports.insert(Seen.RemotePort);
    EXPECT_EQ(Server->Seen().size(), 20u);
    EXPECT_EQ(Ports.size(), 1u);
}

TEST_F(FHttpTest, CreatedOnOneThreadStartedOnAnotherCompletesOnTheGameThread)
{
    FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
    auto Done = std::make_shared<FCompletion>();
    std::atomic<bool> bStarted{false};
    std::thread Worker([&] {
        Request->SetURL(Server->Url("/echo/worker"));
        Request->SetVerb("POST");
        Request->SetContentAsString("from worker");
        Watch(Request, Done);
        bStarted.store(Request->ProcessRequest());
    });
    // The worker may still be setting up the request while this thread ticks. The delegate runs
    // inside Tick on this thread, so the plain bool in Done can be polled without a lock.
    ASSERT_TRUE(TickUntil([&] { return Done->bCompleted; }));
    // The reply can complete before ProcessRequest has returned in the worker, so bStarted is read
    // only after the join.
    Worker.join();
    EXPECT_TRUE(bStarted.load());
    EXPECT_TRUE(Done->bOnGameThread);
    ASSERT_TRUE(Done->Response);
    EXPECT_EQ(Done->Response->GetContentAsString(), "POST from worker");
}

TEST_F(FHttpTest, CompletionWaitsForTheTickAndAStartedRequestCannotStartAgain)
{
    FHttpRequestPtr Request = MakeRequest("GET", Server->Url("/echo"));
    auto Done = std::make_shared<FCompletion>();
    Watch(Request, Done);
    ASSERT_TRUE(Request->ProcessRequest());
    // The refused second start leaves the running request as it was: its status stays Processing,
    // and the server later counts a single request.
    EXPECT_FALSE(Request->ProcessRequest());
    EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Processing);
    // Without ticks the reply arrives but its completion stays queued.
    ASSERT_TRUE(WaitUntil([&] { return !Server->Seen().empty(); }));
    EXPECT_FALSE(Done->bCompleted);
    ASSERT_TRUE(TickUntil([&] { return Done->bCompleted; }));
    EXPECT_EQ(Server->Seen().size(), 1u);
    // A finished request may be sent again.
    EXPECT_TRUE(Send(Request).bConnected);
    EXPECT_EQ(Server->Seen().size(), 2u);
}
