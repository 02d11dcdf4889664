/*
 * Runs the engine for Web tests against two loopback servers and supplies the helpers they share.
 * SetUp puts the settings back and makes the listener, and the config text points the public and
 * partner hosts at the servers. A test sends through a subsystem or node, whose callback is bound
 * by name to the listener. It then ticks frames until the listener holds enough replies, and
 * compares what the servers saw. Replies and seen requests pile up over a test, so checks work
 * from counts taken before sending.
 */
#include "QuillonWebTestFixture.h"
#include "OnlineAsyncTaskQuillonWeb.h"
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSettings.h"
#include "QuillonWebSubsystem.h"
#include "core/Config.h"
#include "core/PlatformTime.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "http/GenericPlatformHttp.h"
#include "http/HttpModule.h"
#include "object/Reflection.h"
#include "online/OnlineAsyncTaskManager.h"

VCLASS_REFLECT(UWebTestListener, "/Script/QuillonWebTests")
{
    // ReplyCallback and the nodes bind by this text through BindUFunction, so the name here and
    // there must stay the same.
    B.Function("OnReply", &UWebTestListener::OnReply, {"data", "bWasSuccessful"});
    B.Function("OnAppList", &UWebTestListener::OnAppList, {"Data", "bWasSuccessful"});
}

namespace
{
// Nothing in this executable reaches past the machine, whatever a test configures.
class FLoopbackOnly : public ::testing::Environment
{
public:
    void SetUp() override { FHttpModule::Get().SetAllowedHosts({"127.0.0.1"}); }
};
// Registration happens in a static initializer, before any test runs. GoogleTest owns and deletes
// the environment, so the pointer exists only to make the initializer run.
[[maybe_unused]] ::testing::Environment* const LoopbackOnly = ::testing::AddGlobalTestEnvironment(new FLoopbackOnly);

// A default object outlives the engine runs of earlier tests: put back what its constructor set.
void ResetSettings()
{
    UQuillonWebSettings* Settings = GetMutableDefault<UQuillonWebSettings>();
    Settings->AsyncTaskTimeout = UQuillonWebSettings::DefaultAsyncTaskTimeout;
    Settings->DisabledSubsystems = 0;
    Settings->bDebugging = true;
    Settings->bDevMode = false;
    Settings->Key.clear();
    Settings->AppID = 480;
    Settings->DevSteamID.clear();
    Settings->bSandboxMode = false;
}
}

void FQuillonWebTest::SetUp()
{
    // Comes before the engine's SetUp so that whatever starts there reads default settings, not
    // those of the test before.
    ResetSettings();
    FEngineFixture::SetUp();
    Listener = NewObject<UWebTestListener>();
    // The raw pointer alone would not keep the object from garbage collection; TearDown takes it
    // off the root again.
    Listener->AddToRoot();
}

void FQuillonWebTest::TearDown()
{
    // The engine goes down while the listener is still rooted, so a late report still finds its
    // object.
    FEngineFixture::TearDown();
    Listener->RemoveFromRoot();
    // A test may have frozen time with a manual clock; left on, it would carry over into the next
    // test.
    FPlatformTime::UseRealClock();
    ResetSettings();
}

FString FQuillonWebTest::GetConfigText() const
{
    // The extra text follows the two host lines, so lines in it without a section header of their
    // own fall into the hosts' section.
    return Printf("[%s]\n%s=%s\n%s=%s\n", FQuillonWebHosts::Section, FQuillonWebHosts::PublicKey, Public.Origin().c_str(),
                  FQuillonWebHosts::PartnerKey, Partner.Origin().c_str()) +
           GetExtraConfigText();
}

FOnQuillonWebCallback FQuillonWebTest::ReplyCallback() const
{
    FOnQuillonWebCallback Callback;
    Callback.BindUFunction(Listener, FName("OnReply"));
    return Callback;
}

FOnQuillonWebAppListCallback FQuillonWebTest::AppListCallback() const
{
    FOnQuillonWebAppListCallback Callback;
    Callback.BindUFunction(Listener, FName("OnAppList"));
    return Callback;
}

UQuillonWebSubsystem* FQuillonWebTest::BaseSubsystem() const
{
    return GameInstance->GetSubsystem<UQuillonWebSubsystem>();
}

bool FQuillonWebTest::WaitForReplies(size_t Count)
{
    // Count is the total since SetUp, not the number of new replies: with one reply held, waiting
    // for 1 is met at once and the next needs 2.
    return WaitUntil([&] { return Listener->Replies.size() + Listener->AppLists.size() >= Count; }, 10.0, FrameSeconds);
}

bool FQuillonWebTest::WaitForRequests(const FLoopbackWebServer& Server, size_t Count)
{
    return WaitUntil([&] { return Server.Seen().size() >= Count; }, 10.0, FrameSeconds);
}

FVerboseOnlineLog::FVerboseOnlineLog() : Saved(LogOnline.GetVerbosity())
{
    LogOnline.SetVerbosity(ELogVerbosity::VeryVerbose);
}

FVerboseOnlineLog::~FVerboseOnlineLog()
{
    LogOnline.SetVerbosity(Saved);
}

bool FVerboseOnlineLog::NamesTask(std::string_view TaskName) const
{
    // The space after the name ends the match: "GetApp" is looked for as "Task GetApp " and so
    // misses "Task GetAppList ".
    return Capture.Contains("Task " + std::string(TaskName) + " ");
}

void FQuillonWebTest::ExpectEndpoints(std::span<const FEndpointCase> Cases)
{
    for (const FEndpointCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FLoopbackWebServer& Host = Case.bPublic ? Public : Partner;
        // The server keeps earlier cases' requests, so this count is also the index of this case's
        // first one.
        const size_t Before = Host.Seen().size();
        // The sum over both hosts shows a request that went to the wrong one or was sent once too
        // often.
        const size_t BothBefore = Public.Seen().size() + Partner.Seen().size();
        const size_t Sends = Case.Node ? 2 : 1;
        Case.Call(ReplyCallback());
        if (Case.Node)
        {
            UQuillonWebAsyncAction* Node = Case.Node(World);
            ASSERT_NE(Node, nullptr);
            Node->OnCallback.AddUFunction(Listener, FName("OnReply"));
        }
        // The target is worked out after the sends and before any tick here. A reply delivered
        // inside the calls above would be counted twice and the wait would run out.
        ASSERT_TRUE(WaitForReplies(Listener->Replies.size() + Sends));
        const std::vector<FSeenWebRequest> Seen = Host.Seen();
        // A failed ASSERT leaves only this function: the remaining cases are skipped, but the
        // calling test goes on.
        ASSERT_EQ(Seen.size(), Before + Sends);
        EXPECT_EQ(Public.Seen().size() + Partner.Seen().size(), BothBefore + Sends);
        for (size_t I = Before; I < Seen.size(); ++I)
        {
            EXPECT_EQ(Seen[I].Method + " " + Seen[I].Target, Case.Request);
            EXPECT_EQ(Seen[I].Body, Case.Body);
            EXPECT_EQ(Seen[I].Header("Content-Type"), "application/x-www-form-urlencoded");
        }
    }
}

void FQuillonWebTest::DrainHttp()
{
    bool bDone = false;
    FHttpRequestPtr Probe = FHttpModule::Get().CreateRequest();
    // The probe goes to the public server and is added to what that server has seen, so take
    // request counts with that in mind.
    Probe->SetURL(Public.Origin() + "/probe");
    Probe->OnProcessRequestComplete().BindLambda([&bDone](FHttpRequestPtr, FHttpResponsePtr, bool) { bDone = true; });
    Probe->ProcessRequest();
    EXPECT_TRUE(WaitUntil([&] { return bDone; }, 10.0, FrameSeconds));
    TickFor(0.1);
}

void FQuillonWebTest::TickFor(double RealSeconds)
{
    // The condition never holds, so the wait runs its full time and its result means nothing.
    WaitUntil([] { return false; }, RealSeconds, FrameSeconds);
}

void ExpectQueries(std::span<const FQueryCase> Cases)
{
    for (const FQueryCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FQuillonWebQuery Query(Case.Key);
        Case.Add(Query);
        EXPECT_EQ(Query.GetQuery(), Case.Expected);
    }
}

FString InputJson(const FString& Json)
{
    // Only the value is encoded, so the first "=" still parts name from value: {"a":1} gives
    // input_json=%7B%22a%22%3A1%7D.
    return "input_json=" + FGenericPlatformHttp::UrlEncode(Json);
}
