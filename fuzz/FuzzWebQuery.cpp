// The Web query builder under any values: the query holds exactly the parameters the calls ask
// for, in order and under their own names, each value strictly percent-encoded and decoding to
// what was given; the JSON fields travel as one "input_json" object that reads back to them.
#include "FuzzSupport.h"
#include "QuillonWebQuery.h"
#include "core/StringUtil.h"
#include "json/JsonSerializer.h"
#include <nlohmann/json.hpp>

namespace
{
// Parameter names come from the endpoints, never from outside.
const char* const Names[] = {"appid", "steamid", "note", "ids", "itemdefid", "language", "input"};

// The reference side of the comparison. A name added twice gives two pairs, while a JSON field set
// twice keeps its first place and takes the last value. ordered_json compares objects in insertion
// order, so field order is checked too.
struct FModel
{
    std::vector<std::pair<FString, FString>> Pairs;  // name, value before encoding
    nlohmann::ordered_json Json = nlohmann::ordered_json::object();
    bool bHasJson = false;

    void Add(const FString& Name, const FString& Value) { Pairs.emplace_back(Name, Value); }
    void SetJson(const FString& Name, nlohmann::ordered_json Value)
    {
        Json[Name] = std::move(Value);
        bHasJson = true;
    }
};

// Name "ids" and index 2 give "ids[2]". ReadQuery leaves names undecoded, so the brackets have to
// appear in the query as they are.
FString ElementName(const FString& Name, size_t Index) { return Name + "[" + std::to_string(Index) + "]"; }

// Zero to four texts, any of which may be empty, so empty lists and empty elements both occur.
std::vector<FString> TakeTexts(FuzzedDataProvider& Input)
{
    std::vector<FString> Texts(Input.ConsumeIntegralInRange<size_t>(0, 4));
    for (FString& Text : Texts)
        Text = FuzzSupport::TakeText(Input);
    return Texts;
}

std::vector<int32> TakeInts(FuzzedDataProvider& Input)
{
    std::vector<int32> Values(Input.ConsumeIntegralInRange<size_t>(0, 4));
    for (int32& Value : Values)
        Value = Input.ConsumeIntegral<int32>();
    return Values;
}

// Every text gets a comma in front, the first one too: {"a", "b"} gives ",a,b" and {""} gives ",".
// Only an empty list gives empty text.
FString CommaText(const std::vector<FString>& Texts)
{
    FString Out;
    for (const FString& Text : Texts)
        Out += "," + Text;
    return Out;
}

std::vector<FString> AsTexts(const std::vector<int32>& Values)
{
    std::vector<FString> Out;
    for (const int32 Value : Values)
        Out.push_back(std::to_string(Value));
    return Out;
}

// Draws one of three number types and hands the same value to both sides, so each AddJsonNumber
// overload is reached. The double is finite, as ConsumeFloatingPoint draws between the lowest and
// highest values; JSON has no form for infinity or NaN.
void AddJsonNumber(FuzzedDataProvider& Input, const FString& Name, FQuillonWebQuery& Query, FModel& Model)
{
    switch (Input.ConsumeIntegralInRange(0, 2))
    {
    case 0:
    {
        const int64 Value = Input.ConsumeIntegral<int64>();
        Query.AddJsonNumber(Name, Value);
        return Model.SetJson(Name, Value);
    }
    case 1:
    {
        const uint64 Value = Input.ConsumeIntegral<uint64>();
        Query.AddJsonNumber(Name, Value);
        return Model.SetJson(Name, Value);
    }
    default:
    {
        const double Value = Input.ConsumeFloatingPoint<double>();
        Query.AddJsonNumber(Name, Value);
        return Model.SetJson(Name, Value);
    }
    }
}

// One call on the query, and what it should add to the model.
void ApplyOne(FuzzedDataProvider& Input, FQuillonWebQuery& Query, FModel& Model)
{
    const FString Name = Input.PickValueInArray(Names);
    // Each case draws its values into locals before using them, because a second draw would give
    // the model something else than the query. Once the bytes run out, the draw yields 0 and the
    // call becomes AddString.
    switch (Input.ConsumeIntegralInRange(0, 11))
    {
    case 0:
    {
        const FString Value = FuzzSupport::TakeText(Input);
        Query.AddString(Name, Value);
        // An empty string adds no parameter at all, unlike an empty element of AddStringList,
        // which keeps its indexed name.
        if (!Value.empty())
            Model.Add(Name, Value);
        break;
    }
    case 1:
    {
        const int32 Value = Input.ConsumeIntegral<int32>();
        Query.AddInt(Name, Value);
        Model.Add(Name, std::to_string(Value));
        break;
    }
    case 2:
    {
        const bool bValue = Input.ConsumeBool();
        Query.AddBool(Name, bValue);
        Model.Add(Name, bValue ? "true" : "false");
        break;
    }
    case 3:
    {
        const std::vector<int32> Values = TakeInts(Input);
        Query.AddIntList(Name, Values);
        for (size_t Index = 0; Index < Values.size(); ++Index)
            Model.Add(ElementName(Name, Index), std::to_string(Values[Index]));
        break;
    }
    case 4:
    {
        const std::vector<FString> Values = TakeTexts(Input);
        Query.AddStringList(Name, Values);
        for (size_t Index = 0; Index < Values.size(); ++Index)
            Model.Add(ElementName(Name, Index), Values[Index]);
        break;
    }
    case 5:
    case 6:
    {
        const bool bInts = Input.ConsumeBool();
        const std::vector<int32> Ints = bInts ? TakeInts(Input) : std::vector<int32>{};
        // Integers are turned into text here so that one expectation covers both overloads of
        // AddCommaList.
        const std::vector<FString> Texts = bInts ? AsTexts(Ints) : TakeTexts(Input);
        bInts ? Query.AddCommaList(Name, Ints) : Query.AddCommaList(Name, Texts);
        // The test is on the list and not on the joined text: one empty element still makes a
        // parameter, with the value ",".
        if (!Texts.empty())
            Model.Add(Name, CommaText(Texts));
        break;
    }
    case 7:
    {
        const std::vector<uint8> Bytes = Input.ConsumeBytes<uint8>(Input.ConsumeIntegralInRange<size_t>(0, 16));
        Query.AddBytes(Name, Bytes);
        // The iterator pair keeps zero bytes, which a C string would end at. No bytes means no
        // parameter.
        if (!Bytes.empty())
            Model.Add(Name, FString(Bytes.begin(), Bytes.end()));
        break;
    }
    case 8:
        AddJsonNumber(Input, Name, Query, Model);
        break;
    case 9:
    {
        const bool bValue = Input.ConsumeBool();
        Query.AddJsonBool(Name, bValue);
        Model.SetJson(Name, bValue);
        break;
    }
    case 10:
    {
        // A value built elsewhere: whatever the reader makes of some text, or null.
        const FString Text = FuzzSupport::TakeText(Input);
        FJsonValuePtr Value;
        FJsonSerializer::Deserialize(Text, Value);
        Query.AddJsonValue(Name, Value);
        // The text goes to the second parser only when the engine's reader produced a value. That
        // parse throws on malformed text, so a text only the engine accepts also ends the run.
        // Without a value the field is expected as JSON null.
        Model.SetJson(Name, Value ? nlohmann::ordered_json::parse(Text) : nlohmann::ordered_json());
        break;
    }
    default:
    {
        const bool bList = Input.ConsumeBool();
        const std::vector<FString> Values = bList ? TakeTexts(Input) : std::vector<FString>{FuzzSupport::TakeText(Input)};
        if (bList)
        {
            Query.AddJsonStringList(Name, Values);
            // An empty list still sets the field, as [], whereas an empty single string below sets
            // nothing.
            Model.SetJson(Name, nlohmann::ordered_json(Values));
        }
        else
        {
            Query.AddJsonString(Name, Values.front());
            if (!Values.front().empty())
                Model.SetJson(Name, Values.front());
        }
        break;
    }
    }
}

bool IsUnreserved(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' || C == '.' || C == '_' || C == '~';
}

int32 HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    // Lower-case hex gives -1 like any other character, which makes Decode stop the run.
    return C >= 'A' && C <= 'F' ? C - 'A' + 10 : -1;
}

// Strict percent-decoding: only unreserved characters and "%" with two upper-case hex digits.
FString Decode(const FString& Encoded)
{
    FString Out;
    for (size_t I = 0; I < Encoded.size(); ++I)
    {
        if (IsUnreserved(Encoded[I]))
        {
            Out += Encoded[I];
            continue;
        }
        // Both digits must lie inside the text, so a value ending in "%4" fails here before
        // anything is read past its end.
        FUZZ_CHECK(Encoded[I] == '%' && I + 2 < Encoded.size());
        const int32 High = HexDigit(Encoded[I + 1]);
        const int32 Low = HexDigit(Encoded[I + 2]);
        FUZZ_CHECK(High >= 0 && Low >= 0);
        // "%2F" gives 2 * 16 + 15 = 47, the character "/". The index then skips the two digits,
        // and the loop's own step passes the percent sign.
        Out += static_cast<char>(High * 16 + Low);
        I += 2;
    }
    return Out;
}

// Splits on "&" and the first "=" before decoding, which works because neither may stand unencoded
// in a value: "?note=a%26b" stays one pair with the value "a&b". Decoding first would cut it in
// two. An empty query has no "?" and gives no pairs.
std::vector<std::pair<FString, FString>> ReadQuery(const FString& Query)
{
    std::vector<std::pair<FString, FString>> Pairs;
    if (Query.empty())
        return Pairs;
    FUZZ_CHECK(Query.front() == '?');
    for (const FString& Piece : FStringUtil::Split(std::string_view(Query).substr(1), "&"))
    {
        const size_t Equals = Piece.find('=');
        FUZZ_CHECK(Equals != FString::npos);
        Pairs.emplace_back(Piece.substr(0, Equals), Decode(Piece.substr(Equals + 1)));
    }
    return Pairs;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzedDataProvider Input(Data, Size);
    const FString Key = FuzzSupport::TakeText(Input);
    FQuillonWebQuery Query(Key);
    FModel Model;
    if (!Key.empty())
        Model.Add("key", Key);
    // Ends for every input, since picking the name alone takes at least one byte while bytes
    // remain.
    while (Input.remaining_bytes() > 0)
        ApplyOne(Input, Query, Model);

    FUZZ_CHECK(Query.HasJsonObject() == Model.bHasJson);
    const FString Text = Query.GetQuery();
    // Asking again must give the same text, so building the query may not add to or use up its
    // state.
    FUZZ_CHECK(Query.GetQuery() == Text);
    std::vector<std::pair<FString, FString>> Pairs = ReadQuery(Text);
    if (Model.bHasJson)
    {
        // The JSON object has to come after all plain parameters, however the calls were mixed. It
        // is taken off the end so that the rest can be compared with the model directly.
        FUZZ_CHECK(!Pairs.empty() && Pairs.back().first == "input_json");
        // Text that is not UTF-8 is written with replacement characters.
        const nlohmann::ordered_json Expected =
            nlohmann::ordered_json::parse(Model.Json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        // With exceptions turned off, malformed JSON gives a discarded value, which equals nothing
        // and so fails the check with its message.
        FUZZ_CHECK(nlohmann::ordered_json::parse(Pairs.back().second, nullptr, false) == Expected);
        Pairs.pop_back();
    }
    // Compares order, names, values and duplicates at once, so a missing, extra or moved parameter
    // fails.
    FUZZ_CHECK(Pairs == Model.Pairs);
    return 0;
}
