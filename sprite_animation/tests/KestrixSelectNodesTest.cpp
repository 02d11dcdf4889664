/*
 * Runs the select nodes in a small graph and tells from the players' clocks which branches were
 * updated. Each test gives RunSelector a callback that fills in the selector, ticks Instance, and
 * then compares the time of each player and, in some tests, the sequence shown. Players are found
 * by name through the indexer, so links can only be set inside that callback, once the builder
 * knows its nodes.
 */
#include "KestrixAnimNode_Select.h"
#include "KestrixAnimNodes.h"
#include "KestrixGraphTest.h"

// Root -> the selector under test -> play-sequence nodes "Play0", "Play1", "Play2", each on a
// sequence of its own.
class KestrixSelectNodes : public KestrixGraphTest
{
protected:
    void SetUp() override
    {
        KestrixGraphTest::SetUp();
        // Ten seconds is longer than any test here ticks, so a player's time is the plain sum of
        // the deltas it received since its last restart, with no wrap or end to account for.
        for (UKestrixAnimSequence*& Sequence : Sequences)
            Sequence = SequenceOf(10.f);
    }

    // Setup must only link players that are added, so its link count and NumPlayers go together.
    // NumPlayers may not exceed 3, the size of Sequences.
    template <typename TSelect>
    void RunSelector(std::function<void(TSelect&, const FKestrixNodeIndexer&)> Setup, int32 NumPlayers = 3)
    {
        FKestrixAnimBlueprintBuilder Builder = Blueprint("ABP_Select");
        Builder.Sink("Root", "Select", "AnimGraph").template Node<TSelect>("Select", Setup);
        for (int32 Index = 0; Index < NumPlayers; ++Index)
            Builder.PlaySequence(PlayerName(Index), Sequences[Index]);
        Run(Builder);
    }

    static FName PlayerName(int32 Index) { return FName("Play" + std::to_string(Index)); }
    static std::vector<FKestrixAnimDataLink> LinksTo(const FKestrixNodeIndexer& Index, int32 Count)
    {
        std::vector<FKestrixAnimDataLink> Links(Count);
        for (int32 At = 0; At < Count; ++At)
            Links[At].LinkID = Index.Front(PlayerName(At));
        return Links;
    }

    float TimeOf(int32 Player) const { return Node<FKestrixAnimNode_PlaySequence>(PlayerName(Player))->GetTime(); }

    // After half a second, only Player has played.
    void ExpectOnlyAdvanced(int32 Player) const
    {
        // Checking all three players catches a selector that updates an extra branch as well as
        // one that picks the wrong branch. It needs a graph with three players and exactly one
        // tick of 0.5.
        for (int32 Index = 0; Index < 3; ++Index)
            EXPECT_FLOAT_EQ(TimeOf(Index), Index == Player ? 0.5f : 0.f) << "player " << Index;
    }

    UKestrixAnimSequence* Sequences[3] = {};
};

struct FSelectIntCase
{
    int32 SelectValue;
    int32 ExpectedPlayer;
};

class KestrixSelectByInt : public KestrixSelectNodes, public testing::WithParamInterface<FSelectIntCase>
{
};

TEST_P(KestrixSelectByInt, PlaysTheLinkAtTheClampedValue)
{
    // The lambda needs no capture, because LinksTo and GetParam are both static.
    RunSelector<FKestrixAnimNode_SelectByInt>([](FKestrixAnimNode_SelectByInt& Node, const FKestrixNodeIndexer& Index) {
        Node.Animation = LinksTo(Index, 3);
        Node.SelectValue = GetParam().SelectValue;
    });

    Instance->Tick(0.5f);

    ExpectOnlyAdvanced(GetParam().ExpectedPlayer);
    EXPECT_EQ(Shown(), Sequences[GetParam().ExpectedPlayer]);
}

// With three links the valid indices are 0 to 2: 1 is used as it is, 7 is clamped to 2 and -3 to
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixSelectByInt,
                         testing::Values(FSelectIntCase{1, 1}, FSelectIntCase{7, 2}, FSelectIntCase{-3, 0}));

struct FSelectEnumCase
{
    const char* Name;
    uint8 SelectValue;
    // Position is the enum value, element is the index into Animation.
    std::vector<int32> EnumToAnimationIndex;
    int32 ExpectedPlayer;
};

class KestrixSelectByEnum : public KestrixSelectNodes, public testing::WithParamInterface<FSelectEnumCase>
{
};

TEST_P(KestrixSelectByEnum, PlaysTheLinkTheValueMapsTo)
{
    RunSelector<FKestrixAnimNode_SelectByEnum>([](FKestrixAnimNode_SelectByEnum& Node, const FKestrixNodeIndexer& Index) {
        Node.Animation = LinksTo(Index, 3);
        Node.SelectValue = GetParam().SelectValue;
        Node.EnumToAnimationIndex = GetParam().EnumToAnimationIndex;
    });

    Instance->Tick(0.5f);

    ExpectOnlyAdvanced(GetParam().ExpectedPlayer);
}

// A value of 1 reads entry 1 of {2, 1, 0} and plays link 1. The other cases fall back to link 0:
// value 3 has no entry in a table of three, value 0 maps to 5 with only three links, and value 1
// maps to -4. A mapped index that is too high is therefore not clamped to the last link, unlike
// the int selector.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixSelectByEnum,
                         testing::Values(FSelectEnumCase{"Mapped", 1, {2, 1, 0}, 1}, FSelectEnumCase{"PastTheTable", 3, {2, 1, 0}, 0},
                                         FSelectEnumCase{"MappedPastTheLinks", 0, {5, 1}, 0}, FSelectEnumCase{"MappedBelowZero", 1, {2, -4}, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KestrixSelectNodes, SelectorsWithoutLinksYieldNothing)
{
    // No players are added and no links are set, so the value 2 has nothing to select, and
    // evaluation must still return normally with no entries.
    RunSelector<FKestrixAnimNode_SelectByEnum>([](FKestrixAnimNode_SelectByEnum& Node, const FKestrixNodeIndexer&) { Node.SelectValue = 2; }, 0);

    Instance->Tick(0.5f);

    EXPECT_TRUE(Evaluate().Entries.empty());
}

// Toggling every frame restarts the branch that becomes active.
TEST_F(KestrixSelectNodes, BoolToggleResetsTheNewlyActiveBranch)
{
    RunSelector<FKestrixAnimNode_SelectByBool>(
        [](FKestrixAnimNode_SelectByBool& Node, const FKestrixNodeIndexer& Index) {
            Node.FalseAnimation.LinkID = Index.Front("Play0");
            Node.TrueAnimation.LinkID = Index.Front("Play1");
        },
        2);
    auto* Select = Node<FKestrixAnimNode_SelectByBool>("Select");

    Instance->Tick(0.5f);
    Select->bSelectValue = true;
    Instance->Tick(0.5f);
    Select->bSelectValue = false;
    Instance->Tick(0.25f);

    // Play0 ran to 0.5, was left, and restarted at 0 when it became active again, so it shows 0.25
    // and not 0.75. Play1 keeps its 0.5, because a branch is reset on becoming active, not on
    // being left.
    EXPECT_FLOAT_EQ(TimeOf(0), 0.25f);
    EXPECT_FLOAT_EQ(TimeOf(1), 0.5f);
    EXPECT_EQ(Shown(), Sequences[0]);
}

// Inactive branches keep time but queue no notifies, and nothing restarts.
TEST_F(KestrixSelectNodes, InactiveBranchesAdvanceSilentlyWhenAsked)
{
    auto* Notify = NewObject<UKestrixTestNotify>();
    // The notify sits on the sequence that is inactive during the first tick, so a notify queued
    // from an inactive branch would be counted.
    SetAnimNotifies(Sequences[1], {Notify});
    RunSelector<FKestrixAnimNode_SelectByInt>(
        [](FKestrixAnimNode_SelectByInt& Node, const FKestrixNodeIndexer& Index) {
            Node.Animation = LinksTo(Index, 2);
            Node.bUpdateInactiveAnimations = true;
        },
        2);

    Instance->Tick(0.5f);
    Node<FKestrixAnimNode_SelectByInt>("Select")->SelectValue = 1;
    Instance->Tick(0.5f);

    // Both players received both ticks, 0.5 + 0.5, and the switch to link 1 did not reset Play1.
    // Its notify ticked once, in the second update, when its branch was the active one.
    EXPECT_FLOAT_EQ(TimeOf(0), 1.f);
    EXPECT_FLOAT_EQ(TimeOf(1), 1.f);
    EXPECT_EQ(Notify->Ticks.size(), 1u);
}
