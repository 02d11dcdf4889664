// Lobby chat entries as a peer may send them, read as the matchmaking subsystem reads them: the
// bytes Steam copied into the 1024-byte buffer and the count Steam answered, hostile or not. A
// read stays inside the buffer, gives UTF-8 without a zero, and a message read is written back
// to the same bytes' meaning; a message the game writes reads back as itself (or, cut by the
// buffer, as nothing).
#include "FuzzSupport.h"
#include "LobbyChatMessage.h"
#include "core/StringUtil.h"
#include <algorithm>
#include <cstring>

namespace
{
constexpr size_t ChatEntryBytes = 1024;

bool IsUtf8WithoutZero(const FString& Value)
{
    return Value.find('\0') == FString::npos && FStringUtil::Utf16ToUtf8(FStringUtil::Utf8ToUtf16(Value)) == Value;
}

// What a text becomes in the archive string form: well-formed UTF-8, ending at its first zero.
FString AsTheFormHoldsIt(const FString& Text)
{
    const FString Normal = FStringUtil::Utf16ToUtf8(FStringUtil::Utf8ToUtf16(Text));
    return Normal.substr(0, Normal.find('\0'));
}

// The entry as Steam leaves it in the subsystem's buffer: zero-filled, the bytes copied up to its size.
std::vector<uint8> InBuffer(const std::vector<uint8>& Entry)
{
    std::vector<uint8> Buffer(ChatEntryBytes, 0);
    std::copy_n(Entry.begin(), std::min(Entry.size(), ChatEntryBytes), Buffer.begin());
    return Buffer;
}

void CheckReceived(int32 SteamCount, const std::vector<uint8>& Entry)
{
    const FString Message = LobbyChatMessage::Decode(InBuffer(Entry), SteamCount);
    FUZZ_CHECK(IsUtf8WithoutZero(Message));
    if (Message.empty())
        return;
    const std::vector<uint8> Again = LobbyChatMessage::Encode(Message);
    FUZZ_CHECK(LobbyChatMessage::Decode(Again, static_cast<int64>(Again.size())) == Message);
}

void CheckWritten(const FString& Text)
{
    const std::vector<uint8> Sent = LobbyChatMessage::Encode(Text);
    FUZZ_CHECK(Sent.size() >= 4);
    const FString Expected = AsTheFormHoldsIt(Text);
    FUZZ_CHECK(LobbyChatMessage::Decode(Sent, static_cast<int64>(Sent.size())) == Expected);
    // What the receiving subsystem reads of it: Steam copies at most the buffer.
    const int64 Copied = static_cast<int64>(std::min(Sent.size(), ChatEntryBytes));
    const FString Received = LobbyChatMessage::Decode(InBuffer(Sent), Copied);
    FUZZ_CHECK(Received == (Sent.size() <= ChatEntryBytes ? Expected : FString()));
}
}

// The first four bytes are Steam's count, the rest the entry's bytes; the same bytes are also a
// message the game writes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 4)
        return 0;
    int32 SteamCount = 0;
    std::memcpy(&SteamCount, Data, 4);
    const std::vector<uint8> Entry(Data + 4, Data + Size);
    CheckReceived(SteamCount, Entry);
    CheckReceived(static_cast<int32>(Entry.size()), Entry);
    CheckWritten(FString(reinterpret_cast<const char*>(Data + 4), Size - 4));
    return 0;
}
