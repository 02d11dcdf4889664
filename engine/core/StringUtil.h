#pragma once
// Text helpers over FString (UTF-8). Case-insensitive operations fold ASCII letters only.
#include "core/CoreTypes.h"
#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

// The engine's character count: UTF-16 code units (a character outside the Basic Multilingual
// Plane counts two). Every length, index or limit that the engine expresses in characters
// goes through this one function, so all callers agree on what a character is.
int32 Len16(std::string_view Text);

// printf-style formatting into a new string; the format attribute lets -Wformat check callers.
FString Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
FString VPrintf(const char* Format, va_list Args) __attribute__((format(printf, 1, 0)));

struct FStringUtil
{
    // Negative, zero or positive as A sorts before, with or after B, ignoring ASCII case.
    static int32 CompareIgnoreCase(std::string_view A, std::string_view B);
    static bool EqualsIgnoreCase(std::string_view A, std::string_view B);
    static bool StartsWithIgnoreCase(std::string_view Text, std::string_view Prefix);
    // Byte offset of the first match at or after StartIndex, or INDEX_NONE.
    static int32 FindIgnoreCase(std::string_view Text, std::string_view Sub, int32 StartIndex = 0);

    // Conversions never fail: each ill-formed sequence (truncated, overlong, surrogate code
    // point, lone surrogate unit) becomes one U+FFFD per maximal bad subpart.
    static std::u16string Utf8ToUtf16(std::string_view Text);
    static FString Utf16ToUtf8(std::u16string_view Text);

    static FString Trim(std::string_view Text);  // ASCII white space at both ends
    // The first Count characters, counted as Len16 counts them (all of a shorter text, none for a
    // count below 1); a character outside the Basic Multilingual Plane cut in half becomes U+FFFD.
    static FString Left(std::string_view Text, int32 Count);
    // Pieces between occurrences of Delimiter; an empty delimiter gives the whole text as one piece.
    static std::vector<FString> Split(std::string_view Text, std::string_view Delimiter, bool bCullEmpty = false);
    static FString Join(const std::vector<FString>& Parts, std::string_view Separator);
    static FString ToLower(std::string_view Text);
    static FString ToUpper(std::string_view Text);

    enum class EHexCase : uint8
    {
        Lower,
        Upper,
    };
    // Two hexadecimal digits per byte, in order, high digit first ("%02x" or "%02X" each).
    static FString BytesToHex(const void* Data, size_t Size, EHexCase Case);

    // The whole text must be the number (optional sign, no white space, in range, finite);
    // otherwise false and Out untouched.
    static bool ParseInt32(std::string_view Text, int32& Out);
    static bool ParseFloat(std::string_view Text, float& Out);
    static bool ParseDouble(std::string_view Text, double& Out);
};
