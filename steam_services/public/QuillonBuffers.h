#pragma once
// Buffers handed to Steam. A count that sizes one comes from a script or a peer, so it passes
// through BoundCount or BoundBytes before anything is allocated: far above any real answer, far
// below what would exhaust memory. A Part-specific bound, where there is one, is passed as Max.
#include "QuillonSteamCall.h"
#include "core/CoreTypes.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace QuillonBuffers
{
inline constexpr int64 MaxElements = 1'048'576;
inline constexpr int64 MaxBytes = 256ll * 1024 * 1024;

// Below 0 gives 0; above Max gives Max.
inline int32 BoundCount(int64 Count, int64 Max = MaxElements)
{
    return static_cast<int32>(std::clamp<int64>(Count, 0, std::min<int64>(Max, INT32_MAX)));
}
inline int32 BoundBytes(int64 Size, int64 Max = MaxBytes) { return BoundCount(Size, Max); }

// Count zero-filled entries for Steam to fill; the caller keeps every one of them, filled or not.
template <typename T>
std::vector<T> ZeroFilled(int64 Count, int64 Max = MaxElements)
{
    return std::vector<T>(static_cast<size_t>(BoundCount(Count, Max)));
}

// Whether a two-pass read stops when Steam refuses to report the size.
enum class EFirstPass : uint8
{
    MustSucceed,
    GoOn,
};

// Steam's two-pass read: Read(nullptr, Count = 0) reports the count needed; a zero-filled buffer of
// exactly that (bounded) count is then read with Read(Buffer, Count). Read is
// bool(T* Buffer, uint32& Count). Out ends with every entry of that buffer; the answer is the
// second call's (false, with Out empty, when the first fails and must succeed).
template <typename T, typename FRead>
bool ReadTwoPass(std::vector<T>& Out, FRead&& Read, EFirstPass First = EFirstPass::MustSucceed,
                 int64 Max = MaxElements)
{
    Out.clear();
    uint32 Count = 0;
    if (!Read(static_cast<T*>(nullptr), Count) && First == EFirstPass::MustSucceed)
        return false;
    Out = ZeroFilled<T>(Count, Max);
    Count = static_cast<uint32>(Out.size());
    return Read(Out.data(), Count);
}

// The same for a text: the count is in bytes, and Out is the buffer decoded from UTF-8 up to its
// first zero byte, set only when the second call succeeds.
template <typename FRead>
bool ReadTextTwoPass(FString& Out, FRead&& Read, EFirstPass First = EFirstPass::MustSucceed)
{
    Out.clear();
    std::vector<char> Buffer;
    const bool bRead = ReadTwoPass(Buffer, Read, First, MaxBytes);
    if (bRead)
        Out = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    return bRead;
}

// Steam's bytes as a script byte array: Size bytes (bounded) from Data; none from null.
inline std::vector<uint8> FromSteamBytes(const void* Data, int64 Size)
{
    if (!Data)
        return {};
    std::vector<uint8> Bytes = ZeroFilled<uint8>(Size, MaxBytes);
    if (!Bytes.empty())
        std::memcpy(Bytes.data(), Data, Bytes.size());
    return Bytes;
}

// A script byte array as Steam's pointer and size.
struct FSteamBytes
{
    const void* Data = nullptr;
    int32 Size = 0;
};
inline FSteamBytes ToSteamBytes(const std::vector<uint8>& Bytes)
{
    return {Bytes.empty() ? nullptr : Bytes.data(), BoundBytes(static_cast<int64>(Bytes.size()))};
}
}  // namespace QuillonBuffers
