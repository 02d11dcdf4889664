#include "core/Text.h"
#include "serialization/ArchiveString.h"
#include "serialization/MemoryArchive.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstring>

namespace
{
std::vector<uint8> Save(FString Value)
{
    std::vector<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    SerializeArchiveString(Writer, Value);
    return Bytes;
}

std::vector<uint8> WithCount(int32 Count, std::vector<uint8> Payload)
{
    std::vector<uint8> Bytes(sizeof(Count));
    std::memcpy(Bytes.data(), &Count, sizeof(Count));
    Bytes.insert(Bytes.end(), Payload.begin(), Payload.end());
    return Bytes;
}

bool Load(const std::vector<uint8>& Bytes, FString& Out)
{
    FMemoryReader Reader(Bytes);
    SerializeArchiveString(Reader, Out);
    return !Reader.IsError();
}
}

TEST(ArchiveString, RoundTripsEveryKindOfText)
{
    struct FCase
    {
        FString Text;
        int32 ExpectedCount;  // as stored: negative for the UTF-16 form
    };
    const FCase Cases[] = {
        {"", 0},
        {"Hello lobby", 12},
        {"caf\xC3\xA9", -5},                        // é: one UTF-16 unit
        {"gg \xF0\x9F\x98\x80!", -7},               // an emoji outside the BMP: a surrogate pair
        {"\xE6\x97\xA5\xE6\x9C\xAC", -3},
    };
    for (const FCase& Case : Cases)
    {
        const std::vector<uint8> Bytes = Save(Case.Text);
        int32 Count = 0;
        std::memcpy(&Count, Bytes.data(), sizeof(Count));
        EXPECT_EQ(Count, Case.ExpectedCount) << Case.Text;
        const size_t UnitSize = Count < 0 ? 2 : 1;
        EXPECT_EQ(Bytes.size(), 4 + UnitSize * static_cast<size_t>(std::abs(Count))) << Case.Text;
        FString Loaded = "stale";
        EXPECT_TRUE(Load(Bytes, Loaded)) << Case.Text;
        EXPECT_EQ(Loaded, Case.Text);
    }
}

TEST(ArchiveString, RejectsCountsTheDataCannotHold)
{
    const std::vector<uint8> Cases[] = {
        WithCount(6, {'a', 'b', 0}),            // more 8-bit characters than there are
        WithCount(-3, {'a', 0, 0, 0}),          // more UTF-16 units than there are
        WithCount(INT_MAX, {'a', 0}),
        WithCount(INT_MIN, {'a', 0, 0, 0}),     // cannot be negated
        {0x05, 0x00},                           // the count itself is cut short
    };
    for (const std::vector<uint8>& Bytes : Cases)
    {
        FString Loaded = "stale";
        EXPECT_FALSE(Load(Bytes, Loaded));
        EXPECT_TRUE(Loaded.empty());
    }
}

// Peers send the 8-bit form with bytes above 127 too; they are Latin-1 characters and must
// come out as valid UTF-8.
TEST(ArchiveString, ReadsEightBitCharactersAsLatin1)
{
    FString Loaded;
    ASSERT_TRUE(Load(WithCount(4, {'c', 'a', 0xE9, 0}), Loaded));
    EXPECT_EQ(Loaded, "ca\xC3\xA9");
}

TEST(ArchiveString, TextKeepsNamespaceKeyAndSource)
{
    FText Saved = FText::AsLocalizable("Lobby", "Greeting", "Hallo \xC3\xA9");
    std::vector<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    Writer << Saved;
    FMemoryReader Reader(Bytes);
    FText Loaded;
    Reader << Loaded;
    ASSERT_FALSE(Reader.IsError());
    EXPECT_EQ(Loaded.GetNamespace(), "Lobby");
    EXPECT_EQ(Loaded.GetKey(), "Greeting");
    EXPECT_EQ(Loaded.ToString(), "Hallo \xC3\xA9");
}

// Numbered or not, a name is stored as the text it reads as, so packages saved before names kept
// their numbers apart load the same.
TEST(ArchiveString, NameIsStoredAsItsText)
{
    for (FName Saved : {FName("Footstep_17"), FName("FOOTSTEP_07"), FName("Footstep")})
    {
        std::vector<uint8> Bytes;
        FMemoryWriter Writer(Bytes);
        Writer << Saved;
        EXPECT_EQ(Bytes, Save(Saved.ToString()));
        FMemoryReader Reader(Bytes);
        FName Loaded;
        Reader << Loaded;
        EXPECT_EQ(Loaded, Saved);
        EXPECT_EQ(Loaded.ToString(), Saved.ToString());
    }
}

TEST(MemoryArchive, ShortReadZeroFillsAndSetsError)
{
    const std::vector<uint8> Bytes = {1, 2, 3};
    FMemoryReader Reader(Bytes);
    uint8 First = 0;
    Reader << First;
    EXPECT_EQ(Reader.RemainingBytes(), 2);
    int32 Value = -1;
    Reader << Value;
    EXPECT_TRUE(Reader.IsError());
    EXPECT_EQ(Value, 0);
    EXPECT_EQ(Reader.RemainingBytes(), 2);
}
