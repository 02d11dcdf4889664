#include "json/JsonReader.h"
#include "core/StringUtil.h"
#include "json/JsonNode.h"
#include <algorithm>
#include <unordered_map>

namespace
{
// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest says where and why.
FString CleanMessage(const char* What)
{
    FString Message = What;
    if (!Message.empty() && Message.front() == '[')
    {
        const size_t End = Message.find("] ");
        if (End != FString::npos)
            Message.erase(0, End + 2);
    }
    return Message;
}

// Builds a document from the reader's events. Its own field index per open wide object keeps
// the build linear in the number of fields: the ordered object alone searches its fields on
// every insert.
class FDocumentBuilder
{
public:
    using FFields = FJsonNode::object_t;
    using FFieldList = FFields::Container;

    explicit FDocumentBuilder(FJsonNode& InRoot) : Root(InRoot) {}

    bool null() { return Place(nullptr); }
    bool boolean(bool Value) { return Place(Value); }
    bool number_integer(FJsonNode::number_integer_t Value) { return Place(Value); }
    bool number_unsigned(FJsonNode::number_unsigned_t Value) { return Place(Value); }
    bool number_float(FJsonNode::number_float_t Value, const FString&) { return Place(Value); }
    bool string(FString& Value) { return Place(std::move(Value)); }
    bool binary(FJsonNode::binary_t& Value) { return Place(std::move(Value)); }

    bool start_object(size_t) { return Open(FJsonNode::object()); }
    bool start_array(size_t) { return Open(FJsonNode::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(FString& Name)
    {
        FOpenContainer& Object = OpenContainers.back();
        FFieldList& Fields = Object.Node->get_ref<FFields&>();
        const size_t Position = FindField(Object, Fields, Name);
        if (Position == Fields.size())
            AddField(Object, Fields, std::move(Name));
        Slot = &Fields[Position].second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const FJsonNode::exception& Error)
    {
        Message = CleanMessage(Error.what());
        return false;
    }

    const FString& GetMessage() const { return Message; }

private:
    // Most objects have a handful of fields: searching those is cheaper than indexing them.
    static constexpr size_t MaxUnindexedFields = 16;

    struct FOpenContainer
    {
        FJsonNode* Node;
        std::unordered_map<FString, size_t> FieldIndex;  // objects past MaxUnindexedFields
    };

    static size_t FindField(const FOpenContainer& Object, const FFieldList& Fields, const FString& Name)
    {
        if (Fields.size() <= MaxUnindexedFields)
        {
            const auto Found = std::find_if(Fields.begin(), Fields.end(), [&](const auto& Field) { return Field.first == Name; });
            return static_cast<size_t>(Found - Fields.begin());
        }
        const auto Found = Object.FieldIndex.find(Name);
        return Found == Object.FieldIndex.end() ? Fields.size() : Found->second;
    }

    static void AddField(FOpenContainer& Object, FFieldList& Fields, FString&& Name)
    {
        FJsonNodeUtil::MakeRoomForField(Fields);
        Fields.emplace_back(std::move(Name), nullptr);
        if (Fields.size() == MaxUnindexedFields + 1)
            for (size_t Position = 0; Position < Fields.size(); ++Position)
                Object.FieldIndex.emplace(Fields[Position].first, Position);
        else if (Fields.size() > MaxUnindexedFields + 1)
            Object.FieldIndex.emplace(Fields.back().first, Fields.size() - 1);
    }

    // Into the open array, the field just named, or the root.
    template <typename T>
    FJsonNode* PlaceNode(T&& Value)
    {
        if (OpenContainers.empty())
        {
            Root = FJsonNode(std::forward<T>(Value));
            return &Root;
        }
        if (OpenContainers.back().Node->is_array())
            return &OpenContainers.back().Node->get_ref<FJsonNode::array_t&>().emplace_back(std::forward<T>(Value));
        *Slot = FJsonNode(std::forward<T>(Value));
        return Slot;
    }

    template <typename T>
    bool Place(T&& Value)
    {
        PlaceNode(std::forward<T>(Value));
        return true;
    }

    bool Open(FJsonNode&& Container)
    {
        OpenContainers.push_back({PlaceNode(std::move(Container)), {}});
        return true;
    }

    bool Close()
    {
        OpenContainers.pop_back();
        return true;
    }

    FJsonNode& Root;
    std::vector<FOpenContainer> OpenContainers;
    FJsonNode* Slot = nullptr;
    FString Message;
};

bool SetError(FString* OutError, FString Message)
{
    if (OutError)
        *OutError = std::move(Message);
    return false;
}
}

FJsonNodePtr FJsonReader::Read(const FString& Text, FString* OutError)
{
    // nlohmann's reader takes a NUL byte for the end of the text and would accept what came
    // before it; no JSON text holds one.
    const size_t Nul = Text.find('\0');
    if (Nul != FString::npos)
    {
        SetError(OutError, Printf("parse error at byte %zu: syntax error - a NUL byte, which JSON text never holds", Nul + 1));
        return nullptr;
    }
    try
    {
        auto Root = std::make_shared<FJsonNode>();
        FDocumentBuilder Builder(*Root);
        if (FJsonNode::sax_parse(Text, &Builder))
            return Root;
        SetError(OutError, Builder.GetMessage());
    }
    catch (const std::exception& Error)  // memory
    {
        SetError(OutError, CleanMessage(Error.what()));
    }
    return nullptr;
}
