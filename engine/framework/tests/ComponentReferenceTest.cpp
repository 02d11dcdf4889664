/*
 * Checks which component an FComponentReference yields for a given owner. Two actors of the same
 * class are spawned, so a pointer comparison tells both which component was found and on which
 * actor. A table then fills the reference's fields in different combinations and resolves each one
 * against the first actor.
 */
#include "framework/ComponentReference.h"
#include "framework/Character.h"
#include "framework/World.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

class ATestSpriteCharacter : public ACharacter
{
    VCLASS(ATestSpriteCharacter, ACharacter)
public:
    ATestSpriteCharacter()
    {
        Sprite = CreateDefaultSubobject<UPrimitiveComponent>("Sprite0");
        // Attaching under the capsule leaves the capsule as root, which the empty reference case
        // relies on.
        Sprite->SetupAttachment(GetCapsuleComponent());
        Helper = CreateDefaultSubobject<UActorComponent>("Helper");
    }
    UPrimitiveComponent* Sprite = nullptr;
    UActorComponent* Helper = nullptr;
};

VCLASS_REFLECT(ATestSpriteCharacter, "/Script/FrameworkTests")
{
    // The property name "Sprite" differs from the subobject name "Sprite0", so a case that finds
    // the sprite shows which of the two lookups worked.
    B.Property("Sprite", &ATestSpriteCharacter::Sprite);
    B.Property("Helper", &ATestSpriteCharacter::Helper);
}

using ComponentReferenceTest = FEngineFixture;

TEST_F(ComponentReferenceTest, ResolvesOnTheOwner)
{
    auto* Character = World->SpawnActor<ATestSpriteCharacter>();
    auto* Other = World->SpawnActor<ATestSpriteCharacter>();
    ASSERT_NE(Character, nullptr);
    EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
    EXPECT_EQ(Character->Sprite->GetAttachParent(), Character->GetCapsuleComponent());

    struct FCase
    {
        const char* Label;
        FComponentReference Reference;
        UActorComponent* Expected;
    };
    auto Make = [](FName Property, FString Path, UActorComponent* Override, AActor* OtherActor) {
        FComponentReference R;
        R.ComponentProperty = Property;
        R.PathToComponent = std::move(Path);
        R.OverrideComponent = Override;
        R.OtherActor = OtherActor;
        return R;
    };
    // Precedence runs from override to property to path. With property "Helper" and path "Sprite0"
    // the result is Helper, and the path is not used. A name that matches nothing gives null and
    // does not fall back to the root.
    const std::vector<FCase> Cases = {
        {"by path", Make(FName(), "Sprite0", nullptr, nullptr), Character->Sprite},
        {"by property", Make("Sprite", "", nullptr, nullptr), Character->Sprite},
        {"property wins over path", Make("Helper", "Sprite0", nullptr, nullptr), Character->Helper},
        {"override wins", Make("Sprite", "", Other->Helper, nullptr), Other->Helper},
        {"on the other actor", Make(FName(), "Sprite0", nullptr, Other), Other->Sprite},
        {"empty gives the root", Make(FName(), "", nullptr, nullptr), Character->GetCapsuleComponent()},
        {"unknown path", Make(FName(), "Missing", nullptr, nullptr), nullptr},
        {"unknown property", Make("Missing", "", nullptr, nullptr), nullptr},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Case.Reference.GetComponent(Character), Case.Expected) << Case.Label;
    // A null owner with an empty reference must give null, as there is no root to return.
    EXPECT_EQ(FComponentReference().GetComponent(nullptr), nullptr);
}
