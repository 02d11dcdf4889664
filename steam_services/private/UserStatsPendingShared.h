#pragma once
// Local stand-in for the shared buffer bound that is landing in QuillonBuffers.h; removed once it
// has landed.
#include "core/CoreTypes.h"
#include <algorithm>

namespace QuillonBuffers
{
inline constexpr int64 MaxElements = 1048576;
inline int32 BoundCount(int64 Count, int64 Max = MaxElements)
{
    return static_cast<int32>(std::clamp<int64>(Count, 0, Max));
}
}  // namespace QuillonBuffers
