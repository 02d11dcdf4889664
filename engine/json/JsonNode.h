#pragma once
// Reads and builds of single nlohmann nodes, shared by values, objects and the serializer.
// Not part of the area's interface: only the json area's own sources include it.
#include "json/JsonValue.h"
#include <nlohmann/json.hpp>

struct FJsonNodeUtil
{
    // A view of Child, a node inside the document that Owner keeps alive.
    static FJsonNodePtr ChildView(const FJsonNodePtr& Owner, const FJsonNode& Child);

    // The reads of FJsonValue: false, and Out untouched, for a null node or another kind.
    // Arrays and objects come back as views of Node inside Owner's document.
    static EJson TypeOf(const FJsonNode* Node);
    static bool ToString(const FJsonNode* Node, FString& Out);
    static bool ToNumber(const FJsonNode* Node, double& Out);
    static bool ToNumber(const FJsonNode* Node, int64& Out);
    static bool ToNumber(const FJsonNode* Node, uint64& Out);
    static bool ToBool(const FJsonNode* Node, bool& Out);
    static bool ToArray(const FJsonNodePtr& Owner, const FJsonNode* Node, std::vector<FJsonValuePtr>& Out);
    static bool ToObject(const FJsonNodePtr& Owner, const FJsonNode* Node, FJsonObjectPtr& Out);

    // Copies for insertion into another document; None becomes JSON null.
    static FJsonNode CopyOf(const FJsonValuePtr& Value);
    static FJsonNode NumberNode(FJsonNumber Number);
    static FJsonNode ArrayNode(const std::vector<FJsonValuePtr>& Values);
    // The same, moving the node out instead where nothing else can see it: Holders pointers hold
    // its value or object, and Node is the only pointer to its document. The array empties Values.
    static FJsonNode TakeOf(FJsonValuePtr&& Value);
    static FJsonNode TakeOf(long Holders, const FJsonNodePtr& Node);
    static FJsonNode ArrayNode(std::vector<FJsonValuePtr>&& Values);

    // Room for one more field at the end. A field's name is const, so the object's vector would
    // copy every value when it grows, and copying a nested value copies all of it: the values
    // are moved over by hand instead.
    static void MakeRoomForField(FJsonNode::object_t::Container& Fields);

    // Condensed text; text that is not valid UTF-8 is written with replacement characters.
    static FString Write(const FJsonNode& Node);
};
