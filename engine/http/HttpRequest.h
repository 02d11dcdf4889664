#pragma once
// One HTTP request. It may be created on one thread and set up and started on another; its
// completion always arrives on the game thread, from FHttpModule::Tick.
#include "core/Delegate.h"
#include "http/HttpResponse.h"
#include <memory>
#include <mutex>

class IHttpRequest;
using FHttpRequestPtr = std::shared_ptr<IHttpRequest>;

enum class EHttpRequestStatus : uint8
{
    NotStarted,
    Processing,
    // Ended without a reply: refused, reset, timed out, cancelled, not startable, or dropped at
    // module shutdown.
    Failed,
    // A reply arrived, whatever its status code.
    Succeeded,
};

// The completion delegate of a request: request, response (null when no reply came) and whether
// the transport succeeded. Binding, unbinding and running happen under the delegate's own lock,
// so once Unbind returns on any thread the handler is not running and never runs again. The
// lock is recursive: a handler may rebind or unbind its own delegate.
class FHttpRequestCompleteDelegate
{
public:
    using FDelegate = TDelegate<void(FHttpRequestPtr, FHttpResponsePtr, bool)>;

    void Bind(FDelegate Delegate)
    {
        std::lock_guard Guard(Lock);
        Bound = std::move(Delegate);
    }
    void BindLambda(FDelegate::FFunc Func) { Bind(FDelegate::CreateLambda(std::move(Func))); }
    template <typename U, typename M>
    void BindRaw(U* Obj, M Method) { Bind(FDelegate::CreateRaw(Obj, Method)); }
    template <typename U, typename M>
    void BindUObject(U* Obj, M Method) { Bind(FDelegate::CreateUObject(Obj, Method)); }
    void Unbind() { Bind(FDelegate()); }
    bool IsBound() const
    {
        std::lock_guard Guard(Lock);
        return Bound.IsBound();
    }
    // Runs a copy, so that a handler that unbinds itself finishes running intact.
    bool ExecuteIfBound(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bConnectedSuccessfully) const
    {
        std::lock_guard Guard(Lock);
        const FDelegate Copy = Bound;
        return Copy.ExecuteIfBound(std::move(Request), std::move(Response), bConnectedSuccessfully);
    }

private:
    mutable std::recursive_mutex Lock;
    FDelegate Bound;
};

class IHttpRequest
{
public:
    virtual ~IHttpRequest() = default;

    // The URL is sent exactly as given: encode query values first (FGenericPlatformHttp::UrlEncode).
    virtual void SetURL(const FString& URL) = 0;
    // Kept upper-case; "GET" unless set, and an empty verb sends GET. GET and HEAD send no body;
    // every other verb sends the content (possibly empty) as its body.
    virtual void SetVerb(const FString& Verb) = 0;
    // Replaces a header of the same name (compared ignoring ASCII case).
    virtual void SetHeader(const FString& Name, const FString& Value) = 0;
    virtual void SetContentAsString(const FString& Content) = 0;

    virtual FString GetURL() const = 0;
    virtual FString GetVerb() const = 0;
    virtual FString GetHeader(const FString& Name) const = 0;
    virtual EHttpRequestStatus GetStatus() const = 0;

    // Hands the request to the HTTP thread. False when it cannot start: it is already processing
    // (nothing else happens), the module is shutting down (it ends Failed without completing), or
    // the URL is empty or names a host the module does not allow (it completes at the next tick
    // with no response and bConnectedSuccessfully false, without leaving the machine).
    // The module keeps the request alive until its completion has run.
    virtual bool ProcessRequest() = 0;
    // Ends a request in flight; it then completes at a following tick with no response and
    // bConnectedSuccessfully false. Does nothing to a request that is not in flight.
    virtual void CancelRequest() = 0;

    virtual FHttpRequestCompleteDelegate& OnProcessRequestComplete() = 0;
};
