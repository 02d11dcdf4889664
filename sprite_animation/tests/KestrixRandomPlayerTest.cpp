#include "KestrixAnimNode_RandomPlayer.h"
#include "KestrixGraphTest.h"
#include "core/Math.h"
#include "object/GarbageCollection.h"

// Root -> a random player over the entries a test gives. Draws are replayed by reseeding the
// engine's random stream.
class KestrixRandomPlayer : public KestrixGraphTest
{
protected:
    static constexpr int32 Seed = 1234;

    FKestrixRandomPlayerEntry Entry(UKestrixAnimSequence* Sequence, float Chance = 1.f, int32 Loops = 0, float Rate = 1.f) const
    {
        FKestrixRandomPlayerEntry Made;
        Made.AnimSequence = Sequence;
        Made.ChanceToPlay = Chance;
        Made.MinLoopCount = Made.MaxLoopCount = Loops;
        Made.MinPlayRate = Made.MaxPlayRate = Rate;
        return Made;
    }

    // With a pin that writes Pinned, when set, over the first entry's sequence.
    FKestrixAnimNode_RandomPlayer* RunPlayer(std::vector<FKestrixRandomPlayerEntry> Entries, bool bShuffleMode = false, bool bPinned = false)
    {
        FKestrixAnimBlueprintBuilder Builder = Blueprint("ABP_Random");
        if (bPinned)
            Builder.ExposedInputs<FKestrixAnimNode_RandomPlayer>("Random", [this](UObject*, FKestrixAnimNode_RandomPlayer& Node) {
                if (Pinned)
                    Node.Entries[0].AnimSequence = Pinned;
            });
        Builder.Sink("Root", "Random", "AnimGraph")
            .Node<FKestrixAnimNode_RandomPlayer>("Random", [Entries, bShuffleMode](FKestrixAnimNode_RandomPlayer& Node, const FKestrixNodeIndexer&) {
                Node.Entries = Entries;
                Node.bShuffleMode = bShuffleMode;
            });
        FMath::SRand(Seed);
        Run(Builder);
        return Node<FKestrixAnimNode_RandomPlayer>("Random");
    }

    // The entries a one-second sequence shows after each of Frames half-second ticks.
    std::vector<int32> PicksOver(FKestrixAnimNode_RandomPlayer* Random, int32 Frames)
    {
        std::vector<int32> Picks{Random->GetCurrentEntry()};
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Instance->Tick(0.5f);
            Picks.push_back(Random->GetCurrentEntry());
        }
        return Picks;
    }

    UKestrixAnimSequence* Pinned = nullptr;
};

// Chances 1, 3, 1 sort to the order 1, 0, 2: a draw up to 3 plays entry 1, up to 4 entry 0, else 2.
TEST_F(KestrixRandomPlayer, ChanceDrawWalksTheOrderSortedByChance)
{
    for (int32 Draw = 0; Draw < 12; ++Draw)
    {
        FMath::SRand(Seed + Draw);
        const float Drawn = FMath::FRand() * 5.f;
        const int32 Expected = Drawn <= 3.f ? 1 : (Drawn <= 4.f ? 0 : 2);
        FKestrixAnimBlueprintBuilder Builder = Blueprint(FName("ABP_Chance" + std::to_string(Draw)));
        Builder.Sink("Root", "Random", "AnimGraph").Node<FKestrixAnimNode_RandomPlayer>("Random", [this](FKestrixAnimNode_RandomPlayer& Node, const FKestrixNodeIndexer&) {
            Node.Entries = {Entry(SequenceOf(1.f), 1.f), Entry(SequenceOf(1.f), 3.f), Entry(SequenceOf(1.f), 1.f)};
        });
        UKestrixAnimBPGeneratedClass* Class = Builder.Build();
        FMath::SRand(Seed + Draw);
        Character->AnimationComponent->SetAnimInstanceClass(Class);
        Instance = Character->GetAnimInstance();

        auto* Random = Node<FKestrixAnimNode_RandomPlayer>("Random");
        EXPECT_EQ(Random->GetPlayOrder(), (std::vector<int32>{1, 0, 2}));
        EXPECT_EQ(Random->GetCurrentEntry(), Expected) << "draw " << Drawn;
    }
}

// Two loops left means three plays: the count has to fall below zero.
TEST_F(KestrixRandomPlayer, EntryLoopsItsCountPlusOneTimesBeforeTheNextPick)
{
    auto* Random = RunPlayer({Entry(SequenceOf(1.f), 1.f, 2), Entry(SequenceOf(1.f), 1.f, 2)}, true);
    const std::vector<int32>& Order = Random->GetPlayOrder();
    ASSERT_EQ(Order.size(), 2u);

    const std::vector<int32> Picks = PicksOver(Random, 6);

    EXPECT_EQ(Picks, (std::vector<int32>{Order[0], Order[0], Order[0], Order[0], Order[0], Order[0], Order[1]}));
}

TEST_F(KestrixRandomPlayer, ShuffleModeRepeatsOneShuffledOrder)
{
    auto* Random = RunPlayer({Entry(SequenceOf(1.f)), Entry(SequenceOf(1.f)), Entry(SequenceOf(1.f))}, true);
    std::vector<int32> Order = Random->GetPlayOrder();

    const std::vector<int32> Picks = PicksOver(Random, 8);

    EXPECT_EQ(Picks, (std::vector<int32>{Order[0], Order[0], Order[1], Order[1], Order[2], Order[2], Order[0], Order[0], Order[1]}));
    std::sort(Order.begin(), Order.end());
    EXPECT_EQ(Order, (std::vector<int32>{0, 1, 2}));
}

struct FPlayRateCase
{
    const char* Name;
    float MinPlayRate;
    float MaxPlayRate;
    float ExpectedRate;
    float ExpectedStart;
    float ExpectedAfterHalfSecond;
};

class KestrixRandomPlayRate : public KestrixRandomPlayer, public testing::WithParamInterface<FPlayRateCase>
{
};

TEST_P(KestrixRandomPlayRate, RateSetsWhereAndHowFastTheEntryPlays)
{
    FKestrixRandomPlayerEntry Made = Entry(SequenceOf(2.f));
    Made.MinPlayRate = GetParam().MinPlayRate;
    Made.MaxPlayRate = GetParam().MaxPlayRate;
    auto* Random = RunPlayer({Made});
    EXPECT_FLOAT_EQ(Random->GetCurrentPlayRate(), GetParam().ExpectedRate);
    EXPECT_FLOAT_EQ(Random->GetTime(), GetParam().ExpectedStart);

    Instance->Tick(0.5f);

    EXPECT_FLOAT_EQ(Random->GetTime(), GetParam().ExpectedAfterHalfSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixRandomPlayRate,
                         testing::Values(FPlayRateCase{"Double", 2.f, 2.f, 2.f, 0.f, 1.f},
                                         FPlayRateCase{"BackwardsFromTheEnd", -1.f, -1.f, -1.f, 2.f, 1.5f},
                                         FPlayRateCase{"ZeroStandsStill", 0.f, 0.f, 0.f, 0.f, 0.f}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// An entry without a sequence lasts nothing and shows nothing.
TEST_F(KestrixRandomPlayer, EntryWithoutASequencePlaysNothing)
{
    auto* Random = RunPlayer({Entry(nullptr)});

    Instance->Tick(0.5f);

    EXPECT_EQ(Random->GetCurrentEntry(), 0);
    EXPECT_FLOAT_EQ(Random->GetTime(), 0.f);
    EXPECT_TRUE(Evaluate().Entries.empty());
    EXPECT_EQ(Shown(), nullptr);
}

// In reversed mode the time falls every frame; only going round from the start counts as a loop.
TEST_F(KestrixRandomPlayer, ReversedPlaybackCountsOnlyRealWraps)
{
    auto* Random = RunPlayer({Entry(SequenceOf(1.f), 1.f, 1)});
    Instance->GetPlayer()->PlaybackMode = EAnimPlayerPlaybackMode::Reversed;

    Instance->Tick(0.3f);  // 0 -> 0.7: round from the start
    EXPECT_NEAR(Random->GetTime(), 0.7f, 1e-5f);
    EXPECT_EQ(Random->GetRemainingLoops(), 0);

    Instance->Tick(0.3f);  // 0.7 -> 0.4
    EXPECT_NEAR(Random->GetTime(), 0.4f, 1e-5f);
    EXPECT_EQ(Random->GetRemainingLoops(), 0);

    Instance->Tick(0.5f);  // 0.4 -> 0.9: round again, so the next pick
    EXPECT_FLOAT_EQ(Random->GetTime(), 0.f);
    EXPECT_EQ(Random->GetRemainingLoops(), 1);
}

// The entries lie apart from the instance and are not read every frame; whatever changes what
// they say is still played from the next frame on.
TEST_F(KestrixRandomPlayer, PinsWritingOverTheEntriesArePlayedAtOnce)
{
    UKestrixAnimSequence* First = SequenceOf(10.f);
    RunPlayer({Entry(First)}, false, true);
    Instance->Tick(0.1f);
    ASSERT_EQ(Shown(), First);

    Pinned = SequenceOf(10.f);  // written over the entry where it lies
    Instance->Tick(0.1f);

    EXPECT_EQ(Shown(), Pinned);
}

TEST_F(KestrixRandomPlayer, EntriesReplacedOrClearedByTheCollectorArePlayedAtOnce)
{
    UKestrixAnimSequence* First = SequenceOf(10.f);
    UKestrixAnimSequence* Second = SequenceOf(10.f);
    auto* Random = RunPlayer({Entry(Second)});
    Instance->Tick(0.1f);
    ASSERT_EQ(Shown(), Second);

    Random->Entries = {Entry(First), Entry(Second)};  // other entries, in other storage
    Instance->Tick(0.1f);
    ASSERT_EQ(Shown(), First);

    First->MarkAsGarbage();  // the collector clears every reference to it, the entry's included
    CollectGarbage();
    Instance->Tick(0.1f);

    EXPECT_EQ(Random->Entries[0].AnimSequence, nullptr);
    EXPECT_TRUE(Evaluate().Entries.empty());
}
