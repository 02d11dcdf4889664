/*
 * Checks that names compare without regard to case, that a numeric suffix is held apart from the
 * base text, and that lookups do not grow the name table. The table is shared by the whole
 * process, so the tests compare NumNames before and after and do not expect a fixed total.
 */
#include "core/Name.h"
#include <gtest/gtest.h>
#include <unordered_set>

TEST(NameTest, CaseInsensitiveAndFindOnlyAddsNothing)
{
    FName A("Kestrix_Test_Name");
    EXPECT_EQ(A, FName("kestrix_test_NAME"));
    // Equal names still keep their own spelling when read back.
    EXPECT_EQ(FName("kestrix_test_NAME").ToString(), "kestrix_test_NAME");
    const size_t Before = FName::NumNames();
    FName Missing("Never_Added_Before_42", FNAME_Find);
    EXPECT_TRUE(Missing.IsNone());
    EXPECT_EQ(FName::NumNames(), Before);
    EXPECT_EQ(FName("Kestrix_test_name", FNAME_Find), A);
    EXPECT_TRUE(FName().IsNone());
    EXPECT_EQ(FName().ToString(), "None");
    EXPECT_TRUE(FName("None").IsNone());
}

TEST(NameTest, NumberedNamesCompareByBaseAndNumber)
{
    const FName Sound17("Kestrix_Sound_17");
    EXPECT_EQ(Sound17, FName("kestrix_SOUND_17"));
    EXPECT_NE(Sound17, FName("Kestrix_Sound_18"));
    EXPECT_NE(Sound17, FName("Kestrix_Sound"));
    EXPECT_NE(FName("Kestrix_Sound_0"), FName("Kestrix_Sound"));
    // The stored number is the suffix plus one, so 17 is held as 18 and 0 means no suffix. That
    // keeps "Kestrix_Sound_0" distinct from "Kestrix_Sound".
    EXPECT_EQ(Sound17.GetNumber(), 18);
    EXPECT_EQ(FName("Kestrix_Sound").GetNumber(), 0);
    EXPECT_FALSE(FName("None_3").IsNone());

    const std::unordered_set<FName> Distinct = {FName("Kestrix_Sound_1"), FName("Kestrix_Sound_2"), FName("Kestrix_Sound_1"), FName("Kestrix_Sound")};
    EXPECT_EQ(Distinct.size(), 3u);
    // Numbers are compared as numbers; as text, "10" would sort before "2".
    EXPECT_TRUE(FName("Kestrix_Sound_2") < FName("Kestrix_Sound_10"));
}

// Whatever is split off or kept whole, the text reads back exactly as it was given.
TEST(NameTest, TextReadsBackAsGiven)
{
    for (const char* Text : {"Kestrix_Step_17", "KESTRIX_STEP_17", "Kestrix_Step_0", "Kestrix_Step_07", "Kestrix_Step_", "_5", "Kestrix_Step_1x",
                             "Kestrix_Step_2147483646", "Kestrix_Step_2147483647", "Kestrix_Step_99999999999", "Kestrix_3_4", "Kestrix_-1"})
        EXPECT_EQ(FName(Text).ToString(), Text);
}

TEST(NameTest, NumberedNamesOfAKnownBaseAddNothing)
{
    // The base has to be in the table before the count is taken, otherwise the first numbered name
    // would add it.
    FName("Kestrix_Footstep");
    const size_t Before = FName::NumNames();
    for (int32 Index = 0; Index < 100; ++Index)
        EXPECT_EQ(FName("Kestrix_Footstep_" + std::to_string(Index)).ToString(), "Kestrix_Footstep_" + std::to_string(Index));
    EXPECT_EQ(FName::NumNames(), Before);

    // Looking up a numbered name needs its base only; an unknown base finds nothing and adds nothing.
    EXPECT_EQ(FName("Kestrix_Footstep_1234", FNAME_Find), FName("Kestrix_Footstep_1234"));
    EXPECT_TRUE(FName("Kestrix_Never_Stepped_3", FNAME_Find).IsNone());
    EXPECT_EQ(FName::NumNames(), Before);
}
