#pragma once
// A character drawn by a flipbook: the flipbook component "Sprite" rides on the capsule.
#include "framework/Character.h"

class UPaperFlipbookComponent;

class APaperCharacter : public ACharacter
{
    VCLASS(APaperCharacter, ACharacter)
public:
    static const FName SpriteComponentName;

    APaperCharacter();
    UPaperFlipbookComponent* GetSprite() const { return Sprite; }

    UPaperFlipbookComponent* Sprite = nullptr;
};
