// The JSON reader and writer. A failed read leaves its output untouched; the reader accepts what
// nlohmann-json's own reader accepts and builds the same document, save that a NUL byte fails the
// whole text; what is read writes and reads back to the same text.
#include "FuzzSupport.h"
#include "json/JsonSerializer.h"
#include <nlohmann/json.hpp>
#include <set>

namespace
{
// nlohmann's quadratic ordered reader is the reference only for texts this small.
constexpr size_t MaxReferenceSize = 16 * 1024;
// The writer, the reference's comparison and a document's copies recurse once per level; the
// game only writes the shallow objects it builds itself, so deeper documents are only read.
constexpr int32 MaxWrittenDepth = 256;

// The deepest nesting of brackets outside strings: an upper bound of the document's depth.
int32 NestingDepth(const FString& Text)
{
    int32 Depth = 0, Deepest = 0;
    bool bInString = false;
    for (size_t I = 0; I < Text.size(); ++I)
    {
        const char C = Text[I];
        if (bInString)
        {
            I += C == '\\';
            bInString = C != '"';
        }
        else if (C == '"')
            bInString = true;
        else if (C == '[' || C == '{')
            Deepest = std::max(Deepest, ++Depth);
        else if (C == ']' || C == '}')
            --Depth;
    }
    return Deepest;
}

void CheckAgainstReference(const FString& Text, const FJsonValuePtr& Value)
{
    const nlohmann::ordered_json Reference = nlohmann::ordered_json::parse(Text, nullptr, false);
    if (Text.find('\0') != FString::npos)
        return FUZZ_CHECK(!Value);
    FUZZ_CHECK(Reference.is_discarded() == !Value);
    if (Value)
        FUZZ_CHECK(FJsonSerializer::Serialize(*Value) == Reference.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void CheckFieldsAreUnique(const FJsonValuePtr& Root)
{
    std::vector<FJsonValuePtr> Pending = {Root};
    while (!Pending.empty())
    {
        const FJsonValuePtr Value = std::move(Pending.back());
        Pending.pop_back();
        FJsonObjectPtr Object;
        std::vector<FJsonValuePtr> Elements;
        if (Value->TryGetArray(Elements))
            Pending.insert(Pending.end(), Elements.begin(), Elements.end());
        if (!Value->TryGetObject(Object))
            continue;
        std::set<FString> Names;
        const std::vector<std::pair<FString, FJsonValuePtr>> Fields = Object->Values();
        for (const auto& [Name, Field] : Fields)
        {
            FUZZ_CHECK(Names.insert(Name).second);
            Pending.push_back(Field);
        }
        FUZZ_CHECK(Names.size() == Object->NumFields());
        // A lookup searches the fields in order, so only the ends are looked up.
        if (!Fields.empty())
            FUZZ_CHECK(Object->HasField(Fields.front().first) && Object->HasField(Fields.back().first));
    }
}

void CheckWritesAndReadsBack(const FJsonValuePtr& Value)
{
    const FString Written = FJsonSerializer::Serialize(*Value);
    FJsonValuePtr Again;
    FUZZ_CHECK(FJsonSerializer::Deserialize(Written, Again));
    FUZZ_CHECK(FJsonSerializer::Serialize(*Again) == Written);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FString Text(reinterpret_cast<const char*>(Data), Size);
    const FJsonValuePtr Keep = FJsonValue::MakeString("untouched");
    FJsonValuePtr Value = Keep;
    FString Error;
    const bool bRead = FJsonSerializer::Deserialize(Text, Value, &Error);
    FUZZ_CHECK(bRead ? Value && Value != Keep : Value == Keep && !Error.empty());

    const FJsonObjectPtr KeepObject = std::make_shared<FJsonObject>();
    FJsonObjectPtr Object = KeepObject;
    const bool bReadObject = FJsonSerializer::Deserialize(Text, Object);
    FUZZ_CHECK(bReadObject == (bRead && Value->GetType() == EJson::Object));
    FUZZ_CHECK(bReadObject || Object == KeepObject);

    const bool bShallow = NestingDepth(Text) <= MaxWrittenDepth;
    if (bShallow && Size <= MaxReferenceSize)
        CheckAgainstReference(Text, bRead ? Value : nullptr);
    if (!bRead)
        return 0;
    CheckFieldsAreUnique(Value);
    if (bShallow)
        CheckWritesAndReadsBack(Value);
    return 0;
}
