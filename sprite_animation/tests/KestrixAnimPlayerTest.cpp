/*
 * Drives one animation player by hand, with no graph or world around it, and checks what it does
 * to playback time, script events, notifies and the flipbook component. The tests pass their own
 * time variable to AdvancePlayback, which moves it and raises loop and completion events, while
 * notifies wait in a queue until ProcessQueuedNotifies runs. ApplyEvaluation is a separate path:
 * it makes a sequence current and draws it. The listener logs the script events and the test
 * notify records its ticks and ends, so most assertions read those logs.
 */
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixPlaybackHandle_Flipbook.h"
#include "KestrixTestTypes.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// A player driving a flipbook component, a one-second sequence with one notify, and a listener
// bound to the player's script events.
class KestrixAnimPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Component = NewObject<UPaperFlipbookComponent>();
        Player = NewObject<UKestrixAnimPlayer>();
        // The component is registered before InitPlayer here, while the blending test does it the
        // other way round, so the player has to accept both orders.
        Player->RegisterRenderComponent(Component);
        Player->InitPlayer(NewObject<UKestrixAnimationSource_Flipbook>());
        // Ten frames at 10 per second make the sequence 1 s long, and the times expected in the
        // tests below count on that length.
        Sequence = MakeSequence({MakeFlipbook(10, 10.f)});
        Notify = NewObject<UKestrixTestNotify>(Sequence);
        SetAnimNotifies(Sequence, {Notify});
        Listener = NewObject<UKestrixTestListener>();
        Player->OnPlaybackSequenceChanged.AddDynamic(Listener, &UKestrixTestListener::HandleChanged);
        Player->OnPlaybackSequenceLooped.AddDynamic(Listener, &UKestrixTestListener::HandleLooped);
        Player->OnPlaybackSequenceComplete.AddDynamic(Listener, &UKestrixTestListener::HandleComplete);
    }

    UPaperFlipbookComponent* Component = nullptr;
    UKestrixAnimPlayer* Player = nullptr;
    UKestrixAnimSequence_Flipbook* Sequence = nullptr;
    UKestrixTestNotify* Notify = nullptr;
    UKestrixTestListener* Listener = nullptr;
};

// One row of the playback table. The same advance is repeated Advances times on a single time
// variable, and the expected counts are totals over all the repeats.
struct FAdvanceCase
{
    const char* Name;
    EAnimPlayerPlaybackMode Mode;
    bool bLooping;
    float Duration;  // of the sequence
    float Start;
    float Delta;
    int32 Advances;
    // Decides whether notifies are queued: the cases place the limit between 0.35, which queues
    // nothing, and 0.36, which does.
    float Weight;
    // Can lie outside the sequence, as the -1.4 of the long reversed step shows.
    float ExpectedTime;
    int32 Looped;
    int32 Completed;
    int32 NotifyTicks;
};

class KestrixAdvancePlayback : public KestrixAnimPlayerTest, public testing::WithParamInterface<FAdvanceCase>
{
};

TEST_P(KestrixAdvancePlayback, WrapsOrClampsAndFiresOnce)
{
    const FAdvanceCase& Case = GetParam();
    // Swaps the fixture's flipbook for one of the length the case wants. A duration of 0 gives a
    // flipbook of zero frames, and so a sequence without length.
    Sequence->AnimDataSource[0] = MakeFlipbook(static_cast<int32>(Case.Duration * 10.f), 10.f);
    Player->PlaybackMode = Case.Mode;
    int32 NativeCompletes = 0;
    // Checks the order of the two completion events from inside the later one: at the first
    // completion NativeCompletes is still 0 while the listener has already logged 1.
    Player->OnPlaybackSequenceCompleteNative.AddLambda([&](UKestrixAnimSequence* Done) {
        EXPECT_EQ(Done, Sequence);
        EXPECT_EQ(Listener->Count("Complete"), NativeCompletes + 1) << "the script event comes first";
        ++NativeCompletes;
    });

    float Time = Case.Start;
    // Time carries over from one advance to the next. In ForwardClampCompletesOnce the first goes
    // from 0.9 to 1.1, is held at 1.0 and completes; the second starts at 1.0, stays there and
    // must not complete again.
    for (int32 I = 0; I < Case.Advances; ++I)
        Player->AdvancePlayback(Sequence, Time, Case.Delta, Case.bLooping, nullptr, Case.Weight);
    // Runs the notifies of all the advances in one go, so two advances before it show up as two
    // ticks of the same notify.
    Player->ProcessQueuedNotifies();

    EXPECT_NEAR(Time, Case.ExpectedTime, 1e-5f);
    EXPECT_EQ(Listener->Count("Looped"), Case.Looped);
    EXPECT_EQ(Listener->Count("Complete"), Case.Completed);
    EXPECT_EQ(NativeCompletes, Case.Completed);
    // Fatal on a mismatch, because the block below reads Ticks[0].
    ASSERT_EQ(static_cast<int32>(Notify->Ticks.size()), Case.NotifyTicks);
    if (Case.NotifyTicks == 1)
    {
        // The notify is told a signed step. In ReversedLoopWraps a delta of 0.3 arrives as -0.3,
        // with a previous time of 0.1 and a new time of 0.8.
        const float Turned = Case.Mode == EAnimPlayerPlaybackMode::Reversed ? -Case.Delta : Case.Delta;
        // An infinite or NaN delta counts as a step of 0: the notify still ticks, with its
        // previous and new time both at 0.5.
        const float Step = std::isfinite(Case.Delta) ? Turned : 0.f;
        EXPECT_FLOAT_EQ(Notify->Ticks[0].DeltaTime, Step);
        EXPECT_FLOAT_EQ(Notify->Ticks[0].PreviousTime, Case.Start);
        EXPECT_NEAR(Notify->Ticks[0].NewTime, Case.ExpectedTime, 1e-5f);
        EXPECT_EQ(Notify->Ticks[0].RenderComponent, Component);
    }
}

using enum EAnimPlayerPlaybackMode;
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// ForwardLoopWraps goes 0.9 + 0.2 = 1.1 and takes off the length of 1 to land on 0.1. The long
// reversed step goes 0.1 - 2.5 = -2.4 and gets the length added once, which gives -1.4: an advance
// wraps a single time and reports a single loop however long the step is. ReversedClampCompletes
// reaches -0.2 and is held at 0. With no duration the time stays put, and neither events nor
// notifies come of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, KestrixAdvancePlayback,
    testing::Values(FAdvanceCase{"ForwardLoopWraps", Forward, true, 1.f, 0.9f, 0.2f, 1, 1.f, 0.1f, 1, 0, 1},
                    FAdvanceCase{"ForwardClampCompletesOnce", Forward, false, 1.f, 0.9f, 0.2f, 2, 1.f, 1.0f, 0, 1, 2},
                    FAdvanceCase{"ReversedLoopWraps", Reversed, true, 1.f, 0.1f, 0.3f, 1, 1.f, 0.8f, 1, 0, 1},
                    FAdvanceCase{"ReversedLongStepWrapsOnlyOnce", Reversed, true, 1.f, 0.1f, 2.5f, 1, 1.f, -1.4f, 1, 0, 1},
                    FAdvanceCase{"ReversedClampCompletes", Reversed, false, 1.f, 0.1f, 0.3f, 1, 1.f, 0.f, 0, 1, 1},
                    FAdvanceCase{"WeightAtThresholdQueuesNothing", Forward, true, 1.f, 0.2f, 0.1f, 1, 0.35f, 0.3f, 0, 0, 0},
                    FAdvanceCase{"WeightAboveThresholdQueues", Forward, true, 1.f, 0.2f, 0.1f, 1, 0.36f, 0.3f, 0, 0, 1},
                    FAdvanceCase{"ZeroDurationNeverAdvances", Forward, false, 0.f, 0.5f, 0.7f, 1, 1.f, 0.5f, 0, 0, 0},
                    FAdvanceCase{"InfiniteStepLeavesTheTime", Forward, true, 1.f, 0.5f, Infinity, 1, 1.f, 0.5f, 0, 0, 1},
                    FAdvanceCase{"NegativeInfiniteStepLeavesTheTime", Forward, true, 1.f, 0.5f, -Infinity, 1, 1.f, 0.5f, 0, 0, 1},
                    FAdvanceCase{"NaNStepLeavesTheTime", Reversed, false, 1.f, 0.5f, NaN, 1, 1.f, 0.5f, 0, 0, 1}),
    [](const testing::TestParamInfo<FAdvanceCase>& Info) { return Info.param.Name; });

// While paused, the caller's time and the event log stay as they were. The same arguments after
// resuming take 0.9 past the end and log a loop, which shows that it was the pause that held
// playback back.
TEST_F(KestrixAnimPlayerTest, PausedPlayerAdvancesNothing)
{
    float Time = 0.9f;
    Player->PausePlayback();
    EXPECT_FALSE(Player->IsPlaying());
    Player->AdvancePlayback(Sequence, Time, 0.2f, true, nullptr);
    EXPECT_FLOAT_EQ(Time, 0.9f);
    EXPECT_TRUE(Listener->Log.empty());

    Player->ResumePlayback();
    Player->AdvancePlayback(Sequence, Time, 0.2f, true, nullptr);
    EXPECT_EQ(Listener->Count("Looped"), 1);
}

// The clock does not depend on a component: time still moves from 0 to 0.2, while the notify gets
// no tick and the evaluated sequence does not become current.
TEST_F(KestrixAnimPlayerTest, WithoutRenderComponentNothingIsQueuedOrDrawn)
{
    Player->RegisterRenderComponent(nullptr);
    float Time = 0.f;
    Player->AdvancePlayback(Sequence, Time, 0.2f, true, nullptr);
    Player->ApplyEvaluation(MakeOutput(Sequence, Time));
    Player->ProcessQueuedNotifies();
    EXPECT_FLOAT_EQ(Time, 0.2f);
    EXPECT_TRUE(Notify->Ticks.empty());
    EXPECT_EQ(Player->GetCurrentAnimSequence(), nullptr);
}

// GatherNotifies can be called directly, without AdvancePlayback before it, so it has to cope with
// a null sequence by itself.
TEST_F(KestrixAnimPlayerTest, GatheringForNoSequenceQueuesNothing)
{
    Player->GatherNotifies(nullptr, 0.1f, 0.2f, 0.1f, 1.f, nullptr);
    Player->ProcessQueuedNotifies();
    EXPECT_TRUE(Notify->Ticks.empty());
}

TEST_F(KestrixAnimPlayerTest, ActiveNotifyTicksActiveAndEndsWhenNoLongerQueued)
{
    // Keeps the notify active after its tick. The next tick then sees bWasActive set, and an end
    // is due as soon as the notify is missing from the queue.
    Notify->bStayActive = true;
    float Time = 0.f;
    for (int32 Frame = 0; Frame < 2; ++Frame)
    {
        Player->AdvancePlayback(Sequence, Time, 0.1f, true, nullptr);
        Player->ProcessQueuedNotifies();
    }
    ASSERT_EQ(Notify->Ticks.size(), 2u);
    EXPECT_FALSE(Notify->Ticks[0].bWasActive);
    EXPECT_TRUE(Notify->Ticks[1].bWasActive);
    EXPECT_EQ(Notify->Ends, 0);

    // Nothing was advanced before this call, so the active notify is not in the queue and gets its
    // end. The call after it finds the notify already ended, and the count stays at 1.
    Player->ProcessQueuedNotifies();
    EXPECT_EQ(Notify->Ends, 1);
    Player->ProcessQueuedNotifies();
    EXPECT_EQ(Notify->Ends, 1);
}

TEST_F(KestrixAnimPlayerTest, DeletedNotifiesAreSkipped)
{
    Notify->bStayActive = true;
    float Time = 0.f;
    Player->AdvancePlayback(Sequence, Time, 0.1f, true, nullptr);
    Player->ProcessQueuedNotifies();
    Player->AdvancePlayback(Sequence, Time, 0.1f, true, nullptr);
    // At this point the notify is active from the first frame and also queued for the second, so
    // the next processing could reach it in two ways. It must get neither another tick nor an end.
    Notify->MarkAsGarbage();
    Player->ProcessQueuedNotifies();
    EXPECT_EQ(Notify->Ticks.size(), 1u);
    EXPECT_EQ(Notify->Ends, 0);
}

TEST_F(KestrixAnimPlayerTest, EvaluationBecomesCurrentAndAnnouncesANewSequence)
{
    EXPECT_TRUE(Player->bFireSequenceChangedEvents);
    Player->ApplyEvaluation(MakeOutput(Sequence, 0.25f));
    EXPECT_EQ(Player->GetCurrentAnimSequence(), Sequence);
    EXPECT_FLOAT_EQ(Player->GetCurrentPlaybackTime(), 0.25f);
    EXPECT_FLOAT_EQ(Player->GetPlaybackProgress(), 0.25f);
    EXPECT_EQ(Component->GetFlipbook(), Sequence->AnimDataSource[0]);

    // The same sequence at a new time is no change, so three evaluations log two changes.
    Player->ApplyEvaluation(MakeOutput(Sequence, 0.5f));
    // Other lasts 20 / 10 = 2 s, so 1 s into it is a progress of 0.5, the value expected with the
    // second change.
    auto* Other = MakeSequence({MakeFlipbook(20, 10.f)});
    Player->ApplyEvaluation(MakeOutput(Other, 1.f));
    ASSERT_EQ(Listener->Changes.size(), 2u);
    EXPECT_EQ(Listener->Changes[0].From, nullptr);
    EXPECT_EQ(Listener->Changes[0].To, Sequence);
    // There is no sequence being left in the first change, so this 0.25 is the progress of the one
    // switched to.
    EXPECT_FLOAT_EQ(Listener->Changes[0].Progress, 0.25f);
    EXPECT_EQ(Listener->Changes[1].From, Sequence);
    EXPECT_EQ(Listener->Changes[1].To, Other);
    EXPECT_FLOAT_EQ(Listener->Changes[1].Progress, 0.5f);

    // The time read back is still the 1 s of the last evaluation; this call does not replace it.
    Player->SetCurrentPlaybackTime(0.1f);
    EXPECT_FLOAT_EQ(Player->GetCurrentPlaybackTime(), 1.f);
}

// An evaluation without entries leaves the last sequence and its one entry in place, so a graph
// that yields nothing for a frame does not wipe the current state.
TEST_F(KestrixAnimPlayerTest, EmptyEvaluationChangesNothing)
{
    Player->ApplyEvaluation(MakeOutput(Sequence, 0.25f));
    Player->ApplyEvaluation(FKestrixEvaluationOutput{});
    EXPECT_EQ(Player->GetCurrentAnimSequence(), Sequence);
    EXPECT_EQ(Player->GetCurrentEntries().size(), 1u);
}

TEST_F(KestrixAnimPlayerTest, BlendingSourceFiresNoSequenceChanges)
{
    auto* Blending = NewObject<UKestrixAnimationSource_Flipbook>();
    // Set before the player is given the source. With a blending source the player turns
    // bFireSequenceChangedEvents off, yet the sequence still becomes current.
    Blending->bSupportsBlending = true;
    auto* BlendingPlayer = NewObject<UKestrixAnimPlayer>();
    BlendingPlayer->InitPlayer(Blending);
    BlendingPlayer->RegisterRenderComponent(Component);
    BlendingPlayer->OnPlaybackSequenceChanged.AddDynamic(Listener, &UKestrixTestListener::HandleChanged);
    BlendingPlayer->ApplyEvaluation(MakeOutput(Sequence, 0.f));
    EXPECT_FALSE(BlendingPlayer->bFireSequenceChangedEvents);
    EXPECT_EQ(BlendingPlayer->GetCurrentAnimSequence(), Sequence);
    EXPECT_TRUE(Listener->Changes.empty());
}

TEST_F(KestrixAnimPlayerTest, SourceWithoutAPlaybackHandleDrawsNothing)
{
    auto* Source = NewObject<UKestrixTestSource>();
    // Three unusable handle classes: none at all, a class that is no playback handle, and the
    // handle base class. Each leaves the player without a handle, and then an evaluation does not
    // become current even though a component is registered.
    for (UClass* HandleClass : {static_cast<UClass*>(nullptr), UPaperSprite::StaticClass(), UKestrixPlaybackHandle::StaticClass()})
    {
        Source->HandleClass = HandleClass;
        auto* Bare = NewObject<UKestrixAnimPlayer>();
        Bare->RegisterRenderComponent(Component);
        Bare->InitPlayer(Source);
        Bare->ApplyEvaluation(MakeOutput(Sequence, 0.f));
        EXPECT_EQ(Bare->GetPlaybackHandle(), nullptr);
        EXPECT_EQ(Bare->GetCurrentAnimSequence(), nullptr);
    }
    Source->HandleClass = UKestrixPlaybackHandle_Flipbook::StaticClass();
    auto* Player2 = NewObject<UKestrixAnimPlayer>();
    Player2->InitPlayer(Source);
    // With a usable class the handle is made inside the player that uses it, so two players do not
    // share one.
    EXPECT_EQ(Player2->GetPlaybackHandle()->GetOuter(), Player2);
}

// A notify's event that advances another sequence queues its notifies for the next processing.
TEST_F(KestrixAnimPlayerTest, NotifiesQueuedWhileNotifiesRunWaitForTheNextProcessing)
{
    auto* Other = MakeSequence({MakeFlipbook(10, 10.f)});
    auto* OtherNotify = NewObject<UKestrixTestNotify>(Other);
    SetAnimNotifies(Other, {OtherNotify});
    float OtherTime = 0.f;
    // Runs in the middle of processing and so adds to the queue while it is being worked through.
    // OtherNotify must not tick within that same pass.
    Notify->OnTicked = [&] { Player->AdvancePlayback(Other, OtherTime, 0.1f, true, nullptr); };
    float Time = 0.f;
    Player->AdvancePlayback(Sequence, Time, 0.1f, true, nullptr);

    Player->ProcessQueuedNotifies();
    EXPECT_EQ(Notify->Ticks.size(), 1u);
    EXPECT_TRUE(OtherNotify->Ticks.empty());

    // With the callback gone, the second pass runs just what the first left behind: one tick of
    // OtherNotify, ending at 0.1.
    Notify->OnTicked = nullptr;
    Player->ProcessQueuedNotifies();
    ASSERT_EQ(OtherNotify->Ticks.size(), 1u);
    EXPECT_FLOAT_EQ(OtherNotify->Ticks[0].NewTime, 0.1f);
    EXPECT_EQ(Notify->Ticks.size(), 1u);
}

// Scripts find events, functions and parameters by these names, so a rename in the C++
// declarations shows up here as a failure.
TEST(KestrixAnimPlayerReflection, EventSignaturesCarryTheirParameterNames)
{
    // Keeps the order GetParams gives, so the comparisons also fail when parameters change places.
    auto ParamNames = [](UFunction* Signature) {
        std::vector<FString> Names;
        for (FProperty* P : Signature->GetParams())
            Names.push_back(P->GetName());
        return Names;
    };
    EXPECT_EQ(FOnPlaybackSequenceChangedSignature::StaticSignature()->GetName(), "OnPlaybackSequenceChangedSignature__DelegateSignature");
    EXPECT_EQ(ParamNames(FOnPlaybackSequenceChangedSignature::StaticSignature()), (std::vector<FString>{"From", "To", "CurrentProgress"}));
    EXPECT_EQ(ParamNames(FOnPlaybackSequenceCompleteSignature::StaticSignature()), std::vector<FString>{"AnimSequence"});
    EXPECT_EQ(ParamNames(FOnPlaybackSequenceLoopedSignature::StaticSignature()), std::vector<FString>{"AnimSequence"});

    UClass* Class = UKestrixAnimPlayer::StaticClass();
    EXPECT_TRUE(Class->FindPropertyByName("OnPlaybackSequenceLooped")->HasAnyPropertyFlags(CPF_BlueprintAssignable));
    UFunction* Register = Class->FindFunctionByName("RegisterRenderComponent");
    // Fatal when the function is missing, since its parameters are read next.
    ASSERT_NE(Register, nullptr);
    EXPECT_EQ(ParamNames(Register), std::vector<FString>{"RenderComponent"});
    EXPECT_TRUE(Class->FindFunctionByName("GetPlaybackProgress")->HasAnyFunctionFlags(FUNC_BlueprintPure));
    // Pins the number behind the enumerator, so a new mode placed before Reversed would be
    // noticed.
    EXPECT_EQ(StaticEnum<EAnimPlayerPlaybackMode>()->GetValueByName("Reversed"), 1);
}
