// The JSON helpers over the replies scripts read.
#include "SteamWebUtilities.h"
#include "core/StringUtil.h"
#include <gtest/gtest.h>
#include <limits>

namespace
{
using EType = ESteamValueType;
constexpr ESteamJsonResult Found = ESteamJsonResult::Found;
constexpr ESteamJsonResult NotFound = ESteamJsonResult::NotFound;

// What one flattened entry must hold. The fields that do not fit its type are checked too, such as
// Number 0 for a string.
struct FEntry
{
    FString Key;
    FString String;
    int32 Number;
    bool Bool;
    EType Type;
};

void ExpectEntries(const std::vector<FQuillonJson>& Actual, const std::vector<FEntry>& Expected)
{
    // Has to be an ASSERT: the loop indexes Actual by Expected's size and would read past the end
    // of a shorter result.
    ASSERT_EQ(Actual.size(), Expected.size());
    for (size_t I = 0; I < Expected.size(); ++I)
    {
        SCOPED_TRACE(Expected[I].Key);
        EXPECT_EQ(Actual[I].Key, Expected[I].Key);
        EXPECT_EQ(Actual[I].String, Expected[I].String);
        EXPECT_EQ(Actual[I].Number, Expected[I].Number);
        EXPECT_EQ(Actual[I].Bool, Expected[I].Bool);
        EXPECT_EQ(Actual[I].Type, Expected[I].Type);
    }
}
}

TEST(SteamWebUtilities, ParseJsonFlattensNestedObjectsAndObjectsInArraysOnly)
{
    std::vector<FQuillonJson> Data;
    // Containers give no entry of their own, so "b" and "d" are missing while "c" and "e" appear
    // under their bare names. The 5 and "s" in the array have no key and are dropped, as is the
    // null. A number's text has six decimals, and a bool's text is "true" with Number 0.
    ASSERT_TRUE(USteamWebUtilities::ParseJson(R"({"a":1,"b":{"c":"x"},"d":[{"e":true},5,"s"],"f":null})", Data));
    ExpectEntries(Data, {{"a", "1.000000", 1, false, EType::NUMBER},
                         {"c", "x", 0, false, EType::STRING},
                         {"e", "true", 0, true, EType::BOOL}});
}

namespace
{
// Level i holds k = i, then the next level, then z = i: as member "n" of its object, or as the
// first element of its array "a" whose second element is an object holding z. Either way the walk
// must come back up through every level.
FString NestedText(int32 Depth, bool bInArrays)
{
    // With Depth 1 the object form is {"k":0,"n":{"k":1},"z":0} and the array form is
    // {"k":0,"a":[{"k":1},{"z":0}]}.
    FString Text;
    for (int32 Level = 0; Level < Depth; ++Level)
        Text += Printf(bInArrays ? R"({"k":%d,"a":[)" : R"({"k":%d,"n":)", Level);
    Text += Printf(R"({"k":%d})", Depth);
    // Closes from the innermost level outwards, which is why the z values come in falling order in
    // the text.
    for (int32 Level = Depth - 1; Level >= 0; --Level)
        Text += Printf(bInArrays ? R"(,{"z":%d}]})" : R"(,"z":%d})", Level);
    return Text;
}
}

TEST(SteamWebUtilities, DeeplyNestedDocumentsAreFlattenedInTheirOrder)
{
    // Deep enough that a parser or walk using a stack frame per level would be likely to run out
    // of stack.
    constexpr int32 Depth = 200000;
    for (const bool bInArrays : {false, true})
    {
        SCOPED_TRACE(bInArrays ? "objects inside arrays" : "objects");
        const FString Text = NestedText(Depth, bInArrays);
        std::vector<FQuillonJson> Data;
        ASSERT_TRUE(USteamWebUtilities::ParseJson(Text, Data));
        // There are Depth + 1 entries for k, as the innermost object has one too, and Depth for z:
        // 400001 in all.
        ASSERT_EQ(Data.size(), 2u * Depth + 1);
        // The k entries come first, on the way down, so each one's index equals its level.
        for (const int32 Level : {0, 1, Depth - 1, Depth})
        {
            EXPECT_EQ(Data[Level].Key, "k");
            EXPECT_EQ(Data[Level].Number, Level);
        }
        // The z entries follow from the innermost level out. Level 199999 sits at index 200001,
        // right after the last k, and level 0 at 400000, the last entry.
        for (const int32 Level : {Depth - 1, 0})
        {
            EXPECT_EQ(Data[2 * Depth - Level].Key, "z");
            EXPECT_EQ(Data[2 * Depth - Level].Number, Level);
        }
    }
}

TEST(SteamWebUtilities, NumbersTruncateTowardZeroAndOutOfRangeGivesTheLowestInt32)
{
    struct FCase
    {
        const char* Json;
        FString Text;
        int32 Number;
    };
    // Out of range is not clamped to the nearer bound: 1e12 is too high and still gives the lowest
    // int32, while 2147483647 is the last value that fits. The long id shows that the text cannot
    // come from a double, since doubles of that size are 16 apart and it would read
    // 76561197960287936.
    const FCase Cases[] = {
        {R"({"n":2.9})", "2.900000", 2},
        {R"({"n":-2.9})", "-2.900000", -2},
        {R"({"n":1e12})", "1000000000000.000000", std::numeric_limits<int32>::min()},
        {R"({"n":2147483647})", "2147483647.000000", 2147483647},
        {R"({"n":-2147483649})", "-2147483649.000000", std::numeric_limits<int32>::min()},
        {R"({"n":1e300})", FString(), std::numeric_limits<int32>::min()},
        // A 64-bit id keeps every digit in its text.
        {R"({"n":76561197960287930})", "76561197960287930.000000", std::numeric_limits<int32>::min()},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Json);
        std::vector<FQuillonJson> Data;
        ASSERT_TRUE(USteamWebUtilities::ParseJson(Case.Json, Data));
        ASSERT_EQ(Data.size(), 1u);
        // An empty Text means the string is not compared, as for 1e300, where only the number is
        // fixed.
        if (!Case.Text.empty())
        {
            EXPECT_EQ(Data[0].String, Case.Text);
        }
        EXPECT_EQ(Data[0].Number, Case.Number);
    }
}

TEST(SteamWebUtilities, ParseJsonOfAnythingButAnObjectLeavesDataUntouched)
{
    // An array at the root, empty text, plain text and an object cut off after its colon are each
    // refused.
    for (const char* Text : {"[1,2]", "", "not json", "{\"a\":"})
    {
        SCOPED_TRACE(Text);
        // The entry put in beforehand shows that a failed parse does not clear the output. A
        // caller that reuses a vector must go by the return value, not by whether it is empty.
        std::vector<FQuillonJson> Data(1);
        Data[0].Key = "kept";
        EXPECT_FALSE(USteamWebUtilities::ParseJson(Text, Data));
        ASSERT_EQ(Data.size(), 1u);
        EXPECT_EQ(Data[0].Key, "kept");
    }
}

TEST(SteamWebUtilities, SingleSearches)
{
    struct FCase
    {
        const char* Name;
        const char* Json;
        const char* Key;
        FString String;
        int32 Number;
        bool bBool;
    };
    // An output still holding what the caller passed ("kept", -1, false) was not found.
    const FCase Cases[] = {
        {"spaces and case in the key", R"({"AppId":480})", "App ID", "kept", 480, false},
        {"upper-case field", R"({"APPID":7})", "appid", "kept", 7, false},
        {"the kind decides, not the first match", R"({"v":"true","V":true})", "v", "true", -1, true},
        {"number text does not contain the key", R"({"k":5})", "k", "kept", 5, false},
        {"name:value text", R"({"info":"name:bob, level:3"})", "level", "3", -1, false},
        {"the name's length decides, not the name", R"({"info":"abc:xyz"})", "xyz", "xyz", -1, false},
        {"quoted and braced names", R"({"info":"{\"lvl\": 9}"})", "lvl", " 9}", -1, false},
        {"no such key", R"({"a":1})", "b", "kept", -1, false},
        {"not JSON", "oops", "a", "kept", -1, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FString String = "kept";
        int32 Number = -1;
        bool bBool = false;
        // Left unset on purpose of the check: each search has to write its result, even when the
        // text is not JSON.
        ESteamJsonResult StringResult, NumberResult, BoolResult;
        USteamWebUtilities::FindJsonString(Case.Json, Case.Key, String, StringResult);
        USteamWebUtilities::FindJsonNumber(Case.Json, Case.Key, Number, NumberResult);
        USteamWebUtilities::FindJsonBool(Case.Json, Case.Key, bBool, BoolResult);
        EXPECT_EQ(String, Case.String);
        EXPECT_EQ(Number, Case.Number);
        EXPECT_EQ(bBool, Case.bBool);
        // The expected result is derived from the expected value, so no case may expect to find
        // "kept", -1 or false; it would be taken for not found.
        EXPECT_EQ(StringResult, Case.String == "kept" ? NotFound : Found);
        EXPECT_EQ(NumberResult, Case.Number == -1 ? NotFound : Found);
        EXPECT_EQ(BoolResult, Case.bBool ? Found : NotFound);
    }
}

TEST(SteamWebUtilities, PluralSearchesKeepTheirOwnKindInOrder)
{
    // In document order x is 1, "one", true, 2 and false, at different depths. Each search keeps
    // its own kind, which gives 1 and 2, then "one", then true and false.
    const FString Json = R"({"x":1,"o":{"x":"one","y":[{"x":true},{"x":2}]},"z":{"x":false}})";
    std::vector<int32> Numbers;
    std::vector<FString> Strings;
    std::vector<uint8> Bools;
    ESteamJsonResult NumberResult, StringResult, BoolResult;
    USteamWebUtilities::FindJsonNumbers(Json, "x", Numbers, NumberResult);
    USteamWebUtilities::FindJsonStrings(Json, "x", Strings, StringResult);
    USteamWebUtilities::FindJsonBools(Json, "x", Bools, BoolResult);
    EXPECT_EQ(Numbers, (std::vector<int32>{1, 2}));
    EXPECT_EQ(Strings, (std::vector<FString>{"one"}));
    // The bools come back as bytes, and a false that was found is an element like any other.
    EXPECT_EQ(Bools, (std::vector<uint8>{1, 0}));
    EXPECT_EQ(NumberResult, Found);
    EXPECT_EQ(StringResult, Found);
    EXPECT_EQ(BoolResult, Found);
}

TEST(SteamWebUtilities, PluralSearchesWithoutAMatch)
{
    // The old 9 tells the two failures apart: a readable object without a match empties the
    // output, while text whose root is not an object leaves it alone. Both report NotFound.
    std::vector<int32> Numbers{9};
    ESteamJsonResult Result = Found;
    USteamWebUtilities::FindJsonNumbers(R"({"a":"text"})", "a", Numbers, Result);
    EXPECT_TRUE(Numbers.empty());
    EXPECT_EQ(Result, NotFound);

    Numbers = {9};
    USteamWebUtilities::FindJsonNumbers("[1]", "a", Numbers, Result);
    EXPECT_EQ(Numbers, (std::vector<int32>{9}));
    EXPECT_EQ(Result, NotFound);
}

TEST(SteamWebUtilities, FindJsonStringsScansEveryEntryWhenNoStringMatches)
{
    std::vector<FString> Values;
    ESteamJsonResult Result = NotFound;
    // No field is called "lvl", so the values come from the name:value pairs inside the strings.
    // Both pairs of "a" and the one of "b" are collected, so the search stops neither at the first
    // pair nor at the first entry.
    USteamWebUtilities::FindJsonStrings(R"({"a":"lvl:1,lvl:2","b":"lvl:3"})", "lvl", Values, Result);
    EXPECT_EQ(Values, (std::vector<FString>{"1", "2", "3"}));
    EXPECT_EQ(Result, Found);
}
