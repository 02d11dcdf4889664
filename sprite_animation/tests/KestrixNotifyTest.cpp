/*
 * Checks when notifies fire, and what sound and effect notifies spawn. A notify is driven through
 * TickNotify with a signed time step, the new and previous positions, and an active flag that the
 * caller keeps between frames; one-shot notifies use the flag to avoid repeats, states to tell
 * begin from tick and end. The sweep tests pass literal intervals and need no world. The world
 * tests spawn a character, pass a notify over its sprite or tick its instance, and then read the
 * spawn log or the components attached to the sprite.
 */
#include "KestrixAnimInstance.h"
#include "KestrixAnimNotify.h"
#include "KestrixAnimNotifyCustom.h"
#include "KestrixAnimNotifyState.h"
#include "KestrixAnimNotify_ParticleEffect.h"
#include "KestrixAnimNotify_PlaySound.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCharacter.h"
#include "KestrixNotifyState_ParticleEffect.h"
#include "KestrixTestBlueprints.h"
#include "KestrixTestTypes.h"
#include "core/StringUtil.h"
#include "framework/World.h"
#include "fx/FxSpawnLog.h"
#include "fx/NiagaraSystem.h"
#include "fx/ParticleSystem.h"
#include "fx/SoundBase.h"
#include "object/ClassBuilder.h"
#include "testing/EngineTest.h"
#include <cmath>

// Writes its events as "Begin", "Tick 0.20", "End".
class UKestrixLoggingState : public UKestrixAnimNotifyState
{
    VCLASS(UKestrixLoggingState, UKestrixAnimNotifyState)
public:
    // Mutable because the event overrides are const and still have to record what they received.
    mutable std::vector<FString> Events;
    void OnNotifyBegin_Implementation(UKestrixAnimInstance*) const override { Events.push_back("Begin"); }
    void OnNotifyTick_Implementation(float DeltaTime, UKestrixAnimInstance*) const override { Events.push_back(Printf("Tick %.2f", DeltaTime)); }
    void OnNotifyEnd_Implementation(UKestrixAnimInstance*) const override { Events.push_back("End"); }
};

VCLASS_REFLECT(UKestrixLoggingState, "/Script/KestrixTests") {}

namespace
{
// One processing of a notify by the player: the active flag carried from the last one.
struct FSweep
{
    // The sign gives the playback direction. A positive step with New below Previous, or a
    // negative one with New above it, means that playback wrapped around the sequence.
    float Delta;
    float New;
    float Previous;
};

// The flag is taken by reference so that a test can carry it from one sweep to the next. The
// render component is null, as these notifies only count or log.
void Sweep(UKestrixAnimNotify_Base* Notify, const FSweep& Frame, bool& bActive, UKestrixAnimInstance* Instance = nullptr)
{
    Notify->TickNotify(Frame.Delta, Frame.New, Frame.Previous, nullptr, bActive, Instance);
}
}

struct FOneShotCase
{
    const char* Name;
    float NotifyTime;
    FSweep Frame;
    bool bFires;
};

class KestrixOneShotSweep : public testing::TestWithParam<FOneShotCase>
{
};

TEST_P(KestrixOneShotSweep, FiresWhenTheSweptIntervalHoldsItsTime)
{
    auto* Notify = NewObject<UKestrixCountingNotify>();
    Notify->Time = GetParam().NotifyTime;
    bool bActive = false;

    Sweep(Notify, GetParam().Frame, bActive);

    EXPECT_EQ(Notify->Received, GetParam().bFires ? 1 : 0);
    // Firing and raising the flag go together; the flag stays down when the interval misses the
    // notify.
    EXPECT_EQ(bActive, GetParam().bFires);
}

// Both ends of the interval count as inside, so 0.1 and 0.3 fire for a move from 0.1 to 0.3. A
// wrap splits the interval in two: forward from 0.9 to 0.1 covers 0.9 to the end and the start to
// 0.1, so 0.95 and 0.05 fire and 0.5 does not. Backward from 0.1 to 0.8 covers 0.1 down to the
// start and the end down to 0.8, so 0.05 and 0.9 fire.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixOneShotSweep,
                         testing::Values(FOneShotCase{"ForwardInside", 0.2f, {0.2f, 0.3f, 0.1f}, true},
                                         FOneShotCase{"ForwardAtTheNewEnd", 0.3f, {0.2f, 0.3f, 0.1f}, true},
                                         FOneShotCase{"ForwardAtThePreviousEnd", 0.1f, {0.2f, 0.3f, 0.1f}, true},
                                         FOneShotCase{"ForwardAhead", 0.35f, {0.2f, 0.3f, 0.1f}, false},
                                         FOneShotCase{"WrapBeforeTheEnd", 0.95f, {0.2f, 0.1f, 0.9f}, true},
                                         FOneShotCase{"WrapAfterTheStart", 0.05f, {0.2f, 0.1f, 0.9f}, true},
                                         FOneShotCase{"WrapSkipsTheMiddle", 0.5f, {0.2f, 0.1f, 0.9f}, false},
                                         FOneShotCase{"BackwardInside", 0.2f, {-0.2f, 0.1f, 0.3f}, true},
                                         FOneShotCase{"BackwardAtTheNewEnd", 0.1f, {-0.2f, 0.1f, 0.3f}, true},
                                         FOneShotCase{"BackwardBehind", 0.05f, {-0.2f, 0.1f, 0.3f}, false},
                                         FOneShotCase{"BackwardWrapAfterTheStart", 0.05f, {-0.3f, 0.8f, 0.1f}, true},
                                         FOneShotCase{"BackwardWrapBeforeTheEnd", 0.9f, {-0.3f, 0.8f, 0.1f}, true},
                                         FOneShotCase{"BackwardWrapSkipsTheMiddle", 0.5f, {-0.3f, 0.8f, 0.1f}, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(KestrixOneShot, ATimeOnTheBoundaryOfTwoFramesFiresOnceAndAgainAfterAFrameOutside)
{
    auto* Notify = NewObject<UKestrixCountingNotify>();
    Notify->Time = 0.5f;
    bool bActive = false;

    Sweep(Notify, {0.2f, 0.5f, 0.3f}, bActive);
    // The second interval starts at 0.5, where the first one ended, so both hold the notify's
    // time. The flag raised by the first keeps the second from firing it again.
    Sweep(Notify, {0.2f, 0.7f, 0.5f}, bActive);
    EXPECT_EQ(Notify->Received, 1);

    // An interval without 0.5 lowers the flag, which lets the next pass from 0.4 to 0.6 fire.
    Sweep(Notify, {0.2f, 0.9f, 0.7f}, bActive);
    Sweep(Notify, {0.2f, 0.6f, 0.4f}, bActive);
    EXPECT_EQ(Notify->Received, 2);
}

struct FStateCase
{
    const char* Name;
    std::vector<FSweep> Frames;
    std::vector<FString> Events;
    bool bActiveAfter;
};

class KestrixNotifyStateSweep : public testing::TestWithParam<FStateCase>
{
};

// The state spans 0.2 to 0.5.
TEST_P(KestrixNotifyStateSweep, BeginsTicksAndEndsOverFrames)
{
    auto* State = NewObject<UKestrixLoggingState>();
    State->Time = 0.2f;
    State->Duration = 0.3f;
    // One flag lives through all frames of a case, since it decides whether a frame begins the
    // state or continues it.
    bool bActive = false;

    for (const FSweep& Frame : GetParam().Frames)
        Sweep(State, Frame, bActive);

    EXPECT_EQ(State->Events, GetParam().Events);
    EXPECT_EQ(bActive, GetParam().bActiveAfter);
}

// The first tick passes the step, capped by the duration: a step of 0.7 that lands inside gives
// 0.30. A frame that leaves passes what was left: from 0.3 to the end at 0.5 is 0.20, and backward
// from 0.4 to the start at 0.2 is -0.20. A state jumped over in one frame, from 0.1 to 0.7, gets
// no events at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, KestrixNotifyStateSweep,
    testing::Values(FStateCase{"ForwardInThenOut", {{0.2f, 0.3f, 0.1f}, {0.3f, 0.6f, 0.3f}}, {"Begin", "Tick 0.20", "Tick 0.20", "End"}, false},
                    FStateCase{"ForwardStaysInside", {{0.2f, 0.3f, 0.1f}, {0.1f, 0.4f, 0.3f}}, {"Begin", "Tick 0.20", "Tick 0.10"}, true},
                    FStateCase{"BeginTickIsCappedByTheDuration", {{0.7f, 0.3f, 0.6f}}, {"Begin", "Tick 0.30"}, true},
                    FStateCase{"BackwardInThenOut", {{-0.2f, 0.4f, 0.6f}, {-0.3f, 0.1f, 0.4f}}, {"Begin", "Tick -0.20", "Tick -0.20", "End"}, false},
                    FStateCase{"PassingOverItFiresNothing", {{0.6f, 0.7f, 0.1f}}, {}, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A world with a character at (200, 0, 100) turned a quarter to the left, running a blueprint
// that plays a one-second sequence.
class KestrixNotifyWorldTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The log is static and outlives a test, so old records would spoil the entry counts
        // checked below.
        FFxSpawnLog::ClearEntries();
        // Spawn builds its blueprint from this sequence, so the sequence has to exist first.
        Sequence = MakeSequence({MakeFlipbook(10, 10.f)});
        Character = Spawn("ABP_NotifyWorld");
    }

    AKestrixCharacter* Spawn(FName ClassName)
    {
        const FTransform Placement(FRotator(0.0, 90.0, 0.0), FVector(200.0, 0.0, 100.0));
        auto* Spawned = World->SpawnActorDeferred<AKestrixCharacter>(AKestrixCharacter::StaticClass(), Placement);
        // The class is written between the deferred spawn and FinishSpawning, so it is in place
        // when the spawn completes.
        SetValue<TSubclassOf<UKestrixAnimInstance>>(Spawned->AnimationComponent, "AnimInstanceClass", PlayBlueprint(ClassName, Sequence).Build());
        Spawned->FinishSpawning(Placement);
        return Spawned;
    }

    UPrimitiveComponent* Sprite() const { return Character->GetSprite(); }

    // Fires a one-shot notify as the player does when playback passes it.
    void Pass(UKestrixAnimNotify* Notify)
    {
        // The flag starts lowered on each call, so passing the same notify again fires it again.
        bool bActive = false;
        // New and previous are both the notify's own time. Since the ends of an interval count,
        // this single point is enough to fire it wherever it lies.
        Notify->TickNotify(0.1f, Notify->Time, Notify->Time, Sprite(), bActive, Character->GetAnimInstance());
    }

    UKestrixAnimSequence_Flipbook* Sequence = nullptr;
    AKestrixCharacter* Character = nullptr;
};

TEST_F(KestrixNotifyWorldTest, StateEndsWhenItsSequenceStopsBeingPlayed)
{
    auto* State = NewObject<UKestrixLoggingState>(Sequence);
    State->Time = 0.2f;
    State->Duration = 0.5f;
    SetAnimNotifies(Sequence, {State});
    UKestrixAnimInstance* Instance = Character->GetAnimInstance();

    Instance->Tick(0.3f);
    // The replacement sequence does not carry the state. The next tick therefore ends the state
    // without a further tick event, although playback never reached its end at 0.7.
    PlayNode(Instance)->AnimSequence = MakeSequence({MakeFlipbook(10, 10.f)});
    Instance->Tick(0.1f);

    EXPECT_EQ(State->Events, (std::vector<FString>{"Begin", "Tick 0.30", "End"}));
}

TEST_F(KestrixNotifyWorldTest, ScriptEventsRunInsteadOfTheNativeOnesWithTheirParameters)
{
    // Just the tick event is overridden. Begin still runs the native code, while the native "Tick
    // 0.20" must not appear beside the script's line.
    UClass* ScriptState = FClassBuilder(UKestrixLoggingState::StaticClass(), "BP_LoggingState")
                              .Override("OnNotifyTick",
                                        [](UObject* Self, FScriptParams& Params) {
                                            // The cast holds because the script class is built on
                                            // UKestrixLoggingState.
                                            auto* State = static_cast<UKestrixLoggingState*>(Self);
                                            const bool bOwner = Params.Get<UKestrixAnimInstance*>("OwningInstance") != nullptr;
                                            State->Events.push_back(Printf("Script tick %.2f%s", Params.Get<float>("DeltaTime"), bOwner ? " with owner" : ""));
                                        })
                              .Build();
    auto* State = NewObject<UKestrixLoggingState>(nullptr, ScriptState);
    State->Time = 0.2f;
    State->Duration = 0.3f;
    bool bActive = false;

    Sweep(State, {0.2f, 0.3f, 0.1f}, bActive, Character->GetAnimInstance());

    EXPECT_EQ(State->Events, (std::vector<FString>{"Begin", "Script tick 0.20 with owner"}));
}

TEST_F(KestrixNotifyWorldTest, CustomNotifyCallsTheMappedFunctionAndSkipsMissingOnes)
{
    // Three outcomes are set up: "Step" leads to an existing function, "Jump" to a name with no
    // function behind it, and "Unmapped" gets no mapping.
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_Custom", Sequence)
                                              .Variable<int32>("Steps", 0)
                                              .Function<void>("OnStep", [](UObject* Self, FScriptParams&) { SetValue(Self, "Steps", GetValue<int32>(Self, "Steps") + 1); })
                                              .NotifyFunction("Step", "OnStep")
                                              .NotifyFunction("Jump", "NoSuchFunction")
                                              .Build();
    // Setting the class comes before fetching the instance, because the one made in SetUp runs
    // another blueprint and has no "Steps" variable.
    Character->AnimationComponent->SetAnimInstanceClass(Class);
    UKestrixAnimInstance* Instance = Character->GetAnimInstance();
    auto* Notify = NewObject<UKestrixAnimNotifyCustom>();

    for (FName Name : {FName("Step"), FName("Jump"), FName("Unmapped")})
    {
        Notify->Name = Name;
        Notify->OnReceiveNotify(Instance);
    }
    Notify->Name = "Step";
    // The name is set back to the one that works, so a null instance is the one thing that can
    // stop this call.
    Notify->OnReceiveNotify(nullptr);

    // Of the four calls one reaches OnStep, so the counter goes from 0 to 1.
    EXPECT_EQ(GetValue<int32>(Instance, "Steps"), 1);
}

struct FSoundCase
{
    const char* Name;
    bool bFollow;
};

class KestrixPlaySoundNotify : public KestrixNotifyWorldTest, public testing::WithParamInterface<FSoundCase>
{
};

TEST_P(KestrixPlaySoundNotify, PlaysAtTheRenderComponent)
{
    auto* Notify = NewObject<UKestrixAnimNotify_PlaySound>();
    Notify->Sound = NewObject<USoundBase>(nullptr, nullptr, "Footstep");
    Notify->VolumeMultiplier = 0.5f;
    Notify->PitchMultiplier = 1.25f;
    Notify->bFollow = GetParam().bFollow;
    Notify->AttachName = "Foot";

    Pass(Notify);

    // The size is asserted before the first record is read, so a notify that spawned nothing fails
    // here instead of reading an empty list.
    ASSERT_EQ(FFxSpawnLog::GetEntries().size(), 1u);
    const FFxSpawnRecord& Entry = FFxSpawnLog::GetEntries()[0];
    EXPECT_EQ(Entry.AssetName, "Footstep");
    EXPECT_EQ(Entry.World.Get(), World);
    EXPECT_FLOAT_EQ(Entry.VolumeMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(Entry.PitchMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(Entry.StartTime, 0.f);
    // A following sound is attached, so its transform is relative and stays identity. A sound in
    // place gets the sprite's world location without its quarter turn.
    if (GetParam().bFollow)
    {
        EXPECT_EQ(Entry.Kind, EFxSpawnKind::SoundAttached);
        EXPECT_EQ(Entry.AttachedTo.Get(), Sprite());
        EXPECT_EQ(Entry.AttachPointName, FName("Foot"));
        EXPECT_EQ(Entry.LocationType, EAttachLocation::SnapToTarget);
        EXPECT_TRUE(Entry.Transform.Equals(FTransform::Identity));
        EXPECT_TRUE(Entry.bAutoDestroy);
    }
    else
    {
        EXPECT_EQ(Entry.Kind, EFxSpawnKind::SoundAtLocation);
        EXPECT_TRUE(Entry.Transform.Equals(FTransform(Sprite()->GetComponentLocation())));
    }
    // With a sound set, the display name is the sound's own name; without one it falls back to
    // "BaseNotify".
    EXPECT_EQ(Notify->GetDisplayName(), FName("Footstep"));
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixPlaySoundNotify, testing::Values(FSoundCase{"Following", true}, FSoundCase{"InPlace", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixNotifyWorldTest, SoundNotifyWithoutSoundComponentOrPlayableSoundDoesNothing)
{
    auto* Notify = NewObject<UKestrixAnimNotify_PlaySound>();
    Pass(Notify);
    EXPECT_EQ(Notify->GetDisplayName(), FName("BaseNotify"));

    Notify->Sound = NewObject<USoundBase>();
    // A sound of zero length counts as unplayable, so nothing is started for it.
    Notify->Sound->Duration = 0.f;
    Pass(Notify);

    // The length is made valid again, which leaves the missing component and instance as the
    // reason for silence.
    Notify->Sound->Duration = 1.f;
    bool bActive = false;
    Notify->TickNotify(0.1f, Notify->Time, Notify->Time, nullptr, bActive, nullptr);

    EXPECT_TRUE(FFxSpawnLog::GetEntries().empty());
}

// The particle and Niagara notifies and states differ only in what they spawn.
struct FEffectCase
{
    // The types differ per kind, so a case holds function pointers that create objects and return
    // them as their common base. That lets one set of test bodies serve both kinds.
    const char* Name;
    UKestrixAnimNotify* (*NewNotify)(bool bAttached);
    UKestrixAnimNotifyState* (*NewState)(bool bDestroyAtEnd);
    EFxSpawnKind Attached;
    EFxSpawnKind AtLocation;
    UClass* (*ComponentClass)();
};

// GoogleTest finds this overload by argument type and prints the name; by default it would dump
// the bytes of the struct, function pointers included.
void PrintTo(const FEffectCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

template <typename TNotify, typename TSystem>
UKestrixAnimNotify* NewEffectNotify(bool bAttached)
{
    auto* Notify = NewObject<TNotify>();
    Notify->PSTemplate = NewObject<TSystem>(nullptr, nullptr, "Sparks");
    Notify->LocationOffset = FVector(10.0, 0.0, 0.0);
    Notify->RotationOffset = FRotator(0.0, 90.0, 0.0);
    Notify->Scale = FVector(2.0, 2.0, 2.0);
    Notify->SocketName = "Hand";
    Notify->bAttached = bAttached;
    // Called by hand and last, so it runs with all the fields above already set.
    Notify->PostLoad();
    return Notify;
}

template <typename TState, typename TSystem>
UKestrixAnimNotifyState* NewEffectState(bool bDestroyAtEnd)
{
    auto* State = NewObject<TState>();
    State->PSTemplate = NewObject<TSystem>(nullptr, nullptr, "Sparks");
    // With a duration of zero the effect does not run out on its own, so in these tests it is the
    // state that ends it. The one-shot particle notify refuses such a system.
    State->PSTemplate->Duration = 0.f;
    State->LocationOffset = FVector(0.0, 5.0, 0.0);
    State->bDestroyAtEnd = bDestroyAtEnd;
    // The state spans 0.2 to 0.7, which the steps in the tests below are chosen to enter, stay in
    // and leave.
    State->Time = 0.2f;
    State->Duration = 0.5f;
    return State;
}

// Each row pairs a notify and a state type with the system they spawn, the two kinds of log record
// expected, and the component class to look for on the sprite.
const FEffectCase EffectCases[] = {
    {"Particle", NewEffectNotify<UKestrixAnimNotify_ParticleEffect, UParticleSystem>,
     NewEffectState<UKestrixNotifyState_ParticleEffect, UParticleSystem>, EFxSpawnKind::EmitterAttached, EFxSpawnKind::EmitterAtLocation,
     [] { return UParticleSystemComponent::StaticClass(); }},
    {"Niagara", NewEffectNotify<UKestrixAnimNotify_NiagaraEffect, UNiagaraSystem>,
     NewEffectState<UKestrixNotifyState_NiagaraEffect, UNiagaraSystem>, EFxSpawnKind::NiagaraAttached, EFxSpawnKind::NiagaraAtLocation,
     [] { return UNiagaraComponent::StaticClass(); }},
};

class KestrixEffectNotify : public KestrixNotifyWorldTest, public testing::WithParamInterface<FEffectCase>
{
protected:
    // The effects of the case's kind attached to Component that carry Tag.
    std::vector<UFXSystemComponent*> TaggedEffects(USceneComponent* Component, FName Tag) const
    {
        // The states are checked through the sprite's children instead of the log, because what
        // matters is whether the effect still exists. The tag is the state's name, which tells its
        // effects from others on the same component.
        std::vector<UFXSystemComponent*> Found;
        for (USceneComponent* Child : Component->GetAttachChildren())
            if (Child->IsA(GetParam().ComponentClass()) && Child->ComponentHasTag(Tag))
                Found.push_back(static_cast<UFXSystemComponent*>(Child));
        return Found;
    }
};

TEST_P(KestrixEffectNotify, AttachedEffectKeepsItsOffsetsRelativeToTheSocket)
{
    UKestrixAnimNotify* Notify = GetParam().NewNotify(true);

    Pass(Notify);

    ASSERT_EQ(FFxSpawnLog::GetEntries().size(), 1u);
    const FFxSpawnRecord& Entry = FFxSpawnLog::GetEntries()[0];
    EXPECT_EQ(Entry.Kind, GetParam().Attached);
    EXPECT_EQ(Entry.AttachedTo.Get(), Sprite());
    EXPECT_EQ(Entry.AttachPointName, FName("Hand"));
    EXPECT_EQ(Entry.LocationType, EAttachLocation::KeepRelativeOffset);
    // The offsets are passed on unchanged, since the attachment applies them relative to the
    // socket.
    EXPECT_TRUE(Entry.Transform.Equals(FTransform(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(2.0, 2.0, 2.0))));
    EXPECT_TRUE(Entry.bAutoDestroy);
    EXPECT_TRUE(Entry.bAutoActivate);
    // The two kinds differ here: the Niagara spawn asks for the cull check and the particle spawn
    // does not.
    EXPECT_EQ(Entry.bPreCullCheck, GetParam().Attached == EFxSpawnKind::NiagaraAttached);
    EXPECT_EQ(Notify->GetDisplayName(), FName("Sparks"));
}

TEST_P(KestrixEffectNotify, DetachedEffectIsPlacedAtTheSocketWithTheOffsetsApplied)
{
    UKestrixAnimNotify* Notify = GetParam().NewNotify(false);

    Pass(Notify);

    ASSERT_EQ(FFxSpawnLog::GetEntries().size(), 1u);
    const FFxSpawnRecord& Entry = FFxSpawnLog::GetEntries()[0];
    EXPECT_EQ(Entry.Kind, GetParam().AtLocation);
    EXPECT_EQ(Entry.World.Get(), World);
    // The socket faces +Y, so the offset along +X lands along +Y; the effect turns a further quarter.
    const FVector SocketLocation = Sprite()->GetComponentLocation();
    // The expected place starts from the sprite's own location. Turning (10, 0, 0) by the
    // character's yaw of 90 degrees gives (0, 10, 0).
    EXPECT_TRUE(Entry.Transform.GetLocation().Equals(SocketLocation + FVector(0.0, 10.0, 0.0)));
    // The character's 90 degrees and the notify's own 90 add up to 180.
    EXPECT_TRUE(Entry.Transform.GetRotation().Equals(FRotator(0.0, 180.0, 0.0).Quaternion()));
    EXPECT_TRUE(Entry.Transform.GetScale3D().Equals(FVector(2.0, 2.0, 2.0)));
}

TEST_P(KestrixEffectNotify, StateKeepsItsEffectForItsSpan)
{
    for (bool bDestroyAtEnd : {false, true})
    {
        UKestrixAnimNotifyState* State = GetParam().NewState(bDestroyAtEnd);
        // The state tags its effect with its own name, which is how the effect is found again to
        // end it.
        const FName Tag = State->GetFName();
        bool bActive = false;
        UKestrixAnimInstance* Instance = Character->GetAnimInstance();

        // Moving from 0.1 to 0.3 enters the span and creates the effect. The step to 0.4 stays
        // inside and must leave it running, and the step to 0.8 passes the end at 0.7.
        State->TickNotify(0.2f, 0.3f, 0.1f, Sprite(), bActive, Instance);
        const std::vector<UFXSystemComponent*> Effects = TaggedEffects(Sprite(), Tag);
        ASSERT_EQ(Effects.size(), 1u);
        UFXSystemComponent* Effect = Effects[0];
        EXPECT_TRUE(Effect->IsActive());
        // The two modes clean up differently: an effect destroyed by the state must not also
        // destroy itself, while one that is merely deactivated has to do so once it finishes.
        EXPECT_EQ(Effect->bAutoDestroy, !bDestroyAtEnd);
        EXPECT_TRUE(Effect->GetRelativeLocation().Equals(FVector(0.0, 5.0, 0.0)));

        State->TickNotify(0.1f, 0.4f, 0.3f, Sprite(), bActive, Instance);
        EXPECT_TRUE(Effect->IsActive());
        State->TickNotify(0.4f, 0.8f, 0.4f, Sprite(), bActive, Instance);

        EXPECT_TRUE(TaggedEffects(Sprite(), Tag).empty());
        EXPECT_FALSE(IsValid(Effect)) << (bDestroyAtEnd ? "destroyed at the end" : "deactivated, then gone once finished");
        State->MarkAsGarbage();
    }
}

// One state shared by two characters' sequences: each end must reach its own character's effect,
// whichever character ticked the state last.
TEST_P(KestrixEffectNotify, SharedStateEndsOnlyTheEffectOfTheInstanceThatLeavesIt)
{
    UKestrixAnimNotifyState* State = GetParam().NewState(false);
    // Both characters play this same sequence, so both run the one state object.
    SetAnimNotifies(Sequence, {State});
    AKestrixCharacter* Other = Spawn("ABP_NotifyWorldOther");
    UKestrixAnimInstance* First = Character->GetAnimInstance();
    UKestrixAnimInstance* Second = Other->GetAnimInstance();

    First->Tick(0.3f);
    // The second character ticks last on purpose. A state that remembered just its latest effect
    // would end this one when the first character leaves.
    Second->Tick(0.3f);
    ASSERT_EQ(TaggedEffects(Sprite(), State->GetFName()).size(), 1u);
    ASSERT_EQ(TaggedEffects(Other->GetSprite(), State->GetFName()).size(), 1u);

    // Only the first character switches to a sequence without the state, so its effect must go and
    // the other's must stay active.
    PlayNode(First)->AnimSequence = MakeSequence({MakeFlipbook(10, 10.f)});
    First->Tick(0.1f);

    EXPECT_TRUE(TaggedEffects(Sprite(), State->GetFName()).empty());
    const std::vector<UFXSystemComponent*> Kept = TaggedEffects(Other->GetSprite(), State->GetFName());
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_TRUE(Kept[0]->IsActive());
}

TEST_P(KestrixEffectNotify, NothingSpawnsWithoutATemplateOrARenderComponent)
{
    UKestrixAnimNotify* Notify = GetParam().NewNotify(true);
    bool bActive = false;
    // The template is set here, so the missing render component alone prevents the spawn.
    Notify->TickNotify(0.1f, Notify->Time, Notify->Time, nullptr, bActive, nullptr);
    // The property is cleared by name because the concrete notify type differs between the cases.
    SetValue<UObject*>(Notify, "PSTemplate", nullptr);
    // Now the component is present and the template is missing, the opposite of the call before.
    Pass(Notify);

    EXPECT_TRUE(FFxSpawnLog::GetEntries().empty());
    EXPECT_EQ(Notify->GetDisplayName(), FName("BaseNotify"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KestrixEffectNotify, testing::ValuesIn(EffectCases), [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixNotifyWorldTest, ParticleNotifyLeavesAnImmortalSystemAlone)
{
    // The factory returns the base type; the cast back matches the template argument and gives
    // access to PSTemplate.
    auto* Notify = static_cast<UKestrixAnimNotify_ParticleEffect*>(NewEffectNotify<UKestrixAnimNotify_ParticleEffect, UParticleSystem>(true));
    // Duration is cleared after creation, as the factory for one-shot notifies leaves it
    // untouched. A one-shot has no later event that could stop a system that never finishes, so
    // nothing may be spawned.
    Notify->PSTemplate->Duration = 0.f;

    Pass(Notify);

    EXPECT_TRUE(FFxSpawnLog::GetEntries().empty());
}
