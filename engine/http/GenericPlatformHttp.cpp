#include "http/GenericPlatformHttp.h"
#include <curl/curl.h>
#include <limits>

FString FGenericPlatformHttp::UrlEncode(const FString& Text)
{
    if (Text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return FString();
    // libcurl's escape needs no handle.
    char* Escaped = curl_easy_escape(nullptr, Text.data(), static_cast<int>(Text.size()));
    if (!Escaped)
        return FString();
    FString Out(Escaped);
    curl_free(Escaped);
    return Out;
}
