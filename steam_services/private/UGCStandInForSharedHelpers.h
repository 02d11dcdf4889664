#pragma once
// TEMPORARY: local stand-ins for the shared buffer, text and out-parameter helpers that are being
// added to the module; this file goes once they land.
#include "core/CoreTypes.h"
#include "core/StringUtil.h"
#include <algorithm>

namespace QuillonBuffers
{
inline constexpr int64 MaxElements = 1048576;
inline constexpr int64 MaxBytes = 256ll * 1024 * 1024;
inline int64 BoundCount(int64 Count, int64 Max = MaxElements) { return std::clamp<int64>(Count, 0, Max); }
inline int64 BoundBytes(int64 Count, int64 Max = MaxBytes) { return std::clamp<int64>(Count, 0, Max); }
}  // namespace QuillonBuffers

namespace QuillonText
{
inline FString FromUInt64(uint64 Value) { return Printf("%llu", static_cast<unsigned long long>(Value)); }
}  // namespace QuillonText

namespace QuillonStandIn
{
inline int32 LowInt32(uint64 Value) { return static_cast<int32>(static_cast<uint32>(Value)); }
}  // namespace QuillonStandIn
