/*
 * Tests sound, particle and Niagara spawning through the script libraries, checking the component,
 * its lifetime and its log record. The fixture empties the shared log and spawns an actor before
 * each test, so a test can expect exactly one entry after one spawn. The effect tests run over a
 * table of function pointers that hides how the two libraries differ, so one test body covers
 * both. TickFrames moves time in fixed steps, which puts the end of a run on a known frame.
 */
#include "framework/World.h"
#include "fx/AudioComponent.h"
#include "fx/FxSpawnLog.h"
#include "fx/GameplayFxStatics.h"
#include "fx/NiagaraFunctionLibrary.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSystem.h"
#include "fx/SoundBase.h"
#include "testing/EngineTest.h"

class AFxTestActor : public AActor
{
    VCLASS(AFxTestActor, AActor)
public:
    AFxTestActor()
    {
        // The root gives the actor a location and the tests something to attach to.
        Root = CreateDefaultSubobject<USceneComponent>("Root");
        RootComponent = Root;
    }
    USceneComponent* Root = nullptr;
};

VCLASS_REFLECT(AFxTestActor, "/Script/FxTests")
{
    B.Property("Root", &AFxTestActor::Root);
}

// An actor standing at (100, 0, 0) in a world that has begun play.
class FxTest : public FEngineFixture
{
protected:
    void SetUp() override
    {
        FEngineFixture::SetUp();
        // The log is static and outlives each test, so entries left by an earlier one would upset
        // the count in OnlyRecord.
        FFxSpawnLog::ClearEntries();
        Actor = World->SpawnActor<AFxTestActor>(nullptr, FVector(100.0, 0.0, 0.0));
    }

    const FFxSpawnRecord& OnlyRecord() const
    {
        // A wrong count is reported but does not stop the test, and back() needs at least one
        // entry. The returned reference holds until the next spawn, which may move the list's
        // storage.
        EXPECT_EQ(FFxSpawnLog::GetEntries().size(), 1u);
        return FFxSpawnLog::GetEntries().back();
    }

    AFxTestActor* Actor = nullptr;
};

TEST_F(FxTest, AttachedSoundSnapsToItsPointPlaysThroughItsLengthAndGoes)
{
    auto* Sound = NewObject<USoundBase>(nullptr, nullptr, "Step");
    // At pitch 2 this half second of sound lasts 0.25 s of world time.
    Sound->Duration = 0.5f;

    UAudioComponent* Audio = UGameplayFxStatics::SpawnSoundAttached(Sound, Actor->Root, "Foot", FVector(5.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0),
                                                                    EAttachLocation::SnapToTarget, 0.8f, 2.f, 0.f, true);

    ASSERT_NE(Audio, nullptr);
    EXPECT_EQ(Audio->GetAttachParent(), Actor->Root);
    EXPECT_EQ(Audio->GetAttachSocketName(), FName("Foot"));
    // The offset of 5 and the yaw of 90 passed in are dropped by snapping, and no scale was given,
    // so identity is left.
    EXPECT_TRUE(Audio->GetRelativeTransform().Equals(FTransform::Identity));
    EXPECT_TRUE(Audio->IsPlaying());
    const FFxSpawnRecord& Entry = OnlyRecord();
    EXPECT_EQ(Entry.Kind, EFxSpawnKind::SoundAttached);
    EXPECT_EQ(Entry.AssetName, "Step");
    EXPECT_EQ(Entry.Component.Get(), Audio);
    EXPECT_EQ(Entry.LocationType, EAttachLocation::SnapToTarget);
    EXPECT_FLOAT_EQ(Entry.VolumeMultiplier, 0.8f);
    EXPECT_FLOAT_EQ(Entry.PitchMultiplier, 2.f);
    EXPECT_TRUE(Entry.bAutoDestroy);

    // Held weakly because the component is destroyed during the ticks below.
    TWeakObjectPtr<UAudioComponent> Weak = Audio;
    TickFrames(2, 0.1f);  // 0.4 s of sound at double pitch
    ASSERT_TRUE(Weak.IsValid());
    // The third frame brings the sound to 0.6 s, past its 0.5 s length.
    TickFrames(1, 0.1f);
    EXPECT_FALSE(IsValid(Weak.Get())) << "a finished sound made to go is destroyed";
}

TEST_F(FxTest, SoundsThatCannotPlayAreNotSpawned)
{
    auto* Silent = NewObject<USoundBase>();
    Silent->Duration = 0.f;
    // This one keeps its default length of 1 s, so the missing world is the sole reason it is
    // refused below.
    auto* Sound = NewObject<USoundBase>();

    EXPECT_EQ(UGameplayFxStatics::SpawnSoundAttached(Silent, Actor->Root, FName(), FVector(), FRotator(), EAttachLocation::SnapToTarget, 1.f,
                                                     1.f, 0.f, true),
              nullptr);
    UGameplayFxStatics::PlaySoundAtLocation(NewObject<UObject>(), Sound, FVector(), FRotator(), 1.f, 1.f, 0.f);  // no world
    UGameplayFxStatics::PlaySoundAtLocation(World, Silent, FVector(), FRotator(), 1.f, 1.f, 0.f);

    EXPECT_TRUE(FFxSpawnLog::GetEntries().empty());
}

TEST_F(FxTest, SoundAtLocationIsRecordedInItsWorld)
{
    auto* Sound = NewObject<USoundBase>(nullptr, nullptr, "Bell");

    UGameplayFxStatics::PlaySoundAtLocation(Actor, Sound, FVector(1.0, 2.0, 3.0), FRotator(), 0.5f, 1.5f, 0.25f);

    const FFxSpawnRecord& Entry = OnlyRecord();
    EXPECT_EQ(Entry.Kind, EFxSpawnKind::SoundAtLocation);
    EXPECT_EQ(Entry.World.Get(), World);
    EXPECT_EQ(Entry.Component.Get(), nullptr);
    EXPECT_EQ(Entry.Transform.GetLocation(), FVector(1.0, 2.0, 3.0));
    EXPECT_FLOAT_EQ(Entry.StartTime, 0.25f);
}

// Particle and Niagara effects spawn through the same paths; each case runs both.
struct FEffectKind
{
    const char* Name;
    EFxSpawnKind Attached;
    EFxSpawnKind AtLocation;
    // These are plain function pointers, so the lambdas in the table must not capture anything.
    UFXSystemComponent* (*SpawnAttached)(UFXSystemAsset*, USceneComponent*, const FTransform&, bool bAutoDestroy);
    UFXSystemComponent* (*SpawnAtLocation)(UFXSystemAsset*, const UObject*, const FTransform&);
    UFXSystemAsset* (*NewAsset)();
};

// GoogleTest finds this by argument lookup and prints the kind's name in failure messages instead
// of its raw bytes.
void PrintTo(const FEffectKind& Kind, std::ostream* Out)
{
    *Out << Kind.Name;
}

const FEffectKind EffectKinds[] = {
    {"Particle", EFxSpawnKind::EmitterAttached, EFxSpawnKind::EmitterAtLocation,
     [](UFXSystemAsset* Asset, USceneComponent* To, const FTransform& T, bool bAutoDestroy) -> UFXSystemComponent* {
         // The yaw is fixed at 90 and T's own rotation is ignored, so a test that compares whole
         // transforms must pass an offset with that same yaw.
         return UGameplayFxStatics::SpawnEmitterAttached(static_cast<UParticleSystem*>(Asset), To, "Hand", T.GetLocation(), FRotator(0.0, 90.0, 0.0),
                                                         T.GetScale3D(), EAttachLocation::KeepRelativeOffset, bAutoDestroy, true);
     },
     [](UFXSystemAsset* Asset, const UObject* Context, const FTransform& T) -> UFXSystemComponent* {
         return UGameplayFxStatics::SpawnEmitterAtLocation(Context, static_cast<UParticleSystem*>(Asset), T, true, true);
     },
     []() -> UFXSystemAsset* { return NewObject<UParticleSystem>(nullptr, nullptr, "Sparks"); }},
    {"Niagara", EFxSpawnKind::NiagaraAttached, EFxSpawnKind::NiagaraAtLocation,
     [](UFXSystemAsset* Asset, USceneComponent* To, const FTransform& T, bool bAutoDestroy) -> UFXSystemComponent* {
         // The final true is bPreCullCheck, which the particle call has no argument for.
         return UNiagaraFunctionLibrary::SpawnSystemAttached(static_cast<UNiagaraSystem*>(Asset), To, "Hand", T.GetLocation(), FRotator(0.0, 90.0, 0.0),
                                                             T.GetScale3D(), EAttachLocation::KeepRelativeOffset, bAutoDestroy, true, true);
     },
     [](UFXSystemAsset* Asset, const UObject* Context, const FTransform& T) -> UFXSystemComponent* {
         return UNiagaraFunctionLibrary::SpawnSystemAtLocation(Context, static_cast<UNiagaraSystem*>(Asset), T, true, true, true);
     },
     []() -> UFXSystemAsset* { return NewObject<UNiagaraSystem>(nullptr, nullptr, "Sparks"); }},
};

class FxEffectTest : public FxTest, public testing::WithParamInterface<FEffectKind>
{
};

TEST_P(FxEffectTest, AttachedEffectKeepsItsOffsetUnderItsPoint)
{
    UFXSystemAsset* Asset = GetParam().NewAsset();
    // The rotation repeats the yaw of 90 written into the table's attach calls; another value
    // would fail the transform comparisons below.
    const FTransform Offset(FRotator(0.0, 90.0, 0.0), FVector(0.0, 10.0, 0.0), FVector(2.0, 2.0, 2.0));

    UFXSystemComponent* Effect = GetParam().SpawnAttached(Asset, Actor->Root, Offset, true);

    ASSERT_NE(Effect, nullptr);
    EXPECT_EQ(Effect->GetOwner(), Actor);
    EXPECT_EQ(Effect->GetAttachParent(), Actor->Root);
    EXPECT_EQ(Effect->GetAttachSocketName(), FName("Hand"));
    EXPECT_TRUE(Effect->GetRelativeTransform().Equals(Offset));
    // The actor stands at (100, 0, 0) and the offset is (0, 10, 0), giving (100, 10, 0). The
    // effect's scale of 2 does not stretch its own offset.
    EXPECT_TRUE(Effect->GetComponentLocation().Equals(FVector(100.0, 10.0, 0.0)));
    EXPECT_TRUE(Effect->IsActive());
    const FFxSpawnRecord& Entry = OnlyRecord();
    EXPECT_EQ(Entry.Kind, GetParam().Attached);
    EXPECT_EQ(Entry.AttachedTo.Get(), Actor->Root);
    EXPECT_EQ(Entry.AttachPointName, FName("Hand"));
    EXPECT_EQ(Entry.LocationType, EAttachLocation::KeepRelativeOffset);
    EXPECT_TRUE(Entry.Transform.Equals(Offset));
    EXPECT_TRUE(Entry.bAutoDestroy);
    EXPECT_TRUE(Entry.bAutoActivate);
    // The table passes true for Niagara and particles record false, so the expected value follows
    // from the kind.
    EXPECT_EQ(Entry.bPreCullCheck, GetParam().Attached == EFxSpawnKind::NiagaraAttached);
}

TEST_P(FxEffectTest, EffectAtLocationBelongsToTheWorld)
{
    const FTransform Place(FQuat::Identity, FVector(7.0, 8.0, 9.0));

    UFXSystemComponent* Effect = GetParam().SpawnAtLocation(GetParam().NewAsset(), Actor, Place);

    ASSERT_NE(Effect, nullptr);
    EXPECT_EQ(Effect->GetOwner(), World->GetWorldSettings());
    EXPECT_TRUE(Effect->GetComponentTransform().Equals(Place));
    // The first spawn is checked through the log before the two refused spawns are tried.
    EXPECT_EQ(OnlyRecord().Kind, GetParam().AtLocation);
    EXPECT_EQ(GetParam().SpawnAtLocation(GetParam().NewAsset(), NewObject<UObject>(), Place), nullptr) << "no world, no effect";
    EXPECT_EQ(GetParam().SpawnAtLocation(nullptr, Actor, Place), nullptr) << "no asset, no effect";
}

TEST_P(FxEffectTest, OneRunFinishesAfterItsDurationAndGoes)
{
    UFXSystemAsset* Asset = GetParam().NewAsset();
    // Two frames of 0.1 s reach 0.2 s, still within the run; the third reaches 0.3 s and ends it.
    Asset->Duration = 0.25f;
    // A weak pointer can still be asked about the effect once it has been destroyed.
    TWeakObjectPtr<UFXSystemComponent> Effect = GetParam().SpawnAttached(Asset, Actor->Root, FTransform(), true);

    TickFrames(2, 0.1f);
    ASSERT_TRUE(Effect.IsValid());
    TickFrames(1, 0.1f);
    EXPECT_FALSE(IsValid(Effect.Get()));
}

TEST_P(FxEffectTest, LoopingEffectRunsUntilDeactivatedAndStaysWhenNotMadeToGo)
{
    UFXSystemAsset* Asset = GetParam().NewAsset();
    // A duration of 0 makes the effect loop, so ticking alone does not end it.
    Asset->Duration = 0.f;
    UFXSystemComponent* Kept = GetParam().SpawnAttached(Asset, Actor->Root, FTransform(), false);
    TWeakObjectPtr<UFXSystemComponent> Going = GetParam().SpawnAttached(Asset, Actor->Root, FTransform(), true);

    // Ten seconds is well past the default duration of 1 s, so an effect that ignored the loop
    // setting would have finished.
    TickFrames(10, 1.f);
    EXPECT_TRUE(Kept->IsActive());
    Kept->Deactivate();
    // Deactivating finishes an effect at once, so the checks below need no further tick.
    Going->Deactivate();

    EXPECT_FALSE(Kept->IsActive());
    EXPECT_TRUE(IsValid(Kept));
    EXPECT_FALSE(IsValid(Going.Get()));
    // The destroyed effect has also left the root's list of children, where just the kept one
    // remains.
    EXPECT_EQ(Actor->Root->GetAttachChildren(), std::vector<USceneComponent*>{Kept});
}

// The kind's name becomes the suffix of each test name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FxEffectTest, testing::ValuesIn(EffectKinds), [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FxParticleSystem, ALoopingSystemIsImmortal)
{
    auto* System = NewObject<UParticleSystem>();
    // A new system has the default duration of 1 s and so finishes by itself.
    EXPECT_FALSE(System->IsImmortal());
    System->Duration = 0.f;
    EXPECT_TRUE(System->IsImmortal());
}
