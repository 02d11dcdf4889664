#pragma once
// The text forms in which scripts hold Steam's numbers and addresses, and the 8-bit text some
// Steam fields carry. Each rule lives here once; the interfaces use it rather than their own.
#include "core/CoreTypes.h"
#include <cstddef>
#include <string>

namespace QuillonText
{
// Unsigned decimal, as "%llu" writes it.
FString FromUInt64(uint64 Value);
// The C library's unsigned parse with automatic base: leading white space and a sign, "0x" for
// hexadecimal, a leading "0" for octal, else decimal; it stops at the first character that does
// not fit, no digits give 0, overflow gives all bits set, and a minus sign negates in 64 bits (so
// a text in the signed range gives the same bits as the signed parse).
uint64 ToUInt64(const FString& Text);
// The C library's signed decimal parse: leading white space and a sign, then digits up to the
// first character that is not one; no digits give 0, out of range gives the nearest limit.
int64 ParseSigned(const FString& Text);
// The C library's unsigned decimal parse: the same digits as ParseSigned ("010" is ten, "0x10" is
// zero), with the range of an unsigned 64-bit id. A minus sign negates in 64 bits, so every text
// in the signed range gives the bits ParseSigned gives; overflow gives all bits set.
uint64 ParseUnsigned(const FString& Text);

// "%i.%i.%i.%i", most significant byte first.
FString FromIPv4(uint32 Address);
// Four dot-separated decimal parts of 0 to 255, most significant first; any other text gives 0.
uint32 ToIPv4(const FString& Text);

// Each byte one character, up to the first zero byte and never beyond Size bytes.
FString WidenLatin1(const char* Text, size_t Size);
// Each character up to 127 as its byte, every other one as "?" (not UTF-8): the engine's plain
// 8-bit conversion, counting characters as the engine does.
std::string Narrow8Bit(const FString& Text);
// Each character's low 8 bits as one byte (characters counted as the engine counts them).
std::string Low8Bits(const FString& Text);
}  // namespace QuillonText
