#pragma once
// Pawns and characters: a character is a pawn whose root is a capsule ("CollisionCylinder");
// derived characters attach what they draw to the capsule.
#include "framework/ActorComponent.h"
#include "framework/Actor.h"

class UCapsuleComponent : public UPrimitiveComponent
{
    VCLASS(UCapsuleComponent, UPrimitiveComponent)
public:
    void InitCapsuleSize(float InRadius, float InHalfHeight);
    float GetScaledCapsuleRadius() const { return CapsuleRadius; }
    float GetScaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

    float CapsuleHalfHeight = 44.0f;
    float CapsuleRadius = 22.0f;
};

class APawn : public AActor
{
    VCLASS(APawn, AActor)
public:
    APawn() = default;
};

class ACharacter : public APawn
{
    VCLASS(ACharacter, APawn)
public:
    static const FName CapsuleComponentName;

    ACharacter();
    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

    UCapsuleComponent* CapsuleComponent = nullptr;
};
