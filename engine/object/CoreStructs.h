/*
 * Declares, for each listed core type, the TBaseStructure specialisation whose Get returns its
 * UScriptStruct.
 */
#pragma once
// Reflection of the core value types, so objects and structs can hold them as properties.
#include "core/CoreDelegates.h"
#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/Math.h"
#include "object/PropertyTraits.h"

// The specialisation has to be visible before its first use, so code holding these types as
// properties includes this header. Each type listed has a matching VSTRUCT_REFLECT_BASE block in
// CoreStructs.cpp.
#define VELMOR_DECLARE_BASE_STRUCTURE(Type) \
    template <>                            \
    struct TBaseStructure<Type>            \
    {                                      \
        static UScriptStruct* Get();       \
    };

VELMOR_DECLARE_BASE_STRUCTURE(FVector2D)
VELMOR_DECLARE_BASE_STRUCTURE(FVector)
VELMOR_DECLARE_BASE_STRUCTURE(FQuat)
VELMOR_DECLARE_BASE_STRUCTURE(FRotator)
VELMOR_DECLARE_BASE_STRUCTURE(FTransform)
VELMOR_DECLARE_BASE_STRUCTURE(FLinearColor)
VELMOR_DECLARE_BASE_STRUCTURE(FColor)
VELMOR_DECLARE_BASE_STRUCTURE(FGuid)
VELMOR_DECLARE_BASE_STRUCTURE(FDateTime)
VELMOR_DECLARE_BASE_STRUCTURE(FPlatformUserId)
#undef VELMOR_DECLARE_BASE_STRUCTURE
