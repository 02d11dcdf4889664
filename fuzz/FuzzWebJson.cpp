// The Web module's JSON helpers over one reply text and one search key. The flattening fails
// exactly when the reader does and then leaves its output untouched; every search agrees with
// the flattened entries and its single form with its plural form; a search that finds nothing
// leaves the caller's value as it was.
#include "FuzzSupport.h"
#include "SteamWebUtilities.h"
#include "core/StringUtil.h"
#include "json/JsonSerializer.h"

namespace
{
constexpr size_t MaxFullySearchedSize = 64 * 1024;
const std::vector<FQuillonJson> Untouched = {{"untouched", "u", 7, true, ESteamValueType::BOOL}};

bool Matches(const FQuillonJson& Entry, const FString& Key, ESteamValueType Type)
{
    FString BareKey = Key;
    std::erase(BareKey, ' ');
    return Entry.Type == Type && FStringUtil::EqualsIgnoreCase(Entry.Key, BareKey);
}

template <typename T, typename M>
std::vector<T> Expected(const std::vector<FQuillonJson>& Entries, const FString& Key, ESteamValueType Type, M FQuillonJson::*Member)
{
    std::vector<T> Out;
    for (const FQuillonJson& Entry : Entries)
        if (Matches(Entry, Key, Type))
            Out.push_back(static_cast<T>(Entry.*Member));
    return Out;
}

// A single search and its plural twin against what the entries hold.
template <typename T, typename TList, typename M, typename FSingle, typename FPlural>
void CheckSearch(const FString& Text, const FString& Key, bool bParsed, const std::vector<FQuillonJson>& Entries,
                 ESteamValueType Type, M FQuillonJson::*Member, T Sentinel, FSingle Single, FPlural Plural)
{
    T Value = Sentinel;
    ESteamJsonResult Result = ESteamJsonResult::Found;
    Single(Text, Key, Value, Result);
    const std::vector<TList> Want = Expected<TList>(Entries, Key, Type, Member);
    FUZZ_CHECK((Result == ESteamJsonResult::Found) == !Want.empty());
    FUZZ_CHECK(Want.empty() ? Value == Sentinel : static_cast<TList>(Value) == Want.front());

    std::vector<TList> Values = {static_cast<TList>(Sentinel)};
    Plural(Text, Key, Values, Result);
    FUZZ_CHECK(bParsed ? Values == Want : Values == std::vector<TList>{static_cast<TList>(Sentinel)});
    FUZZ_CHECK((Result == ESteamJsonResult::Found) == !Want.empty());
}

// Strings fall back to scanning the entries' text, so only the two forms are compared.
void CheckStringSearch(const FString& Text, const FString& Key, bool bParsed)
{
    FString Value = "untouched";
    ESteamJsonResult Result = ESteamJsonResult::Found;
    USteamWebUtilities::FindJsonString(Text, Key, Value, Result);
    const bool bFound = Result == ESteamJsonResult::Found;
    std::vector<FString> Values = {"untouched"};
    USteamWebUtilities::FindJsonStrings(Text, Key, Values, Result);
    FUZZ_CHECK(bFound == (Result == ESteamJsonResult::Found));
    FUZZ_CHECK(bFound ? !Values.empty() && Values.front() == Value : Value == "untouched");
    FUZZ_CHECK(bParsed || Values == std::vector<FString>{"untouched"});
}
}

// The first line is the search key, the rest the reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Input(reinterpret_cast<const char*>(Data), Size);
    const size_t Newline = std::min(Input.find('\n'), Input.size());
    const FString Key = Input.substr(0, Newline);
    const FString Text = Newline < Input.size() ? Input.substr(Newline + 1) : FString();

    std::vector<FQuillonJson> Entries = Untouched;
    const bool bParsed = USteamWebUtilities::ParseJson(Text, Entries);
    FJsonObjectPtr Object;
    FUZZ_CHECK(bParsed == FJsonSerializer::Deserialize(Text, Object));
    if (!bParsed)
        FUZZ_CHECK(Entries == Untouched);
    const std::vector<FQuillonJson> Found = bParsed ? Entries : std::vector<FQuillonJson>{};

    CheckSearch<int32, int32>(Text, Key, bParsed, Found, ESteamValueType::NUMBER, &FQuillonJson::Number, 12345,
                              USteamWebUtilities::FindJsonNumber, USteamWebUtilities::FindJsonNumbers);
    // Every search reads the text anew: large texts (deep or wide documents) get one search only.
    if (Size > MaxFullySearchedSize)
        return 0;
    CheckSearch<bool, uint8>(Text, Key, bParsed, Found, ESteamValueType::BOOL, &FQuillonJson::Bool, true,
                             USteamWebUtilities::FindJsonBool, USteamWebUtilities::FindJsonBools);
    CheckStringSearch(Text, Key, bParsed);
    return 0;
}
