/*
 * Carries one web request from its parameters to the caller's callback. The first Tick sends the
 * request, and later ones wait until a reply is flagged or the time is up. OnRequestComplete
 * stores the reply and raises bFinished, the next Tick turns that into completion, and Finalize
 * hands the text to the callback. Timeout, dev mode and a refused base URL also end in Finish, so
 * the callback is reached by the same path with or without a reply.
 */
#include "OnlineAsyncTaskQuillonWeb.h"
#include "QuillonWebEndpoint.h"
#include "QuillonWebSettings.h"
#include "core/Config.h"
#include "core/StringUtil.h"
#include "http/GenericPlatformHttp.h"
#include "http/HttpModule.h"
#include "online/OnlineAsyncTaskManager.h"

namespace
{
// An unknown code gives an empty verb, which SetUpRequest handles like GET and PUT: the parameters
// stay in the URL.
FString VerbText(uint8 VerbCode)
{
    switch (VerbCode)
    {
    case 0:
        return "GET";
    case 1:
        return "POST";
    case 2:
        return "PUT";
    default:
        return FString();
    }
}

float ConfiguredTimeout()
{
    const UQuillonWebSettings* Settings = GetDefault<UQuillonWebSettings>();
    return Settings ? Settings->AsyncTaskTimeout : UQuillonWebSettings::DefaultAsyncTaskTimeout;
}

// The query's pairs without the "?" that opens them in a URL.
FString FormBody(const FString& QueryText)
{
    // For example "?key=K&a=1" becomes "key=K&a=1".
    return QueryText.starts_with('?') ? QueryText.substr(1) : QueryText;
}

bool ConfiguredDevMode()
{
    const UQuillonWebSettings* Settings = GetDefault<UQuillonWebSettings>();
    return Settings && Settings->bDevMode;
}
}

// Url starts as the built-in default for the chosen host, which stands when there is no GConfig.
FString FQuillonWebHosts::GetBaseUrl(bool bPublicHost)
{
    FString Url = bPublicHost ? DefaultPublic : DefaultPartner;
    if (GConfig)
        GConfig->GetString(Section, bPublicHost ? PublicKey : PartnerKey, Url, GEngineIni);
    return Url;
}

// Any host may be used over https, but plain http only on the loopback names, where the key does
// not leave the machine. An IPv6 host is compared with its brackets.
bool FQuillonWebHosts::IsAllowedBaseUrl(const FString& Url)
{
    const FString Scheme = FGenericPlatformHttp::GetUrlScheme(Url);
    if (Scheme == "https")
        return true;
    const FString Host = FGenericPlatformHttp::GetUrlHost(Url);
    const bool bLoopback = FStringUtil::EqualsIgnoreCase(Host, "localhost") || Host == "127.0.0.1" || Host == "[::1]";
    return Scheme == "http" && bLoopback;
}

// The timeout and dev mode are read from the settings here, so a later change does not affect a
// task that already exists. The base URL, by contrast, is read when the request is sent.
FOnlineAsyncTaskQuillonWeb::FOnlineAsyncTaskQuillonWeb(UQuillonWebSubsystem* InOwner, const FOnQuillonWebCallback& InCallback,
                                                       const FString& InInterface, const FString& InMethod,
                                                       const FString& InKey, int32 InVersion, uint8 VerbCode,
                                                       uint8 InPublicHost, const FString& InTaskName)
    : FOnlineAsyncTaskBasic(InOwner, ConfiguredTimeout()),
      Query(InKey),
      Callback(InCallback),
      HttpRequest(FHttpModule::Get().CreateRequest()),
      Interface(InInterface),
      Method(InMethod),
      Version(InVersion),
      Verb(VerbText(VerbCode)),
      bPublicHost(InPublicHost),
      bDevMode(ConfiguredDevMode()),
      TaskName(InTaskName)
{
}

// The enums are passed on as plain numbers, so the verb's values must agree with the codes in
// VerbText, and the host's value for the public server must be 1.
FOnlineAsyncTaskQuillonWeb::FOnlineAsyncTaskQuillonWeb(const FQuillonWebEndpointHead& Endpoint, UQuillonWebSubsystem* InOwner,
                                                       const FOnQuillonWebCallback& InCallback, const FString& InKey)
    : FOnlineAsyncTaskQuillonWeb(InOwner, InCallback, Endpoint.Interface.Get(), Endpoint.Method, InKey, Endpoint.Version,
                                 static_cast<uint8>(Endpoint.Verb), static_cast<uint8>(Endpoint.Host), Endpoint.TaskName)
{
}

FOnlineAsyncTaskQuillonWeb::~FOnlineAsyncTaskQuillonWeb()
{
    // The request was bound to a raw pointer to this task and may outlive it, so a late completion
    // must find no binding.
    HttpRequest->OnProcessRequestComplete().Unbind();
}

FString FOnlineAsyncTaskQuillonWeb::BuildUrl(const FString& BaseUrl, const FString& InInterface, const FString& InMethod,
                                             int32 InVersion, const FString& QueryText)
{
    // BaseUrl must not end in a slash, because one is added: base B, interface I, method M,
    // version 1 and query "?key=K" give "B/I/M/v1/?key=K".
    return Printf("%s/%s/%s/v%i/%s", BaseUrl.c_str(), InInterface.c_str(), InMethod.c_str(), InVersion, QueryText.c_str());
}

bool FOnlineAsyncTaskQuillonWeb::HasTimedOut() const
{
    return GetElapsedTime() >= static_cast<double>(Timeout);
}

void FOnlineAsyncTaskQuillonWeb::Tick()
{
    if (!bRequestSent)
    {
        // Set even when nothing is sent, so that a later Tick does not try again.
        bRequestSent = true;
        // A task that used up its time waiting in the queue is answered as timed out without
        // sending anything: its caller has no use for the reply any more.
        if (!HasTimedOut())
            SendRequest();
    }
    if (HasTimedOut() || bFinished.load())
        Finish();
}

void FOnlineAsyncTaskQuillonWeb::SendRequest()
{
    // Bound before ProcessRequest, so that even an immediate completion is heard.
    HttpRequest->OnProcessRequestComplete().BindRaw(this, &FOnlineAsyncTaskQuillonWeb::OnRequestComplete);
    const FString BaseUrl = FQuillonWebHosts::GetBaseUrl(bPublicHost == 1);
    SetUpRequest(BaseUrl);
    // Dev mode ends the task with the request fully set up but not sent, and the callback then
    // receives empty text and false.
    if (bDevMode)
        Finish();
    else if (!FQuillonWebHosts::IsAllowedBaseUrl(BaseUrl))
        RefuseBaseUrl();
    else
        HttpRequest->ProcessRequest();
}

void FOnlineAsyncTaskQuillonWeb::SetUpRequest(const FString& BaseUrl)
{
    const FString QueryText = Query.GetQuery();
    // A POST carries its key and parameters, input_json included, as a form body to the bare URL:
    // URLs end up in server and proxy logs. The service reads a GET's key from its URL.
    const bool bPost = FStringUtil::EqualsIgnoreCase(Verb, "POST");
    if (bPost)
        HttpRequest->SetContentAsString(FormBody(QueryText));
    HttpRequest->SetHeader("Content-Type", "application/x-www-form-urlencoded");
    HttpRequest->SetURL(BuildUrl(BaseUrl, Interface, Method, Version, bPost ? FString() : QueryText));
    HttpRequest->SetVerb(Verb);
}

// Fails as a request without a reply does. The line names the setting, never the URL or the key.
void FOnlineAsyncTaskQuillonWeb::RefuseBaseUrl()
{
    VLOG(LogOnline, Error, "QuillonWeb: %s in [%s] is not an https:// URL, so %s/%s is not sent: it would carry the key in the clear",
         bPublicHost == 1 ? FQuillonWebHosts::PublicKey : FQuillonWebHosts::PartnerKey, FQuillonWebHosts::Section,
         Interface.c_str(), Method.c_str());
    Finish();
}

// Leaves bWasSuccessful alone. Paths that end here without a reply have no HttpResponse, and
// Finalize reports that as a failure.
void FOnlineAsyncTaskQuillonWeb::Finish()
{
    bFinished.store(true);
    bIsComplete.exchange(1);
}

void FOnlineAsyncTaskQuillonWeb::OnRequestComplete(FHttpRequestPtr, FHttpResponsePtr Response,
                                                   bool bConnectedSuccessfully)
{
    // The reply and the result are stored before bFinished is raised, because Tick may complete
    // the task as soon as it sees the flag.
    HttpResponse = std::move(Response);
    bWasSuccessful.exchange(bConnectedSuccessfully ? 1 : 0);
    bFinished.store(true);
    WakeManagerThread();
}

void FOnlineAsyncTaskQuillonWeb::Finalize()
{
    // The flag tells whether the connection succeeded. The HTTP status is not examined, so callers
    // have to judge an error reply by its text.
    if (HttpResponse)
        Callback.ExecuteIfBound(HttpResponse->GetContentAsString(), WasSuccessful());
    else
        Callback.ExecuteIfBound(FString(), false);
}
