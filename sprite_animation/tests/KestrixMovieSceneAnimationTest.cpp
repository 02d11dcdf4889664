/*
 * Checks how a cinematic's animation sections choose a point in a sequence, how editing a section
 * changes that choice, and how a track drives a running character. The earlier tests work on
 * sections and templates alone, without a world. The later ones run a blueprint: PlayTo evaluates
 * the track for a bound character, which fills the override slot, and the TickFrames after it lets
 * the graph show the result and run notifies. Evaluation therefore comes before the tick in each
 * step. Within a test, the movie player and the last cinematic time persist, so successive PlayTo
 * calls form one continuous playback.
 */
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixCharacter.h"
#include "KestrixMovieSceneAnimationSection.h"
#include "KestrixMovieSceneAnimationTemplate.h"
#include "KestrixMovieSceneAnimationTrack.h"
#include "KestrixTestBlueprints.h"
#include "KestrixTestTypes.h"
#include "framework/World.h"
#include "moviescene/MovieScene.h"
#include "moviescene/MovieScenePlayer.h"
#include "testing/EngineTest.h"

namespace
{
// One tick is one millisecond, so frame numbers below read as milliseconds: 2.0 s is tick 2000.
constexpr FFrameRate Ticks{1000, 1};

// The result can hold a fraction of a tick, so callers that need a whole frame number round it.
FFrameTime At(double Seconds)
{
    return Ticks.AsFrameTime(Seconds);
}

// The length is set directly, so tests of pure time arithmetic need no flipbooks or frame counts.
UKestrixTestSequence* MakeTestSequence(float Duration)
{
    auto* Sequence = NewObject<UKestrixTestSequence>();
    Sequence->Duration = Duration;
    return Sequence;
}

// A track in a movie scene that counts 1000 ticks a second.
UKestrixMovieSceneAnimationTrack* MakeTrack()
{
    auto* MovieScene = NewObject<UMovieScene>();
    MovieScene->TickResolution = Ticks;
    // The movie scene is the track's outer, which ties the track to that tick resolution: a 0.7 s
    // sequence then makes a section of 700 ticks.
    return NewObject<UKestrixMovieSceneAnimationTrack>(MovieScene);
}
}

struct FMappingCase
{
    const char* Name;
    float PlayRate;
    bool bReverse;
    // Both offsets are sequence seconds, cut from the start and the end; the part left between
    // them is what loops.
    float StartOffset;
    float EndOffset;
    double SectionSeconds;  // the section's length
    double SecondsIn;       // cinematic time, from the section's start
    float Expected;
};

class KestrixMovieSceneTimeMapping : public testing::TestWithParam<FMappingCase>
{
};

// A one-second sequence in a section that starts 2 s into the cinematic.
TEST_P(KestrixMovieSceneTimeMapping, MapsCinematicTimeToSequenceTime)
{
    const FMappingCase& Case = GetParam();
    UKestrixMovieSceneAnimationTrack* Track = MakeTrack();
    UKestrixMovieSceneAnimationSection* Section = Track->AddNewAnimation(At(2.0).RoundToFrame(), MakeTestSequence(1.f));
    // AddNewAnimation gives the section the length of one play, so the range is replaced here to
    // get the length the case asks for.
    Section->SetRange(FFrameNumberRange(At(2.0).RoundToFrame(), At(2.0 + Case.SectionSeconds).RoundToFrame()));
    Section->Params.PlayRate = Case.PlayRate;
    Section->Params.bReverse = Case.bReverse;
    Section->Params.StartOffset = Case.StartOffset;
    Section->Params.EndOffset = Case.EndOffset;

    // The template is built after the range and parameters are set, so it sees their final values.
    const FKestrixMovieSceneAnimationTemplate Template(*Section);
    EXPECT_NEAR(Template.GetParams().MapTimeToAnimation(At(2.0 + Case.SecondsIn), Ticks), Case.Expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KestrixMovieSceneTimeMapping,
    testing::Values(FMappingCase{"DoubleRateLoops", 2.f, false, 0.f, 0.f, 5.0, 1.25, 0.5f},
                    FMappingCase{"ReverseAtDoubleRate", 2.f, true, 0.f, 0.f, 5.0, 1.25, 0.5f},
                    FMappingCase{"ReverseEarly", 2.f, true, 0.f, 0.f, 5.0, 0.1, 0.8f},
                    FMappingCase{"OffsetsLoopThePartBetween", 1.f, false, 0.25f, 0.25f, 5.0, 0.6, 0.35f},
                    FMappingCase{"ZeroRateCountsAsOne", 0.f, false, 0.f, 0.f, 5.0, 0.3, 0.3f},
                    FMappingCase{"BeforeTheSectionIsItsStart", 1.f, false, 0.2f, 0.f, 5.0, -1.0, 0.2f},
                    FMappingCase{"PastTheSectionIsItsLastTick", 1.f, false, 0.f, 0.f, 0.5, 3.0, 0.499f},
                    FMappingCase{"BackwardRateStaysInTheSequence", -1.f, false, 0.f, 0.f, 5.0, 0.25, 0.75f},
                    FMappingCase{"OffsetsLeavingNothingHoldTheStartOffset", 1.f, false, 0.7f, 0.5f, 5.0, 3.3, 0.7f},
                    FMappingCase{"EmptySectionShowsItsStart", 1.f, false, 0.1f, 0.f, 0.0, 1.0, 0.1f},
                    FMappingCase{"ReverseEmptySectionStaysInTheSequence", 1.f, true, 0.f, 0.f, 0.0, 1.0, 1.f}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(KestrixMovieSceneTemplate, TakesTheDiscreteBoundsOfTheRange)
{
    UKestrixMovieSceneAnimationTrack* Track = MakeTrack();
    UKestrixMovieSceneAnimationSection* Section = Track->AddNewAnimation(100, MakeTestSequence(1.f));
    FFrameNumberRange Range;
    Range.LowerBound = {ERangeBoundTypes::Exclusive, 100};
    Range.UpperBound = {ERangeBoundTypes::Inclusive, 200};
    Section->SetRange(Range);

    const FKestrixMovieSceneAnimationTemplate Template(*Section);
    // The section works with an inclusive start and an exclusive end, so each bound of the other
    // kind moves up one tick: exclusive 100 becomes 101 and inclusive 200 becomes 201.
    EXPECT_EQ(Template.GetParams().SectionStartTime.Value, 101);
    EXPECT_EQ(Template.GetParams().SectionEndTime.Value, 201);
}

class KestrixMovieSceneSectionTest : public testing::Test
{
protected:
    // A one-second sequence at rate 2 with 0.1 s cut from each end (0.8 s loops), over [0, 2 s).
    void SetUp() override
    {
        Track = MakeTrack();
        Section = Track->AddNewAnimation(0, MakeTestSequence(1.f));
        Section->SetRange(FFrameNumberRange(0, 2000));
        Section->Params.PlayRate = 2.f;
        Section->Params.StartOffset = 0.1f;
        Section->Params.EndOffset = 0.1f;
    }

    // A new template is built on each call, so a result reflects the section as it is at that
    // moment, after any split or trim.
    float SequenceTimeAt(const UKestrixMovieSceneAnimationSection& Of, double Seconds) const
    {
        return FKestrixMovieSceneAnimationTemplate(Of).GetParams().MapTimeToAnimation(At(Seconds), Ticks);
    }

    UKestrixMovieSceneAnimationTrack* Track = nullptr;
    UKestrixMovieSceneAnimationSection* Section = nullptr;
};

TEST_F(KestrixMovieSceneSectionTest, NewAnimationLastsOnePlayOfTheSequence)
{
    // 0.7 s is 700 ticks, so a section placed at 500 ends at 1200, exclusive. The automatic size
    // gives the same end.
    UKestrixMovieSceneAnimationSection* Added = Track->AddNewAnimation(500, MakeTestSequence(0.7f));
    EXPECT_EQ(Added->GetInclusiveStartFrame().Value, 500);
    EXPECT_EQ(Added->GetExclusiveEndFrame().Value, 1200);
    EXPECT_TRUE(Track->HasSection(*Added));
    EXPECT_EQ(Added->GetAutoSizeRange()->DiscreteExclusiveUpper().Value, 1200);
    // The start offset of 0.1 s is reported in ticks, hence 100.
    EXPECT_NEAR(Section->GetOffsetTime()->AsDecimal(), 100.0, 1e-3);
}

TEST_F(KestrixMovieSceneSectionTest, SplitContinuesWhereTheSequenceWas)
{
    // This must be read before the split, which moves the section's end to 500. Afterwards the
    // same time would be held at tick 499 and give about 0.298 instead of 0.3.
    const float AtSplit = SequenceTimeAt(*Section, 0.5);
    auto* Right = Cast<UKestrixMovieSceneAnimationSection>(Section->SplitSection(500));

    ASSERT_NE(Right, nullptr);
    EXPECT_NEAR(Right->Params.StartOffset, 0.3f, 1e-5f);  // (0.5 s x 2) mod 0.8 + 0.1
    // At tick 500 no time has passed in the right half, so its start offset alone has to reproduce
    // the position the whole section had there.
    EXPECT_NEAR(SequenceTimeAt(*Right, 0.5), AtSplit, 1e-5f);
    EXPECT_NEAR(Section->Params.StartOffset, 0.1f, 1e-6f);
    EXPECT_EQ(Section->GetExclusiveEndFrame().Value, 500);
    EXPECT_EQ(Right->GetInclusiveStartFrame().Value, 500);
    EXPECT_EQ(Right->Params.Animation, Section->Params.Animation);
    // Splitting also registers the new half with the track, after the one it was cut from.
    EXPECT_EQ(Track->AnimationSections, (std::vector<UMovieSceneSection*>{Section, Right}));
}

TEST_F(KestrixMovieSceneSectionTest, TrimLeftMovesTheOffsetAndTrimRightDoesNot)
{
    Section->TrimSection(2500, true);  // outside: nothing changes
    EXPECT_NEAR(Section->Params.StartOffset, 0.1f, 1e-6f);
    EXPECT_EQ(Section->GetInclusiveStartFrame().Value, 0);

    // Cutting 500 ticks from the left removes 1.0 s of sequence time at rate 2. Wrapped into the
    // 0.8 s loop that is 0.2, which is added to the old offset of 0.1 so the remaining part plays
    // as before.
    Section->TrimSection(500, true);
    EXPECT_NEAR(Section->Params.StartOffset, 0.3f, 1e-5f);
    EXPECT_EQ(Section->GetInclusiveStartFrame().Value, 500);

    // A cut on the right leaves the section's start alone, so the offset has nothing to make up
    // for.
    Section->TrimSection(1500, false);
    EXPECT_NEAR(Section->Params.StartOffset, 0.3f, 1e-5f);
    EXPECT_EQ(Section->GetExclusiveEndFrame().Value, 1500);
}

TEST_F(KestrixMovieSceneSectionTest, SnapsToTheBordersAndEveryLoop)
{
    std::vector<FFrameNumber> Snaps;
    Section->GetSnapTimes(Snaps, true);  // loops every 400 ticks
    // With borders requested, the two section borders come first, then the loop starts from 0 up
    // to the end. Values in both groups appear twice, and the order is part of what is compared.
    EXPECT_EQ(Snaps, (std::vector<FFrameNumber>{0, 2000, 0, 400, 800, 1200, 1600, 2000}));

    Snaps.clear();
    // This leaves 0.0005 s of sequence, a quarter of a tick at rate 2. Without the lower limit, a
    // snap for each loop would mean thousands of points in this section.
    Section->Params.EndOffset = 0.8995f;  // a loop shorter than two ticks
    Section->GetSnapTimes(Snaps, false);
    EXPECT_TRUE(Snaps.empty());
}

// A character whose graph is AnimGraph -> override slot "DefaultSlot" -> a ten-second walk, and
// a cinematic with one Kestrix track bound to it.
class KestrixMovieSceneTrackTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the spawning below needs its World.
        EngineTest::SetUp();
        Walk = MakeSequence({MakeFlipbook(100, 10.f)});
        Wave = MakeSequence({MakeFlipbook(10, 10.f)});
        Character = World->SpawnActor<AKestrixCharacter>();
        // The class is set before the instance is fetched, since the instance the tests keep must
        // be the one running this blueprint.
        Character->AnimationComponent->SetAnimInstanceClass(
            SlotBlueprint("ABP_Cinematic", Walk, "DefaultSlot", "DefaultGroup").OverrideSlot("DefaultSlot", "DefaultGroup").Build());
        Instance = Character->GetAnimInstance();
        Track = MakeTrack();
    }

    // The cinematic moves from its last time to Seconds, then the world ticks.
    void PlayTo(double Seconds, UObject* Bound = nullptr)
    {
        // The context spans from the previous position to the new one, which gives notifies an
        // interval to sweep. This call does not tick the world; tests do that themselves with
        // TickFrames.
        Player.Evaluate(*Track, FMovieSceneContext(At(LastSeconds), At(Seconds), Ticks), Bound ? Bound : Character);
        LastSeconds = Seconds;
    }

    // Null means that nothing is queued for the slot, in which case the graph falls through to the
    // walk.
    const FKestrixOverrideOutput* SlotOutput() const { return Instance->FindOverrideOutput("DefaultSlot"); }
    UPaperFlipbook* Shown() const { return Character->GetSprite()->GetFlipbook(); }

    UKestrixAnimSequence_Flipbook* Walk = nullptr;
    UKestrixAnimSequence_Flipbook* Wave = nullptr;
    AKestrixCharacter* Character = nullptr;
    UKestrixAnimInstance* Instance = nullptr;
    UKestrixMovieSceneAnimationTrack* Track = nullptr;
    FMovieScenePlayer Player;
    double LastSeconds = 0.0;
};

TEST_F(KestrixMovieSceneTrackTest, DrivesTheSlotWhilePlayingAndRestoresAfter)
{
    Track->AddNewAnimation(0, Wave)->Params.PlayRate = 0.5f;
    ASSERT_NE(Instance, nullptr);

    // Each evaluation is followed by a tick of the same length. At rate 0.5, cinematic time 0.6 s
    // shows sequence time 0.3 s, which is the position expected below.
    for (double Seconds : {0.2, 0.4, 0.6})
    {
        PlayTo(Seconds);
        TickFrames(1, 0.2f);
    }
    EXPECT_TRUE(Instance->bSequencerDriven);
    EXPECT_EQ(Shown(), Wave->GetAnimationData(0));
    EXPECT_NEAR(Character->GetSprite()->GetPlaybackPosition(), 0.3f, 1e-4f);

    // Restoring undoes the driven flag saved by the track, and the next tick hands the sprite back
    // to the walk.
    Player.RestorePreAnimatedState();
    TickFrames(1, 0.2f);
    EXPECT_FALSE(Instance->bSequencerDriven);
    EXPECT_EQ(Shown(), Walk->GetAnimationData(0));
}

TEST_F(KestrixMovieSceneTrackTest, WeightIsTheCurveTimesTheEasing)
{
    UKestrixMovieSceneAnimationSection* Eased = Track->AddNewAnimation(0, Wave);
    // The ease-in lasts 400 ticks, so evaluating at tick 100 is a quarter of the way in.
    Eased->Easing.EaseInDuration = 400;
    Eased->Params.Weight.AddKey(0, 0.6f);
    UKestrixMovieSceneAnimationSection* Other = Track->AddNewAnimation(0, Walk);
    Other->Params.Weight.AddKey(0, 0.4f);

    PlayTo(0.1);

    ASSERT_NE(SlotOutput(), nullptr);
    const FKestrixPlaybackEntries& Entries = SlotOutput()->Output.Entries;
    // Overlapping sections each add an entry to the same slot, in the order they were added to the
    // track.
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].Sequence.Get(), Wave);
    EXPECT_NEAR(Entries[0].Weight, 0.15f, 1e-5f);  // 0.6 x a quarter of the way in
    EXPECT_NEAR(Entries[0].Time, 0.1f, 1e-5f);
    EXPECT_EQ(Entries[1].Sequence.Get(), Walk);
    EXPECT_NEAR(Entries[1].Weight, 0.4f, 1e-5f);
}

TEST_F(KestrixMovieSceneTrackTest, ZeroWeightAddsNoEntryAndNoNotifies)
{
    auto* Notify = NewObject<UKestrixTestNotify>(Wave);
    SetAnimNotifies(Wave, {Notify});
    Track->AddNewAnimation(0, Wave)->Params.Weight.AddKey(0, 0.f);

    PlayTo(0.1);
    // A weight of zero leaves the slot without any output, rather than with an entry that has no
    // effect, so the walk stays visible after the tick.
    EXPECT_EQ(SlotOutput(), nullptr);
    TickFrames(1, 0.1f);
    EXPECT_TRUE(Notify->Ticks.empty());
    EXPECT_EQ(Shown(), Walk->GetAnimationData(0));
}

struct FLoopedNotifyCase
{
    const char* Name;
    bool bReverse;
    float NotifyTime;
    std::vector<double> Expected;  // cinematic seconds at which it fires
};

// The base fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class KestrixMovieSceneLoopedNotify : public KestrixMovieSceneTrackTest, public testing::WithParamInterface<FLoopedNotifyCase>
{
};

// A one-second sequence looping in a three-second section, evaluated every 0.1 s: where it loops
// the sequence plays on past its end and from its start (or its start and end when reversed).
TEST_P(KestrixMovieSceneLoopedNotify, FiresOncePerPassOverItsTime)
{
    auto* Notify = NewObject<UKestrixCountingNotify>(Wave);
    Notify->Time = GetParam().NotifyTime;
    SetAnimNotifies(Wave, {Notify});
    UKestrixMovieSceneAnimationSection* Section = Track->AddNewAnimation(0, Wave);
    Section->SetRange(FFrameNumberRange(0, 3000));
    Section->Params.bReverse = GetParam().bReverse;

    std::vector<double> Fired;
    // The last step is 2.9 s. That is why a notify at 0.95 fires at 1.0 and 2.0 but has no third
    // firing: its next one would come at 3.0.
    for (int32 Step = 1; Step < 30; ++Step)
    {
        // Comparing the count around one step ties a firing to the cinematic time that caused it.
        const int32 Before = Notify->Received;
        PlayTo(Step / 10.0);
        TickFrames(1, 0.1f);
        if (Notify->Received != Before)
            Fired.push_back(Step / 10.0);
    }

    // The sizes are asserted first because the loop below indexes both lists together.
    ASSERT_EQ(Fired.size(), GetParam().Expected.size());
    for (size_t Index = 0; Index < Fired.size(); ++Index)
        EXPECT_NEAR(Fired[Index], GetParam().Expected[Index], 1e-9) << "firing " << Index;
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixMovieSceneLoopedNotify,
                         testing::Values(FLoopedNotifyCase{"MiddleForward", false, 0.5f, {0.5, 1.5, 2.5}},
                                         FLoopedNotifyCase{"NearTheEndForward", false, 0.95f, {1.0, 2.0}},
                                         FLoopedNotifyCase{"MiddleReversed", true, 0.5f, {0.5, 1.5, 2.5}},
                                         FLoopedNotifyCase{"NearTheStartReversed", true, 0.05f, {1.0, 2.0}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct FMissingAnimationCase
{
    const char* Name;
    bool bGone;  // set, then marked as garbage; else never set
};

class KestrixMovieSceneMissingAnimation : public KestrixMovieSceneTrackTest, public testing::WithParamInterface<FMissingAnimationCase>
{
};

TEST_P(KestrixMovieSceneMissingAnimation, QueuesNothing)
{
    UKestrixMovieSceneAnimationSection* Section = Track->AddNewAnimation(0, GetParam().bGone ? Wave : nullptr);
    // The explicit range puts 0.1 s inside the section in both cases, so it is the missing
    // animation that keeps the slot empty.
    Section->SetRange(FFrameNumberRange(0, 1000));
    if (GetParam().bGone)
        Wave->MarkAsGarbage();

    PlayTo(0.1);
    EXPECT_EQ(SlotOutput(), nullptr);
    EXPECT_FALSE(Instance->bSequencerDriven);
    // No state is saved for an instance that was never driven, so a later restore has nothing to
    // put back.
    EXPECT_FALSE(Player.HasPreAnimatedState(*Instance, FKestrixMovieSceneAnimationTemplate::GetAnimTypeID()));
    TickFrames(1, 0.1f);
    EXPECT_EQ(Shown(), Walk->GetAnimationData(0));
    EXPECT_FALSE(Section->GetAutoSizeRange().has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixMovieSceneMissingAnimation,
                         testing::Values(FMissingAnimationCase{"None", false}, FMissingAnimationCase{"Gone", true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixMovieSceneTrackTest, NotifiesQueueOnlyForAnInstanceThatRunsThem)
{
    auto* Notify = NewObject<UKestrixTestNotify>(Wave);
    SetAnimNotifies(Wave, {Notify});
    Track->AddNewAnimation(0, Wave);
    // Three evaluations, each followed by a world tick, give one notify tick apiece.
    for (double Seconds : {0.1, 0.2, 0.3})
    {
        PlayTo(Seconds);
        TickFrames(1, 0.1f);
    }
    EXPECT_EQ(Notify->Ticks.size(), 3u);

    // No graph: its update never runs the player's notify queue.
    auto* Graphless = World->SpawnActor<AKestrixCharacter>();
    Graphless->AnimationComponent->SetAnimInstanceClass(
        FKestrixAnimBlueprintBuilder("ABP_NoGraph").AnimationSource(NewObject<UKestrixAnimationSource_Flipbook>()).Build());
    ASSERT_NE(Graphless->GetAnimInstance(), nullptr);
    // The instance has to exist and yet have no root; without an instance the checks below would
    // pass for the wrong reason.
    ASSERT_EQ(Graphless->GetAnimInstance()->GetRootNode(), nullptr);
    // The record is cleared so that what follows counts the graphless character alone.
    Notify->Ticks.clear();
    for (double Seconds : {0.4, 0.5, 0.6})
        PlayTo(Seconds, Graphless);
    // Running the queue by hand tells an empty queue from one that was filled but never processed.
    Graphless->GetAnimInstance()->GetPlayer()->ProcessQueuedNotifies();
    EXPECT_TRUE(Notify->Ticks.empty());
}
