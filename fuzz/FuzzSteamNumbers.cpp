// Number texts and Steam identifiers. The engine's number parsers accept exactly a whole number
// in range (a failure leaves the output untouched) and agree with the C library's reading; the
// text forms of Steam's 64-bit values, addresses and 8-bit text follow their rules and write and
// read back; the bits of a Steam ID or game ID split and join back, and validity follows Steam's
// rules for them.
#include "FuzzSupport.h"
#include "QuillonText.h"
#include "QuillonWebQuery.h"
#include "SteamGameID.h"
#include "SteamID.h"
#include "core/StringUtil.h"
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace
{
// The reference reading of a 32-bit integer text: one optional sign ("+" or "-"), then digits only.
std::optional<int32> ReferenceInt32(std::string_view Text)
{
    const bool bSigned = !Text.empty() && (Text.front() == '+' || Text.front() == '-');
    const bool bNegative = bSigned && Text.front() == '-';
    const std::string_view Digits = Text.substr(bSigned ? 1 : 0);
    if (Digits.empty())
        return std::nullopt;
    int64 Value = 0;
    for (const char C : Digits)
    {
        if (C < '0' || C > '9')
            return std::nullopt;
        Value = Value * 10 + (C - '0');
        if (Value > int64(std::numeric_limits<int32>::max()) + 1)
            return std::nullopt;
    }
    Value = bNegative ? -Value : Value;
    if (!std::in_range<int32>(Value))
        return std::nullopt;
    return static_cast<int32>(Value);
}

void CheckInt32(const FString& Text)
{
    int32 Out = 12345;
    const bool bParsed = FStringUtil::ParseInt32(Text, Out);
    const std::optional<int32> Expected = ReferenceInt32(Text);
    FUZZ_CHECK(bParsed == Expected.has_value());
    FUZZ_CHECK(Out == (bParsed ? *Expected : 12345));
}

template <typename T>
void CheckReal(const FString& Text, bool (*Parse)(std::string_view, T&), const char* RoundTripFormat)
{
    T Out = T(0.5);
    if (!Parse(Text, Out))
        return FUZZ_CHECK(Out == T(0.5));
    FUZZ_CHECK(std::isfinite(Out));
    // A text the parser takes is a plain decimal number, which strtod reads the same way.
    if constexpr (std::is_same_v<T, double>)
        FUZZ_CHECK(std::strtod(Text.c_str(), nullptr) == Out);
    T Back = 0;
    FUZZ_CHECK(Parse(Printf(RoundTripFormat, static_cast<double>(Out)), Back) && Back == Out);
}

// The C library's number reading as its standard words it, written out: leading white space, one
// sign, then digits of Base (0: "0x" hexadecimal, a leading "0" octal, else decimal) up to the
// first character that is not one. Magnitude saturates at 2^64 and more; the sign is returned apart.
struct FReading
{
    bool bNegative = false;
    unsigned __int128 Magnitude = 0;
};

int32 DigitValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'z')
        return C - 'a' + 10;
    return C >= 'A' && C <= 'Z' ? C - 'A' + 10 : 99;
}

FReading ReadNumber(std::string_view Text, int32 Base)
{
    FReading Out;
    size_t At = 0;
    while (At < Text.size() && std::strchr(" \t\n\v\f\r", Text[At]) && Text[At] != '\0')
        ++At;
    if (At < Text.size() && (Text[At] == '+' || Text[At] == '-'))
        Out.bNegative = Text[At++] == '-';
    const bool bHexPrefix = At + 2 < Text.size() && Text[At] == '0' && (Text[At + 1] == 'x' || Text[At + 1] == 'X') &&
                            DigitValue(Text[At + 2]) < 16;
    if (Base == 0)
        Base = bHexPrefix ? 16 : (At < Text.size() && Text[At] == '0' ? 8 : 10);
    if (Base == 16 && bHexPrefix)
        At += 2;
    constexpr unsigned __int128 Cap = static_cast<unsigned __int128>(1) << 64;
    for (; At < Text.size() && DigitValue(Text[At]) < Base; ++At)
        Out.Magnitude = std::min(Cap, Out.Magnitude * static_cast<unsigned>(Base) + static_cast<unsigned>(DigitValue(Text[At])));
    return Out;
}

void CheckUInt64Text(const FString& Text, uint64 Value)
{
    FUZZ_CHECK(QuillonText::FromUInt64(Value) == std::to_string(Value));
    FUZZ_CHECK(QuillonText::ToUInt64(QuillonText::FromUInt64(Value)) == Value);
    const FReading Read = ReadNumber(Text, 0);
    const uint64 Magnitude = static_cast<uint64>(Read.Magnitude);
    const bool bOverflow = Read.Magnitude > std::numeric_limits<uint64>::max();
    FUZZ_CHECK(QuillonText::ToUInt64(Text) == (bOverflow ? ~uint64(0) : (Read.bNegative ? 0 - Magnitude : Magnitude)));
}

int64 SignedOf(const FReading& Read)
{
    const unsigned __int128 Limit = static_cast<unsigned __int128>(std::numeric_limits<int64>::max()) + (Read.bNegative ? 1 : 0);
    if (Read.Magnitude >= Limit)
        return Read.bNegative ? std::numeric_limits<int64>::min() : std::numeric_limits<int64>::max();
    const int64 Magnitude = static_cast<int64>(Read.Magnitude);
    return Read.bNegative ? -Magnitude : Magnitude;
}

void CheckSignedText(const FString& Text)
{
    const FReading Read = ReadNumber(Text, 10);
    FUZZ_CHECK(QuillonText::ParseSigned(Text) == SignedOf(Read));
    // JSON ids keep values above int64 unsigned when they fit uint64.
    const FJsonNumber Id = FQuillonWebQuery::ParseJsonId(Text);
    const bool bUnsigned = !Read.bNegative && Read.Magnitude > uint64(std::numeric_limits<int64>::max()) &&
                           Read.Magnitude <= std::numeric_limits<uint64>::max();
    FUZZ_CHECK(Id.Kind == (bUnsigned ? FJsonNumber::EKind::UInt64 : FJsonNumber::EKind::Int64));
    FUZZ_CHECK(bUnsigned ? Id.UInt == static_cast<uint64>(Read.Magnitude) : Id.Int == SignedOf(Read));
}

void CheckAddressText(const FString& Text, uint32 Address)
{
    FUZZ_CHECK(QuillonText::ToIPv4(QuillonText::FromIPv4(Address)) == Address);
    const uint32 Read = QuillonText::ToIPv4(Text);
    if (Read == 0)
        return;
    FUZZ_CHECK(std::count(Text.begin(), Text.end(), '.') == 3);
    FUZZ_CHECK(std::all_of(Text.begin(), Text.end(), [](char C) { return C == '.' || (C >= '0' && C <= '9'); }));
}

void CheckLatin1Text(const FString& Bytes)
{
    const FString Wide = QuillonText::WidenLatin1(Bytes.data(), Bytes.size());
    const FString Kept = Bytes.substr(0, Bytes.find('\0'));
    FUZZ_CHECK(FStringUtil::Utf16ToUtf8(FStringUtil::Utf8ToUtf16(Wide)) == Wide);
    FUZZ_CHECK(Len16(Wide) == static_cast<int32>(Kept.size()));
    FString Narrowed = Kept;
    for (char& C : Narrowed)
        C = static_cast<unsigned char>(C) <= 127 ? C : '?';
    FUZZ_CHECK(QuillonText::Narrow8Bit(Wide) == Narrowed);
}

void CheckSteamID(uint64 Value)
{
    const FSteamID Id(Value);
    const CSteamID Joined(Id.GetAccountID(), Id.GetInstance(), static_cast<EAccountType>(Id.GetAccountType()),
                          static_cast<EUniverse>(Id.GetUniverse()));
    FUZZ_CHECK(Joined.ToUint64() == Value);
    const uint32 Type = static_cast<uint32>(Id.GetAccountType());
    const uint32 Universe = static_cast<uint32>(Id.GetUniverse());
    const bool bAccount = Id.GetAccountID() != 0;
    bool bValid = Type >= 1 && Type <= 10 && Universe >= 1 && Universe <= 4;
    if (Type == 1)
        bValid = bValid && bAccount && Id.GetInstance() == 1;
    if (Type == 7)
        bValid = bValid && bAccount && Id.GetInstance() == 0;
    if (Type == 3)
        bValid = bValid && bAccount;
    FUZZ_CHECK(Id.IsValid() == bValid);
    FUZZ_CHECK(Id.IsLobby() == (Type == 8 && ((Value >> 50) & 1) != 0));
}

void CheckGameID(uint64 Value)
{
    const FSteamGameID Id(Value);
    FUZZ_CHECK((uint64(Id.GetModID()) << 32 | uint64(Id.GetType()) << 24 | Id.GetAppID()) == Value);
    const bool bApp = Id.GetAppID() != 0;
    const bool bModFlag = (Id.GetModID() >> 31) != 0;
    const bool bValid = (Id.GetType() == 0 && bApp) || (Id.GetType() == 1 && bApp && bModFlag) ||
                        (Id.GetType() == 2 && !bApp && bModFlag && Id.GetModID() >= 0x80001388u) ||
                        (Id.GetType() == 3 && !bApp && bModFlag);
    FUZZ_CHECK(Id.IsValid() == bValid);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Text(reinterpret_cast<const char*>(Data), Size);
    CheckInt32(Text);
    CheckReal<float>(Text, FStringUtil::ParseFloat, "%.9g");
    CheckReal<double>(Text, FStringUtil::ParseDouble, "%.17g");
    uint64 Value = 0;
    std::memcpy(&Value, Data, std::min(Size, sizeof(Value)));
    CheckSteamID(Value);
    CheckGameID(Value);
    CheckUInt64Text(Text, Value);
    CheckSignedText(Text);
    CheckAddressText(Text, static_cast<uint32>(Value));
    CheckLatin1Text(Text);
    return 0;
}
