// Lobby chat messages in the engine's archive string form, as peers send and read them, and what
// a hostile entry gives.
#include "LobbyChatMessage.h"
#include <climits>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
std::vector<uint8> Bytes(std::initializer_list<int> Values)
{
    std::vector<uint8> Made;
    for (int Value : Values)
        Made.push_back(static_cast<uint8>(Value));
    return Made;
}

// Puts Count into the first four bytes in the machine's own order, then Rest, without comparing
// the two. The mismatch is left possible on purpose: it lets a case claim a length its data does
// not have.
std::vector<uint8> WithCount(int32 Count, std::vector<uint8> Rest)
{
    std::vector<uint8> Made(4);
    std::memcpy(Made.data(), &Count, 4);
    Made.insert(Made.end(), Rest.begin(), Rest.end());
    return Made;
}

FString Decode(const std::vector<uint8>& Entry) { return LobbyChatMessage::Decode(Entry, static_cast<int64>(Entry.size())); }

TEST(LobbyChatMessageTest, PlainTextIsItsCountWithTheTerminatorThenItsBytes)
{
    // Two letters and the terminator make a count of 3, lowest byte first, so "hi" takes 4 + 3 = 7
    // bytes. The empty text is a count of zero with no terminator after it.
    EXPECT_EQ(LobbyChatMessage::Encode("hi"), Bytes({0x03, 0x00, 0x00, 0x00, 0x68, 0x69, 0x00}));
    EXPECT_EQ(LobbyChatMessage::Encode(""), Bytes({0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Decode(Bytes({0x03, 0x00, 0x00, 0x00, 0x68, 0x69, 0x00})), "hi");
    EXPECT_EQ(Decode(Bytes({0x00, 0x00, 0x00, 0x00})), "");
}

TEST(LobbyChatMessageTest, TextBeyondAsciiGoesAsANegativeCountOfUtf16Units)
{
    const FString Message = "caf\xC3\xA9 \xF0\x9F\x8E\xB2";  // é, then a character outside the BMP
    const std::vector<uint8> Encoded = LobbyChatMessage::Encode(Message);
    int32 Count = 0;
    std::memcpy(&Count, Encoded.data(), 4);
    // Five units for "café ", two for the surrogate pair and one for the terminator make 8,
    // negated to mark 16-bit units. The entry is then 4 + 16 = 20 bytes, and é, the fourth unit,
    // has its low byte at offset 4 + 3 * 2 = 10.
    EXPECT_EQ(Count, -8) << "c a f e-acute space, a surrogate pair, the terminator";
    EXPECT_EQ(Encoded.size(), 4u + 8u * 2u);
    EXPECT_EQ(Encoded[4 + 3 * 2], 0xE9);
    EXPECT_EQ(Decode(Encoded), Message);
}

TEST(LobbyChatMessageTest, APeersEightBitCharactersAreLatin1)
{
    // A positive count means one byte per character, so 0xE9 is read as U+00E9 and comes back as
    // the two UTF-8 bytes C3 A9.
    EXPECT_EQ(Decode(WithCount(3, Bytes({'a', 0xE9, 0}))), "a\xC3\xA9");
}

// Every hostile form gives the empty text without reading past the entry (ASan watches).
TEST(LobbyChatMessageTest, HostileEntriesGiveTheEmptyText)
{
    struct FCase
    {
        const char* What;
        std::vector<uint8> Entry;
        // Held apart from the entry's own size, so a case can make the two disagree.
        int64 SteamCount;
    };
    const std::vector<uint8> Hi = LobbyChatMessage::Encode("hi");
    // Hi is 7 bytes long. INT32_MIN has no positive int32 counterpart, so it cannot simply be
    // negated into a length. A count of -3 needs 6 bytes and finds 3, -2 needs 4 and finds 3, and
    // a Steam count of 5 leaves one of the three characters promised.
    const FCase Cases[] = {
        {"a count beyond the data", WithCount(100, Bytes({'h', 'i', 0})), 7},
        {"INT32_MIN", WithCount(INT32_MIN, Bytes({'h', 'i', 0})), 7},
        {"a wide count beyond the data", WithCount(-3, Bytes({'h', 0, 'i'})), 7},
        {"an odd number of bytes for the wide count", WithCount(-2, Bytes({'h', 0, 0})), 7},
        {"fewer bytes than a count", Bytes({3, 0}), 2},
        {"Steam's count cut the entry", Hi, 5},
        {"a negative Steam count", Hi, -1},
        {"a Steam count of zero", Hi, 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(LobbyChatMessage::Decode(Case.Entry, Case.SteamCount), "") << Case.What;
}

TEST(LobbyChatMessageTest, SteamsCountNeverReachesPastTheBuffer)
{
    const std::vector<uint8> Hi = LobbyChatMessage::Encode("hi");
    // Steam's count is far above the 7 bytes held, yet the text decodes in full: the buffer's own
    // size is the upper bound.
    EXPECT_EQ(LobbyChatMessage::Decode(Hi, 1 << 20), "hi");
    EXPECT_EQ(LobbyChatMessage::Decode({}, 1024), "");
}
}
