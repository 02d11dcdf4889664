/*
 * Checks the time arithmetic that sections and channels rest on: seconds to frames and back,
 * saturation at the int32 limits, the first frame and end of a range for each mix of bounds, and
 * float channel evaluation. Conversions and bounds run as tables of cases, the rest as single
 * tests.
 */
#include "moviescene/FrameRange.h"
#include "moviescene/MovieSceneFloatChannel.h"
#include <gtest/gtest.h>
#include <limits>

struct FSecondsCase
{
    FFrameRate Rate;
    double Seconds;
    int32 Frame;
    float SubFrame;
};

class FrameRateSeconds : public testing::TestWithParam<FSecondsCase>
{
};

TEST_P(FrameRateSeconds, ConvertsBothWays)
{
    const FSecondsCase& Case = GetParam();
    const FFrameTime Time = Case.Rate.AsFrameTime(Case.Seconds);
    EXPECT_EQ(Time.FrameNumber.Value, Case.Frame);
    EXPECT_NEAR(Time.SubFrame, Case.SubFrame, 1e-4f);
    // The way back to seconds is checked for valid rates; the cases with a zero in the rate expect
    // frame 0 for 2 seconds.
    if (Case.Rate.IsValid())
    {
        EXPECT_NEAR(Case.Rate.AsSeconds(Time), Case.Seconds, 1e-6);
    }
}

// Frames round down below zero as well, which keeps the sub-frame positive: -0.05 seconds at 30
// per second is -1.5 frames, held as frame -2 plus 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, FrameRateSeconds,
                         testing::Values(FSecondsCase{{24000, 1}, 1.0, 24000, 0.f}, FSecondsCase{{30, 1}, 0.55, 16, 0.5f},
                                         FSecondsCase{{30000, 1001}, 1.001, 30, 0.f}, FSecondsCase{{30, 1}, -0.05, -2, 0.5f},
                                         FSecondsCase{{0, 1}, 2.0, 0, 0.f}, FSecondsCase{{30, 0}, 2.0, 0, 0.f}));

TEST(FrameTime, SaturatesInsteadOfWrapping)
{
    constexpr int32 Max = std::numeric_limits<int32>::max();
    EXPECT_EQ((FFrameNumber(Max - 1) + 5).Value, Max);
    EXPECT_EQ((FFrameNumber(std::numeric_limits<int32>::min()) - 1).Value, std::numeric_limits<int32>::min());
    EXPECT_EQ(FFrameRate(24000, 1).AsFrameTime(1e9).FrameNumber.Value, Max);
}

TEST(FrameTime, ConvertsBetweenDisplayRateAndTicks)
{
    // One frame at 30 per second is 800 ticks, so 15.5 frames are 12400.
    const FFrameTime Ticks = ConvertFrameTime(FFrameTime(FFrameNumber(15), 0.5f), FFrameRate(30, 1), FFrameRate(24000, 1));
    EXPECT_EQ(Ticks.FrameNumber.Value, 12400);
    // The product falls just short of 16800, so plain truncation would give 16799.
    EXPECT_EQ(FFrameRate(24000, 1).AsFrameNumber(0.7f).Value, 16800);  // 0.7f lies just below 0.7
}

struct FRangeCase
{
    ERangeBoundTypes Lower;
    ERangeBoundTypes Upper;
    int32 First;
    int32 End;
};

class FrameRangeBounds : public testing::TestWithParam<FRangeCase>
{
};

TEST_P(FrameRangeBounds, GiveFirstFrameAndEnd)
{
    FFrameNumberRange Range;
    Range.LowerBound = {GetParam().Lower, 10};
    Range.UpperBound = {GetParam().Upper, 20};
    EXPECT_EQ(Range.DiscreteInclusiveLower().Value, GetParam().First);
    EXPECT_EQ(Range.DiscreteExclusiveUpper().Value, GetParam().End);
    EXPECT_EQ(Range.Size(), GetParam().End - GetParam().First);
}

// An exclusive lower bound starts one frame later and an inclusive upper bound ends one later, so
// the sizes here run from 9 to 11.
INSTANTIATE_TEST_SUITE_P(Cases, FrameRangeBounds,
                         testing::Values(FRangeCase{ERangeBoundTypes::Inclusive, ERangeBoundTypes::Exclusive, 10, 20},
                                         FRangeCase{ERangeBoundTypes::Exclusive, ERangeBoundTypes::Exclusive, 11, 20},
                                         FRangeCase{ERangeBoundTypes::Inclusive, ERangeBoundTypes::Inclusive, 10, 21},
                                         FRangeCase{ERangeBoundTypes::Exclusive, ERangeBoundTypes::Inclusive, 11, 21}));

TEST(FrameRange, InvertedRangeIsEmptyAndHoldsNothing)
{
    const FFrameNumberRange Range(20, 10);
    EXPECT_EQ(Range.Size(), 0);
    EXPECT_FALSE(Range.Contains(FFrameTime(FFrameNumber(15))));
    EXPECT_TRUE(FFrameNumberRange(10, 20).Contains(FFrameTime(FFrameNumber(19), 0.9f)));
    EXPECT_FALSE(FFrameNumberRange(10, 20).Contains(FFrameTime(FFrameNumber(20))));
}

TEST(MovieSceneFloatChannel, DefaultKeysAndInterpolation)
{
    FMovieSceneFloatChannel Channel;
    float Value = -1.f;
    EXPECT_FALSE(Channel.Evaluate(FFrameTime(), Value));
    Channel.SetDefault(0.25f);
    ASSERT_TRUE(Channel.Evaluate(FFrameTime(), Value));
    EXPECT_FLOAT_EQ(Value, 0.25f);

    Channel.AddKey(100, 1.f);
    // Added second but sorted in front of the key at 100, as the lookups below need.
    Channel.AddKey(0, 0.f);
    Channel.AddKey(100, 0.5f);  // replaces
    ASSERT_EQ(Channel.GetNumKeys(), 2);
    for (auto [Frame, Expected] : {std::pair{-50, 0.f}, {25, 0.125f}, {100, 0.5f}, {500, 0.5f}})
    {
        ASSERT_TRUE(Channel.Evaluate(FFrameTime(FFrameNumber(Frame)), Value));
        EXPECT_FLOAT_EQ(Value, Expected) << Frame;
    }
}
