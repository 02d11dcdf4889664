#pragma once
// One Web API request. Built on the game thread, sent by its first tick on the "QuillonWeb"
// thread, finished by its reply, by developer mode or by its time-out, and reported to its
// delegate on the game thread.
//
// The reply's handler runs on the game thread (the HTTP module delivers completions there), as
// finalisation does, so the two never overlap; the destructor unbinds the handler, so a reply
// that arrives after the task is gone reaches nothing.
#include "QuillonWebDelegates.h"
#include "QuillonWebQuery.h"
#include "http/HttpRequest.h"
#include "online/OnlineAsyncTask.h"

class UQuillonWebSubsystem;
struct FQuillonWebEndpointHead;

// The engine config section naming the two Web API hosts, each an origin without a trailing
// slash; tests point both at a loopback server.
struct FQuillonWebHosts
{
    static constexpr const char* Section = "QuillonWeb";
    static constexpr const char* PublicKey = "PublicBaseUrl";
    static constexpr const char* PartnerKey = "PartnerBaseUrl";
    static constexpr const char* DefaultPublic = "https://api.steampowered.com";
    static constexpr const char* DefaultPartner = "https://partner.steam-api.com";

    static FString GetBaseUrl(bool bPublicHost);
    // A request carries the caller's key, so it goes only to an https:// base URL, or over plain
    // http to this machine (the loopback servers that tests configure).
    static bool IsAllowedBaseUrl(const FString& Url);
};

class FOnlineAsyncTaskQuillonWeb : public FOnlineAsyncTaskBasic<UQuillonWebSubsystem>
{
public:
    // VerbCode: 0 GET, 1 POST, 2 PUT (anything else leaves the verb empty). PublicHost: 1 for the
    // public host, 0 for the partner host. An empty TaskName is the name of endpoints without one.
    FOnlineAsyncTaskQuillonWeb(UQuillonWebSubsystem* InOwner, const FOnQuillonWebCallback& InCallback,
                               const FString& InInterface, const FString& InMethod, const FString& InKey,
                               int32 InVersion, uint8 VerbCode, uint8 InPublicHost, const FString& InTaskName = FString());
    // The task of an endpoint's row (QuillonWebEndpoint.h).
    FOnlineAsyncTaskQuillonWeb(const FQuillonWebEndpointHead& Endpoint, UQuillonWebSubsystem* InOwner,
                               const FOnQuillonWebCallback& InCallback, const FString& InKey);
    ~FOnlineAsyncTaskQuillonWeb() override;
    FOnlineAsyncTaskQuillonWeb(const FOnlineAsyncTaskQuillonWeb&) = delete;
    FOnlineAsyncTaskQuillonWeb& operator=(const FOnlineAsyncTaskQuillonWeb&) = delete;

    FString GetTaskName() const override { return TaskName; }
    // Game thread: fires Callback with the body text and the transport's flag, ("", false)
    // without a reply.
    void Finalize() override;
    // Task thread.
    void Tick() override;
    // Game thread, from the HTTP module.
    void OnRequestComplete(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bConnectedSuccessfully);

    // "BaseUrl/Interface/Method/vVersion/Query".
    static FString BuildUrl(const FString& BaseUrl, const FString& Interface, const FString& Method, int32 Version,
                            const FString& QueryText);

    const FString& GetInterface() const { return Interface; }
    const FString& GetMethod() const { return Method; }
    const FString& GetVerb() const { return Verb; }
    int32 GetVersion() const { return Version; }
    uint8 IsPublicHost() const { return bPublicHost; }

    // Filled by the caller before the task is queued.
    FQuillonWebQuery Query;

protected:
    // Game thread, once the task is done.
    const FHttpResponsePtr& GetResponse() const { return HttpResponse; }

private:
    bool HasTimedOut() const;
    void SendRequest();
    void SetUpRequest(const FString& BaseUrl);
    void RefuseBaseUrl();
    void Finish();

    FOnQuillonWebCallback Callback;
    FHttpRequestPtr HttpRequest;
    FHttpResponsePtr HttpResponse;
    bool bRequestSent = false;  // task thread only
    // Set by the reply's handler on the game thread, read by the ticks on the task thread.
    std::atomic<bool> bFinished{false};
    FString Interface;
    FString Method;
    int32 Version = 1;
    FString Verb;
    uint8 bPublicHost = 0;
    // Read from the settings on the game thread, with Timeout, rather than by the tick on the
    // task thread while the game thread may be changing them.
    bool bDevMode = false;
    FString TaskName;
};
