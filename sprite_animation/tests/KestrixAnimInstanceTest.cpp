/*
 * Builds small animation blueprint classes in code, runs them on a character spawned in the test
 * world, and checks what a tick leaves in the graph's nodes, the script variables and the sprite.
 * In the usual path a builder makes the class, Run hands it to the character's animation
 * component, and the instance that comes back is ticked by hand with a chosen delta. The play
 * node's time moves by delta times play rate, so it doubles as the measure of which delta or
 * exposed input reached the graph. Further tests look at the class itself: handler binding,
 * purging, and what survives garbage collection.
 */
#include "KestrixAnimInstance.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCharacter.h"
#include "KestrixTestBlueprints.h"
#include "KestrixTestTypes.h"
#include "framework/World.h"
#include "object/GarbageCollection.h"
#include "testing/EngineTest.h"

// A character in a world running a blueprint that plays a ten-second sequence.
class KestrixAnimInstanceTest : public EngineTest
{
protected:
    // The base set-up has to come first, as the spawn uses the World inherited from it.
    void SetUp() override
    {
        EngineTest::SetUp();
        // 100 frames at 10 per second last 10 seconds, the length that the fractions in the tests
        // count on: 2.5 seconds is 0.25.
        Sequence = MakeSequence({MakeFlipbook(100, 10.f)});
        Character = World->SpawnActor<AKestrixCharacter>();
    }

    // Goes through the component so that the instance has a manager to ask for its owner, world
    // and sprite. A second call replaces the instance, so pointers from an earlier one must not be
    // used after it.
    UKestrixAnimInstance* Run(UClass* Class)
    {
        Character->AnimationComponent->SetAnimInstanceClass(Class);
        return Character->GetAnimInstance();
    }

    // A plain pointer that the garbage collector does not see: it does not keep the sequence
    // alive.
    UKestrixAnimSequence_Flipbook* Sequence = nullptr;
    AKestrixCharacter* Character = nullptr;
};

struct FDilationCase
{
    // Becomes the suffix of the generated test's name, so it must be unique and hold no spaces.
    const char* Name;
    float Dilation;
    bool bIgnoreTimeDilation;
    // In seconds, for the fixed tick of 0.016 that the test makes.
    float ExpectedDelta;
};

class KestrixTimeDilation : public KestrixAnimInstanceTest, public testing::WithParamInterface<FDilationCase>
{
};

// The play node starts at 0 with a play rate of 1, so after a single tick its time equals the
// delta that the graph received.
TEST_P(KestrixTimeDilation, DeltaReachesTheGraphAndOnTick)
{
    UKestrixAnimInstance* Instance = Run(PlayBlueprint("ABP_Dilation", Sequence).Build());
    ASSERT_NE(Instance, nullptr);
    // Set after Run, because the flag belongs to the instance that Run has just made.
    Instance->bIgnoreTimeDilation = GetParam().bIgnoreTimeDilation;
    World->GetWorldSettings()->TimeDilation = GetParam().Dilation;

    Instance->Tick(0.016f);

    EXPECT_FLOAT_EQ(PlayNode(Instance)->GetTime(), GetParam().ExpectedDelta);
    EXPECT_FLOAT_EQ(GetValue<float>(Instance, "TickDelta"), GetParam().ExpectedDelta);
}

// Undoing dilation divides by it: 0.016 / 0.5 = 0.032. At a dilation of 0 there is nothing
// sensible to divide by, so the delta is expected back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixTimeDilation,
                         testing::Values(FDilationCase{"HalfSpeedUndone", 0.5f, true, 0.032f},
                                         FDilationCase{"HalfSpeedKept", 0.5f, false, 0.016f},
                                         FDilationCase{"PausedWorldLeavesTheDelta", 0.f, true, 0.016f}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The component is made without an actor, so the instance finds no world and no dilation to undo,
// even with the flag set.
TEST_F(KestrixAnimInstanceTest, IgnoringDilationWithoutAWorldKeepsTheDelta)
{
    auto* Component = NewObject<UKestrixAnimationComponent>();
    Component->SetAnimInstanceClass(PlayBlueprint("ABP_NoWorld", Sequence).Build());
    UKestrixAnimInstance* Instance = Component->AnimInstance;
    ASSERT_NE(Instance, nullptr);
    Instance->bIgnoreTimeDilation = true;

    Instance->Tick(0.016f);

    EXPECT_EQ(Instance->GetWorld(), nullptr);
    EXPECT_FLOAT_EQ(GetValue<float>(Instance, "TickDelta"), 0.016f);
}

TEST_F(KestrixAnimInstanceTest, AssetPlayerFunctionsReadThePlaySequenceCountedFromTheBack)
{
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_AssetPlayer", Sequence).Build();
    UKestrixAnimInstance* Instance = Run(Class);
    Instance->Tick(2.5f);
    const int32 Play = FKestrixNodeIndexer(Class).Back("Play");

    // Pins the index used by the calls below: counted from the back, the play node comes out at 0.
    EXPECT_EQ(Play, 0);
    EXPECT_FLOAT_EQ(Instance->GetInstanceAssetPlayerLength(Play), 10.f);
    EXPECT_FLOAT_EQ(Instance->GetInstanceAssetPlayerTime(Play), 2.5f);
    EXPECT_FLOAT_EQ(Instance->GetInstanceAssetPlayerTimeFraction(Play), 0.25f);
    EXPECT_FLOAT_EQ(Instance->GetInstanceAssetPlayerTimeFromEnd(Play), 7.5f);
    EXPECT_FLOAT_EQ(Instance->GetInstanceAssetPlayerTimeFromEndFraction(Play), 0.75f);
}

TEST_F(KestrixAnimInstanceTest, AssetPlayerFunctionsAnswerZeroOutsideTheListOrOnAnotherNodeKind)
{
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_AssetPlayerMissing", Sequence).Build();
    UKestrixAnimInstance* Instance = Run(Class);
    // At 2.5 seconds all five functions give a non-zero answer for the play node, so a wrong index
    // that landed on it would show.
    Instance->Tick(2.5f);
    const FKestrixNodeIndexer Index(Class);

    using FAssetPlayerFunction = float (UKestrixAnimInstance::*)(int32);
    // Each function is tried with one index past the end, one before the start, and one that is
    // valid but names the sink, which plays no asset.
    for (FAssetPlayerFunction Function :
         {&UKestrixAnimInstance::GetInstanceAssetPlayerLength, &UKestrixAnimInstance::GetInstanceAssetPlayerTime,
          &UKestrixAnimInstance::GetInstanceAssetPlayerTimeFraction, &UKestrixAnimInstance::GetInstanceAssetPlayerTimeFromEnd,
          &UKestrixAnimInstance::GetInstanceAssetPlayerTimeFromEndFraction})
        for (int32 AssetPlayerIndex : {Class->GetNumAnimNodes(), -1, Index.Back("Root")})
            EXPECT_EQ((Instance->*Function)(AssetPlayerIndex), 0.f) << "index " << AssetPlayerIndex;
}

TEST_F(KestrixAnimInstanceTest, WithoutAnAnimGraphSinkNothingUpdatesButOnTickFires)
{
    // The last argument gives the sink another name than AnimGraph, so the instance finds no root
    // to update from.
    UKestrixAnimInstance* Instance = Run(PlayBlueprint("ABP_NoRoot", Sequence, "NotTheGraph").Build());

    Instance->Tick(1.f);

    EXPECT_EQ(Instance->GetRootNode(), nullptr);
    EXPECT_FLOAT_EQ(PlayNode(Instance)->GetTime(), 0.f);
    EXPECT_EQ(Character->GetSprite()->GetFlipbook(), nullptr);
    EXPECT_FLOAT_EQ(GetValue<float>(Instance, "TickDelta"), 1.f);
}

// The handler is still bound, only with a null Function, so refreshing the node has to cope with
// that and leave its play rate at 1.
TEST_F(KestrixAnimInstanceTest, HandlerOfAMissingFunctionLeavesTheNodeDefaults)
{
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_MissingHandler", Sequence).Handler("Play", "NoSuchFunction").Build();
    UKestrixAnimInstance* Instance = Run(Class);

    Instance->Tick(1.f);

    const FKestrixAnimNode_PlaySequence* Play = PlayNode(Instance);
    ASSERT_NE(Play->ExposedValueHandler, nullptr);
    EXPECT_EQ(Play->ExposedValueHandler->Function, nullptr);
    EXPECT_FLOAT_EQ(Play->PlayRate, 1.f);
    EXPECT_FLOAT_EQ(Play->GetTime(), 1.f);
}

TEST_F(KestrixAnimInstanceTest, ExposedInputsRefreshTheNodeEveryUpdate)
{
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_Speed", Sequence)
                                              .Variable<float>("Speed", 2.f)
                                              .ExposedInputs<FKestrixAnimNode_PlaySequence>("Play",
                                                                                            [](UObject* Self, FKestrixAnimNode_PlaySequence& Node) {
                                                                                                Node.PlayRate = GetValue<float>(Self, "Speed");
                                                                                            })
                                              .Build();
    UKestrixAnimInstance* Instance = Run(Class);
    Instance->Tick(1.f);
    SetValue<float>(Instance, "Speed", 3.f);
    Instance->Tick(1.f);

    // The first second plays at rate 2 and the next at rate 3: 2 + 3 = 5. A handler run only once
    // would give 4.
    EXPECT_FLOAT_EQ(PlayNode(Instance)->GetTime(), 5.f);
}

// Each class keeps its own list of handlers, so binding has to cover the parent's list as well as
// the child's.
TEST_F(KestrixAnimInstanceTest, DerivedBlueprintBindsTheHandlersOfBothClasses)
{
    UKestrixAnimBPGeneratedClass* Parent = PlayBlueprint("ABP_Parent", Sequence)
                                               .ExposedInputs<FKestrixAnimNode_PlaySequence>("Play", [](UObject*, auto& Node) { Node.PlayRate = 2.f; })
                                               .Build();
    // Adds no node: Root comes from the parent, and only its handler belongs to the child.
    UKestrixAnimBPGeneratedClass* Child = FKestrixAnimBlueprintBuilder("ABP_Child", Parent)
                                              .ExposedInputs<FKestrixAnimNode_Sink>("Root", [](UObject*, auto& Node) { Node.Name = "AnimGraph"; })
                                              .Build();

    UKestrixAnimInstance* Instance = Run(Child);
    Instance->Tick(1.f);

    // Compares addresses, since a node points at the entry in its class's list. Both entries have
    // index 0, each in its own list.
    EXPECT_EQ(FindValuePtr<FKestrixAnimNode_Sink>(Instance, "Root")->ExposedValueHandler, &Child->GetEvaluateGraphExposedInputs()[0]);
    EXPECT_EQ(PlayNode(Instance)->ExposedValueHandler, &Parent->GetEvaluateGraphExposedInputs()[0]);
    EXPECT_FLOAT_EQ(PlayNode(Instance)->GetTime(), 2.f);
}

TEST_F(KestrixAnimInstanceTest, PurgeUnbindsLiveObjectsAndEmptiesEverything)
{
    // The handler, slot and notify function give those lists something to lose, so that finding
    // them empty after the purge means something.
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_Purged", Sequence)
                                              .ExposedInputs<FKestrixAnimNode_PlaySequence>("Play", [](UObject*, auto&) {})
                                              .OverrideSlot("Upper", "Body")
                                              .NotifyFunction("Step", "OnStep")
                                              .Build();
    UKestrixAnimInstance* Instance = Run(Class);
    FKestrixAnimNode_PlaySequence* Play = PlayNode(Instance);
    ASSERT_NE(Play->ExposedValueHandler, nullptr);

    Class->PurgeClass();

    // The node pointed into the list that the purge empties; left bound, it would dangle.
    EXPECT_EQ(Play->ExposedValueHandler, nullptr);
    // Has no expectation of its own: refreshing an unbound node must simply do no harm.
    Play->RefreshInputs(Instance);
    EXPECT_TRUE(Class->GetAnimNodeProperties().empty());
    EXPECT_TRUE(Class->GetStateMachineNodeProperties().empty());
    EXPECT_EQ(Class->GetRootNodeProperty(), nullptr);
    EXPECT_EQ(Class->GetSupportedAnimationSource(), nullptr);
    EXPECT_TRUE(Class->GetEvaluateGraphExposedInputs().empty());
    EXPECT_TRUE(Class->GetRegisteredOverrideSlots().empty());
    EXPECT_TRUE(Class->GetAnimNotifyFunctionMapping().empty());
}

TEST_F(KestrixAnimInstanceTest, ScriptHearsThePlayerEventsItImplements)
{
    // UpdatedProgress starts at -1, which no real progress equals, and looping is off so that the
    // sequence can run to its end.
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_Complete", Sequence)
                                              .Variable<UKestrixAnimSequence*>("Completed")
                                              .Variable<UKestrixAnimSequence*>("UpdatedTo")
                                              .Variable<float>("UpdatedProgress", -1.f)
                                              .ExposedInputs<FKestrixAnimNode_PlaySequence>("Play", [](UObject*, auto& Node) { Node.bLoopAnimation = false; })
                                              .Event("OnAnimSequencePlaybackComplete",
                                                     [](UObject* Self, FScriptParams& Params) {
                                                         SetValue(Self, "Completed", Params.Get<UKestrixAnimSequence*>("InAnimSequence"));
                                                     })
                                              .Event("OnAnimSequenceUpdated",
                                                     [](UObject* Self, FScriptParams& Params) {
                                                         // This check alone would pass if the event never
                                                         // fired; the values stored after it prove that it
                                                         // did.
                                                         EXPECT_EQ(Params.Get<UKestrixAnimSequence*>("From"), nullptr);
                                                         SetValue(Self, "UpdatedTo", Params.Get<UKestrixAnimSequence*>("To"));
                                                         SetValue(Self, "UpdatedProgress", Params.Get<float>("CurrentProgress"));
                                                     })
                                              .Build();
    UKestrixAnimInstance* Instance = Run(Class);

    Instance->Tick(2.5f);
    EXPECT_EQ(GetValue<UKestrixAnimSequence*>(Instance, "UpdatedTo"), Sequence);
    EXPECT_FLOAT_EQ(GetValue<float>(Instance, "UpdatedProgress"), 0.25f);

    // 2.5 + 11 = 13.5 seconds, past the end at 10.
    Instance->Tick(11.f);
    EXPECT_EQ(GetValue<UKestrixAnimSequence*>(Instance, "Completed"), Sequence);
}

// OnInit may set up the graph's nodes: they initialise from what it left.
TEST_F(KestrixAnimInstanceTest, OnInitRunsBeforeTheGraphInitialises)
{
    UKestrixAnimInstance* Instance =
        Run(PlayBlueprint("ABP_InitFirst", Sequence).Event("OnInit", [](UObject* Self, FScriptParams&) { PlayNode(Self)->StartPosition = 2.f; }).Build());
    ASSERT_NE(Instance, nullptr);

    // Nothing has ticked, so the 2 can only come from the node reading StartPosition when it was
    // initialised.
    EXPECT_FLOAT_EQ(PlayNode(Instance)->GetTime(), 2.f);
}

// Run is not called, so no running instance holds the sequence: the node defaults in the compiled
// class have to. The weak pointers observe without keeping anything alive.
TEST_F(KestrixAnimInstanceTest, CompiledDataAndNodeDefaultsSurviveCollection)
{
    UKestrixAnimBPGeneratedClass* Class = PlayBlueprint("ABP_Collected", Sequence).Build();
    TWeakObjectPtr<UKestrixAnimationSource> Source(Class->GetSupportedAnimationSource());
    TWeakObjectPtr<UKestrixAnimSequence> Played(Sequence);

    CollectGarbage();

    EXPECT_TRUE(Source.IsValid());
    EXPECT_TRUE(Played.IsValid());
}

namespace
{
// What a script variable holding the instance amounts to.
struct FScriptReference : FGCObject
{
    UObject* Held = nullptr;
    explicit FScriptReference(UObject* Object) : Held(Object) {}
    // Reporting Held at each collection is what keeps the object alive.
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
};
}

// The instance outlives its actor and must treat an outer marked as garbage as gone, though the
// pointer to it is not null.
TEST_F(KestrixAnimInstanceTest, InstanceKeptPastItsActorFindsNoOwnerOrWorld)
{
    UKestrixAnimInstance* Instance = Run(PlayBlueprint("ABP_Kept", Sequence).Build());
    ASSERT_NE(Instance, nullptr);
    // Makes the tick at the end look for a world's dilation, which it must survive without one.
    Instance->bIgnoreTimeDilation = true;
    // Has to exist before the collection, or nothing would hold the instance once its actor is
    // destroyed.
    FScriptReference Kept(Instance);

    World->DestroyActor(Character);
    CollectGarbage();

    ASSERT_EQ(Kept.Held, Instance);
    // Shows that the outer is still there, so the null answers below come from checking its state
    // and not from a missing pointer.
    EXPECT_TRUE(Instance->GetOuter()->IsGarbage());
    EXPECT_EQ(Instance->GetOwningActor(), nullptr);
    EXPECT_EQ(Instance->GetPaperCharacter(), nullptr);
    EXPECT_EQ(Instance->GetWorld(), nullptr);
    Instance->Tick(0.5f);
    EXPECT_FLOAT_EQ(GetValue<float>(Instance, "TickDelta"), 0.5f);
}
