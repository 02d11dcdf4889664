#pragma once
// MD5 digests (RFC 1321) through OpenSSL. MD5 is broken for security: use it only where a peer or
// a stored format asks for it.
#include "core/CoreTypes.h"
#include <array>
#include <cstddef>

namespace FMD5
{
using FDigest = std::array<uint8, 16>;

FDigest HashBytes(const void* Data, size_t Size);
// The digest as 32 lower-case hexadecimal digits, each byte "%02x" in order.
FString HashBytesToHex(const void* Data, size_t Size);
}
