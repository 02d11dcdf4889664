/*
 * Registers the capsule, pawn and character classes for reflection and builds a character around a
 * capsule root, with its actor tick allowed.
 */
#include "framework/Character.h"
#include "object/Reflection.h"

VCLASS_REFLECT(UCapsuleComponent, "/Script/Engine")
{
    B.Property("CapsuleHalfHeight", &UCapsuleComponent::CapsuleHalfHeight);
    B.Property("CapsuleRadius", &UCapsuleComponent::CapsuleRadius);
}

VCLASS_REFLECT(APawn, "/Script/Engine") {}

VCLASS_REFLECT(ACharacter, "/Script/Engine")
{
    B.Property("CapsuleComponent", &ACharacter::CapsuleComponent, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

const FName ACharacter::CapsuleComponentName("CollisionCylinder");

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
    CapsuleRadius = std::max(0.0f, InRadius);
    // The half height includes the rounded cap, so it cannot be less than the radius: (50, 30)
    // gives 50 and 50, while (-5, 10) gives 0 and 10.
    CapsuleHalfHeight = std::max(CapsuleRadius, InHalfHeight);
}

ACharacter::ACharacter()
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
    RootComponent = CapsuleComponent;
    PrimaryActorTick.bCanEverTick = true;
}
