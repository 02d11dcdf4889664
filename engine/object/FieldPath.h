#pragma once
// A path to a property ("Node_3", or "Owner:Property"), resolved against a struct when used.
#include "core/Name.h"

class FProperty;
class UStruct;

class FFieldPath
{
public:
    FFieldPath() = default;
    explicit FFieldPath(FName InPropertyName) : PropertyName(InPropertyName) {}
    explicit FFieldPath(const FProperty* Property);

    // The property of that name in Struct or its parents, or null.
    FProperty* Get(const UStruct* Struct) const;
    FName GetPropertyName() const { return PropertyName; }
    bool IsPathToFieldEmpty() const { return PropertyName.IsNone(); }
    void Reset() { PropertyName = FName(); }
    FString ToString() const { return PropertyName.IsNone() ? FString() : PropertyName.ToString(); }
    bool operator==(const FFieldPath& O) const { return PropertyName == O.PropertyName; }

private:
    FName PropertyName;
};
