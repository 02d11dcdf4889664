/*
 * Exercises a vector that keeps two strings inside itself and moves to the heap when it needs
 * more. The helpers build numbered texts, and the tests compare a plain std::vector copy of the
 * contents with the expected list. Counts on both sides of two make each operation meet both kinds
 * of storage.
 */
#include "core/InlineVector.h"
#include "core/CoreTypes.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Texts long enough to live on the heap, so a lost, doubled or unconstructed element shows
// under the address sanitizer.
FString Text(int32 Index)
{
    return FString(40, char('a' + Index));
}

using FTexts = TInlineVector<FString, 2>;

FTexts TextsUpTo(int32 Count)
{
    FTexts Texts;
    for (int32 Index = 0; Index < Count; ++Index)
        Texts.push_back(Text(Index));
    return Texts;
}

std::vector<FString> Copied(const FTexts& Texts)
{
    return {Texts.begin(), Texts.end()};
}

std::vector<FString> Expected(int32 Count)
{
    std::vector<FString> All;
    for (int32 Index = 0; Index < Count; ++Index)
        All.push_back(Text(Index));
    return All;
}
}

TEST(InlineVectorTest, HoldsUpToItsSizeInsideThenMovesToTheHeapInOrder)
{
    for (int32 Count : {0, 1, 2, 3, 9})
    {
        const FTexts Texts = TextsUpTo(Count);
        EXPECT_EQ(Texts.IsInline(), Count <= 2) << Count;
        EXPECT_EQ(Copied(Texts), Expected(Count)) << Count;
    }
}

// Copies and moves of inline and heap contents; a moved-from vector is empty and usable.
TEST(InlineVectorTest, CopiesAndMovesKeepEveryElement)
{
    for (int32 Count : {1, 2, 5})
    {
        // Counts 1 and 2 move elements held inside the vector, while 5 moves heap contents.
        // Assigned starts with four elements of its own, so each assignment also has to release or
        // replace old contents.
        FTexts Source = TextsUpTo(Count);
        const FTexts Copy = Source;
        FTexts Moved = std::move(Source);
        EXPECT_EQ(Copied(Copy), Expected(Count)) << Count;
        EXPECT_EQ(Copied(Moved), Expected(Count)) << Count;
        EXPECT_TRUE(Source.empty());
        EXPECT_TRUE(Source.IsInline());
        Source.push_back(Text(7));
        FTexts Assigned = TextsUpTo(4);
        Assigned = std::move(Moved);
        EXPECT_EQ(Copied(Assigned), Expected(Count)) << Count;
        Assigned = Copy;
        EXPECT_TRUE(Assigned == Copy);
    }
}

TEST(InlineVectorTest, EraseResizeAndShrinkKeepTheRestInOrder)
{
    FTexts Texts = TextsUpTo(5);
    Texts.erase(Texts.begin() + 1, Texts.begin() + 4);
    EXPECT_EQ(Copied(Texts), (std::vector<FString>{Text(0), Text(4)}));
    // Erasing leaves two elements, which would fit inside, but the storage stays on the heap until
    // shrink_to_fit is called.
    EXPECT_FALSE(Texts.IsInline());
    Texts.shrink_to_fit();
    EXPECT_TRUE(Texts.IsInline());
    EXPECT_EQ(Copied(Texts), (std::vector<FString>{Text(0), Text(4)}));

    Texts.resize(4);
    EXPECT_EQ(Copied(Texts), (std::vector<FString>{Text(0), Text(4), "", ""}));
    Texts.resize(1);
    Texts.erase(Texts.begin());
    EXPECT_TRUE(Texts.empty());
}

// Growing moves the elements, the one being added among them.
TEST(InlineVectorTest, AddingOneOfItsOwnElementsWhileGrowing)
{
    FTexts Texts = TextsUpTo(2);
    // The inline space is already full, so this call grows the vector while its argument still
    // refers to an element in the old storage. The new element must be made before that source is
    // moved from or destroyed.
    Texts.push_back(Texts[0]);
    Texts.emplace_back(Texts[1]);
    EXPECT_EQ(Copied(Texts), (std::vector<FString>{Text(0), Text(1), Text(0), Text(1)}));
}
