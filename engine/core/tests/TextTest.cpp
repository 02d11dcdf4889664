/*
 * Checks how FText formats and compares. The tests cover ordered placeholders filled from
 * positional arguments of mixed types, named placeholders filled from an argument map, and
 * equality and emptiness. Each test builds its own texts, so they share no state and can run in
 * any order.
 */
#include "core/Text.h"
#include <gtest/gtest.h>

TEST(TextTest, FormatFillsOrderedPlaceholders)
{
    const FText Pattern = NSLOCTEXT("Kestrix", "InvalidOverrideSlot", "Tried to play animation override on inexistent slot '{0}'.");
    EXPECT_EQ(Pattern.GetNamespace(), "Kestrix");
    EXPECT_EQ(Pattern.GetKey(), "InvalidOverrideSlot");
    EXPECT_EQ(FText::Format(Pattern, FName("Attack")).ToString(), "Tried to play animation override on inexistent slot 'Attack'.");

    struct FCase
    {
        const char* Pattern;
        const char* Expected;
    };
    const FCase Cases[] = {
        {"{1}-{0}-{1}", "b-a-b"},
        {"{2} {x} {} {", "{2} {x} {} {"},  // no such argument: left as written
        {"`{0`} ``{0}", "{0} `a"},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(FText::Format(FText::FromString(Case.Pattern), "a", FString("b")).ToString(), Case.Expected) << Case.Pattern;
    EXPECT_EQ(FText::Format(FText::FromString("{0}/{1}"), 3, FText::FromString("t")).ToString(), "3/t");
}

TEST(TextTest, FormatFillsNamedPlaceholders)
{
    // "{name}" finds the argument "Name", so argument names match whatever their case, while a
    // name with no argument stays as written.
    const FFormatNamedArguments Args{{"Name", "Quillon"}, {"Count", 2}};
    EXPECT_EQ(FText::Format(FText::FromString("{name} x{Count} {Missing}"), Args).ToString(), "Quillon x2 {Missing}");
}

TEST(TextTest, EqualityAndEmptiness)
{
    EXPECT_TRUE(FText().IsEmpty());
    EXPECT_FALSE(FText::FromString("x").IsEmpty());
    // Equality looks at the displayed string: namespace and key play no part, but case does.
    EXPECT_EQ(FText::FromString("Same"), NSLOCTEXT("Ns", "Key", "Same"));
    EXPECT_FALSE(FText::FromString("a") == FText::FromString("A"));
}
