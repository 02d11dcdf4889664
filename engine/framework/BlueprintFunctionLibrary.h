#pragma once
// The base of classes that only hold static Blueprint functions (utility libraries).
#include "object/Reflection.h"

class UBlueprintFunctionLibrary : public UObject
{
    VCLASS(UBlueprintFunctionLibrary, UObject)
};
