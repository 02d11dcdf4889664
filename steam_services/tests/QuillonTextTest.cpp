// The text rules scripts see Steam's numbers, addresses and 8-bit fields through.
#include "QuillonText.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace QuillonText;

TEST(QuillonTextTest, UnsignedTextReadsWithTheAutomaticBase)
{
    struct FCase
    {
        const char* Text;
        uint64 Value;
    };
    // The prefix picks the base: 0x means hexadecimal and a leading 0 octal, so 017 is 8 + 7 = 15.
    // Blanks and a plus sign are skipped, and reading stops at the first character that is no
    // digit. A minus wraps, so -2 gives 2^64 - 2.
    const FCase Cases[] = {
        {"76561197960287930", 76561197960287930ull},
        {"  +42", 42},
        {"0x1F", 31},
        {"0X1f", 31},
        {"017", 15},
        {"0", 0},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-1", std::numeric_limits<uint64>::max()},  // the bits of the signed -1
        {"-2", std::numeric_limits<uint64>::max() - 1},
        {"18446744073709551615", std::numeric_limits<uint64>::max()},
        {"18446744073709551616", std::numeric_limits<uint64>::max()},  // overflow: every bit
        {"99999999999999999999999", std::numeric_limits<uint64>::max()},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(ToUInt64(Case.Text), Case.Value) << '"' << Case.Text << '"';
}

TEST(QuillonTextTest, UnsignedValuesWriteAsPlainDecimalAndReadBack)
{
    // The round trip holds because the written text has no leading zero except for 0 itself, so
    // the automatic base cannot take it for octal.
    for (uint64 Value : {uint64(0), uint64(1), uint64(76561197960287930ull), std::numeric_limits<uint64>::max()})
        EXPECT_EQ(ToUInt64(FromUInt64(Value)), Value);
    EXPECT_EQ(FromUInt64(std::numeric_limits<uint64>::max()), "18446744073709551615");
    EXPECT_EQ(FromUInt64(0), "0");
}

TEST(QuillonTextTest, SignedTextReadsDecimalUpToTheFirstNonDigit)
{
    struct FCase
    {
        const char* Text;
        int64 Value;
    };
    // A leading zero does not change the base here: 010 is 10, where ToUInt64 would read 8. Text
    // out of range stops at the limit on its own side.
    const FCase Cases[] = {
        {"123", 123},
        {"  -45x", -45},
        {"+7", 7},
        {"0x10", 0},  // decimal only: the digits stop at the x
        {"010", 10},
        {"InvalidSession", 0},
        {"", 0},
        {"9223372036854775807", std::numeric_limits<int64>::max()},
        {"9223372036854775808", std::numeric_limits<int64>::max()},  // beyond: the nearest limit
        {"-9223372036854775809", std::numeric_limits<int64>::min()},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(ParseSigned(Case.Text), Case.Value) << '"' << Case.Text << '"';
}

TEST(QuillonTextTest, UnsignedDecimalTextGivesTheSignedBitsAndReachesAll64)
{
    struct FCase
    {
        const char* Text;
        uint64 Value;
    };
    // From 2^63 on this parse continues where the signed one stays at its limit, up to 2^64 - 1,
    // where it stops too.
    const FCase Cases[] = {
        {"010", 10},  // decimal, as the signed parse reads it
        {"0x10", 0},
        {"  +42x", 42},
        {"abc", 0},
        {"", 0},
        {"9223372036854775808", 1ull << 63},  // the signed parse stops at its limit here
        {"18446744073709551615", std::numeric_limits<uint64>::max()},
        {"18446744073709551616", std::numeric_limits<uint64>::max()},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(ParseUnsigned(Case.Text), Case.Value) << '"' << Case.Text << '"';
    // Within the signed range both parses must agree bit for bit: -45 becomes 2^64 - 45.
    for (const char* Signed : {"0", "123", "  -45x", "-1", "9223372036854775807", "-9223372036854775808", "+7"})
        EXPECT_EQ(ParseUnsigned(Signed), static_cast<uint64>(ParseSigned(Signed))) << '"' << Signed << '"';
}

TEST(QuillonTextTest, DottedAddressesBothWays)
{
    // The first number is the highest byte: 0x0A000001 splits into 10, 0, 0 and 1.
    EXPECT_EQ(FromIPv4(0x0A000001), "10.0.0.1");
    EXPECT_EQ(FromIPv4(0), "0.0.0.0");
    EXPECT_EQ(FromIPv4(0xFFFFFFFF), "255.255.255.255");

    struct FCase
    {
        const char* Text;
        uint32 Address;
    };
    const FCase Cases[] = {
        {"127.0.0.1", 0x7F000001},
        {"255.255.255.255", 0xFFFFFFFF},
        {"010.0.0.1", 0x0A000001},
        {"256.0.0.1", 0},
        {"1.2.3", 0},
        {"1.2.3.4.5", 0},
        {"1..3.4", 0},
        {"1.2.3.-4", 0},
        {" 1.2.3.4", 0},
        {"1.2.3.4x", 0},
        {"example.com", 0},
        {"", 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(ToIPv4(Case.Text), Case.Address) << '"' << Case.Text << '"';
}

TEST(QuillonTextTest, EightBitTextWidensByteForByteAndNarrowsToAscii)
{
    const char Field[8] = {'c', 't', 'f', '\xE9', 0, 'x', 'x', 'x'};
    EXPECT_EQ(WidenLatin1(Field, sizeof(Field)), "ctf\xC3\xA9");  // stops at the zero; 0xE9 is U+00E9
    // There is no terminating zero here, so the size passed is the only thing that ends the read.
    const char Full[3] = {'a', 'b', 'c'};
    EXPECT_EQ(WidenLatin1(Full, sizeof(Full)), "abc");  // never beyond the field
    EXPECT_EQ(WidenLatin1(nullptr, 4), "");

    EXPECT_EQ(Narrow8Bit("map ctf"), "map ctf");
    // The accented letter would fit in 8 bits, but everything beyond ASCII becomes a question
    // mark.
    EXPECT_EQ(Narrow8Bit("h\xC3\xA9llo"), "h?llo");
    EXPECT_EQ(Narrow8Bit("\xF0\x9F\x98\x80 ok"), "?? ok");  // one character beyond 16 bits is two of the engine's

    // Low8Bits cuts each 16-bit unit to its low byte instead of replacing it. That can put a zero
    // inside the result, so the expected strings below are built with an explicit length.
    EXPECT_EQ(Low8Bits("h\xC3\xA9llo"), "h\xE9llo");
    EXPECT_EQ(Low8Bits("\xC4\x80z"), std::string("\0z", 2));  // U+0100 keeps its low byte, 0
    EXPECT_EQ(Low8Bits("\xF0\x9F\x98\x80"), std::string("\x3D\x00", 2));  // the halves D83D and DE00
}
