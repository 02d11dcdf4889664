#include "http/HttpTransfer.h"
#include "core/Config.h"
#include <algorithm>
#include <cmath>

namespace
{
// Sets every option it is given; one that libcurl refuses fails the whole set-up.
struct FOptions
{
    CURL* Easy;
    bool bOk = true;

    template <typename T>
    void operator()(CURLoption Option, T Value)
    {
        bOk = curl_easy_setopt(Easy, Option, Value) == CURLE_OK && bOk;
    }
};

// Hostile or mistyped settings are clamped before any conversion to an integer: the seconds,
// made milliseconds, must fit the 32-bit values libcurl is handed on every platform.
double ReadSeconds(const char* Key, double Default)
{
    float Value = 0.0f;
    if (!GConfig || !GConfig->GetFloat("HTTP", Key, Value, GEngineIni))
        return Default;
    return std::clamp(static_cast<double>(Value), 0.0, FHttpTimeouts::MaxSeconds);
}

long Milliseconds(double Seconds) { return static_cast<long>(std::ceil(Seconds * 1000.0)); }

void SetTransport(FOptions& Set, const FHttpRequestData& Data)
{
    Set(CURLOPT_URL, Data.URL.c_str());
    // Sent exactly as given: no squashing of "/../" or "/./".
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    // The system CA store is libcurl's default; verification is asked for explicitly all the same.
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (Data.bNoProxy)
        Set(CURLOPT_PROXY, "");
}

void SetTimeouts(FOptions& Set, const FHttpTimeouts& Timeouts)
{
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(Timeouts.ConnectionSeconds));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);  // bytes per second, over ActivitySeconds
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(Timeouts.ActivitySeconds));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(Timeouts.TotalSeconds));
}

void SetVerbAndContent(FOptions& Set, const FHttpRequestData& Data)
{
    if (Data.Verb == "GET")
        Set(CURLOPT_HTTPGET, 1L);
    else if (Data.Verb == "HEAD")
        Set(CURLOPT_NOBODY, 1L);
    else
    {
        // Every other verb carries the content, possibly empty, as its body.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Data.Content.size()));
        Set(CURLOPT_POSTFIELDS, Data.Content.data());
        if (Data.Verb != "POST")
            Set(CURLOPT_CUSTOMREQUEST, Data.Verb.c_str());
    }
}

curl_slist* MakeHeaderList(const std::vector<std::pair<FString, FString>>& Headers, bool& bOk)
{
    curl_slist* List = nullptr;
    for (const auto& [Name, Value] : Headers)
    {
        curl_slist* Grown = curl_slist_append(List, (Name + ": " + Value).c_str());
        bOk = Grown != nullptr && bOk;
        List = Grown ? Grown : List;
    }
    return List;
}
}

FHttpTimeouts FHttpTimeouts::FromConfig()
{
    const FHttpTimeouts Defaults;
    FHttpTimeouts Out;
    Out.ConnectionSeconds = ReadSeconds("ConnectionTimeout", Defaults.ConnectionSeconds);
    // libcurl measures inactivity in whole seconds.
    Out.ActivitySeconds = static_cast<int32>(std::ceil(ReadSeconds("ActivityTimeout", Defaults.ActivitySeconds)));
    Out.TotalSeconds = ReadSeconds("TotalTimeout", Defaults.TotalSeconds);
    return Out;
}

FHttpTransfer::FHttpTransfer(std::shared_ptr<FCurlHttpRequest> InRequest, FHttpRequestData&& InData)
    : Request(std::move(InRequest)), Data(std::move(InData)), Response(std::make_shared<FCurlHttpResponse>())
{
}

FHttpTransfer::~FHttpTransfer()
{
    if (Easy)
        curl_easy_cleanup(Easy);
    curl_slist_free_all(HeaderList);
}

CURL* FHttpTransfer::Start()
{
    Easy = curl_easy_init();
    if (!Easy)
        return nullptr;
    FOptions Set{Easy};
    SetTransport(Set, Data);
    SetTimeouts(Set, Data.Timeouts);
    SetVerbAndContent(Set, Data);
    HeaderList = MakeHeaderList(Data.Headers, Set.bOk);
    Set(CURLOPT_HTTPHEADER, HeaderList);
    Set(CURLOPT_PRIVATE, static_cast<void*>(this));
    Set(CURLOPT_WRITEFUNCTION, &FHttpTransfer::OnBody);
    Set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    Set(CURLOPT_HEADERFUNCTION, &FHttpTransfer::OnHeader);
    Set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    return Set.bOk ? Easy : nullptr;
}

FHttpCompletion FHttpTransfer::Finish(CURLcode Result)
{
    long Code = 0;
    curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &Code);
    Response->ResponseCode = static_cast<int32>(Code);
    const bool bConnected = Result == CURLE_OK;
    return {Request, bConnected || Code > 0 ? Response : nullptr, bConnected};
}

size_t FHttpTransfer::OnBody(char* Bytes, size_t Size, size_t Count, void* User)
{
    std::vector<uint8>& Content = static_cast<FHttpTransfer*>(User)->Response->Content;
    Content.insert(Content.end(), Bytes, Bytes + Size * Count);
    return Size * Count;
}

size_t FHttpTransfer::OnHeader(char* Bytes, size_t Size, size_t Count, void* User)
{
    std::string_view Line(Bytes, Size * Count);
    while (!Line.empty() && (Line.back() == '\n' || Line.back() == '\r'))
        Line.remove_suffix(1);
    std::vector<FString>& Headers = static_cast<FHttpTransfer*>(User)->Response->Headers;
    // A status line starts a new response (after "100 Continue"); only the last one's headers count.
    if (Line.starts_with("HTTP/"))
        Headers.clear();
    else if (!Line.empty())
        Headers.emplace_back(Line);
    return Size * Count;
}
