// A request's road: sent on the task thread, finished by its reply, developer mode or its
// time-out, reported on the game thread.
#include "QuillonWebEndpoint.h"
#include "QuillonWebSettings.h"
#include "QuillonWebTestFixture.h"
#include "WebApps.h"
#include "core/Config.h"
#include "core/Log.h"
#include "core/PlatformTime.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

namespace TestEndpoints
{
using namespace QuillonWebForm;
using enum EQuillonWebHost;
using enum EQuillonWebKey;

// The rows differ in verb, host and key so that the tests can tell the paths apart: Get, Put and
// PostBare go to the partner host, Post and PostJson to the public one. A row marked Sent takes
// the key as the first argument after the callback, while a NotSent row takes its parameters
// straight away.
inline constexpr auto Get = QuillonWebEndpoint("ITestService", "Read", 1, EQuillonWebVerb::Get, Partner, Sent, "", Int("appid"));
inline constexpr auto Post = QuillonWebEndpoint("ITestService", "Submit", 2, EQuillonWebVerb::Post, Public, Sent, "",
                                                Int("appid"), Text("note"));
// Same service, method and version as Post, but the fields are gathered into one input_json
// parameter instead of standing as pairs of their own.
inline constexpr auto PostJson = QuillonWebEndpoint("ITestService", "Submit", 2, EQuillonWebVerb::Post, Public, Sent, "",
                                                    JsonId("steamid"), JsonText("note"));
// One list argument becomes one indexed pair per element, so {5, 7} is sent as ids[0]=5&ids[1]=7.
inline constexpr auto Put = QuillonWebEndpoint("ITestService", "Replace", 1, EQuillonWebVerb::Put, Partner, NotSent, "",
                                               IntList("ids"));
// With neither key nor parameters this row must still produce a valid POST, with an empty body.
inline constexpr auto PostBare = QuillonWebEndpoint("ITestService", "Ping", 1, EQuillonWebVerb::Post, Partner, NotSent, "");
}

using FWebRequestTest = FQuillonWebTest;

TEST_F(FWebRequestTest, GetAndPutSendTheQueryInTheUrlAndAPostAsAFormBodyToTheBareUrl)
{
    struct FCase
    {
        const char* Name;
        // The row is a template argument and so cannot be stored as data; each case wraps its own
        // call in a lambda instead.
        std::function<void(UQuillonWebSubsystem*, const FOnQuillonWebCallback&)> Send;
        // Says which of the two loopback servers must see the request. It has to agree with the
        // host named in the row.
        bool bPublic;
        FString RequestLine;
        FString Body;
    };
    // In the JSON case the id is written as a bare number (%3A7656...) while the note is quoted
    // (%3A%22hi%22). That is the difference between JsonId and JsonText.
    const FCase Cases[] = {
        {"GET", [](auto* S, auto& C) { SendWebRequest<TestEndpoints::Get>(S, C, FString("K"), 480); },
         false, "GET /ITestService/Read/v1/?key=K&appid=480", ""},
        {"POST without JSON", [](auto* S, auto& C) { SendWebRequest<TestEndpoints::Post>(S, C, FString("K"), 480, FString("a b")); },
         true, "POST /ITestService/Submit/v2/", "key=K&appid=480&note=a%20b"},
        {"POST with JSON",
         [](auto* S, auto& C) { SendWebRequest<TestEndpoints::PostJson>(S, C, FString("K"), FString("76561197960287930"), FString("hi")); },
         true, "POST /ITestService/Submit/v2/",
         "key=K&input_json=%7B%22steamid%22%3A76561197960287930%2C%22note%22%3A%22hi%22%7D"},
        {"POST without a key or parameters", [](auto* S, auto& C) { SendWebRequest<TestEndpoints::PostBare>(S, C); },
         false, "POST /ITestService/Ping/v1/", ""},
        {"PUT", [](auto* S, auto& C) { SendWebRequest<TestEndpoints::Put>(S, C, std::vector<int32>{5, 7}); },
         false, "PUT /ITestService/Replace/v1/?ids[0]=5&ids[1]=7", ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FLoopbackWebServer& Server = Case.bPublic ? Public : Partner;
        // The servers keep their requests for the whole test, so each case counts from what was
        // already there.
        const size_t Before = Server.Seen().size();
        Case.Send(BaseSubsystem(), ReplyCallback());
        // The listener accumulates replies as well, hence one more than it holds now rather than a
        // fixed 1.
        ASSERT_TRUE(WaitForReplies(Listener->Replies.size() + 1));
        const std::vector<FSeenWebRequest> Seen = Server.Seen();
        // Exactly one more request also rules out a request sent twice. It is an assertion that
        // stops the test because back() below needs a non-empty list.
        ASSERT_EQ(Seen.size(), Before + 1);
        EXPECT_EQ(Seen.back().Method + " " + Seen.back().Target, Case.RequestLine);
        EXPECT_EQ(Seen.back().Body, Case.Body);
        // The form content type is expected for every verb, including GET and the POST whose body
        // is empty.
        EXPECT_EQ(Seen.back().Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(Listener->Replies.back().Data, "reply");
        EXPECT_TRUE(Listener->Replies.back().bWasSuccessful);
    }
}

TEST_F(FWebRequestTest, AnErrorStatusStillCountsAsSuccessWithItsBody)
{
    // The success flag tells that a reply arrived, not that its status was good. A 500 therefore
    // reports true, and the caller has to judge the body.
    Partner.SetReply(500, "server error");
    SendWebRequest<TestEndpoints::Get>(BaseSubsystem(), ReplyCallback(), FString("K"), 480);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Listener->Replies[0].Data, "server error");
    EXPECT_TRUE(Listener->Replies[0].bWasSuccessful);
}

TEST_F(FWebRequestTest, DevModeSendsNothingAndReportsFailure)
{
    // Has to be set before the send. The failure is still reported through the callback, so a
    // caller in developer mode is not left waiting.
    GetMutableDefault<UQuillonWebSettings>()->bDevMode = true;
    SendWebRequest<TestEndpoints::Post>(BaseSubsystem(), ReplyCallback(), FString("K"), 480, FString("x"));
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Listener->Replies[0].Data, "");
    EXPECT_FALSE(Listener->Replies[0].bWasSuccessful);
    // Post goes to the public host, but both servers are checked so that a request to the wrong
    // host would show as well.
    EXPECT_TRUE(Public.Seen().empty());
    EXPECT_TRUE(Partner.Seen().empty());
}

TEST_F(FWebRequestTest, TimesOutOnceItsTimeHasPassedAndALateReplyReachesNothing)
{
    // The send happens at 100.0 on a clock that moves only when told to, so a time-out of 15
    // seconds falls at exactly 115.0 however slow the machine is.
    FPlatformTime::UseManualClock(100.0);
    // Must come before the send, or the reply could arrive ahead of the time-out. The server's own
    // 30 second limit on holding runs on real time, not on the manual clock.
    Partner.HoldReplies();
    SendWebRequest<TestEndpoints::Get>(BaseSubsystem(), ReplyCallback(), FString("K"), 480);
    // The server records a request before it holds the reply, so this returns while the request is
    // in flight. Without it the clock could run out on a task that was still queued, which is the
    // next test's case.
    ASSERT_TRUE(WaitForRequests(Partner, 1));

    // 14.9 seconds after the send is still too early; the ticks give a premature time-out the
    // chance to show itself.
    FPlatformTime::SetManualSeconds(114.9);
    TickFor(0.2);
    EXPECT_TRUE(Listener->Replies.empty());

    // The limit itself counts as passed: at 115.0 the full 15 seconds are over and the failure is
    // due.
    FPlatformTime::SetManualSeconds(115.0);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Listener->Replies[0].Data, "");
    EXPECT_FALSE(Listener->Replies[0].bWasSuccessful);

    // The task is gone by now; its reply must land nowhere.
    Partner.ReleaseReplies();
    // The count rises at the end of the server's handler, before httplib has passed the response
    // on, so the client may not have it yet. That is why the HTTP side is drained before the final
    // check.
    ASSERT_TRUE(WaitUntil([&] { return Partner.NumReplied() == 1; }, 10.0, FrameSeconds));
    DrainHttp();
    // The one reply is the time-out's; the late answer must not add a second.
    EXPECT_EQ(Listener->Replies.size(), 1u);
}

TEST_F(FWebRequestTest, ATaskWhoseTimeRanOutInTheQueueIsNeverSent)
{
    FPlatformTime::UseManualClock(100.0);
    SendWebRequest<TestEndpoints::Get>(BaseSubsystem(), ReplyCallback(), FString("K"), 480);
    // The clock jumps the full 15 seconds straight after the send, with no wait for the request to
    // arrive as in the test above.
    FPlatformTime::SetManualSeconds(115.0);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Listener->Replies[0].Data, "");
    EXPECT_FALSE(Listener->Replies[0].bWasSuccessful);
    // An empty list proves something only once HTTP work that may be under way has had time to
    // finish.
    DrainHttp();
    EXPECT_TRUE(Partner.Seen().empty());
}

TEST_F(FWebRequestTest, TheRealHostsAreRefusedUnderTest)
{
    // Get uses the partner host, so it is the partner setting that is pointed back at its default.
    // The refusal reaches the caller as an ordinary failure with empty data.
    GConfig->SetString(FQuillonWebHosts::Section, FQuillonWebHosts::PartnerKey, FQuillonWebHosts::DefaultPartner, GEngineIni);
    SendWebRequest<TestEndpoints::Get>(BaseSubsystem(), ReplyCallback(), FString("K"), 480);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Listener->Replies[0].Data, "");
    EXPECT_FALSE(Listener->Replies[0].bWasSuccessful);
}

TEST(QuillonWebHosts, OnlyHttpsOrThisMachineOverHttpMayCarryAKey)
{
    struct FCase
    {
        const char* Url;
        bool bAllowed;
    };
    const FCase Cases[] = {
        {"https://api.steampowered.com", true},
        {"HTTPS://partner.steam-api.com", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"http://[::1]:8080", true},
        {"http://api.steampowered.com", false},
        {"api.steampowered.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://127.0.0.1@example.com", false},
        {"http://example.com/127.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"", false},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FQuillonWebHosts::IsAllowedBaseUrl(Case.Url), Case.bAllowed) << Case.Url;
}

TEST_F(FWebRequestTest, APlainHttpBaseUrlIsRefusedWithALineNamingTheSetting)
{
    // Post is a public-host row, so the public setting is the one that has to be bad here.
    GConfig->SetString(FQuillonWebHosts::Section, FQuillonWebHosts::PublicKey, "http://api.example.com", GEngineIni);
    // Must exist before the send, or the refusal would be logged before anything is capturing.
    const FLogCapture Log;
    SendWebRequest<TestEndpoints::Post>(BaseSubsystem(), ReplyCallback(), FString("SECRETKEY"), 480, FString("x"));
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Listener->Replies[0].Data, "");
    EXPECT_FALSE(Listener->Replies[0].bWasSuccessful);
    EXPECT_TRUE(Log.Contains("PublicBaseUrl"));
    // The log line names the setting to correct, but must leak neither the key nor the configured
    // address.
    EXPECT_FALSE(Log.Contains("SECRETKEY"));
    EXPECT_FALSE(Log.Contains("api.example.com"));
}

TEST_F(FWebRequestTest, ANodeWithoutListenersStillCompletesAndIsReleased)
{
    UQuillonAppsAsyncActionGetAppBetas* Node = UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync(World, "K", 480);
    ASSERT_NE(Node, nullptr);
    // The game instance holds the node while its request runs, so the caller need not keep a
    // reference.
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Node));
    // With no listener bound, leaving the game instance's register is the sign of completion that
    // the test can observe.
    ASSERT_TRUE(WaitUntil([&] { return !GameInstance->IsReferencedObjectRegistered(Node); }, 10.0, FrameSeconds));
    EXPECT_EQ(Partner.Seen().size(), 1u);
}

TEST_F(FWebRequestTest, ANodeRebroadcastsItsReplyOnce)
{
    Partner.SetReply(200, "{\"betas\":[]}");
    UQuillonAppsAsyncActionGetAppBetas* Node = UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync(World, "K", 480);
    ASSERT_NE(Node, nullptr);
    // Binding after the node is created is early enough: replies are reported on the game thread,
    // which is this one, and it does not tick until the wait below.
    Node->OnCallback.AddUFunction(Listener, FName("OnReply"));
    ASSERT_TRUE(WaitForReplies(1));
    // Further frames give a second broadcast time to appear; the wait above ends as soon as the
    // first one is in.
    TickFor(0.2);
    ASSERT_EQ(Listener->Replies.size(), 1u);
    EXPECT_EQ(Listener->Replies[0].Data, "{\"betas\":[]}");
    EXPECT_TRUE(Listener->Replies[0].bWasSuccessful);
}

TEST_F(FWebRequestTest, ANodeWithoutAWorldIsNotCreated)
{
    EXPECT_EQ(UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync(nullptr, "K", 480), nullptr);
    // A context object that leads to no world is treated like a null one: no node is made and
    // nothing is sent.
    EXPECT_EQ(UQuillonAppsAsyncActionGetAppList::GetAppListAsync(Listener), nullptr);
    DrainHttp();
    EXPECT_TRUE(Partner.Seen().empty());
}
