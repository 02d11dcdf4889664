#pragma once
// A JSON object whose fields keep their order: the order of the text it was read from, then the
// order in which new fields were set. Setting a field that exists replaces its value in place.
#include "json/JsonValue.h"
#include <utility>

class FJsonObject
{
public:
    FJsonObject();  // empty
    // A view of an object node (any other kind reads as an empty object); the shared pointer
    // keeps the node's document alive.
    explicit FJsonObject(FJsonNodePtr InNode) : Node(std::move(InNode)) {}

    bool HasField(const FString& Name) const;
    // Null when there is no such field.
    FJsonValuePtr TryGetField(const FString& Name) const;
    // Every field in order.
    std::vector<std::pair<FString, FJsonValuePtr>> Values() const;
    size_t NumFields() const;

    // True and Out set when the field exists and has the kind asked for (as FJsonValue reads it);
    // Out untouched otherwise.
    bool TryGetStringField(const FString& Name, FString& Out) const;
    bool TryGetNumberField(const FString& Name, double& Out) const;
    bool TryGetNumberField(const FString& Name, int64& Out) const;
    bool TryGetNumberField(const FString& Name, uint64& Out) const;
    bool TryGetBoolField(const FString& Name, bool& Out) const;
    bool TryGetArrayField(const FString& Name, std::vector<FJsonValuePtr>& Out) const;
    bool TryGetObjectField(const FString& Name, FJsonObjectPtr& Out) const;

    // Values are copied in, or moved when handed over as rvalues that nothing else can see (see
    // FJsonValue); a null pointer or a None value sets JSON null.
    void SetField(const FString& Name, const FJsonValuePtr& Value);
    void SetField(const FString& Name, FJsonValuePtr&& Value);
    void SetStringField(const FString& Name, FString Value);
    void SetNumberField(const FString& Name, FJsonNumber Value);
    void SetBoolField(const FString& Name, bool Value);
    void SetArrayField(const FString& Name, const std::vector<FJsonValuePtr>& Values);
    void SetArrayField(const FString& Name, std::vector<FJsonValuePtr>&& Values);
    void SetObjectField(const FString& Name, const FJsonObjectPtr& Object);
    void SetObjectField(const FString& Name, FJsonObjectPtr&& Object);
    void RemoveField(const FString& Name);

    const FJsonNodePtr& GetNode() const { return Node; }

private:
    const FJsonNode* FindField(const FString& Name) const;
    // The node to change, copied first out of any document that other views share.
    FJsonNode& MutableNode();
    void SetNode(const FString& Name, FJsonNode&& Value);

    FJsonNodePtr Node;
};
