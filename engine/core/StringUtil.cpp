/*
 * Counts, converts, compares, splits, formats and parses UTF-8 text held in plain byte strings.
 * DecodeUtf8 is the one reader of code points: Len16 and Utf8ToUtf16 both step through text with
 * it, so their unit counts agree even on ill-formed input. Left goes through UTF-16 and back,
 * while searching, trimming and splitting work on bytes. The three number parsers share
 * ParseWhole, which writes its result last. No state is kept between calls.
 */
#include "core/StringUtil.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace
{
constexpr char32_t ReplacementChar = 0xFFFD;

// Bytes of 0x80 and above pass through unchanged, so folding cannot damage a multi-byte UTF-8
// character. Unlike tolower, the result does not depend on the locale.
char FoldAscii(char C)
{
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

char UpperAscii(char C)
{
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

bool IsSpaceAscii(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f' || C == '\v';
}

bool InRange(unsigned char C, unsigned char Lo, unsigned char Hi)
{
    return C >= Lo && C <= Hi;
}

// Decodes the code point at Pos and moves Pos past it. An ill-formed sequence gives U+FFFD and
// consumes only the bytes that could still have begun a valid sequence (at least one), so the
// byte that broke it starts the next character.
char32_t DecodeUtf8(std::string_view Text, size_t& Pos)
{
    // Reads without a bounds check, so the caller must ensure Pos < Text.size(). Pos moves at
    // least one byte on each call, which is what ends the callers' loops.
    const unsigned char Lead = static_cast<unsigned char>(Text[Pos++]);
    if (Lead < 0x80)
        return Lead;
    int32 Needed = 0;
    char32_t Code = 0;
    unsigned char Lo = 0x80, Hi = 0xBF;  // the first continuation byte's range rules out overlongs and surrogates
    if (InRange(Lead, 0xC2, 0xDF))
    {
        Needed = 1;
        Code = Lead & 0x1F;
    }
    else if (InRange(Lead, 0xE0, 0xEF))
    {
        Needed = 2;
        Code = Lead & 0x0F;
        // For the bytes E0 80 80, the second byte is below 0xA0, so the lead alone gives U+FFFD.
        // The two 80 bytes are then decoded as leads and give one U+FFFD each, three in all.
        Lo = Lead == 0xE0 ? 0xA0 : 0x80;
        Hi = Lead == 0xED ? 0x9F : 0xBF;
    }
    else if (InRange(Lead, 0xF0, 0xF4))
    {
        Needed = 3;
        Code = Lead & 0x07;
        Lo = Lead == 0xF0 ? 0x90 : 0x80;
        Hi = Lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return ReplacementChar;
    for (int32 I = 0; I < Needed; ++I)
    {
        // Pos still points at the offending byte here, so the next call decodes it afresh.
        if (Pos >= Text.size() || !InRange(static_cast<unsigned char>(Text[Pos]), Lo, Hi))
            return ReplacementChar;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        Code = (Code << 6) | (static_cast<unsigned char>(Text[Pos++]) & 0x3F);
        Lo = 0x80;
        Hi = 0xBF;
    }
    return Code;
}

// Code is not checked: callers must replace surrogates first and stay at or below U+10FFFF.
void AppendUtf8(FString& Out, char32_t Code)
{
    if (Code < 0x80)
        Out += static_cast<char>(Code);
    else if (Code < 0x800)
    {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
    else if (Code < 0x10000)
    {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
    else
    {
        Out += static_cast<char>(0xF0 | (Code >> 18));
        Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

bool IsHighSurrogate(char16_t U)
{
    return U >= 0xD800 && U <= 0xDBFF;
}

bool IsLowSurrogate(char16_t U)
{
    return U >= 0xDC00 && U <= 0xDFFF;
}

// from_chars takes no leading '+'; the engine's number texts may carry one.
std::string_view SkipPlus(std::string_view Text)
{
    // A lone "+", "+-5" and "++5" keep their plus, so from_chars rejects them; stripping it would
    // let "+-5" parse as -5.
    if (Text.size() > 1 && Text[0] == '+' && Text[1] != '-' && Text[1] != '+')
        Text.remove_prefix(1);
    return Text;
}

template <typename T>
bool ParseWhole(std::string_view Text, T& Out)
{
    Text = SkipPlus(Text);
    T Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The End test rejects trailing characters, as in "12abc", where from_chars itself succeeds
    // after reading 12.
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
        return false;
    // from_chars accepts "inf" and "nan" for floating-point types, so they are turned away here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(Value))
            return false;
    Out = Value;
    return true;
}
}

int32 Len16(std::string_view Text)
{
    int32 Units = 0;
    for (size_t Pos = 0; Pos < Text.size();)
        Units += DecodeUtf8(Text, Pos) >= 0x10000 ? 2 : 1;
    return Units;
}

FString VPrintf(const char* Format, va_list Args)
{
    if (!Format)
        return {};
    va_list Measure;
    // The measuring pass uses up its argument list, so it works on a copy and leaves Args for the
    // writing pass.
    va_copy(Measure, Args);
    const int Size = std::vsnprintf(nullptr, 0, Format, Measure);
    va_end(Measure);
    // A negative size is a formatting error and zero is empty output; both give an empty string.
    if (Size <= 0)
        return {};
    FString Out(static_cast<size_t>(Size), '\0');
    // The extra byte is for the terminator, which lands on the null that the string already keeps
    // after its last character.
    std::vsnprintf(Out.data(), Out.size() + 1, Format, Args);
    return Out;
}

FString Printf(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Out = VPrintf(Format, Args);
    va_end(Args);
    return Out;
}

int32 FStringUtil::CompareIgnoreCase(std::string_view A, std::string_view B)
{
    const size_t Common = std::min(A.size(), B.size());
    for (size_t I = 0; I < Common; ++I)
    {
        // Compared as unsigned, so non-ASCII bytes sort after ASCII ones even where char is
        // signed.
        const unsigned char CA = static_cast<unsigned char>(FoldAscii(A[I]));
        const unsigned char CB = static_cast<unsigned char>(FoldAscii(B[I]));
        if (CA != CB)
            return CA < CB ? -1 : 1;
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool FStringUtil::EqualsIgnoreCase(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && CompareIgnoreCase(A, B) == 0;
}

bool FStringUtil::StartsWithIgnoreCase(std::string_view Text, std::string_view Prefix)
{
    return Text.size() >= Prefix.size() && EqualsIgnoreCase(Text.substr(0, Prefix.size()), Prefix);
}

int32 FStringUtil::FindIgnoreCase(std::string_view Text, std::string_view Sub, int32 StartIndex)
{
    // A start equal to the text's length is allowed: an empty Sub matches there.
    if (StartIndex < 0 || static_cast<size_t>(StartIndex) > Text.size())
        return INDEX_NONE;
    // Adding Sub.size() to I, rather than subtracting it from the text's size, avoids unsigned
    // wrap-around when Sub is the longer one.
    for (size_t I = static_cast<size_t>(StartIndex); I + Sub.size() <= Text.size(); ++I)
        if (EqualsIgnoreCase(Text.substr(I, Sub.size()), Sub))
            return static_cast<int32>(I);
    return INDEX_NONE;
}

std::u16string FStringUtil::Utf8ToUtf16(std::string_view Text)
{
    std::u16string Out;
    // The byte count is enough room, since no character yields more UTF-16 units than the bytes it
    // consumes.
    Out.reserve(Text.size());
    for (size_t Pos = 0; Pos < Text.size();)
    {
        const char32_t Code = DecodeUtf8(Text, Pos);
        if (Code < 0x10000)
            Out += static_cast<char16_t>(Code);
        else
        {
            // U+1F600 less 0x10000 is 0xF600: the upper bits 0x3D give D83D and the lower ten bits
            // 0x200 give DE00.
            Out += static_cast<char16_t>(0xD800 + ((Code - 0x10000) >> 10));
            Out += static_cast<char16_t>(0xDC00 + ((Code - 0x10000) & 0x3FF));
        }
    }
    return Out;
}

FString FStringUtil::Utf16ToUtf8(std::u16string_view Text)
{
    FString Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I)
    {
        const char16_t Unit = Text[I];
        if (IsHighSurrogate(Unit) && I + 1 < Text.size() && IsLowSurrogate(Text[I + 1]))
        {
            // The increment consumes the low surrogate together with the high one, so the loop
            // does not meet it again as a lone unit.
            AppendUtf8(Out, 0x10000 + ((char32_t(Unit) - 0xD800) << 10) + (char32_t(Text[++I]) - 0xDC00));
        }
        else
            AppendUtf8(Out, IsHighSurrogate(Unit) || IsLowSurrogate(Unit) ? ReplacementChar : char32_t(Unit));
    }
    return Out;
}

FString FStringUtil::Left(std::string_view Text, int32 Count)
{
    if (Count < 1)
        return {};
    // The round trip also replaces ill-formed bytes with U+FFFD, even when nothing is cut off.
    std::u16string Units = Utf8ToUtf16(Text);
    if (Units.size() > static_cast<size_t>(Count))
        Units.resize(static_cast<size_t>(Count));
    return Utf16ToUtf8(Units);
}

FString FStringUtil::Trim(std::string_view Text)
{
    while (!Text.empty() && IsSpaceAscii(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsSpaceAscii(Text.back()))
        Text.remove_suffix(1);
    return FString(Text);
}

std::vector<FString> FStringUtil::Split(std::string_view Text, std::string_view Delimiter, bool bCullEmpty)
{
    std::vector<FString> Parts;
    if (Delimiter.empty())
    {
        if (!(bCullEmpty && Text.empty()))
            Parts.emplace_back(Text);
        return Parts;
    }
    size_t Start = 0;
    while (true)
    {
        const size_t Found = Text.find(Delimiter, Start);
        const std::string_view Piece = Text.substr(Start, Found - Start);  // npos - Start still reaches the end
        if (!(bCullEmpty && Piece.empty()))
            Parts.emplace_back(Piece);
        // The piece after the last delimiter is added before returning, so "a," gives "a" and "",
        // and an empty text gives one empty piece unless empties are culled.
        if (Found == std::string_view::npos)
            return Parts;
        // Start may now equal the text's length, which substr accepts and answers with an empty
        // piece.
        Start = Found + Delimiter.size();
    }
}

FString FStringUtil::Join(const std::vector<FString>& Parts, std::string_view Separator)
{
    FString Out;
    for (size_t I = 0; I < Parts.size(); ++I)
    {
        if (I > 0)
            Out += Separator;
        Out += Parts[I];
    }
    return Out;
}

FString FStringUtil::ToLower(std::string_view Text)
{
    FString Out(Text);
    for (char& C : Out)
        C = FoldAscii(C);
    return Out;
}

FString FStringUtil::ToUpper(std::string_view Text)
{
    FString Out(Text);
    for (char& C : Out)
        C = UpperAscii(C);
    return Out;
}

FString FStringUtil::BytesToHex(const void* Data, size_t Size, EHexCase Case)
{
    const char* Digits = Case == EHexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    const auto* Bytes = static_cast<const uint8*>(Data);
    FString Hex;
    Hex.reserve(Size * 2);
    for (size_t Index = 0; Index < Size; ++Index)
    {
        Hex.push_back(Digits[Bytes[Index] >> 4]);
        Hex.push_back(Digits[Bytes[Index] & 0xF]);
    }
    return Hex;
}

bool FStringUtil::ParseInt32(std::string_view Text, int32& Out)
{
    return ParseWhole(Text, Out);
}

bool FStringUtil::ParseFloat(std::string_view Text, float& Out)
{
    return ParseWhole(Text, Out);
}

bool FStringUtil::ParseDouble(std::string_view Text, double& Out)
{
    return ParseWhole(Text, Out);
}
