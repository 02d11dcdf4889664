/*
 * Checks that a GUID survives conversion to text and back, that malformed text is refused, and
 * that generated GUIDs are valid and do not repeat within a run of 100.
 */
#include "core/Guid.h"
#include <gtest/gtest.h>
#include <unordered_set>

TEST(GuidTest, TextFormRoundTrips)
{
    // The dashes do not follow the four words: 2E554D61 is split into 2E55-4D61, and the last
    // group joins 9AA3 to C5A1082A.
    const FGuid Key(0x11310AED, 0x2E554D61, 0xAF679AA3, 0xC5A1082A);
    EXPECT_EQ(Key.ToString(), "11310AED-2E55-4D61-AF67-9AA3C5A1082A");
    FGuid Parsed;
    ASSERT_TRUE(FGuid::Parse("11310aed-2e55-4d61-af67-9aa3c5a1082a", Parsed));
    EXPECT_EQ(Parsed, Key);
    EXPECT_EQ(FGuid(0, 0, 0, 1).ToString(), "00000000-0000-0000-0000-000000000001");
}

TEST(GuidTest, BadTextIsRejectedAndLeavesOutUntouched)
{
    const char* Bad[] = {
        "",
        "11310AED2E554D61AF679AA3C5A1082A",
        "11310AED-2E55-4D61-AF67-9AA3C5A1082",
        "11310AED-2E55-4D61-AF67-9AA3C5A1082AB",
        "11310AED-2E55-4D61-AF679-AA3C5A1082A",
        "11310AEG-2E55-4D61-AF67-9AA3C5A1082A",
        "+1310AED-2E55-4D61-AF67-9AA3C5A1082A",
    };
    for (const char* Text : Bad)
    {
        // A recognisable non-zero value shows whether a failed parse wrote some groups before it
        // gave up.
        FGuid Out(1, 2, 3, 4);
        EXPECT_FALSE(FGuid::Parse(Text, Out)) << Text;
        EXPECT_EQ(Out, FGuid(1, 2, 3, 4)) << Text;
    }
}

TEST(GuidTest, NewGuidsAreValidAndDistinct)
{
    EXPECT_FALSE(FGuid().IsValid());
    std::unordered_set<FGuid> Seen;
    for (int32 I = 0; I < 100; ++I)
    {
        const FGuid Guid = FGuid::NewGuid();
        EXPECT_TRUE(Guid.IsValid());
        EXPECT_TRUE(Seen.insert(Guid).second);
    }
}
