/*
 * Checks the JSON classes mainly through their public interface: text is parsed or objects are
 * built, then read back or serialized and compared with exact text. Besides syntax and number
 * forms, the cases cover the sharing rules: views outlive the pointers they came from, changes
 * stay hidden from other views, and nodes move only when nothing else holds them. The move checks
 * look at addresses inside the nodes, since the written text would be the same for a copy.
 */
#include "core/StringUtil.h"
#include "json/JsonSerializer.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
// Returns null when parsing fails, so callers assert on the result before using it. EXPECT is used
// because gtest's fatal assertions need a function returning void.
FJsonObjectPtr ParseObject(const FString& Text)
{
    FJsonObjectPtr Object;
    FString Error;
    EXPECT_TRUE(FJsonSerializer::Deserialize(Text, Object, &Error)) << Error;
    return Object;
}

std::vector<FString> Keys(const FJsonObject& Object)
{
    std::vector<FString> Out;
    for (const auto& [Key, Value] : Object.Values())
        Out.push_back(Key);
    return Out;
}
}

TEST(JsonTest, RoundTripKeepsFieldOrderAndWritesCondensed)
{
    const FString Text = R"({"z":1,"a":"x","m":[true,null,{"k":-2.5}],"b":{}})";
    FJsonObjectPtr Object = ParseObject(" {\n \"z\" : 1, \"a\":\"x\",\"m\":[ true, null, {\"k\":-2.5} ], \"b\":{} }\n");
    ASSERT_TRUE(Object);
    EXPECT_EQ(Keys(*Object), (std::vector<FString>{"z", "a", "m", "b"}));
    EXPECT_EQ(FJsonSerializer::Serialize(*Object), Text);
}

TEST(JsonTest, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue)
{
    // Some repeats change the kind of value, from object to array and back. The later value must
    // replace the whole earlier container, not merge with it.
    const struct
    {
        const char* Text;
        const char* Written;
    } Cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"b":0,"a":[2,{"a":1,"a":2}]})", R"({"a":[2,{"a":2}],"b":0})"},
        {R"({"a":[1],"a":{"y":1,"z":2,"y":3}})", R"({"a":{"y":3,"z":2}})"},
        {R"({"":1,"A":2,"":3})", R"({"":3,"A":2})"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        FJsonObjectPtr Object = ParseObject(Case.Text);
        ASSERT_TRUE(Object);
        EXPECT_EQ(FJsonSerializer::Serialize(*Object), Case.Written);
    }
    // Past a few fields the reader looks names up differently; the rule stays the same.
    for (const int32 NumFields : {15, 16, 17, 18, 40})
    {
        SCOPED_TRACE(NumFields);
        // The reader searches up to 16 fields directly and builds its index on the 17th. The
        // repeated names below therefore meet a plain search at 15 and 16, a freshly built index
        // at 17, and one extended field by field at 18 and 40.
        FString Text = "{", Written = "{";
        for (int32 Index = 0; Index < NumFields; ++Index)
        {
            Text += Printf("\"f%d\":%d,", Index, Index);
            // Only the first and last fields are given twice. With 15 fields, f0 ends as -1 and
            // f14 as -15, both in their first places.
            Written += Printf("\"f%d\":%d,", Index, Index == 0 || Index == NumFields - 1 ? -Index - 1 : Index);
        }
        Text += Printf("\"f0\":-1,\"f%d\":%d}", NumFields - 1, -NumFields);
        // Overwrites the trailing comma with the closing brace.
        Written.back() = '}';
        FJsonObjectPtr Object = ParseObject(Text);
        ASSERT_TRUE(Object);
        EXPECT_EQ(FJsonSerializer::Serialize(*Object), Written);
    }
}

TEST(JsonTest, AWideObjectKeepsEveryFieldInOrder)
{
    constexpr int32 NumFields = 30000;
    FString Text = "{";
    std::vector<FString> Expected;
    for (int32 Index = 0; Index < NumFields; ++Index)
    {
        // Names count down from k30000 to k1, so an object that sorted its names would fail the
        // comparison.
        Expected.push_back("k" + std::to_string(NumFields - Index));
        Text += "\"" + Expected.back() + "\":" + std::to_string(Index) + ",";
    }
    Text += "\"k1\":-1}";  // the last field again
    FJsonObjectPtr Object = ParseObject(Text);
    ASSERT_TRUE(Object);
    EXPECT_EQ(Keys(*Object), Expected);
    int64 Last = 0;
    EXPECT_TRUE(Object->TryGetNumberField("k1", Last));
    // The repeat replaces 29999, the value k1 got in the loop, without adding another name.
    EXPECT_EQ(Last, -1);
}

TEST(JsonTest, AFieldAfterADeeplyNestedOneReadsWithoutRecursing)
{
    // Every level holds its nested object first and a field after it, so each object's fields
    // grow while a deep value is already inside them.
    constexpr int32 Depth = 200000;
    FString Text;
    for (int32 Level = 0; Level < Depth; ++Level)
        Text += R"({"n":)";
    Text += "1";
    for (int32 Level = 0; Level < Depth; ++Level)
        Text += R"(,"z":2,"y":3,"x":4,"w":5})";
    FJsonObjectPtr Object = ParseObject(Text);
    ASSERT_TRUE(Object);
    // Values wraps just the five outer fields as views, so this check does not walk down through
    // n.
    EXPECT_EQ(Keys(*Object), (std::vector<FString>{"n", "z", "y", "x", "w"}));
}

TEST(JsonTest, FieldsKeepTheOrderTheyWereSetInAndReplaceInPlace)
{
    FJsonObject Object;
    Object.SetStringField("key", "K");
    Object.SetNumberField("appid", 480);
    Object.SetBoolField("flag", true);
    Object.SetArrayField("names", {FJsonValue::MakeString("a"), FJsonValue::MakeString(""), nullptr});
    // The field changes from string to number yet stays first, ahead of appid.
    Object.SetNumberField("key", 2.5);
    EXPECT_EQ(FJsonSerializer::Serialize(Object), R"({"key":2.5,"appid":480,"flag":true,"names":["a","",null]})");
    Object.RemoveField("appid");
    // A field set after a removal goes to the end; it does not fill the gap appid left.
    Object.SetArrayField("empty", {});
    EXPECT_EQ(FJsonSerializer::Serialize(Object), R"({"key":2.5,"flag":true,"names":["a","",null],"empty":[]})");
}

TEST(JsonTest, SixtyFourBitIntegersStayExact)
{
    // 12345678901234567 has no double of its own: through a double it would become ...568.
    FJsonObjectPtr Object = ParseObject(R"({"id":12345678901234567,"max":18446744073709551615,"min":-9223372036854775808})");
    ASSERT_TRUE(Object);
    int64 Id = 0;
    // 18446744073709551615 is the largest uint64 and does not fit an int64, hence the separate
    // type.
    uint64 Max = 0;
    int64 Min = 0;
    EXPECT_TRUE(Object->TryGetNumberField("id", Id));
    EXPECT_EQ(Id, 12345678901234567);
    EXPECT_TRUE(Object->TryGetNumberField("max", Max));
    EXPECT_EQ(Max, 18446744073709551615u);
    EXPECT_TRUE(Object->TryGetNumberField("min", Min));
    EXPECT_EQ(Min, INT64_MIN);
    EXPECT_EQ(FJsonSerializer::Serialize(*Object), R"({"id":12345678901234567,"max":18446744073709551615,"min":-9223372036854775808})");

    FJsonObject Built;
    // This number is odd and above 2^53, so a double could not hold it exactly.
    Built.SetNumberField("steamid", int64{76561197960287931});
    Built.SetNumberField("max", UINT64_MAX);
    EXPECT_EQ(FJsonSerializer::Serialize(Built), R"({"steamid":76561197960287931,"max":18446744073709551615})");
}

TEST(JsonTest, NumbersAnswerInTheFormsThatHoldThem)
{
    struct FCase
    {
        const char* Text;
        // Tells whether the int64 read should succeed; the Int64 column counts only when it does.
        // For 9223372036854775808, one past the int64 maximum, only the uint64 read succeeds, and
        // -1 is the reverse.
        bool bInt64;
        int64 Int64;
        bool bUInt64;
        const char* AsText;
    };
    const FCase Cases[] = {
        {"480", true, 480, true, "480"},
        {"-1", true, -1, false, "-1"},
        {"10.0", true, 10, true, "10"},
        {"2.5", false, 0, false, "2.5"},
        {"-2.9", false, 0, false, "-2.9"},
        {"1e12", true, 1000000000000, true, "1000000000000"},
        {"9223372036854775808", false, 0, true, "9223372036854775808"},
        {"1e300", false, 0, false, "1e+300"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        FJsonValuePtr Value;
        ASSERT_TRUE(FJsonSerializer::Deserialize(Case.Text, Value));
        EXPECT_EQ(Value->GetType(), EJson::Number);
        int64 Int64 = 0;
        uint64 UInt64 = 0;
        double Double = 0.0;
        EXPECT_EQ(Value->TryGetNumber(Int64), Case.bInt64);
        if (Case.bInt64)
        {
            EXPECT_EQ(Int64, Case.Int64);
        }
        EXPECT_EQ(Value->TryGetNumber(UInt64), Case.bUInt64);
        // The double read has to succeed for every case, including those that both integer reads
        // refuse.
        EXPECT_TRUE(Value->TryGetNumber(Double));
        EXPECT_DOUBLE_EQ(Double, std::stod(Case.Text));
        EXPECT_EQ(Value->AsString(), Case.AsText);
    }
}

TEST(JsonTest, InvalidTextFailsWithAReasonAndLeavesTheOutputAlone)
{
    const char* Cases[] = {
        "",
        "   ",
        "{",
        R"({"a":})",
        R"({"a":1,})",
        "[1,]",
        "{'a':1}",
        R"({"a":1} x)",
        R"({"a":tru})",
        R"({"a":"\x"})",
        "{\"a\":\"\xff\"}",  // not UTF-8
        R"({"a":1e400})",
        "[1,2]",  // valid, but not an object
        "\"text\"",
    };
    for (const char* Text : Cases)
    {
        SCOPED_TRACE(Text);
        // Starting from a real object lets the pointer comparison below catch an output that was
        // reset or replaced on failure.
        FJsonObjectPtr Keep = std::make_shared<FJsonObject>();
        FJsonObjectPtr Object = Keep;
        FString Error;
        EXPECT_FALSE(FJsonSerializer::Deserialize(Text, Object, &Error));
        EXPECT_FALSE(Error.empty());
        EXPECT_EQ(Object, Keep);
    }
    FJsonValuePtr Value;
    // Also covers the call without an error pointer, through the overload for any top-level value.
    EXPECT_FALSE(FJsonSerializer::Deserialize("{", Value));
    EXPECT_FALSE(Value);
}

TEST(JsonTest, ANulByteAnywhereFailsTheWholeText)
{
    using namespace std::string_literals;
    // The s suffix keeps the full length; a plain literal converted to a string would end at its
    // first NUL byte.
    const FString Cases[] = {
        "123\0"s, "123\0 456"s, "{\"a\":1}\0"s, "{\"a\":\"x\0y\"}"s, "\0{}"s, "[1,\0 2]"s,
    };
    for (const FString& Text : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Text));
        FJsonValuePtr Value;
        FString Error;
        EXPECT_FALSE(FJsonSerializer::Deserialize(Text, Value, &Error));
        EXPECT_FALSE(Value);
        // Looking for this phrase shows that the NUL check refused the text, not some later syntax
        // error.
        EXPECT_NE(Error.find("NUL byte"), FString::npos) << Error;
    }
}

TEST(JsonTest, NestedArraysAndObjectsReadThroughViews)
{
    FJsonObjectPtr Root = ParseObject(R"({"applist":{"apps":[{"appid":10,"name":"A"},{"appid":20,"name":"B"},5,[1,[2]]]}})");
    ASSERT_TRUE(Root);
    FJsonObjectPtr AppList;
    ASSERT_TRUE(Root->TryGetObjectField("applist", AppList));
    std::vector<FJsonValuePtr> Apps;
    ASSERT_TRUE(AppList->TryGetArrayField("apps", Apps));
    ASSERT_EQ(Apps.size(), 4u);
    Root.reset();
    AppList.reset();  // the views keep the document alive

    FString Id;
    FString Name;
    ASSERT_TRUE(Apps[1]->AsObject());
    EXPECT_TRUE(Apps[1]->AsObject()->TryGetStringField("appid", Id));
    EXPECT_TRUE(Apps[1]->AsObject()->TryGetStringField("name", Name));
    // The appid is the number 20 in the text; the string read gives its digits, so the two join to
    // 20B.
    EXPECT_EQ(Id + Name, "20B");
    EXPECT_FALSE(Apps[2]->AsObject());
    EXPECT_EQ(Apps[2]->AsNumber(), 5.0);
    ASSERT_EQ(Apps[3]->AsArray().size(), 2u);
    EXPECT_EQ(FJsonSerializer::Serialize(*Apps[3]->AsArray()[1]), "[2]");
    // The name is a string, so the read fails. Apps is itself the output, so a read that cleared
    // it before checking the kind would show up in the next line.
    EXPECT_FALSE(Apps[1]->AsObject()->TryGetArrayField("name", Apps));
    EXPECT_EQ(Apps.size(), 4u);
}

TEST(JsonTest, ChangingAnObjectNeverChangesOrInvalidatesOtherViews)
{
    FJsonObjectPtr Root = ParseObject(R"({"child":{"a":1},"list":[{"b":2}]})");
    ASSERT_TRUE(Root);
    FJsonObjectPtr Child;
    ASSERT_TRUE(Root->TryGetObjectField("child", Child));
    FJsonValuePtr List = Root->TryGetField("list");

    // Growing the root would move its fields in memory; the views must not point into it.
    for (int32 I = 0; I < 100; ++I)
        Root->SetNumberField("n" + std::to_string(I), I);
    Root->SetObjectField("child", nullptr);
    // List still shares the parsed document, so Child copies its node before adding the field.
    Child->SetStringField("c", "new");

    EXPECT_EQ(FJsonSerializer::Serialize(*Child), R"({"a":1,"c":"new"})");
    EXPECT_EQ(FJsonSerializer::Serialize(*List), R"([{"b":2}])");
    FJsonObjectPtr RootChild;
    EXPECT_FALSE(Root->TryGetObjectField("child", RootChild));  // now null
    // The field still exists and holds JSON null, so TryGetField gives a value where the object
    // read above fails.
    EXPECT_TRUE(Root->TryGetField("child")->IsNull());

    // An object put into itself is copied as it was.
    FJsonObjectPtr Self = std::make_shared<FJsonObject>();
    Self->SetNumberField("x", 1);
    Self->SetObjectField("self", Self);
    EXPECT_EQ(FJsonSerializer::Serialize(*Self), R"({"x":1,"self":{"x":1}})");
}

TEST(JsonTest, ValuesHandedOverMoveOnlyWhatNothingElseSees)
{
    const FString ParsedText = R"({"a":{"x":1},"b":[2]})";
    FJsonObjectPtr Parsed = ParseObject(ParsedText);
    ASSERT_TRUE(Parsed);
    FJsonObjectPtr Kept = std::make_shared<FJsonObject>();
    Kept->SetNumberField("k", 1);
    FJsonValuePtr Shared = FJsonValue::MakeString("s");
    const FJsonValuePtr AlsoShared = Shared;

    // Each of these is still seen from elsewhere, so each is copied.
    FJsonObject Root;
    // The temporary pointer is an rvalue, but Kept holds the same object, so the count of 2 forces
    // a copy.
    Root.SetObjectField("kept", FJsonObjectPtr(Kept));
    // Here the value has a single holder, but Parsed still holds the document behind it.
    Root.SetField("view", Parsed->TryGetField("a"));
    Root.SetArrayField("list", {FJsonValue::MakeObject(Kept), Shared, Shared, Parsed->TryGetField("b")});
    Root.SetField("shared", std::move(Shared));
    // Changed after the insertions: Root must still write 1 for both places that received this
    // object.
    Kept->SetNumberField("k", 2);
    EXPECT_EQ(FJsonSerializer::Serialize(Root), R"({"kept":{"k":1},"view":{"x":1},"list":[{"k":1},"s","s",[2]],"shared":"s"})");
    EXPECT_EQ(FJsonSerializer::Serialize(*Parsed), ParsedText);
    EXPECT_EQ(AlsoShared->AsString(), "s");
    EXPECT_EQ(FJsonSerializer::Serialize(*Kept), R"({"k":2})");

    // The last pointers to their nodes: the fields themselves move into the new document.
    std::vector<FJsonValuePtr> Items;
    {
        FJsonObjectPtr Item = std::make_shared<FJsonObject>();
        Item->SetStringField("name", "n");
        // Item ends with this block, which leaves the value in Items as the only holder of the
        // node.
        Items.push_back(FJsonValue::MakeObject(Item));
    }
    FJsonObjectPtr Inner = std::make_shared<FJsonObject>();
    Inner->SetBoolField("b", true);
    // nlohmann keeps an object's fields in a separate allocation. Moving a node carries that
    // address along, while a copy gets a new one, so equal addresses prove a move.
    const auto FieldsOf = [](const FJsonNode& Node) { return &Node.get_ref<const FJsonNode::object_t&>(); };
    // Both addresses must be taken before the handover, as Items and Inner give up their contents
    // below.
    const auto* ItemFields = FieldsOf(*Items[0]->GetNode());
    const auto* InnerFields = FieldsOf(*Inner->GetNode());
    FJsonObject Built;
    Built.SetArrayField("items", std::move(Items));
    Built.SetObjectField("inner", std::move(Inner));
    EXPECT_EQ(FJsonSerializer::Serialize(Built), R"({"items":[{"name":"n"}],"inner":{"b":true}})");
    EXPECT_EQ(FieldsOf(Built.GetNode()->at("items").at(0)), ItemFields);
    EXPECT_EQ(FieldsOf(Built.GetNode()->at("inner")), InnerFields);
    // Growing the object moves the fields it has, nested documents and all, rather than copying them.
    for (const char* Name : {"c", "d", "e", "f"})
        Built.SetBoolField(Name, false);
    EXPECT_EQ(FieldsOf(Built.GetNode()->at("inner")), InnerFields);

    // An object handed into itself is still copied as it was, and the pointer left as it was.
    FJsonObjectPtr Self = std::make_shared<FJsonObject>();
    Self->SetNumberField("x", 1);
    Self->SetObjectField("self", std::move(Self));
    // std::move is only a cast, and the self check goes to the copying overload, so nothing has
    // emptied the pointer.
    ASSERT_TRUE(Self);
    EXPECT_EQ(FJsonSerializer::Serialize(*Self), R"({"x":1,"self":{"x":1}})");
}

TEST(JsonTest, UnicodeStrings)
{
    FJsonObjectPtr Object = ParseObject(R"({"escaped":"caf\u00e9 \ud83d\ude00","raw":"日本語 😀","ctl":"a\nb\u0001"})");
    ASSERT_TRUE(Object);
    FString Escaped;
    FString Raw;
    EXPECT_TRUE(Object->TryGetStringField("escaped", Escaped));
    EXPECT_EQ(Escaped, "café 😀");
    EXPECT_TRUE(Object->TryGetStringField("raw", Raw));
    EXPECT_EQ(Raw, "日本語 😀");
    // Escaped letters are written back as plain UTF-8, while control characters keep an escaped
    // form.
    EXPECT_EQ(FJsonSerializer::Serialize(*Object), R"({"escaped":"café 😀","raw":"日本語 😀","ctl":"a\nb\u0001"})");

    FJsonObject Bad;
    // The literal is split because \xffb would be read as one longer hex escape.
    Bad.SetStringField("s", "a\xff" "b");
    // The bytes EF BF BD are U+FFFD in UTF-8: the single bad byte is replaced and the letters
    // around it stay.
    EXPECT_EQ(FJsonSerializer::Serialize(Bad), "{\"s\":\"a\xEF\xBF\xBD" "b\"}");
}
