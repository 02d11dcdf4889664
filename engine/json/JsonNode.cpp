/*
 * Converts between nlohmann JSON nodes and the engine's FJsonValue and FJsonObject. The reading
 * functions accept a null node, and on a null or a wrong type they return false and leave Out as
 * it was. Arrays and objects are read as views that share ownership of the document instead of
 * copying it. Building goes the other way: CopyOf duplicates a node, TakeOf moves it when nobody
 * else holds it, and the two ArrayNode overloads use one each.
 */
#include "json/JsonNode.h"
#include "json/JsonObject.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
template <typename T, typename TValue>
bool AssignInRange(TValue Value, T& Out)
{
    // std::in_range compares the true values whatever their signedness, so -1 is refused for a
    // uint64 instead of wrapping to a huge number.
    if (!std::in_range<T>(Value))
        return false;
    Out = static_cast<T>(Value);
    return true;
}

// Integers in T's range, and whole doubles in it; anything else leaves Out alone.
template <typename T>
bool ToInteger(const FJsonNode& Node, T& Out)
{
    // Has to come first, because is_number_integer is also true for unsigned numbers, and reading
    // one above 2^63 - 1 as an int64 would change its value.
    if (Node.is_number_unsigned())
        return AssignInRange(Node.get<uint64>(), Out);
    if (Node.is_number_integer())
        return AssignInRange(Node.get<int64>(), Out);
    if (!Node.is_number_float())
        return false;
    const double Value = Node.get<double>();
    // T's bounds as doubles are exact: its minimum, and 2^63 or 2^64 just above its maximum.
    const double Lowest = static_cast<double>(std::numeric_limits<T>::min());
    const double AboveMax = std::ldexp(1.0, std::numeric_limits<T>::digits);
    // 3.0 passes and 3.5 fails the trunc test. NaN fails it too, being unequal to itself, and the
    // infinities fail the bounds. For int64 the upper bound is 2^63, so the comparison must
    // exclude it. What remains can be cast without overflow.
    if (std::trunc(Value) != Value || Value < Lowest || Value >= AboveMax)
        return false;
    Out = static_cast<T>(Value);
    return true;
}
}

// Uses shared_ptr's aliasing constructor: the result points at Child but counts as a holder of
// Owner, so the whole document lives as long as any view of it. Child must therefore lie inside
// what Owner keeps alive.
FJsonNodePtr FJsonNodeUtil::ChildView(const FJsonNodePtr& Owner, const FJsonNode& Child)
{
    // The views are read-only in effect: an object changes its node only after copying it out of
    // a shared document (FJsonObject::MutableNode).
    return FJsonNodePtr(Owner, const_cast<FJsonNode*>(&Child));
}

EJson FJsonNodeUtil::TypeOf(const FJsonNode* Node)
{
    if (!Node)
        return EJson::None;
    switch (Node->type())
    {
    case nlohmann::json::value_t::null: return EJson::Null;
    case nlohmann::json::value_t::string: return EJson::String;
    case nlohmann::json::value_t::boolean: return EJson::Boolean;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return EJson::Number;
    case nlohmann::json::value_t::array: return EJson::Array;
    case nlohmann::json::value_t::object: return EJson::Object;
    // Discarded and binary nodes end up here.
    default: return EJson::None;
    }
}

bool FJsonNodeUtil::ToString(const FJsonNode* Node, FString& Out)
{
    if (!Node || (!Node->is_number() && !Node->is_string()))
        return false;
    // Unsigned values are written directly because those above 2^63 - 1 would not fit in Whole. A
    // double of 5.0 becomes "5", while 2.5, or a whole double beyond int64, falls through to dump.
    int64 Whole = 0;
    if (Node->is_string())
        Out = Node->get_ref<const FString&>();
    else if (Node->is_number_unsigned())
        Out = std::to_string(Node->get<uint64>());
    else if (ToNumber(Node, Whole))  // integers, and whole doubles without a fractional part
        Out = std::to_string(Whole);
    else
        Out = Node->dump();
    return true;
}

bool FJsonNodeUtil::ToNumber(const FJsonNode* Node, double& Out)
{
    if (!Node || !Node->is_number())
        return false;
    // Integers beyond 2^53 may be rounded here; the integer overloads keep them exact.
    Out = Node->get<double>();
    return true;
}

bool FJsonNodeUtil::ToNumber(const FJsonNode* Node, int64& Out) { return Node && ToInteger(*Node, Out); }
bool FJsonNodeUtil::ToNumber(const FJsonNode* Node, uint64& Out) { return Node && ToInteger(*Node, Out); }

bool FJsonNodeUtil::ToBool(const FJsonNode* Node, bool& Out)
{
    if (!Node || !Node->is_boolean())
        return false;
    Out = Node->get<bool>();
    return true;
}

bool FJsonNodeUtil::ToArray(const FJsonNodePtr& Owner, const FJsonNode* Node, std::vector<FJsonValuePtr>& Out)
{
    if (!Node || !Node->is_array())
        return false;
    Out.clear();
    Out.reserve(Node->size());
    for (const FJsonNode& Element : *Node)
        Out.push_back(std::make_shared<FJsonValue>(ChildView(Owner, Element)));
    return true;
}

bool FJsonNodeUtil::ToObject(const FJsonNodePtr& Owner, const FJsonNode* Node, FJsonObjectPtr& Out)
{
    if (!Node || !Node->is_object())
        return false;
    Out = std::make_shared<FJsonObject>(ChildView(Owner, *Node));
    return true;
}

FJsonNode FJsonNodeUtil::CopyOf(const FJsonValuePtr& Value)
{
    // Returning nullptr builds a JSON null, so an absent value still takes up its place in an
    // array.
    if (!Value || !Value->GetNode() || Value->GetNode()->is_discarded())
        return nullptr;
    return *Value->GetNode();
}

FJsonNode FJsonNodeUtil::TakeOf(FJsonValuePtr&& Value)
{
    if (!Value || !Value->GetNode() || Value->GetNode()->is_discarded())
        return nullptr;
    return TakeOf(Value.use_count(), Value->GetNode());
}

FJsonNode FJsonNodeUtil::TakeOf(long Holders, const FJsonNodePtr& Node)
{
    // Both counts matter: another holder of the value, or another view into the same document,
    // would see its node emptied by the move. A document with one view of an element has a count
    // of 2, so the element is copied.
    if (Holders == 1 && Node.use_count() == 1)
        return std::move(*Node);
    return *Node;
}

FJsonNode FJsonNodeUtil::NumberNode(FJsonNumber Number)
{
    switch (Number.Kind)
    {
    case FJsonNumber::EKind::Int64: return Number.Int;
    case FJsonNumber::EKind::UInt64: return Number.UInt;
    case FJsonNumber::EKind::Double: return Number.Double;
    }
    return nullptr;
}

FJsonNode FJsonNodeUtil::ArrayNode(const std::vector<FJsonValuePtr>& Values)
{
    FJsonNode Array = FJsonNode::array();
    Array.get_ref<FJsonNode::array_t&>().reserve(Values.size());
    for (const FJsonValuePtr& Value : Values)
        Array.push_back(CopyOf(Value));
    return Array;
}

// Gives the same array as the copying overload but leaves the caller's vector empty.
FJsonNode FJsonNodeUtil::ArrayNode(std::vector<FJsonValuePtr>&& Values)
{
    FJsonNode Array = FJsonNode::array();
    Array.get_ref<FJsonNode::array_t&>().reserve(Values.size());
    // Each handed-over pointer is let go once taken, so that a value given twice is copied the
    // first time and moved the second.
    for (FJsonValuePtr& Value : Values)
    {
        Array.push_back(TakeOf(std::move(Value)));
        Value.reset();
    }
    Values.clear();
    return Array;
}

// Call it before adding a field. The names in nlohmann's ordered_map are const, so the vector's
// own growth would copy whole values; here just the names are copied and the values moved.
// Capacity goes from 0 to 4, then 8, then 16. Growing changes the fields' addresses, so earlier
// references to them no longer hold.
void FJsonNodeUtil::MakeRoomForField(FJsonNode::object_t::Container& Fields)
{
    if (Fields.size() < Fields.capacity())
        return;
    FJsonNode::object_t::Container Grown;
    Grown.reserve(std::max<size_t>(4, Fields.capacity() * 2));
    for (auto& [Name, Value] : Fields)
        Grown.emplace_back(Name, std::move(Value));
    Fields.swap(Grown);
}

FString FJsonNodeUtil::Write(const FJsonNode& Node)
{
    // Compact output with non-ASCII text left as UTF-8. Invalid UTF-8 becomes the replacement
    // character, where dump's default would throw.
    return Node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
