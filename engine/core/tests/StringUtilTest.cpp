/*
 * Covers the text helpers: conversion between UTF-8 and UTF-16, lengths and cuts measured in
 * UTF-16 units, comparison without case, formatting, splitting, number parsing and hex output. Two
 * shared tables of well-formed and ill-formed text feed both the conversion tests and the length
 * test, so Len16 is held to the size the conversion really produces. A new row in either table is
 * therefore checked in more than one way.
 */
#include "core/StringUtil.h"
#include <gtest/gtest.h>
#include <span>

namespace
{
struct FUtf8Case
{
    const char* Utf8;
    std::u16string Utf16;
};

// Well-formed text survives both ways unchanged.
const FUtf8Case WellFormed[] = {
    {"", u""},
    {"Kestrix", u"Kestrix"},
    {"\xC3\xA9", u"\u00E9"},
    {"\xE2\x82\xAC", u"\u20AC"},
    {"a\xF0\x9F\x98\x80z", u"a\xD83D\xDE00z"},
    {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
};

// Each maximal bad subpart becomes one U+FFFD; the byte that broke a sequence starts the next.
const FUtf8Case IllFormed[] = {
    {"\x80", u"\xFFFD"},
    {"a\xC3", u"a\xFFFD"},
    {"\xE2\x82x", u"\xFFFDx"},
    {"\xF0\x9F\x98", u"\xFFFD"},
    {"\xC0\xAF", u"\xFFFD\xFFFD"},
    {"\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD"},
    {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
    {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"\xFF" "b", u"\xFFFD" "b"},
};
}

TEST(StringUtilTest, Utf8AndUtf16RoundTrip)
{
    for (const FUtf8Case& Case : WellFormed)
    {
        EXPECT_EQ(FStringUtil::Utf8ToUtf16(Case.Utf8), Case.Utf16) << Case.Utf8;
        // Only the well-formed table is converted back, since replaced bytes cannot be recovered.
        EXPECT_EQ(FStringUtil::Utf16ToUtf8(Case.Utf16), Case.Utf8) << Case.Utf8;
    }
}

TEST(StringUtilTest, IllFormedUtf8BecomesReplacementCharacters)
{
    // A cut-off but valid start such as F0 9F 98 gives one replacement. In ED A0 80 the second
    // byte may not follow ED, so all three bytes are replaced separately. PrintToString escapes
    // the raw bytes in failure messages.
    for (const FUtf8Case& Case : IllFormed)
        EXPECT_EQ(FStringUtil::Utf8ToUtf16(Case.Utf8), Case.Utf16) << testing::PrintToString(Case.Utf8);
}

TEST(StringUtilTest, LoneSurrogatesBecomeReplacementCharacters)
{
    const FString Replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(FStringUtil::Utf16ToUtf8(u"\xD800"), Replacement);
    // The literal is split because a hex escape takes every hex digit after it, and the letter a
    // would be read as part of the number.
    EXPECT_EQ(FStringUtil::Utf16ToUtf8(u"\xDC00" "a"), Replacement + "a");
    EXPECT_EQ(FStringUtil::Utf16ToUtf8(u"\xD83D" "a"), Replacement + "a");
    // Both halves of a pair are present but in the wrong order, so each counts as alone.
    EXPECT_EQ(FStringUtil::Utf16ToUtf8(u"\xDE00\xD83D"), Replacement + Replacement);
}

TEST(StringUtilTest, Len16CountsUtf16CodeUnitsAsTheConversionDoes)
{
    // The four-byte character takes two UTF-16 units, which with a and z makes 4.
    EXPECT_EQ(Len16("a\xF0\x9F\x98\x80z"), 4);
    // The two arrays differ in length and so in type; spans let one loop visit both.
    for (const std::span<const FUtf8Case> Table : {std::span<const FUtf8Case>(WellFormed), std::span<const FUtf8Case>(IllFormed)})
        for (const FUtf8Case& Case : Table)
            EXPECT_EQ(Len16(Case.Utf8), static_cast<int32>(Case.Utf16.size())) << testing::PrintToString(Case.Utf8);
}

TEST(StringUtilTest, LeftCountsCharactersAsLen16Does)
{
    const FString Replacement = "\xEF\xBF\xBD";
    struct FCase
    {
        FString Text;
        int32 Count;
        FString Left;
    };
    // Counts are UTF-16 units, so a two-byte é uses one. Taking 3 from the emoji text keeps the
    // whole pair, while 2 cuts it in half and the lone half becomes U+FFFD. A negative count acts
    // as 0, and one past the end gives the whole text.
    for (const FCase& Case : {FCase{"abc", 2, "ab"}, FCase{"abc", 3, "abc"}, FCase{"abc", 9, "abc"},
                              FCase{"abc", 0, ""}, FCase{"abc", -5, ""}, FCase{"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
                              FCase{"a\xF0\x9F\x98\x80z", 3, "a\xF0\x9F\x98\x80"},
                              FCase{"a\xF0\x9F\x98\x80z", 2, "a" + Replacement}})
        EXPECT_EQ(FStringUtil::Left(Case.Text, Case.Count), Case.Left) << Case.Text << " " << Case.Count;
}

TEST(StringUtilTest, CaseInsensitiveComparison)
{
    struct FCase
    {
        const char* A;
        const char* B;
        int32 Sign;
    };
    const FCase Cases[] = {{"Steam", "sTEAM", 0}, {"abc", "ABD", -1}, {"abc", "AB", 1}, {"", "", 0}, {"a", "", 1}};
    for (const FCase& Case : Cases)
    {
        const int32 Result = FStringUtil::CompareIgnoreCase(Case.A, Case.B);
        // Only the sign of the comparison is fixed, so the result is reduced to -1, 0 or 1 first.
        EXPECT_EQ((Result > 0) - (Result < 0), Case.Sign) << Case.A << " vs " << Case.B;
        EXPECT_EQ(FStringUtil::EqualsIgnoreCase(Case.A, Case.B), Case.Sign == 0);
    }
    EXPECT_TRUE(FStringUtil::StartsWithIgnoreCase("/Script/QuillonWeb", "/script/"));
    EXPECT_FALSE(FStringUtil::StartsWithIgnoreCase("/Sc", "/Script"));
    EXPECT_EQ(FStringUtil::FindIgnoreCase("OnlineSubsystemSTEAM", "steam"), 15);
    // The search starts at index 1, but the position returned still counts from the start of the
    // text.
    EXPECT_EQ(FStringUtil::FindIgnoreCase("abcabc", "ABC", 1), 3);
    EXPECT_EQ(FStringUtil::FindIgnoreCase("abc", "x"), INDEX_NONE);
}

TEST(StringUtilTest, PrintfFormatsAnyLength)
{
    EXPECT_EQ(Printf("Found a session (%s). Ping is %d", "Host", 42), "Found a session (Host). Ping is 42");
    EXPECT_EQ(Printf("%f", 480.0), "480.000000");
    // The output must not be cut to a fixed buffer size.
    EXPECT_EQ(Printf("%s", FString(5000, 'x').c_str()).size(), 5000u);
    EXPECT_EQ(Printf("%s", ""), "");
}

TEST(StringUtilTest, TrimSplitJoin)
{
    EXPECT_EQ(FStringUtil::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(FStringUtil::Split("a,,b", ","), (std::vector<FString>{"a", "", "b"}));
    // Passing true drops empty pieces, including the one after the last comma. By default they are
    // kept, so even empty text splits into one empty piece.
    EXPECT_EQ(FStringUtil::Split("a,,b,", ",", true), (std::vector<FString>{"a", "b"}));
    EXPECT_EQ(FStringUtil::Split("", ","), (std::vector<FString>{""}));
    EXPECT_EQ(FStringUtil::Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(FStringUtil::ToUpper("MixEd-1"), "MIXED-1");
}

TEST(StringUtilTest, NumbersParseWhollyOrLeaveOutUntouched)
{
    struct FCase
    {
        const char* Text;
        bool bInt;
        int32 Int;
        bool bFloat;
        float Float;
    };
    // The whole text must be a number: spaces, trailing letters and a doubled sign are refused.
    // 2147483648 is one above the int32 limit yet parses as a float, and the words nan and inf do
    // not count as numbers.
    const FCase Cases[] = {
        {"42", true, 42, true, 42.f},
        {"+7", true, 7, true, 7.f},
        {"-2147483648", true, INT32_MIN, true, -2147483648.f},
        {"2147483648", false, 0, true, 2147483648.f},
        {"1.5", false, 0, true, 1.5f},
        {"1e3", false, 0, true, 1000.f},
        {"12abc", false, 0, false, 0.f},
        {" 1", false, 0, false, 0.f},
        {"", false, 0, false, 0.f},
        {"+-1", false, 0, false, 0.f},
        {"nan", false, 0, false, 0.f},
        {"inf", false, 0, false, 0.f},
    };
    for (const FCase& Case : Cases)
    {
        // None of the cases parses to -99, so finding it afterwards shows that a failed parse
        // wrote nothing.
        int32 Int = -99;
        float Float = -99.f;
        EXPECT_EQ(FStringUtil::ParseInt32(Case.Text, Int), Case.bInt) << Case.Text;
        EXPECT_EQ(Int, Case.bInt ? Case.Int : -99) << Case.Text;
        EXPECT_EQ(FStringUtil::ParseFloat(Case.Text, Float), Case.bFloat) << Case.Text;
        EXPECT_EQ(Float, Case.bFloat ? Case.Float : -99.f) << Case.Text;
    }
}

TEST(StringUtilTest, BytesToHexWritesTwoDigitsPerByteInTheCaseAsked)
{
    using EHexCase = FStringUtil::EHexCase;
    // 0x00 and 0x0A show that leading zeros are kept.
    const uint8 Bytes[] = {0x00, 0x0A, 0xBC, 0xFF};
    EXPECT_EQ(FStringUtil::BytesToHex(Bytes, sizeof(Bytes), EHexCase::Lower), "000abcff");
    EXPECT_EQ(FStringUtil::BytesToHex(Bytes, sizeof(Bytes), EHexCase::Upper), "000ABCFF");
    EXPECT_EQ(FStringUtil::BytesToHex(Bytes, 0, EHexCase::Upper), "");
}
