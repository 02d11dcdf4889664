/*
 * Turns JSON text into a flat list of typed entries and searches that list by key. Each public
 * search builds an FSearch, which parses the text with Flatten and walks it with FlattenObject;
 * FindFirst or FindAll then picks entries by both type and key. The string searches have a second
 * stage, ScanText, which looks for name:value lists inside the entries' own text. No state is kept
 * between calls, so every search parses its text again.
 */
#include "SteamWebUtilities.h"
#include "QuillonWebSettings.h"
#include "core/StringUtil.h"
#include "json/JsonSerializer.h"
#include "object/Reflection.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace
{
// Doubles as the mark for a number that does not fit, so a real -2147483648 in the JSON looks the
// same to the caller.
constexpr int32 OutOfRangeNumber = std::numeric_limits<int32>::min();

FString RemoveAll(FString Text, char Removed)
{
    std::erase(Text, Removed);
    return Text;
}

bool KeyMatches(const FString& EntryKey, const FString& Key)
{
    return FStringUtil::EqualsIgnoreCase(EntryKey, Key);
}

// Numbers outside int32 give its lowest value, so no out-of-range conversion ever happens.
template <typename T>
int32 WholeAsInt32(T Whole)
{
    return std::in_range<int32>(Whole) ? static_cast<int32>(Whole) : OutOfRangeNumber;
}

// Cutting the fraction off before the range test lets 2147483647.9 through as 2147483647. NaN
// fails both comparisons and an infinity fails one, so they give OutOfRangeNumber.
int32 RealAsInt32(double Real)
{
    const double Truncated = std::trunc(Real);
    return Truncated >= -2147483648.0 && Truncated <= 2147483647.0 ? static_cast<int32>(Truncated) : OutOfRangeNumber;
}

// "%f" of a whole number, written from its exact value, so a 64-bit id keeps every digit
// instead of being rounded through a double first.
template <typename T>
FString WholeNumberText(T Whole)
{
    // A 64-bit integer needs at most 20 characters with its sign, so to_chars cannot run out of
    // room and Error needs no test. 9007199254740993 becomes "9007199254740993.000000"; through a
    // double its last digit would be 2.
    char Digits[32];
    const auto [End, Error] = std::to_chars(Digits, Digits + sizeof(Digits), Whole);
    return FString(Digits, End) + ".000000";
}

// Type tells which value field counts, but String is filled for numbers and booleans too, and the
// fallback scan of the string searches reads it whatever the type.
void AddEntry(std::vector<FQuillonJson>& Out, const FString& Key, FString Text, int32 Number, bool bBool,
              ESteamValueType Type)
{
    FQuillonJson& Entry = Out.emplace_back();
    Entry.Key = Key;
    Entry.String = std::move(Text);
    Entry.Number = Number;
    Entry.Bool = bBool;
    Entry.Type = Type;
}

void AddScalar(const FString& Name, const FJsonNode& Value, std::vector<FQuillonJson>& Out)
{
    using EKind = FJsonNode::value_t;
    switch (Value.type())
    {
    case EKind::string:
        AddEntry(Out, Name, Value.get_ref<const FString&>(), 0, false, ESteamValueType::STRING);
        break;
    case EKind::number_integer:
    {
        const int64 Whole = Value.get<int64>();
        AddEntry(Out, Name, WholeNumberText(Whole), WholeAsInt32(Whole), false, ESteamValueType::NUMBER);
        break;
    }
    case EKind::number_unsigned:
    {
        const uint64 Whole = Value.get<uint64>();
        AddEntry(Out, Name, WholeNumberText(Whole), WholeAsInt32(Whole), false, ESteamValueType::NUMBER);
        break;
    }
    case EKind::number_float:
    {
        const double Real = Value.get<double>();
        // 2.9 gives the text "2.900000" and the number 2.
        AddEntry(Out, Name, Printf("%f", Real), RealAsInt32(Real), false, ESteamValueType::NUMBER);
        break;
    }
    case EKind::boolean:
    {
        const bool bValue = Value.get<bool>();
        AddEntry(Out, Name, bValue ? "true" : "false", 0, bValue, ESteamValueType::BOOL);
        break;
    }
    default:  // null gives nothing
        break;
    }
}

// An object or array being walked, and the index of its next member.
struct FWalkFrame
{
    // Points into the document being walked, which must stay alive and unchanged until the walk
    // ends.
    const FJsonNode* Node;
    size_t Next;
};

// Depth first, in the order of the text, walking the engine reader's document directly (a reply
// of many megabytes then costs little beyond its parse). The walk keeps its own stack instead of
// recursing: replies and script strings are outside input, and a deeply nested one must not
// exhaust the thread's stack.
void FlattenObject(const FJsonNode& Root, std::vector<FQuillonJson>& Out)
{
    std::vector<FWalkFrame> Stack{{&Root, 0}};
    while (!Stack.empty())
    {
        FWalkFrame& Top = Stack.back();
        if (Top.Next == Top.Node->size())
        {
            Stack.pop_back();
            continue;
        }
        // The index moves on before anything is pushed, since push_back may move the frames and
        // leave Top dangling. Container stays valid because it refers to the document, not to the
        // stack.
        const size_t Index = Top.Next++;
        const FJsonNode& Container = *Top.Node;
        // In {"a":[1,[{"b":2}],{"c":3}]} the 1 and the inner array are passed over, so c is the
        // only entry.
        if (Container.is_array())
        {
            // Only the objects of an array give entries.
            if (Container[Index].is_object())
                Stack.push_back({&Container[Index], 0});
            continue;
        }
        // Indexing from begin() needs an object type with random access iterators; one based on
        // std::map would not compile. An entry gets its own member's name, not the path to it, so
        // {"a":{"b":1}} gives just "b".
        const auto& [Name, Value] = *(Container.get_ref<const FJsonNode::object_t&>().begin() + Index);
        if (Value.is_object() || Value.is_array())
            Stack.push_back({&Value, 0});
        else
            AddScalar(Name, Value, Out);
    }
}

// Adds to Out only after the parse has succeeded. An empty object is a success that adds nothing,
// so the return value is what tells it from bad text.
bool Flatten(const FString& Text, std::vector<FQuillonJson>& Out)
{
    FJsonObjectPtr Object;
    if (!FJsonSerializer::Deserialize(Text, Object))
        return false;
    FlattenObject(*Object->GetNode(), Out);
    return true;
}

// A piece's name part is compared with the key by length only, first without its spaces, then
// without each kind of JSON punctuation in turn.
bool NameHasKeyLength(FString Name, int32 KeyLength)
{
    // The removals add up. For the key appid, of length 5, the name {"appid" has length 8, then 6
    // without its quotes, then 5 without the opening brace, and matches.
    Name = RemoveAll(Name, ' ');
    if (Len16(Name) == KeyLength)
        return true;
    for (const char Punctuation : {'"', '{', '}', '[', ']'})
    {
        Name = RemoveAll(Name, Punctuation);
        if (Len16(Name) == KeyLength)
            return true;
    }
    return false;
}

// The crude fallback for strings that hold "name:value" lists rather than JSON. BareKey is the
// search's key, its spaces already removed.
bool ScanText(const FString& Text, const FString& BareKey, std::vector<FString>& Results)
{
    const int32 KeyLength = Len16(BareKey);
    // Results may already hold hits from earlier entries, so success means growth, not merely a
    // non-empty list.
    const size_t Before = Results.size();
    for (const FString& Piece : FStringUtil::Split(Text, ",", true))
    {
        if (FStringUtil::FindIgnoreCase(Piece, BareKey) == INDEX_NONE)
            continue;
        // Only the first colon divides the piece, so time:12:30 has the value 12:30. Without a
        // colon the name is empty and cannot match a key that has any characters.
        const size_t Colon = Piece.find(':');
        const FString Name = Colon == FString::npos ? FString() : Piece.substr(0, Colon);
        const FString Value = Colon == FString::npos ? FString() : Piece.substr(Colon + 1);
        if (NameHasKeyLength(Name, KeyLength))
            Results.push_back(RemoveAll(Value, '"'));
    }
    return Results.size() > Before;
}

// The flattened entries of one search and its key, spaces removed.
struct FSearch
{
    FSearch(const FString& JSONString, const FString& InKey)
        : Key(RemoveAll(InKey, ' ')), bParsed(Flatten(JSONString, Entries))
    {
    }

    // Gives the first match in text order, passing over the same key with another type: in
    // {"a":{"id":"x"},"b":{"id":7}} a NUMBER search for id finds the 7. The pointer is into
    // Entries and dies with this FSearch.
    const FQuillonJson* FindFirst(ESteamValueType Type) const
    {
        for (const FQuillonJson& Entry : Entries)
            if (Entry.Type == Type && KeyMatches(Entry.Key, Key))
                return &Entry;
        return nullptr;
    }

    template <typename T, typename M>
    void FindAll(ESteamValueType Type, M FQuillonJson::*Member, std::vector<T>& Out) const
    {
        for (const FQuillonJson& Entry : Entries)
            if (Entry.Type == Type && KeyMatches(Entry.Key, Key))
                Out.push_back(static_cast<T>(Entry.*Member));
    }

    // Members are initialised in the order of declaration, so Entries must stand before bParsed,
    // whose initialiser fills it through Flatten.
    std::vector<FQuillonJson> Entries;
    FString Key;
    bool bParsed;
};

ESteamJsonResult ResultOf(bool bFound)
{
    return bFound ? ESteamJsonResult::Found : ESteamJsonResult::NotFound;
}

// On a miss Value keeps what the caller had in it. Text that fails to parse has no entries, so it
// too ends as NotFound.
template <typename M, typename T>
void FindSingle(const FString& JSONString, const FString& Key, ESteamValueType Type, M FQuillonJson::*Member, T& Value,
                ESteamJsonResult& Result)
{
    const FSearch Search(JSONString, Key);
    const FQuillonJson* Entry = Search.FindFirst(Type);
    if (Entry)
        Value = Entry->*Member;
    Result = ResultOf(Entry != nullptr);
}

// Text that is not a JSON object leaves the caller's array as it was; otherwise the array holds
// exactly what was found.
template <typename M, typename T>
void FindPlural(const FString& JSONString, const FString& Key, ESteamValueType Type, M FQuillonJson::*Member,
                std::vector<T>& Values, ESteamJsonResult& Result)
{
    Result = ESteamJsonResult::NotFound;
    const FSearch Search(JSONString, Key);
    if (!Search.bParsed)
        return;
    Values.clear();
    Search.FindAll(Type, Member, Values);
    Result = ResultOf(!Values.empty());
}
}

// Entries are gathered apart and moved in at the end, so Data keeps its old contents on failure
// and loses them on success.
bool USteamWebUtilities::ParseJson(const FString& JSONString, std::vector<FQuillonJson>& Data)
{
    std::vector<FQuillonJson> Entries;
    if (!Flatten(JSONString, Entries))
        return false;
    Data = std::move(Entries);
    return true;
}

// Only a JSON true or false counts; the string "true" or the number 1 is not found.
void USteamWebUtilities::FindJsonBool(const FString& JSONString, const FString& Key, bool& bValue, ESteamJsonResult& Result)
{
    FindSingle(JSONString, Key, ESteamValueType::BOOL, &FQuillonJson::Bool, bValue, Result);
}

// A number in quotes is a STRING entry and is not found here. 5000000000 is Found with the value
// -2147483648; ParseJson gives its full digits in String.
void USteamWebUtilities::FindJsonNumber(const FString& JSONString, const FString& Key, int32& Value, ESteamJsonResult& Result)
{
    FindSingle(JSONString, Key, ESteamValueType::NUMBER, &FQuillonJson::Number, Value, Result);
}

void USteamWebUtilities::FindJsonString(const FString& JSONString, const FString& Key, FString& Value, ESteamJsonResult& Result)
{
    const FSearch Search(JSONString, Key);
    if (const FQuillonJson* Entry = Search.FindFirst(ESteamValueType::STRING))
    {
        Value = Entry->String;
        Result = ESteamJsonResult::Found;
        return;
    }
    Result = ESteamJsonResult::NotFound;
    // No STRING entry has the key, so the text of each entry is scanned in turn until one gives a
    // hit. {"meta":"map:dust,mode:ctf"} with the key mode gives ctf.
    for (const FQuillonJson& Entry : Search.Entries)
    {
        std::vector<FString> Scanned;
        if (ScanText(Entry.String, Search.Key, Scanned))
        {
            Value = Scanned.front();
            Result = ESteamJsonResult::Found;
            return;
        }
    }
}

void USteamWebUtilities::FindJsonBools(const FString& JSONString, const FString& Key, std::vector<uint8>& bValues,
                                       ESteamJsonResult& Result)
{
    FindPlural(JSONString, Key, ESteamValueType::BOOL, &FQuillonJson::Bool, bValues, Result);
}

void USteamWebUtilities::FindJsonNumbers(const FString& JSONString, const FString& Key, std::vector<int32>& Values,
                                         ESteamJsonResult& Result)
{
    FindPlural(JSONString, Key, ESteamValueType::NUMBER, &FQuillonJson::Number, Values, Result);
}

void USteamWebUtilities::FindJsonStrings(const FString& JSONString, const FString& Key, std::vector<FString>& Values,
                                         ESteamJsonResult& Result)
{
    Result = ESteamJsonResult::NotFound;
    const FSearch Search(JSONString, Key);
    if (!Search.bParsed)
        return;
    Values.clear();
    Search.FindAll(ESteamValueType::STRING, &FQuillonJson::String, Values);
    // The scan runs only if no STRING entry had the key, and unlike FindJsonString it gathers the
    // hits of all entries.
    if (Values.empty())
        for (const FQuillonJson& Entry : Search.Entries)
            ScanText(Entry.String, Search.Key, Values);
    Result = ResultOf(!Values.empty());
}

// These getters read the settings' default object at each call, so no copy is kept here that could
// grow stale.
FString USteamWebUtilities::GetProjectKey() { return GetDefault<UQuillonWebSettings>()->Key; }
int32 USteamWebUtilities::GetProjectAppID() { return GetDefault<UQuillonWebSettings>()->AppID; }
FString USteamWebUtilities::GetDevSteamID() { return GetDefault<UQuillonWebSettings>()->DevSteamID; }

VSTRUCT_REFLECT(FQuillonJson, "/Script/QuillonWeb")
{
    B.Property("Key", &FQuillonJson::Key);
    B.Property("String", &FQuillonJson::String);
    B.Property("Number", &FQuillonJson::Number);
    B.Property("Bool", &FQuillonJson::Bool);
    B.Property("Type", &FQuillonJson::Type);
}

VENUM_REFLECT(ESteamValueType, "/Script/QuillonWeb")
{
    B.Value("STRING", ESteamValueType::STRING);
    B.Value("NUMBER", ESteamValueType::NUMBER);
    B.Value("BOOL", ESteamValueType::BOOL);
}

VENUM_REFLECT(ESteamJsonResult, "/Script/QuillonWeb")
{
    B.Value("Found", ESteamJsonResult::Found);
    B.Value("NotFound", ESteamJsonResult::NotFound);
}

VCLASS_REFLECT(USteamWebUtilities, "/Script/QuillonWeb")
{
    B.Function("ParseJson", &USteamWebUtilities::ParseJson, {"JSONString", "Data"});
    B.Function("FindJsonBool", &USteamWebUtilities::FindJsonBool, {"JSONString", "Key", "bValue", "Result"});
    B.Function("FindJsonBools", &USteamWebUtilities::FindJsonBools, {"JSONString", "Key", "bValues", "Result"});
    B.Function("FindJsonNumber", &USteamWebUtilities::FindJsonNumber, {"JSONString", "Key", "Value", "Result"});
    B.Function("FindJsonNumbers", &USteamWebUtilities::FindJsonNumbers, {"JSONString", "Key", "Values", "Result"});
    B.Function("FindJsonString", &USteamWebUtilities::FindJsonString, {"JSONString", "Key", "Value", "Result"});
    B.Function("FindJsonStrings", &USteamWebUtilities::FindJsonStrings, {"JSONString", "Key", "Values", "Result"});
    B.Function("GetProjectKey", &USteamWebUtilities::GetProjectKey, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("GetProjectAppID", &USteamWebUtilities::GetProjectAppID, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("GetDevSteamID", &USteamWebUtilities::GetDevSteamID, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}
