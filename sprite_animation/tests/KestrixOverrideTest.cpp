/*
 * Drives animation overrides through a spawned character's instance and checks what is shown,
 * where time stands and which callbacks ran. A test starts overrides by slot name, in most cases
 * advances the instance by hand with Tick, then reads the player, the list of active overrides and
 * Heard. Callbacks append to Heard as they run, so comparing the whole vector checks their order
 * as well as their number. The last fixture starts its override through the latent action instead,
 * whose events reach a listener object with a log of its own.
 */
#include "KestrixAnimInstance.h"
#include "KestrixAnimNode_OverrideSlot.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCharacter.h"
#include "KestrixPlaySlotOverrideAction.h"
#include "KestrixTestBlueprints.h"
#include "KestrixTestTypes.h"
#include "core/Log.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "object/GarbageCollection.h"
#include "testing/EngineTest.h"

// Hears a latent action's events, as a script binds them.
class UKestrixOverrideListener : public UObject
{
    VCLASS(UKestrixOverrideListener, UObject)
public:
    std::vector<FString> Heard;
    void HandleCompleted() { Heard.push_back("Completed"); }
    void HandleCancelled() { Heard.push_back("Cancelled"); }
};

// Gives both handlers a reflected name; these are the two functions that Start binds to the
// action's events with AddDynamic.
VCLASS_REFLECT(UKestrixOverrideListener, "/Script/KestrixTests")
{
    B.Function("HandleCompleted", &UKestrixOverrideListener::HandleCompleted);
    B.Function("HandleCancelled", &UKestrixOverrideListener::HandleCancelled);
}

// A character whose graph is AnimGraph -> override slot "Upper" (group "Body") -> a ten-second
// walk. Registered slots: "Upper" and "Lower" in "Body", "Face" in "Head", "Tail" in "Back".
class KestrixOverrideTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Both logs are static and outlive a test. Entries left by an earlier one would break the
        // tests that compare a whole log, such as the one that expects exactly one warning.
        FMessageLog::ClearEntries();
        FScriptMessages::ClearEntries();
        // 100 frames at 10 per second last 10 s and 10 frames last 1 s; the times expected below
        // rest on these lengths. Walk has to exist before OverrideBlueprint builds it into the
        // graph.
        Walk = MakeSequence({MakeFlipbook(100, 10.f)});
        Attack = MakeSequence({MakeFlipbook(10, 10.f)});
        Character = World->SpawnActor<AKestrixCharacter>();
        Character->AnimationComponent->SetAnimInstanceClass(OverrideBlueprint());
        // Fetched after the class is set, so that the tests hold the instance made from the
        // override blueprint.
        Instance = Character->GetAnimInstance();
    }

    // The graph has a slot node for "Upper" alone. The other three slots are registered without a
    // node, so an override can run on them, keep time and call back while the picture stays that
    // of the walk.
    UKestrixAnimBPGeneratedClass* OverrideBlueprint()
    {
        return SlotBlueprint("ABP_Override", Walk, "Upper", "Body")
            .OverrideSlot("Upper", "Body")
            .OverrideSlot("Lower", "Body")
            .OverrideSlot("Face", "Head")
            .OverrideSlot("Tail", "Back")
            .Build();
    }

    // A callback that writes "<Label> completed" or "<Label> cancelled" to Heard.
    FKestrixOverrideCallback Note(const char* Label)
    {
        // Label is captured as a pointer, so it must outlive the override; the tests pass string
        // literals. The fixture is captured too, because the callback writes to its Heard.
        return FKestrixOverrideCallback::CreateLambda([this, Label](bool bCompleted) {
            Heard.push_back(FString(Label) + (bCompleted ? " completed" : " cancelled"));
        });
    }

    FKestrixAnimNode_PlaySequence* WalkNode() const { return PlayNode(Instance); }
    // Reads the player rather than the override records, so it tells what came out of the graph in
    // the last update.
    UKestrixAnimSequence* Shown() const { return Instance->GetPlayer()->GetCurrentAnimSequence(); }

    UKestrixAnimSequence_Flipbook* Walk = nullptr;
    UKestrixAnimSequence_Flipbook* Attack = nullptr;
    AKestrixCharacter* Character = nullptr;
    UKestrixAnimInstance* Instance = nullptr;
    std::vector<FString> Heard;
};

TEST_F(KestrixOverrideTest, SlotShowsItsOverrideWhileTheHiddenInputKeepsTimeSilently)
{
    auto* Step = NewObject<UKestrixTestNotify>(Walk);
    SetAnimNotifies(Walk, {Step});
    auto* Swing = NewObject<UKestrixTestNotify>(Attack);
    SetAnimNotifies(Attack, {Swing});
    ASSERT_TRUE(Instance->PlayAnimationOverride(Attack, "Upper", 1.f, 0.f, Note("Attack")));

    // Half of Attack's one second: the override is still running, and both it and the walk beneath
    // it have moved by 0.5 s.
    Instance->Tick(0.5f);

    EXPECT_EQ(Shown(), Attack);
    EXPECT_FLOAT_EQ(Instance->GetPlayer()->GetCurrentPlaybackTime(), 0.5f);
    EXPECT_FLOAT_EQ(WalkNode()->GetTime(), 0.5f);
    EXPECT_TRUE(Step->Ticks.empty()) << "a hidden branch queues no notifies";
    ASSERT_EQ(Swing->Ticks.size(), 1u) << "the override's own notifies play at full weight";
    EXPECT_FLOAT_EQ(Swing->Ticks[0].NewTime, 0.5f);
    EXPECT_TRUE(Instance->GetOverrideOutputs().empty()) << "outputs last one frame";

    // 0.5 + 0.5 reaches Attack's end. The override completes and leaves the list within this same
    // update, so the walk is already visible at 1 s, the time it would have without any override.
    Instance->Tick(0.5f);
    EXPECT_EQ(Heard, std::vector<FString>{"Attack completed"});
    EXPECT_TRUE(Instance->GetActiveOverrides().empty());
    EXPECT_EQ(Shown(), Walk);
    EXPECT_FLOAT_EQ(Instance->GetPlayer()->GetCurrentPlaybackTime(), 1.f);
}

TEST_F(KestrixOverrideTest, SlotWithoutAnOverrideShowsItsInput)
{
    // "Face" is a registered slot, so the play succeeds, but the graph's node listens to "Upper"
    // and must stay inactive.
    ASSERT_TRUE(Instance->PlayAnimationOverride(Attack, "Face", 1.f, 0.f, {}));

    Instance->Tick(0.25f);

    EXPECT_EQ(Shown(), Walk);
    EXPECT_FALSE(FindValuePtr<FKestrixAnimNode_OverrideSlot>(Instance, "Slot")->IsOverrideActive());
}

struct FStartCase
{
    const char* Name;
    float PlayRate;
    // Counted from the end when the rate is zero or negative: with Attack's length of 1 s, a start
    // of 0.25 at rate -1 gives 1 - 0.25 = 0.75. A start past the end is held at the end, so 5
    // becomes 1.
    float StartPosition;
    float ExpectedStart;
    // Counted in updates of 0.25 s. From 0 at rate 1 it takes 1 / 0.25 = 4, and from 0.75 at rate
    // -1 it takes 3.
    int32 UpdatesToFinish;  // 0: never within the test
    EAnimPlayerPlaybackMode Mode = EAnimPlayerPlaybackMode::Forward;
};

class KestrixOverrideStart : public KestrixOverrideTest, public testing::WithParamInterface<FStartCase>
{
};

TEST_P(KestrixOverrideStart, StartsWhereTheRateSaysAndFinishesAtTheEnd)
{
    const FStartCase& Case = GetParam();
    // Reversed mode turns the direction of travel but not the rule for the start: rate 1 from 0.5
    // falls to 0, and rate -1 from 0.5 rises to 1, two updates each.
    Instance->GetPlayer()->PlaybackMode = Case.Mode;
    ASSERT_TRUE(Instance->PlayAnimationOverride(Attack, "Upper", Case.PlayRate, Case.StartPosition, Note("Attack")));
    EXPECT_FLOAT_EQ(Instance->GetActiveOverrides()[0].Time, Case.ExpectedStart);

    int32 Updates = 0;
    // The cap ends the loop for the zero rate, which never calls back; 20 updates are 5 s, five
    // times Attack's length.
    while (Heard.empty() && Updates < 20)
    {
        Instance->Tick(0.25f);
        ++Updates;
    }

    // Running into the cap is turned into 0, the table's value for an override that does not
    // finish.
    EXPECT_EQ(Heard.empty() ? 0 : Updates, Case.UpdatesToFinish);
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixOverrideStart,
                         testing::Values(FStartCase{"Forward", 1.f, 0.f, 0.f, 4}, FStartCase{"BackwardFromTheEndMinusTheStart", -1.f, 0.25f, 0.75f, 3},
                                         FStartCase{"StartBeyondTheEndFinishesNextUpdate", 1.f, 5.f, 1.f, 1},
                                         FStartCase{"StillRateNeverFinishes", 0.f, 0.f, 1.f, 0},
                                         FStartCase{"ReversedPlayerRunsAForwardRateDownToTheStart", 1.f, 0.5f, 0.5f, 2, EAnimPlayerPlaybackMode::Reversed},
                                         FStartCase{"ReversedPlayerRunsABackwardRateUpToTheEnd", -1.f, 0.5f, 0.5f, 2, EAnimPlayerPlaybackMode::Reversed}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixOverrideTest, NewOverrideInAGroupCancelsTheRunningOneAndTakesItsPlace)
{
    Instance->PlayAnimationOverride(Attack, "Upper", 1.f, 0.f, Note("Upper"));
    Instance->PlayAnimationOverride(Attack, "Face", 1.f, 0.f, Note("Face"));

    // "Lower" shares the group "Body" with "Upper", so it cancels that override even though the
    // slot differs. "Face" belongs to "Head" and is untouched.
    ASSERT_TRUE(Instance->PlayAnimationOverride(Walk, "Lower", 1.f, 0.f, Note("Lower")));

    EXPECT_EQ(Heard, std::vector<FString>{"Upper cancelled"});
    const auto& Running = Instance->GetActiveOverrides();
    ASSERT_EQ(Running.size(), 2u);
    // The new record takes index 0, where "Upper" was, instead of being appended after "Face".
    EXPECT_EQ(Running[0].SlotName, FName("Lower"));
    EXPECT_EQ(Running[0].Sequence.Get(), Walk);
    EXPECT_EQ(Running[1].SlotName, FName("Face"));
}

TEST_F(KestrixOverrideTest, StoppingCancelsByGroupOrAllLastStartedFirst)
{
    Instance->PlayAnimationOverride(Attack, "Upper", 1.f, 0.f, Note("Upper"));
    Instance->PlayAnimationOverride(Attack, "Face", 1.f, 0.f, Note("Face"));
    Instance->PlayAnimationOverride(Attack, "Tail", 1.f, 0.f, Note("Tail"));

    Instance->StopAnimationOverrideByGroup("Head");
    // A group without a running override is ignored: no callback runs and the other overrides
    // stay.
    Instance->StopAnimationOverrideByGroup("NoSuchGroup");
    EXPECT_EQ(Heard, std::vector<FString>{"Face cancelled"});

    // "Face" was removed above, so this play appends it after "Upper" and "Tail". Stopping
    // everything from the back then cancels "Face again", "Tail" and "Upper", in that order.
    Instance->PlayAnimationOverride(Attack, "Face", 1.f, 0.f, Note("Face again"));
    Instance->StopAllAnimationOverrides();
    EXPECT_EQ(Heard, (std::vector<FString>{"Face cancelled", "Face again cancelled", "Tail cancelled", "Upper cancelled"}));
    EXPECT_TRUE(Instance->GetActiveOverrides().empty());
}

TEST_F(KestrixOverrideTest, UnregisteredSlotIsWarnedAboutAndItsCallbackNeverRuns)
{
    EXPECT_FALSE(Instance->PlayAnimationOverride(Attack, "Nowhere", 1.f, 0.f, Note("Nowhere")));
    // A null sequence fails as well, but without a message: the log checked below holds the single
    // warning about 'Nowhere'.
    EXPECT_FALSE(Instance->PlayAnimationOverride(nullptr, "Upper", 1.f, 0.f, Note("Nothing")));
    // Twice Attack's length, so an override started in spite of the failure would have completed
    // and shown up in Heard.
    Instance->Tick(2.f);

    EXPECT_TRUE(Heard.empty());
    EXPECT_TRUE(Instance->GetActiveOverrides().empty());
    const std::vector<FMessageLogEntry> Messages = FMessageLog::GetEntries();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].LogName, FName("PIE"));
    EXPECT_EQ(Messages[0].Severity, EMessageSeverity::Warning);
    EXPECT_EQ(Messages[0].Text.ToString(), "Tried to play animation override on inexistent slot 'Nowhere'.");
}

TEST_F(KestrixOverrideTest, ScriptPlayGivesTheLengthEvenWhenThePlayFails)
{
    // -1 is no possible length, so it shows whether the call wrote to Length at all. A missing
    // slot still yields Attack's 1 s, while a null sequence leaves the -1 in place.
    float Length = -1.f;
    Instance->K2_PlayAnimationOverride(Attack, Length, "Nowhere");
    EXPECT_FLOAT_EQ(Length, 1.f);

    Length = -1.f;
    Instance->K2_PlayAnimationOverride(nullptr, Length, "Upper");
    EXPECT_FLOAT_EQ(Length, -1.f);

    Instance->K2_PlayAnimationOverride(Walk, Length, "Upper");
    EXPECT_FLOAT_EQ(Length, 10.f);
    EXPECT_EQ(Instance->GetActiveOverrides().size(), 1u);
}

// A completion callback that stops an override the walk has not reached yet and starts another:
// the stopped one is not advanced, the new one waits for the next frame.
TEST_F(KestrixOverrideTest, CallbacksMayStopAndStartOverridesDuringTheWalk)
{
    Instance->PlayAnimationOverride(Walk, "Upper", 1.f, 0.f, Note("Upper"));
    // Starting at 0.9, the override passes Attack's end in the first update of 0.2 s. It was
    // started last and is visited first, so its callback runs before the walk gets to "Upper".
    Instance->PlayAnimationOverride(Attack, "Face", 1.f, 0.9f, FKestrixOverrideCallback::CreateLambda([this](bool bCompleted) {
        Heard.push_back("Face completed");
        Instance->StopAnimationOverrideByGroup("Body");
        Instance->PlayAnimationOverride(Attack, "Tail", 1.f, 0.f, Note("Tail"));
    }));

    Instance->Tick(0.2f);

    EXPECT_EQ(Heard, (std::vector<FString>{"Face completed", "Upper cancelled"}));
    const auto& Running = Instance->GetActiveOverrides();
    ASSERT_EQ(Running.size(), 1u);
    EXPECT_EQ(Running[0].SlotName, FName("Tail"));
    EXPECT_FLOAT_EQ(Running[0].Time, 0.f);
    EXPECT_EQ(Shown(), Walk) << "the stopped override showed nothing this frame";

    // The override started inside the callback stood at 0 after the previous update and gets its
    // first 0.2 s here.
    Instance->Tick(0.2f);
    EXPECT_FLOAT_EQ(Instance->GetActiveOverrides()[0].Time, 0.2f);
}

struct FReplacedCallbackCase
{
    const char* Name;
    // What the replaced override's cancellation does to the overrides.
    void (*OnCancelled)(UKestrixAnimInstance* Instance, UKestrixAnimSequence* Sequence);
    std::vector<FString> ExpectedHeard;
    std::vector<FName> ExpectedSlots;
};

class KestrixReplacedCallback : public KestrixOverrideTest, public testing::WithParamInterface<FReplacedCallbackCase>
{
};

// The replaced override hears of it once the new one is in place, whatever its callback does to
// the list (a play that grows it moves every record).
TEST_P(KestrixReplacedCallback, RunsOnceTheReplacementIsInPlace)
{
    Instance->PlayAnimationOverride(Attack, "Upper", 1.f, 0.f, FKestrixOverrideCallback::CreateLambda([this](bool bCompleted) {
        Heard.push_back(bCompleted ? "Upper completed" : "Upper cancelled");
        GetParam().OnCancelled(Instance, Attack);
    }));

    // Returns true even in the case where the callback stops "Lower" again before this call is
    // over.
    ASSERT_TRUE(Instance->PlayAnimationOverride(Walk, "Lower", 1.f, 0.25f, Note("Lower")));

    EXPECT_EQ(Heard, GetParam().ExpectedHeard);
    std::vector<FName> Slots;
    for (const FKestrixActiveOverride& Running : Instance->GetActiveOverrides())
        Slots.push_back(Running.SlotName);
    EXPECT_EQ(Slots, GetParam().ExpectedSlots);
    // "StopsItsGroup" leaves no record to look at. In the other case the replacement must still
    // hold its own sequence and start, even after two more plays were appended from inside its own
    // call.
    if (!Slots.empty())
    {
        EXPECT_EQ(Instance->GetActiveOverrides()[0].Sequence.Get(), Walk);
        EXPECT_FLOAT_EQ(Instance->GetActiveOverrides()[0].Time, 0.25f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KestrixReplacedCallback,
    testing::Values(
        FReplacedCallbackCase{"PlaysMore",
                              [](UKestrixAnimInstance* Instance, UKestrixAnimSequence* Sequence) {
                                  Instance->PlayAnimationOverride(Sequence, "Face", 1.f, 0.f, {});
                                  Instance->PlayAnimationOverride(Sequence, "Tail", 1.f, 0.f, {});
                              },
                              {"Upper cancelled"},
                              {"Lower", "Face", "Tail"}},
        FReplacedCallbackCase{"StopsItsGroup",
                              [](UKestrixAnimInstance* Instance, UKestrixAnimSequence*) { Instance->StopAnimationOverrideByGroup("Body"); },
                              {"Upper cancelled", "Lower cancelled"},
                              {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixOverrideTest, OverrideOfADeletedSequenceWaitsUntilStopped)
{
    UKestrixAnimSequence_Flipbook* Doomed = MakeSequence({MakeFlipbook(10, 10.f)});
    Instance->PlayAnimationOverride(Doomed, "Upper", 1.f, 0.f, Note("Doomed"));
    Doomed->MarkAsGarbage();
    CollectGarbage();

    // Far longer than the one second the sequence lasted, yet the override neither completes nor
    // is cancelled. Its slot falls back to the walk.
    Instance->Tick(5.f);
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(Shown(), Walk);

    // The record was still in the list, so stopping finds it and its callback runs at last, as a
    // cancellation.
    Instance->StopAllAnimationOverrides();
    EXPECT_EQ(Heard, std::vector<FString>{"Doomed cancelled"});
}

// Runs the same overrides through the latent action. Besides the events, its tests check the
// messages it prints and whether the game instance still holds it.
class KestrixPlaySlotOverrideActionTest : public KestrixOverrideTest
{
protected:
    // Both events are bound before Activate, because that call starts the override; a failed play
    // is also reported from there.
    UKestrixPlaySlotOverrideAction* Start(FName SlotName)
    {
        auto* Action = UKestrixPlaySlotOverrideAction::PlayAnimationOverrideWithCallbacks(Instance, Attack, Character, SlotName, 1.f, 0.f);
        Action->OnCompleted.AddDynamic(Listener, &UKestrixOverrideListener::HandleCompleted);
        Action->OnCancelled.AddDynamic(Listener, &UKestrixOverrideListener::HandleCancelled);
        Action->Activate();
        return Action;
    }

    std::vector<FString> ScriptMessages() const
    {
        std::vector<FString> Messages;
        for (const FScriptMessage& Entry : FScriptMessages::GetEntries())
        {
            // Checked for each message, the one about a failed play included: it too is logged
            // with Log verbosity rather than as a warning.
            EXPECT_EQ(Entry.Verbosity, ELogVerbosity::Log);
            Messages.push_back(Entry.Message);
        }
        return Messages;
    }

    void SetUp() override
    {
        KestrixOverrideTest::SetUp();
        Listener = NewObject<UKestrixOverrideListener>();
    }

    UKestrixOverrideListener* Listener = nullptr;
};

TEST_F(KestrixPlaySlotOverrideActionTest, CompletesAndIsReleased)
{
    UKestrixPlaySlotOverrideAction* Action = Start("Upper");
    EXPECT_EQ(Action->GetOuter(), GetTransientPackage());
    // The action lives in the transient package, and this registration is what holds it while the
    // override runs. It has to be gone after completion, or finished actions would pile up.
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Action));
    EXPECT_EQ(ScriptMessages(), std::vector<FString>{"Playing animation override..."});

    Instance->Tick(1.f);

    EXPECT_EQ(Listener->Heard, std::vector<FString>{"Completed"});
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Action));
}

TEST_F(KestrixPlaySlotOverrideActionTest, CompletesWhileThePlayerPlaysReversed)
{
    Instance->GetPlayer()->PlaybackMode = EAnimPlayerPlaybackMode::Reversed;
    Start("Upper");

    // The override starts at 0 with a forward rate, and a reversed player moves it down. It is
    // therefore past its start at once and completes in the first update.
    Instance->Tick(0.25f);

    EXPECT_EQ(Listener->Heard, std::vector<FString>{"Completed"});
}

TEST_F(KestrixPlaySlotOverrideActionTest, IsCancelledWhenReplacedInItsGroup)
{
    Start("Upper");

    Instance->PlayAnimationOverride(Walk, "Lower", 1.f, 0.f, {});

    EXPECT_EQ(Listener->Heard, std::vector<FString>{"Cancelled"});
}

TEST_F(KestrixPlaySlotOverrideActionTest, FailedPlayFiresNeitherEvent)
{
    UKestrixPlaySlotOverrideAction* Action = Start("Nowhere");
    // Leaves time for a late event; neither may arrive, and the action must be released all the
    // same.
    Instance->Tick(2.f);

    EXPECT_TRUE(Listener->Heard.empty());
    EXPECT_EQ(ScriptMessages(), std::vector<FString>{"Could not play animation override"});
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Action));
}
