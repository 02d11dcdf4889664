// Counts from scripts and peers are bounded before they size a buffer, and Steam's two-pass reads
// size theirs from Steam's first answer.
#include "QuillonBuffers.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace QuillonBuffers;

// Exercises the bounding helpers, the two-pass reads and the byte-array conversions with plain
// values and small callables that play Steam's part. A read first calls its callable with a null
// buffer to learn a count, bounds that count, allocates, and calls again to have the buffer
// filled. The callables note or cap the count they are handed, which shows what size the reader
// passed on.
TEST(QuillonBuffersTest, CountsAreBoundedBeforeAnyAllocation)
{
    struct FCase
    {
        int64 Count;
        int64 Max;
        int32 Elements;
    };
    // Negative counts, down to INT64_MIN, become 0, and counts above Max become Max: 300 against
    // 256 gives 256, and MaxElements + 1 gives 1'048'576.
    const FCase Cases[] = {
        {5, MaxElements, 5},
        {0, MaxElements, 0},
        {-1, MaxElements, 0},
        {INT64_MIN, MaxElements, 0},
        {MaxElements + 1, MaxElements, 1'048'576},
        {INT64_MAX, MaxElements, 1'048'576},
        {300, 256, 256},  // a bound of the caller's own
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(BoundCount(Case.Count, Case.Max), Case.Elements) << Case.Count;
    EXPECT_EQ(BoundBytes(INT64_MAX), 256 * 1024 * 1024);
    EXPECT_EQ(BoundBytes(-7), 0);
    // A negative count gives an empty vector instead of being converted to a huge unsigned size.
    EXPECT_EQ(ZeroFilled<uint64>(-3).size(), 0u);
    EXPECT_EQ(ZeroFilled<uint64>(3), (std::vector<uint64>{0, 0, 0}));
}

namespace
{
// Steam's side of a two-pass read: reports its size, then fills at most the buffer's.
struct FSteamList
{
    explicit FSteamList(std::vector<int32> InItems, bool bInFirstAnswer = true)
        : Items(std::move(InItems)), bFirstAnswer(bInFirstAnswer)
    {
    }

    std::vector<int32> Items;
    bool bFirstAnswer = true;
    std::vector<uint32> Asked;  // the count of each call

    bool operator()(int32* Buffer, uint32& Count)
    {
        // Recorded before Count is overwritten below, so Asked holds what the reader passed in: 0
        // for the size query, then 3 for a list of three.
        Asked.push_back(Count);
        if (!Buffer)
        {
            Count = static_cast<uint32>(Items.size());
            return bFirstAnswer;
        }
        // Copying the smaller of the two sizes overruns neither the buffer nor Items.
        std::memcpy(Buffer, Items.data(), std::min<size_t>(Count, Items.size()) * sizeof(int32));
        return true;
    }
};
}

TEST(QuillonBuffersTest, TwoPassReadSizesItsBufferFromSteamsFirstAnswer)
{
    FSteamList Steam{{7, 8, 9}};
    // The old element shows that a read replaces the contents of Out and does not append to them.
    std::vector<int32> Out = {1};
    EXPECT_TRUE(ReadTwoPass(Out, Steam));
    EXPECT_EQ(Out, (std::vector<int32>{7, 8, 9}));
    EXPECT_EQ(Steam.Asked, (std::vector<uint32>{0, 3}));
}

TEST(QuillonBuffersTest, TwoPassReadStopsOrGoesOnWhenTheFirstAnswerIsFalse)
{
    // The size 1 is still reported along with the false answer, yet by default the read stops
    // there, empties Out and makes no second call.
    FSteamList Refused{{7}, false};
    std::vector<int32> Out = {1};
    EXPECT_FALSE(ReadTwoPass(Out, Refused));
    EXPECT_TRUE(Out.empty());
    EXPECT_EQ(Refused.Asked.size(), 1u);

    // With GoOn the count reported beside the false answer is used, and the second call's true
    // becomes the result.
    FSteamList GoesOn{{7}, false};
    EXPECT_TRUE(ReadTwoPass(Out, GoesOn, EFirstPass::GoOn));
    EXPECT_EQ(Out, (std::vector<int32>{7}));
}

TEST(QuillonBuffersTest, TwoPassReadBoundsAHugeReportedCount)
{
    std::vector<int32> Out;
    uint32 Asked = 0;
    auto Huge = [&](int32* Buffer, uint32& Count) {
        if (!Buffer)
            Count = 0xFFFFFFFFu;
        else
            Asked = Count;
        return true;
    };
    EXPECT_TRUE(ReadTwoPass(Out, Huge));
    EXPECT_EQ(Out.size(), static_cast<size_t>(MaxElements));
    EXPECT_EQ(Asked, static_cast<uint32>(MaxElements));  // Steam is told the buffer's real size
}

TEST(QuillonBuffersTest, TwoPassTextIsDecodedOnlyWhenTheSecondCallSucceeds)
{
    const std::string Text = "h\xC3\xA9llo";
    bool bSecond = true;
    auto Steam = [&](char* Buffer, uint32& Count) {
        if (!Buffer)
        {
            // The count includes the terminating null: 6 bytes of UTF-8 text plus 1 gives 7.
            Count = static_cast<uint32>(Text.size() + 1);
            return true;
        }
        std::memcpy(Buffer, Text.c_str(), std::min<size_t>(Count, Text.size() + 1));
        return bSecond;
    };
    FString Out = "old";
    EXPECT_TRUE(ReadTextTwoPass(Out, Steam));
    EXPECT_EQ(Out, Text);
    // The second call still fills the buffer, but its false answer discards that text and clears
    // what the earlier read left in Out.
    bSecond = false;
    EXPECT_FALSE(ReadTextTwoPass(Out, Steam));
    EXPECT_EQ(Out, "");
}

TEST(QuillonBuffersTest, ByteArraysCrossToAndFromSteam)
{
    const uint8 Ticket[4] = {1, 0, 0xFF, 4};
    const std::vector<uint8> Bytes = FromSteamBytes(Ticket, 4);
    EXPECT_EQ(Bytes, (std::vector<uint8>{1, 0, 0xFF, 4}));
    EXPECT_TRUE(FromSteamBytes(nullptr, 4).empty());
    EXPECT_TRUE(FromSteamBytes(Ticket, -1).empty());

    const FSteamBytes Steam = ToSteamBytes(Bytes);
    // The same address means nothing was copied, so Bytes must outlive Steam.
    EXPECT_EQ(Steam.Data, Bytes.data());
    EXPECT_EQ(Steam.Size, 4);
    EXPECT_EQ(ToSteamBytes({}).Data, nullptr);
    EXPECT_EQ(ToSteamBytes({}).Size, 0);
}
