// The utility library's text conversions. A handle made from any text breaks to its decimal form
// and makes back to itself; bytes survive hex and the byte+1 text coding both ways, and text
// decodes to one byte per character (hex: one per two, rounded up); timestamps land inside the
// date range, exactly where they are in range and at its ends where not; digests are 32 digits.
#include "FuzzSupport.h"
#include "QuillonText.h"
#include "SteamUtilities.h"
#include "core/StringUtil.h"
#include <algorithm>
#include <cctype>
#include <vector>

namespace
{
using U = USteamUtilities;

template <typename THandle>
void CheckHandle(THandle (*Make)(const FString&), FString (*Break)(THandle), const FString& Text)
{
    const THandle Made = Make(Text);
    const FString Decimal = Break(Made);
    FUZZ_CHECK(Decimal == std::to_string(Made.Value));
    FUZZ_CHECK(Make(Decimal) == Made);
}

void CheckHandles(const FString& Text)
{
    CheckHandle(&U::MakeSteamID, &U::BreakSteamID, Text);
    CheckHandle(&U::MakeSteamGameID, &U::BreakSteamGameID, Text);
    CheckHandle(&U::MakePublishedFileID, &U::BreakPublishedFileID, Text);
    CheckHandle(&U::MakeUGCHandle, &U::BreakUGCHandle, Text);
    CheckHandle(&U::MakeInventoryUpdateHandle, &U::BreakInventoryUpdateHandle, Text);
    CheckHandle(&U::MakeTicketHandle, &U::BreakTicketHandle, Text);
    FUZZ_CHECK(U::MakeTicketHandle(Text).Value == static_cast<uint32>(U::MakeSteamID(Text).Value));
}

void CheckHex(const std::vector<uint8>& Bytes, const FString& Text)
{
    const FString Hex = U::K2_HexToString(Bytes);
    FUZZ_CHECK(Hex.size() == Bytes.size() * 2);
    FUZZ_CHECK(std::all_of(Hex.begin(), Hex.end(), [](char C) { return std::isdigit(C) || (C >= 'A' && C <= 'F'); }));
    FUZZ_CHECK(U::K2_HexToBytes(Hex) == Bytes);
    FString Lower = Hex;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](char C) { return static_cast<char>(std::tolower(C)); });
    FUZZ_CHECK(U::K2_HexToBytes(Lower) == Bytes);
    FUZZ_CHECK(U::K2_HexToBytes(Text).size() == static_cast<size_t>(Len16(Text) + 1) / 2);
}

void CheckByteText(const std::vector<uint8>& Bytes, const FString& Text)
{
    const FString Coded = U::BP_BytesToString(Bytes);
    FUZZ_CHECK(Len16(Coded) == static_cast<int32>(Bytes.size()));
    FUZZ_CHECK(U::BP_StringToBytes(Coded) == Bytes);
    const std::vector<uint8> Decoded = U::BP_StringToBytes(Text);
    FUZZ_CHECK(Decoded.size() == static_cast<size_t>(Len16(Text)));
    // Characters above 256 lose their high bits, so only the way back from bytes is exact.
    FUZZ_CHECK(U::BP_StringToBytes(U::BP_BytesToString(Decoded)) == Decoded);
}

void CheckTimestamp(const FString& Text)
{
    const int64 Seconds = QuillonText::ParseSigned(Text);
    const FDateTime Date = U::FromUnixTimestamp(Text);
    FUZZ_CHECK(Date.GetTicks() >= FDateTime::MinValue().GetTicks() && Date.GetTicks() <= FDateTime::MaxValue().GetTicks());
    const int64 First = FDateTime::MinValue().ToUnixTimestamp();
    const int64 Last = FDateTime::MaxValue().ToUnixTimestamp();
    if (Seconds >= First && Seconds <= Last)
        FUZZ_CHECK(Date.ToUnixTimestamp() == Seconds);
    else
        FUZZ_CHECK(Date == (Seconds < First ? FDateTime::MinValue() : FDateTime::MaxValue()));
}

void CheckDigest(const FString& Text)
{
    const FString Digest = U::EncryptString(Text);
    FUZZ_CHECK(Digest.size() == (Text.empty() ? 0u : 32u));
    FUZZ_CHECK(std::all_of(Digest.begin(), Digest.end(), [](char C) { return std::isdigit(C) || (C >= 'a' && C <= 'f'); }));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Text(reinterpret_cast<const char*>(Data), Size);
    const std::vector<uint8> Bytes(Data, Data + Size);
    CheckHandles(Text);
    CheckHex(Bytes, Text);
    CheckByteText(Bytes, Text);
    CheckTimestamp(Text);
    CheckDigest(Text);
    return 0;
}
