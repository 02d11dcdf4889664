#pragma once
#include "core/CoreTypes.h"

struct FGenericPlatformHttp
{
    // Percent-encoding: A-Z a-z 0-9 - . _ ~ stay as they are; every other byte of the UTF-8 text
    // becomes "%" and two upper-case hexadecimal digits (a space becomes %20).
    static FString UrlEncode(const FString& Text);

    // Parts of a URL as libcurl reads it, guessing a missing scheme as libcurl does ("http" for
    // most hosts); empty text for a URL it cannot read. The scheme is lower-case; an IPv6 host
    // keeps its brackets ("[::1]").
    static FString GetUrlScheme(const FString& URL);
    static FString GetUrlHost(const FString& URL);
};
