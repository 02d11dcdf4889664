// Number texts and Steam identifiers. The number parsers accept exactly a whole number in range
// (a failure leaves the output untouched) and agree with the C library's reading; the bits of a
// Steam ID or game ID split and join back, and validity follows Steam's rules for them.
#include "FuzzSupport.h"
#include "SteamGameID.h"
#include "SteamID.h"
#include "core/StringUtil.h"
#include <cmath>
#include <cstdlib>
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
    return 0;
}
