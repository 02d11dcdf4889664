#include "json/JsonSerializer.h"
#include "json/JsonNode.h"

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

FJsonNodePtr Parse(const FString& Text, FString* OutError)
{
    try
    {
        return std::make_shared<FJsonNode>(FJsonNode::parse(Text));
    }
    catch (const std::exception& Error)  // parse errors, numbers out of range, memory
    {
        if (OutError)
            *OutError = CleanMessage(Error.what());
        return nullptr;
    }
}
}

bool FJsonSerializer::Deserialize(const FString& Text, FJsonObjectPtr& OutObject, FString* OutError)
{
    FJsonNodePtr Root = Parse(Text, OutError);
    if (!Root)
        return false;
    if (!Root->is_object())
    {
        if (OutError)
            *OutError = "the top-level value is not an object";
        return false;
    }
    OutObject = std::make_shared<FJsonObject>(std::move(Root));
    return true;
}

bool FJsonSerializer::Deserialize(const FString& Text, FJsonValuePtr& OutValue, FString* OutError)
{
    FJsonNodePtr Root = Parse(Text, OutError);
    if (!Root)
        return false;
    OutValue = std::make_shared<FJsonValue>(std::move(Root));
    return true;
}

FString FJsonSerializer::Serialize(const FJsonObject& Object)
{
    const FJsonNodePtr& Node = Object.GetNode();
    return Node && Node->is_object() ? FJsonNodeUtil::Write(*Node) : FString("{}");
}

FString FJsonSerializer::Serialize(const FJsonValue& Value)
{
    const FJsonNodePtr& Node = Value.GetNode();
    return Node && !Node->is_discarded() ? FJsonNodeUtil::Write(*Node) : FString("null");
}
