#pragma once
// The module's request: its settings under its own lock, handed to the HTTP thread as a copy
// when it starts, so that setters on any thread never race with a transfer.
#include "http/HttpRequest.h"
#include <utility>
#include <vector>

class FCurlHttpRequest final : public IHttpRequest, public std::enable_shared_from_this<FCurlHttpRequest>
{
public:
    void SetURL(const FString& InURL) override;
    void SetVerb(const FString& InVerb) override;
    void SetHeader(const FString& Name, const FString& Value) override;
    void SetContentAsString(const FString& InContent) override;

    FString GetURL() const override;
    FString GetVerb() const override;
    FString GetHeader(const FString& Name) const override;
    EHttpRequestStatus GetStatus() const override;

    bool ProcessRequest() override;
    void CancelRequest() override;
    FHttpRequestCompleteDelegate& OnProcessRequestComplete() override { return CompleteDelegate; }

    // Game thread, from the module's tick: sets the final status, then runs the delegate.
    void Complete(const FHttpResponsePtr& Response, bool bConnectedSuccessfully);
    // Ends the request Failed without running the delegate (module shutdown).
    void Abandon();

private:
    void SetStatus(EHttpRequestStatus NewStatus);

    mutable std::mutex Lock;
    FString URL;
    FString Verb = "GET";
    std::vector<std::pair<FString, FString>> Headers;
    FString Content;
    EHttpRequestStatus Status = EHttpRequestStatus::NotStarted;
    FHttpRequestCompleteDelegate CompleteDelegate;
};
