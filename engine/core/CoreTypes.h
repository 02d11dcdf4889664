#pragma once
// Fixed-width integers and the string type under the engine's names.
#include <cstdint>
#include <string>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

// UTF-8 text. Character counts that the engine makes are UTF-16 code units (see StringUtil.h).
using FString = std::string;

#define INDEX_NONE (-1)
