/*
 * Wraps libcurl's URL parser and escaper, copying each result into an FString and freeing
 * libcurl's own buffer.
 */
#include "http/GenericPlatformHttp.h"
#include <curl/curl.h>
#include <limits>

namespace
{
FString UrlPart(const FString& URL, CURLUPart Part)
{
    FString Text;
    CURLU* Parts = curl_url();
    char* Found = nullptr;
    if (Parts && curl_url_set(Parts, CURLUPART_URL, URL.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        curl_url_get(Parts, Part, &Found, 0) == CURLUE_OK)
    {
        Text = Found;
        curl_free(Found);
    }
    curl_url_cleanup(Parts);
    return Text;
}
}

FString FGenericPlatformHttp::UrlEncode(const FString& Text)
{
    // libcurl takes the length as an int, so longer text cannot be passed.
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

FString FGenericPlatformHttp::GetUrlScheme(const FString& URL) { return UrlPart(URL, CURLUPART_SCHEME); }

FString FGenericPlatformHttp::GetUrlHost(const FString& URL) { return UrlPart(URL, CURLUPART_HOST); }
