#pragma once
// Lobby chat messages as this game's clients exchange them through Steam: the engine's archive
// string form, byte for byte (a signed 32-bit count with the terminator, then 8-bit characters,
// or a negated count and UTF-16 code units once any character is above 127). Peers write these
// bytes too, so what comes in is read only through the engine's bounded string reader.
#include "core/CoreTypes.h"
#include <vector>

namespace LobbyChatMessage
{
// "hi" gives 03 00 00 00 68 69 00; the empty text gives 00 00 00 00.
std::vector<uint8> Encode(const FString& Message);

// The message in the first Count bytes of Buffer, Count being what Steam reported (never more
// than the buffer holds; below 0 counts as 0). A form that does not fit those bytes (a count
// beyond them, INT32_MIN, half a UTF-16 unit, an entry Steam cut to the buffer) gives the empty
// text.
FString Decode(const std::vector<uint8>& Buffer, int64 Count);
}  // namespace LobbyChatMessage
