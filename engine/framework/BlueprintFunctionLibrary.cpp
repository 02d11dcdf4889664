/*
 * Registers the function library base class with reflection as abstract.
 */
#include "framework/BlueprintFunctionLibrary.h"

VCLASS_REFLECT(UBlueprintFunctionLibrary, "/Script/Engine")
{
    B.ClassFlags(CLASS_Abstract);
}
