/*
 * Gives the core math, colour, identifier and time types their reflected fields, each block
 * chaining names and member pointers onto the builder B. The order of the chained calls matters,
 * since properties are kept in declaration order and serialization follows it. FDateTime registers
 * with no fields, so a walk over its properties visits nothing.
 */
#include "object/CoreStructs.h"
#include "object/Reflection.h"

VSTRUCT_REFLECT_BASE(FVector2D, "/Script/CoreUObject")
{
    B.Property("X", &FVector2D::X).Property("Y", &FVector2D::Y);
}

VSTRUCT_REFLECT_BASE(FVector, "/Script/CoreUObject")
{
    B.Property("X", &FVector::X).Property("Y", &FVector::Y).Property("Z", &FVector::Z);
}

VSTRUCT_REFLECT_BASE(FQuat, "/Script/CoreUObject")
{
    B.Property("X", &FQuat::X).Property("Y", &FQuat::Y).Property("Z", &FQuat::Z).Property("W", &FQuat::W);
}

VSTRUCT_REFLECT_BASE(FRotator, "/Script/CoreUObject")
{
    B.Property("Pitch", &FRotator::Pitch).Property("Yaw", &FRotator::Yaw).Property("Roll", &FRotator::Roll);
}

VSTRUCT_REFLECT_BASE(FTransform, "/Script/CoreUObject")
{
    B.Property("Rotation", &FTransform::Rotation).Property("Translation", &FTransform::Translation).Property("Scale3D", &FTransform::Scale3D);
}

VSTRUCT_REFLECT_BASE(FLinearColor, "/Script/CoreUObject")
{
    B.Property("R", &FLinearColor::R).Property("G", &FLinearColor::G).Property("B", &FLinearColor::B).Property("A", &FLinearColor::A);
}

VSTRUCT_REFLECT_BASE(FColor, "/Script/CoreUObject")
{
    // Fields go in as B, G, R, A, unlike FLinearColor, so a property walk meets blue first. The
    // leading B is the builder, the quoted one a field.
    B.Property("B", &FColor::B).Property("G", &FColor::G).Property("R", &FColor::R).Property("A", &FColor::A);
}

VSTRUCT_REFLECT_BASE(FGuid, "/Script/CoreUObject")
{
    B.Property("A", &FGuid::A).Property("B", &FGuid::B).Property("C", &FGuid::C).Property("D", &FGuid::D);
}

// Scripts hold a date-time whole and read it through functions; its ticks are not a field of theirs.
VSTRUCT_REFLECT_BASE(FDateTime, "/Script/CoreUObject")
{
}

VSTRUCT_REFLECT_BASE(FPlatformUserId, "/Script/CoreUObject")
{
    B.Property("Id", &FPlatformUserId::Id);
}
