#pragma once
// The engine with the Web module running, both Web API hosts pointed at loopback servers, and
// a listener object that records what Web calls report.
#include "QuillonWebDelegates.h"
#include "QuillonWebQuery.h"
#include "WebAppsGetAppList.h"
#include "core/Log.h"
#include "testing/EngineTest.h"
#include "testing/LoopbackHttpServer.h"
#include <functional>
#include <span>

// A Web API host's stand-in answers every path with the reply it is set to.
using FLoopbackWebServer = FLoopbackHttpServer;
using FSeenWebRequest = FSeenRequest;

class UQuillonWebAsyncAction;
class UQuillonWebSubsystem;

// One row of a table of query texts: the key the query starts from, what is added to it, and
// the text that GetQuery must then give.
struct FQueryCase
{
    const char* Name;
    FString Key;
    std::function<void(FQuillonWebQuery&)> Add;
    FString Expected;
};
void ExpectQueries(std::span<const FQueryCase> Cases);

// The pair that carries a JSON object, as a request's form body or query holds it.
FString InputJson(const FString& Json);

// While it lives, the online log runs at its most verbose and is captured, so the line of each
// task that finishes names it.
class FVerboseOnlineLog
{
public:
    FVerboseOnlineLog();
    ~FVerboseOnlineLog();
    bool Contains(std::string_view Text) const { return Capture.Contains(Text); }
    // Whether a finished task's line gives exactly this name (not a longer one beginning with it).
    bool NamesTask(std::string_view TaskName) const;

private:
    ELogVerbosity Saved;
    FLogCapture Capture;
};

// One endpoint as its host must receive it, sent by a subsystem function and, where the
// interface has them, by a latent node's factory with the same arguments.
struct FEndpointCase
{
    const char* Name;
    std::function<void(const FOnQuillonWebCallback&)> Call;
    std::function<UQuillonWebAsyncAction*(UObject*)> Node;  // empty where the interface has no node
    bool bPublic;
    FString Request;  // the method and the target, "GET /I/M/v1/?key=K"
    FString Body;
};

class UWebTestListener : public UObject
{
    VCLASS(UWebTestListener, UObject)
public:
    struct FReply
    {
        FString Data;
        bool bWasSuccessful = false;
    };

    void OnReply(const FString& data, bool bWasSuccessful) { Replies.push_back({data, bWasSuccessful}); }
    void OnAppList(const std::vector<FWebAppsGetAppList>& Data, bool bWasSuccessful)
    {
        AppLists.push_back(Data);
        AppListFlags.push_back(bWasSuccessful);
    }

    std::vector<FReply> Replies;
    std::vector<std::vector<FWebAppsGetAppList>> AppLists;
    std::vector<bool> AppListFlags;
};

class FQuillonWebTest : public FEngineFixture
{
protected:
    static constexpr float FrameSeconds = 0.1f;  // one game-thread step of the Web module per frame

    void SetUp() override;
    void TearDown() override;
    FString GetConfigText() const override;
    // Config that a fixture adds to the hosts.
    virtual FString GetExtraConfigText() const { return FString(); }

    FOnQuillonWebCallback ReplyCallback() const;
    FOnQuillonWebAppListCallback AppListCallback() const;
    UQuillonWebSubsystem* BaseSubsystem() const;

    // Ticks until the listener holds Count replies (of either kind).
    bool WaitForReplies(size_t Count);
    bool WaitForRequests(const FLoopbackWebServer& Server, size_t Count);
    // Sends each case's requests and checks what its host received: the request line, the
    // form content type and the body.
    void ExpectEndpoints(std::span<const FEndpointCase> Cases);
    // Ticks for a while of real time, so that the task thread runs too.
    void TickFor(double RealSeconds);
    // Keeps the engine ticking until a request sent now has come back, so that whatever the
    // HTTP module had received before has been delivered too.
    void DrainHttp();

    FLoopbackWebServer Public;
    FLoopbackWebServer Partner;
    UWebTestListener* Listener = nullptr;

private:
};
