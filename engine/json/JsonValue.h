#pragma once
// JSON values over nlohmann-json's ordered documents.
//
// A value is a view of one node of a document, kept alive by a shared pointer to the whole
// document: reading a parsed document wraps its nodes instead of copying them into a tree of
// our own. Values behave as values: putting one into an object or array copies it, and a view
// that is changed first takes a copy of its node, so nothing ever changes under another view.
// Handed over as an rvalue, a value (or object) that nothing else can see any more, being the
// last pointer to it and to its document, gives up its node instead; what it then reads as is
// left unspecified, as for any moved-from value.
#include "core/CoreTypes.h"
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>
#include <vector>

enum class EJson : uint8
{
    None,  // no value at all (a default-constructed value); written as null
    Null,
    String,
    Number,
    Boolean,
    Array,
    Object,
};

class FJsonValue;
class FJsonObject;
using FJsonValuePtr = std::shared_ptr<FJsonValue>;
using FJsonObjectPtr = std::shared_ptr<FJsonObject>;
using FJsonNode = nlohmann::ordered_json;
using FJsonNodePtr = std::shared_ptr<FJsonNode>;

// A number as the writer keeps it. Integers stay integers, so a 64-bit id keeps every digit and
// never passes through a double.
struct FJsonNumber
{
    enum class EKind : uint8
    {
        Int64,
        UInt64,
        Double,
    };

    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    FJsonNumber(T Value)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            Kind = EKind::Double;
            Double = static_cast<double>(Value);
        }
        else if constexpr (std::is_signed_v<T>)
        {
            Kind = EKind::Int64;
            Int = static_cast<int64>(Value);
        }
        else
        {
            Kind = EKind::UInt64;
            UInt = static_cast<uint64>(Value);
        }
    }

    EKind Kind = EKind::Int64;
    union
    {
        int64 Int = 0;
        uint64 UInt;
        double Double;
    };
};

class FJsonValue
{
public:
    FJsonValue() = default;  // None
    // A view of Node; the shared pointer keeps the node's document alive.
    explicit FJsonValue(FJsonNodePtr InNode) : Node(std::move(InNode)) {}

    static FJsonValuePtr MakeNull();
    static FJsonValuePtr MakeString(FString Value);
    static FJsonValuePtr MakeNumber(FJsonNumber Value);
    static FJsonValuePtr MakeBoolean(bool Value);
    // Copies the elements (a null pointer becomes JSON null).
    static FJsonValuePtr MakeArray(const std::vector<FJsonValuePtr>& Values);
    static FJsonValuePtr MakeArray(std::vector<FJsonValuePtr>&& Values);
    static FJsonValuePtr MakeObject(const FJsonObjectPtr& Object);

    EJson GetType() const;
    bool IsNull() const { return GetType() == EJson::Null; }

    // A string, or a number as its text: integers with all their digits, whole doubles within the
    // 64-bit range without a fractional part (10.0 gives 10), other doubles in their shortest
    // exact form (2.5, 1e+300).
    bool TryGetString(FString& Out) const;
    bool TryGetNumber(double& Out) const;
    // Integers in range, and doubles that are whole and in range; false for anything else.
    bool TryGetNumber(int64& Out) const;
    bool TryGetNumber(uint64& Out) const;
    bool TryGetBool(bool& Out) const;
    bool TryGetArray(std::vector<FJsonValuePtr>& Out) const;
    bool TryGetObject(FJsonObjectPtr& Out) const;

    // The same reads with a zero value (empty text, 0, false, no elements, null) when they fail.
    FString AsString() const;
    double AsNumber() const;
    bool AsBool() const;
    std::vector<FJsonValuePtr> AsArray() const;
    FJsonObjectPtr AsObject() const;

    // The node, or null for None.
    const FJsonNodePtr& GetNode() const { return Node; }

private:
    FJsonNodePtr Node;
};
