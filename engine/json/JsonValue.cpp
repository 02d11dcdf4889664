/*
 * Builds standalone values and reads the node a value points at. The makers wrap a new node in its
 * own document, except MakeObject, which shares the node of a non-null object. The As reads call
 * the matching TryGet reads, which pass the node on to FJsonNodeUtil.
 */
#include "json/JsonValue.h"
#include "json/JsonNode.h"
#include "json/JsonObject.h"

namespace
{
// The new value is the only holder of its document, so its node can later be moved into another
// one instead of copied.
FJsonValuePtr MakeValue(FJsonNode&& Node)
{
    return std::make_shared<FJsonValue>(std::make_shared<FJsonNode>(std::move(Node)));
}
}

// This gives a real null node, so the type reads as Null, not None.
FJsonValuePtr FJsonValue::MakeNull() { return MakeValue(nullptr); }
FJsonValuePtr FJsonValue::MakeString(FString Value) { return MakeValue(std::move(Value)); }
FJsonValuePtr FJsonValue::MakeNumber(FJsonNumber Value) { return MakeValue(FJsonNodeUtil::NumberNode(Value)); }
FJsonValuePtr FJsonValue::MakeBoolean(bool Value) { return MakeValue(Value); }
FJsonValuePtr FJsonValue::MakeArray(const std::vector<FJsonValuePtr>& Values) { return MakeValue(FJsonNodeUtil::ArrayNode(Values)); }
FJsonValuePtr FJsonValue::MakeArray(std::vector<FJsonValuePtr>&& Values) { return MakeValue(FJsonNodeUtil::ArrayNode(std::move(Values))); }
// Shares the object's node: the object copies it before its next change.
FJsonValuePtr FJsonValue::MakeObject(const FJsonObjectPtr& Object)
{
    // The shared count makes the object copy before it changes: wrap {"k":1}, set k to 2 on the
    // object, and the value still reads 1.
    return Object ? std::make_shared<FJsonValue>(Object->GetNode()) : MakeNull();
}

EJson FJsonValue::GetType() const { return FJsonNodeUtil::TypeOf(Node.get()); }

bool FJsonValue::TryGetString(FString& Out) const { return FJsonNodeUtil::ToString(Node.get(), Out); }
bool FJsonValue::TryGetNumber(double& Out) const { return FJsonNodeUtil::ToNumber(Node.get(), Out); }
bool FJsonValue::TryGetNumber(int64& Out) const { return FJsonNodeUtil::ToNumber(Node.get(), Out); }
bool FJsonValue::TryGetNumber(uint64& Out) const { return FJsonNodeUtil::ToNumber(Node.get(), Out); }
bool FJsonValue::TryGetBool(bool& Out) const { return FJsonNodeUtil::ToBool(Node.get(), Out); }
// Node goes in twice: as the owner that element views keep alive, and as the node to read.
bool FJsonValue::TryGetArray(std::vector<FJsonValuePtr>& Out) const { return FJsonNodeUtil::ToArray(Node, Node.get(), Out); }
bool FJsonValue::TryGetObject(FJsonObjectPtr& Out) const { return FJsonNodeUtil::ToObject(Node, Node.get(), Out); }

// The reads leave Out untouched when they fail, so it keeps its zero value.
FString FJsonValue::AsString() const
{
    FString Out;
    TryGetString(Out);
    return Out;
}

double FJsonValue::AsNumber() const
{
    double Out = 0.0;
    TryGetNumber(Out);
    return Out;
}

// False can also mean that the value is no boolean; TryGetBool tells the two apart.
bool FJsonValue::AsBool() const
{
    bool Out = false;
    TryGetBool(Out);
    return Out;
}

std::vector<FJsonValuePtr> FJsonValue::AsArray() const
{
    std::vector<FJsonValuePtr> Out;
    TryGetArray(Out);
    return Out;
}

FJsonObjectPtr FJsonValue::AsObject() const
{
    FJsonObjectPtr Out;
    TryGetObject(Out);
    return Out;
}
