/*
 * A character that carries an animation component and points it at its own sprite. Questions about
 * the animation instance or class are passed on to that component and answered with null when
 * there is none. The instance is read afresh each time, because the component replaces it when its
 * class changes.
 */
#include "KestrixCharacter.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCustomVersion.h"
#include "serialization/StructuredArchive.h"

const FName AKestrixCharacter::AnimationComponentName("Animation");

VCLASS_REFLECT(AKestrixCharacter, "/Script/Kestrix")
{
    using C = AKestrixCharacter;
    B.Interface<UKestrixSequencerSource>();
    B.Property("AnimationComponent", &C::AnimationComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property("AnimInstance", &C::AnimInstance, CPF_Transient);
    B.Function("GetAnimInstance", &C::GetAnimInstance, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}

AKestrixCharacter::AKestrixCharacter()
{
    AnimationComponent = CreateDefaultSubobject<UKestrixAnimationComponent>(AnimationComponentName);
    if (!AnimationComponent)
        return;
    const FString SpritePath = SpriteComponentName.ToString();
    // The component finds its render target through RenderComponentRef; RenderComponent gets the
    // same path so that the two agree. The path is the sprite's component name, so it follows
    // SpriteComponentName.
    AnimationComponent->RenderComponentRef.PathToComponent = SpritePath;
    AnimationComponent->RenderComponent.PathToComponent = SpritePath;
}

UKestrixAnimInstance* AKestrixCharacter::GetAnimInstance() const
{
    return AnimationComponent ? AnimationComponent->AnimInstance : nullptr;
}

UClass* AKestrixCharacter::GetSequencerAnimClass() const
{
    return AnimationComponent ? AnimationComponent->GetSequencerAnimClass() : nullptr;
}

UKestrixAnimInstance* AKestrixCharacter::GetSequencerAnimInstance()
{
    return AnimationComponent ? AnimationComponent->GetSequencerAnimInstance() : nullptr;
}

void AKestrixCharacter::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    Ar.UsingCustomVersion(Kes_Trix_Version::Key);
}

void AKestrixCharacter::Serialize(FStructuredArchiveRecord& Record)
{
    Super::Serialize(Record);
    Record.GetUnderlyingArchive().UsingCustomVersion(Kes_Trix_Version::Key);
}
