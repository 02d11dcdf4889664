/*
 * Writes, reads and randomly creates 128-bit ids held as four 32-bit words. Text is 32 hex digits
 * in 8-4-4-4-12 groups, and parsing accepts either letter case but no braces or missing hyphens.
 */
#include "core/Guid.h"
#include "core/StringUtil.h"
#include <random>

namespace
{
constexpr size_t HyphenPositions[] = {8, 13, 18, 23};
constexpr size_t TextLength = 36;

bool IsHyphenPosition(size_t Pos)
{
    for (size_t Hyphen : HyphenPositions)
        if (Pos == Hyphen)
            return true;
    return false;
}

int32 HexValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}
}

FString FGuid::ToString() const
{
    // The middle words B and C are each split across a hyphen, high half first; the last group
    // joins C's low half with D.
    return Printf("%08X-%04X-%04X-%04X-%04X%08X", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
}

bool FGuid::Parse(std::string_view Text, FGuid& Out)
{
    if (Text.size() != TextLength)
        return false;
    uint32 Words[4] = {};
    size_t Digit = 0;
    for (size_t Pos = 0; Pos < Text.size(); ++Pos)
    {
        if (IsHyphenPosition(Pos))
        {
            if (Text[Pos] != '-')
                return false;
            continue;
        }
        const int32 Value = HexValue(Text[Pos]);
        if (Value < 0)
            return false;
        // The 32 digits fill the four words in order, eight each, most significant first.
        Words[Digit / 8] = (Words[Digit / 8] << 4) | static_cast<uint32>(Value);
        ++Digit;
    }
    // Reached only when every character passed, so a failed parse leaves Out untouched.
    Out = FGuid(Words[0], Words[1], Words[2], Words[3]);
    return true;
}

FGuid FGuid::NewGuid()
{
    // One engine per thread, seeded once, needs no lock.
    thread_local std::mt19937_64 Engine{std::random_device{}()};
    std::uniform_int_distribution<uint32> Word;
    FGuid Guid;
    // Draws again until IsValid accepts the result.
    while (!Guid.IsValid())
        Guid = FGuid(Word(Engine), Word(Engine), Word(Engine), Word(Engine));
    return Guid;
}
