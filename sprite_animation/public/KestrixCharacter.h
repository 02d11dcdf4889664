#pragma once
// A Paper2D character that already has an animation component ("Animation") pointed at its
// sprite, so placing it and naming an animation blueprint class is all it takes.
#include "KestrixAnimInstance.h"
#include "paper2d/PaperCharacter.h"

class UKestrixAnimationComponent;

class AKestrixCharacter : public APaperCharacter, public IKestrixSequencerSource
{
    VCLASS(AKestrixCharacter, APaperCharacter)
public:
    static const FName AnimationComponentName;

    AKestrixCharacter();

    UKestrixAnimationComponent* AnimationComponent = nullptr;
    UKestrixAnimInstance* AnimInstance = nullptr;  // nothing in the module writes it

    // The animation component's instance.
    UKestrixAnimInstance* GetAnimInstance() const;

    // IKestrixSequencerSource, forwarded to the animation component.
    UClass* GetSequencerAnimClass() const override;
    UKestrixAnimInstance* GetSequencerAnimInstance() override;

    void Serialize(FArchive& Ar) override;
    void Serialize(FStructuredArchiveRecord& Record) override;
};
