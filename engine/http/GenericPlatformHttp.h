#pragma once
#include "core/CoreTypes.h"

struct FGenericPlatformHttp
{
    // Percent-encoding: A-Z a-z 0-9 - . _ ~ stay as they are; every other byte of the UTF-8 text
    // becomes "%" and two upper-case hexadecimal digits (a space becomes %20).
    static FString UrlEncode(const FString& Text);
};
