#pragma once
// Script strings handed to Steam as one string array for the duration of a call: each string's
// UTF-8 text in a zero-filled buffer of its own, cut to one byte less than the buffer so the last
// byte is always the terminating zero.
#include "ISteamUGC.h"
#include "core/CoreTypes.h"
#include <memory>
#include <vector>

class FQuillonStringArray
{
public:
    FQuillonStringArray(const std::vector<FString>& Texts, size_t BufferSize);
    FQuillonStringArray(const FQuillonStringArray&) = delete;
    FQuillonStringArray& operator=(const FQuillonStringArray&) = delete;

    // Valid while this object lives.
    const SteamParamStringArray_t* Get() const { return &Array; }

private:
    std::vector<std::unique_ptr<char[]>> Buffers;
    std::vector<const char*> Pointers;
    SteamParamStringArray_t Array{nullptr, 0};
};
