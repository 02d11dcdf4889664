/*
 * Keeps just the property's name, so each Get searches again and follows a rebuilt struct.
 */
#include "object/FieldPath.h"
#include "object/Class.h"

FFieldPath::FFieldPath(const FProperty* Property) : PropertyName(Property ? Property->GetFName() : FName()) {}

FProperty* FFieldPath::Get(const UStruct* Struct) const
{
    return (Struct && !PropertyName.IsNone()) ? Struct->FindPropertyByName(PropertyName) : nullptr;
}
