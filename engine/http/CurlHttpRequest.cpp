/*
 * Keeps a request's settings and status behind a lock and hands a copy of the settings to the HTTP
 * manager when processing starts. Changes made during a transfer therefore wait for the next
 * ProcessRequest. The status is Processing from that call until Complete or Abandon ends it.
 */
#include "http/CurlHttpRequest.h"
#include "core/StringUtil.h"
#include "http/HttpManager.h"
#include "http/HttpModule.h"
#include "http/HttpTransfer.h"
#include <algorithm>

namespace
{
using FHeaders = std::vector<std::pair<FString, FString>>;

FHeaders::const_iterator FindHeader(const FHeaders& Headers, const FString& Name)
{
    // Names match without regard to case, so setting "accept" after "Accept" replaces the value
    // and keeps the first spelling.
    return std::find_if(Headers.begin(), Headers.end(),
                        [&Name](const auto& Header) { return FStringUtil::EqualsIgnoreCase(Header.first, Name); });
}
}

void FCurlHttpRequest::SetURL(const FString& InURL)
{
    FScopeLock Guard(Lock);
    URL = InURL;
}

void FCurlHttpRequest::SetVerb(const FString& InVerb)
{
    FScopeLock Guard(Lock);
    Verb = FStringUtil::ToUpper(InVerb);
}

void FCurlHttpRequest::SetHeader(const FString& Name, const FString& Value)
{
    FScopeLock Guard(Lock);
    const auto Found = FindHeader(Headers, Name);
    if (Found == Headers.end())
        Headers.emplace_back(Name, Value);
    else
        Headers[Found - Headers.begin()].second = Value;
}

void FCurlHttpRequest::SetContentAsString(const FString& InContent)
{
    FScopeLock Guard(Lock);
    Content = InContent;
}

FString FCurlHttpRequest::GetURL() const
{
    FScopeLock Guard(Lock);
    return URL;
}

FString FCurlHttpRequest::GetVerb() const
{
    FScopeLock Guard(Lock);
    return Verb;
}

FString FCurlHttpRequest::GetHeader(const FString& Name) const
{
    FScopeLock Guard(Lock);
    const auto Found = FindHeader(Headers, Name);
    return Found == Headers.end() ? FString() : Found->second;
}

EHttpRequestStatus FCurlHttpRequest::GetStatus() const
{
    FScopeLock Guard(Lock);
    return Status;
}

bool FCurlHttpRequest::ProcessRequest()
{
    FHttpRequestData Data;
    {
        // Testing and setting the status under one lock stops two threads from both starting the
        // request.
        FScopeLock Guard(Lock);
        if (Status == EHttpRequestStatus::Processing)
            return false;
        Status = EHttpRequestStatus::Processing;
        Data.URL = URL;
        Data.Verb = Verb.empty() ? FString("GET") : Verb;
        Data.Headers = Headers;
        Data.Content = Content;
    }
    // The lock is released before this call, so the manager does not run under it. The request
    // must be owned by a shared pointer for shared_from_this to work.
    return FHttpModule::Get().GetHttpManager().StartRequest(shared_from_this(), std::move(Data));
}

void FCurlHttpRequest::CancelRequest()
{
    if (GetStatus() == EHttpRequestStatus::Processing)
        FHttpModule::Get().GetHttpManager().CancelRequest(shared_from_this());
}

void FCurlHttpRequest::Complete(const FHttpResponsePtr& Response, bool bConnectedSuccessfully)
{
    // The status is final before the delegate runs, so a handler sees the outcome and can start
    // the request again.
    SetStatus(bConnectedSuccessfully ? EHttpRequestStatus::Succeeded : EHttpRequestStatus::Failed);
    CompleteDelegate.ExecuteIfBound(shared_from_this(), Response, bConnectedSuccessfully);
}

// Ends the request as failed without running the completion delegate.
void FCurlHttpRequest::Abandon() { SetStatus(EHttpRequestStatus::Failed); }

void FCurlHttpRequest::SetStatus(EHttpRequestStatus NewStatus)
{
    FScopeLock Guard(Lock);
    Status = NewStatus;
}
