/*
 * Converts between engine strings and the numbers, IPv4 addresses and 8-bit text that Steam works
 * with. The functions share no state, and unparsable numbers or addresses give a value rather than
 * an error.
 */
#include "QuillonText.h"
#include "core/StringUtil.h"
#include <charconv>
#include <cstdlib>
#include <cstring>

FString QuillonText::FromUInt64(uint64 Value) { return Printf("%llu", static_cast<unsigned long long>(Value)); }

// The C library's own parses, so every corner (white space, signs, bases, saturation) is theirs.
uint64 QuillonText::ToUInt64(const FString& Text) { return std::strtoull(Text.c_str(), nullptr, 0); }

// Base 10 is fixed here, so "010" is 10, whereas the base detection of ToUInt64 reads it as octal
// 8.
int64 QuillonText::ParseSigned(const FString& Text) { return std::strtoll(Text.c_str(), nullptr, 10); }

// A leading minus is accepted and wraps: "-1" gives the largest uint64.
uint64 QuillonText::ParseUnsigned(const FString& Text) { return std::strtoull(Text.c_str(), nullptr, 10); }

FString QuillonText::FromIPv4(uint32 Address)
{
    return Printf("%i.%i.%i.%i", int32((Address >> 24) & 0xFF), int32((Address >> 16) & 0xFF),
                  int32((Address >> 8) & 0xFF), int32(Address & 0xFF));
}

namespace
{
// One part of a dotted address: 1 to 3 digits, at most 255.
bool ParseIPv4Part(std::string_view Part, uint32& Out)
{
    if (Part.empty() || Part.size() > 3)
        return false;
    // from_chars takes no sign or leading space and stops at the first non-digit; the End check
    // then rejects a part such as "1a".
    const auto [End, Error] = std::from_chars(Part.data(), Part.data() + Part.size(), Out);
    return Error == std::errc() && End == Part.data() + Part.size() && Out <= 255;
}
}  // namespace

uint32 QuillonText::ToIPv4(const FString& Text)
{
    const std::vector<FString> Parts = FStringUtil::Split(Text, ".");
    if (Parts.size() != 4)
        return 0;
    uint32 Address = 0;
    for (const FString& Part : Parts)
    {
        uint32 Byte = 0;
        if (!ParseIPv4Part(Part, Byte))
            return 0;
        Address = (Address << 8) | Byte;
    }
    return Address;
}

FString QuillonText::WidenLatin1(const char* Text, size_t Size)
{
    if (!Text)
        return FString();
    // The text may fill the whole buffer without a terminating zero, so the scan never goes past
    // Size.
    const void* Zero = std::memchr(Text, 0, Size);
    const size_t Length = Zero ? static_cast<size_t>(static_cast<const char*>(Zero) - Text) : Size;
    std::u16string Wide;
    Wide.reserve(Length);
    // Without the unsigned step, a signed char holding 0xE9 would widen to 0xFFE9 instead of
    // 0x00E9.
    for (size_t Index = 0; Index < Length; ++Index)
        Wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(Text[Index])));
    return FStringUtil::Utf16ToUtf8(Wide);
}

// Replacement works per UTF-16 unit, so a character outside the basic plane becomes two question
// marks.
std::string QuillonText::Narrow8Bit(const FString& Text)
{
    std::string Narrow;
    for (char16_t Character : FStringUtil::Utf8ToUtf16(Text))
        Narrow.push_back(Character <= 127 ? static_cast<char>(Character) : '?');
    return Narrow;
}

// Keeps the low byte of each UTF-16 unit whatever the high byte holds: U+0141 becomes 0x41, the
// letter A.
std::string QuillonText::Low8Bits(const FString& Text)
{
    std::string Bytes;
    for (char16_t Character : FStringUtil::Utf8ToUtf16(Text))
        Bytes.push_back(static_cast<char>(Character & 0xFF));
    return Bytes;
}
