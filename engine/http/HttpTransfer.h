#pragma once
// One request on the HTTP thread: its libcurl easy handle, set up from a copy of the request,
// and the response that the handle's callbacks fill.
#include "http/CurlHttpRequest.h"
#include "http/CurlHttpResponse.h"
#include <curl/curl.h>

struct FHttpTimeouts
{
    // The longest time-out a setting can ask for (about 24 days): longer ones are cut to it.
    static constexpr double MaxSeconds = 2147483.0;

    double ConnectionSeconds = 30.0;
    int32 ActivitySeconds = 30;
    double TotalSeconds = 300.0;  // 0: no limit

    // The [HTTP] section of the engine config over the defaults.
    static FHttpTimeouts FromConfig();
};

// What a request looked like when it started.
struct FHttpRequestData
{
    FString URL;
    FString Verb;
    std::vector<std::pair<FString, FString>> Headers;
    FString Content;
    FHttpTimeouts Timeouts;
    bool bNoProxy = false;
};

struct FHttpCompletion
{
    std::shared_ptr<FCurlHttpRequest> Request;
    FHttpResponsePtr Response;
    bool bConnectedSuccessfully = false;
};

class FHttpTransfer
{
public:
    FHttpTransfer(std::shared_ptr<FCurlHttpRequest> InRequest, FHttpRequestData&& InData);
    ~FHttpTransfer();
    FHttpTransfer(const FHttpTransfer&) = delete;
    FHttpTransfer& operator=(const FHttpTransfer&) = delete;

    // The configured easy handle, owned by the transfer; null when libcurl refuses an option.
    CURL* Start();
    // libcurl's result: a reply counts as connected whatever its status code. The response is
    // handed over when the server sent at least a status line.
    FHttpCompletion Finish(CURLcode Result);
    // Ended without a reply (cancelled, or no handle could be made).
    FHttpCompletion Fail() const { return {Request, nullptr, false}; }

    const std::shared_ptr<FCurlHttpRequest>& GetRequest() const { return Request; }

private:
    static size_t OnBody(char* Data, size_t Size, size_t Count, void* User);
    static size_t OnHeader(char* Data, size_t Size, size_t Count, void* User);

    std::shared_ptr<FCurlHttpRequest> Request;
    FHttpRequestData Data;
    std::shared_ptr<FCurlHttpResponse> Response;
    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
};
