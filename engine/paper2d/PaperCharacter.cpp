/*
 * Gives the character its flipbook component, created in the constructor under a fixed name,
 * attached to the capsule and exposed to reflection as read-only.
 */
#include "paper2d/PaperCharacter.h"
#include "paper2d/PaperFlipbookComponent.h"

const FName APaperCharacter::SpriteComponentName("Sprite");

VCLASS_REFLECT(APaperCharacter, "/Script/Paper2D")
{
    B.Property("Sprite", &APaperCharacter::Sprite, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Function("GetSprite", &APaperCharacter::GetSprite, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

APaperCharacter::APaperCharacter()
{
    Sprite = CreateDefaultSubobject<UPaperFlipbookComponent>(SpriteComponentName);
    // Without a component nothing is attached, and GetSprite returns null.
    if (Sprite)
        Sprite->SetupAttachment(GetCapsuleComponent());
}
