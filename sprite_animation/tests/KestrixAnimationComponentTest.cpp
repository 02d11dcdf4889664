/*
 * Places characters in a ticking world and checks how the animation component sets itself up: it
 * creates an instance of its animation class, finds the component to draw on and registers that
 * with the instance's player. The class can be there before the character begins play or arrive
 * later through SetAnimInstanceClass, and both ways are used here. After that, ticking the world
 * runs the graph, and the character's sprite shows the result. Unusable classes and render
 * references leave the character without animation.
 */
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCharacter.h"
#include "KestrixTestBlueprints.h"
#include "KestrixTestTypes.h"
#include "framework/World.h"
#include "testing/EngineTest.h"

class KestrixAnimationComponentTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Flipbook = MakeFlipbook(10, 10.f);
        Sequence = MakeSequence({Flipbook});
    }

    // A character placed in the level with its animation-blueprint class set, as the editor
    // leaves it: the class is in place before the character begins play.
    AKestrixCharacter* PlaceCharacter(UClass* AnimClass)
    {
        // Deferred spawning leaves a gap before FinishSpawning in which the component's properties
        // can still be written.
        auto* Placed = World->SpawnActorDeferred<AKestrixCharacter>(AKestrixCharacter::StaticClass());
        // Writes the property by name and so bypasses SetAnimInstanceClass; the component has to
        // pick the class up by itself when it starts.
        SetValue<TSubclassOf<UKestrixAnimInstance>>(Placed->AnimationComponent, "AnimInstanceClass", AnimClass);
        Placed->FinishSpawning(FTransform());
        return Placed;
    }

    UPaperFlipbook* Flipbook = nullptr;
    UKestrixAnimSequence_Flipbook* Sequence = nullptr;
};

TEST_F(KestrixAnimationComponentTest, PlacedCharacterDrivesItsOwnSprite)
{
    AKestrixCharacter* Character = PlaceCharacter(PlayBlueprint("ABP_Placed", Sequence).Build());

    // Three frames of 0.1 s make the 0.3 s expected of the sprite below.
    TickFrames(3, 0.1f);

    UPaperFlipbookComponent* Sprite = Character->GetSprite();
    ASSERT_NE(Character->GetAnimInstance(), nullptr);
    EXPECT_EQ(Character->AnimationComponent->GetRenderComponent(), Sprite);
    EXPECT_EQ(Sprite->GetFlipbook(), Flipbook);
    // The sprite's own playback stays off, so its position follows the graph's time alone. If it
    // ran as well, it would move away from that time between updates.
    EXPECT_FALSE(Sprite->IsPlaying());
    EXPECT_NEAR(Sprite->GetPlaybackPosition(), 0.3f, 1e-5f);
}

struct FNoInstanceCase
{
    const char* Name;
    // A function instead of a class pointer, so that StaticClass() is called inside the running
    // test and not while the table of cases is built.
    UClass* (*Class)();
};

class KestrixNoInstance : public KestrixAnimationComponentTest, public testing::WithParamInterface<FNoInstanceCase>
{
};

TEST_P(KestrixNoInstance, ComponentCreatesAndTicksNothing)
{
    AKestrixCharacter* Character = PlaceCharacter(GetParam().Class());
    // The class goes in a second time, now through the setter, so that both the start-up path and
    // the setter have to turn it down.
    Character->AnimationComponent->SetAnimInstanceClass(GetParam().Class());

    TickFrames(2);

    EXPECT_EQ(Character->GetAnimInstance(), nullptr);
    EXPECT_EQ(Character->GetSequencerAnimInstance(), nullptr);
    EXPECT_EQ(Character->GetSprite()->GetFlipbook(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixNoInstance,
                         testing::Values(FNoInstanceCase{"NoClass", [] { return static_cast<UClass*>(nullptr); }},
                                         FNoInstanceCase{"AbstractInstanceClass", [] { return UKestrixAnimInstance::StaticClass(); }},
                                         FNoInstanceCase{"NotAnInstanceClass", [] { return AActor::StaticClass(); }}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixAnimationComponentTest, RenderReferenceToANonPrimitiveComponentDrivesNothing)
{
    auto* Character = World->SpawnActorDeferred<AKestrixCharacter>(AKestrixCharacter::StaticClass());
    // Points the render reference at the animation component itself, which exists under that name
    // but is no primitive component. It is set before spawning finishes, so it is already in place
    // when the component starts up.
    Character->AnimationComponent->RenderComponentRef.PathToComponent = AKestrixCharacter::AnimationComponentName.ToString();
    Character->FinishSpawning(FTransform());
    // The class comes after spawning here, so the setter makes the instance. It exists and is
    // ticked, but its player has no component to draw on.
    Character->AnimationComponent->SetAnimInstanceClass(PlayBlueprint("ABP_NotPrimitive", Sequence).Build());

    TickFrames(2);

    UKestrixAnimInstance* Instance = Character->GetAnimInstance();
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Character->AnimationComponent->GetRenderComponent(), nullptr);
    EXPECT_EQ(Instance->GetPlayer()->RegisteredRenderComponent.Get(), nullptr);
    EXPECT_EQ(Character->GetSprite()->GetFlipbook(), nullptr);
}

TEST_F(KestrixAnimationComponentTest, InstanceAnswersThroughItsComponent)
{
    AKestrixCharacter* Character = PlaceCharacter(PlayBlueprint("ABP_Owner", Sequence).Build());
    UKestrixAnimInstance* Instance = Character->GetAnimInstance();
    ASSERT_NE(Instance, nullptr);

    // The instance lives inside its component, and that link leads it to the owning actor, the
    // character and the world.
    EXPECT_EQ(Instance->GetOuter(), Character->AnimationComponent);
    EXPECT_EQ(Instance->GetOwningActor(), Character);
    EXPECT_EQ(Instance->GetPaperCharacter(), Character);
    EXPECT_EQ(Instance->GetWorld(), World);
    EXPECT_EQ(Character->GetSequencerAnimInstance(), Instance);
    EXPECT_EQ(Character->GetSequencerAnimClass(), Instance->GetClass());
}
