/*
 * Parses text into a document wrapped by one root view, and writes views back as text. Both reads
 * assign the output last, so a failure leaves it as it was.
 */
#include "json/JsonSerializer.h"
#include "json/JsonNode.h"
#include "json/JsonReader.h"

bool FJsonSerializer::Deserialize(const FString& Text, FJsonObjectPtr& OutObject, FString* OutError)
{
    FJsonNodePtr Root = FJsonReader::Read(Text, OutError);
    if (!Root)
        return false;
    if (!Root->is_object())
    {
        // The parse itself succeeded and left no message, so the reason is set here.
        if (OutError)
            *OutError = "the top-level value is not an object";
        return false;
    }
    OutObject = std::make_shared<FJsonObject>(std::move(Root));
    return true;
}

bool FJsonSerializer::Deserialize(const FString& Text, FJsonValuePtr& OutValue, FString* OutError)
{
    FJsonNodePtr Root = FJsonReader::Read(Text, OutError);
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
    // A value without a node, and nlohmann's discarded marker, which has no JSON form, both become
    // null.
    return Node && !Node->is_discarded() ? FJsonNodeUtil::Write(*Node) : FString("null");
}
