/*
 * Builds small animation blueprints in code, runs them and checks how time and output travel
 * through the graph. Nodes point to each other by numeric link, which the set-up lambdas look up
 * by node name through the indexer. A tick goes from the root down to the sequence players and
 * moves their time; evaluation collects playback entries, each with its sequence, time, layer and
 * weight. The tests look at both ends, single nodes through Node and the outcome through Evaluate
 * or the instance's player.
 */
#include "KestrixAnimNode_Cache.h"
#include "KestrixAnimNode_SetDirectionality.h"
#include "KestrixAnimNodes.h"
#include "KestrixGraphTest.h"

using KestrixGraphNodes = KestrixGraphTest;

struct FPlaySequenceCase
{
    const char* Name;
    float PlayRate;
    float StartPosition;
    float ExpectedStart;
    float ExpectedAfterQuarterSecond;
};

class KestrixPlaySequence : public KestrixGraphTest, public testing::WithParamInterface<FPlaySequenceCase>
{
};

TEST_P(KestrixPlaySequence, StartsWhereItsRateAndStartPositionSay)
{
    FKestrixAnimBlueprintBuilder Builder = Blueprint("ABP_PlaySequence");
    Builder.Sink("Root", "Play", "AnimGraph")
        .Node<FKestrixAnimNode_PlaySequence>("Play", [Sequence = SequenceOf(1.f)](FKestrixAnimNode_PlaySequence& Node, const FKestrixNodeIndexer&) {
            Node.AnimSequence = Sequence;
            Node.PlayRate = GetParam().PlayRate;
            Node.StartPosition = GetParam().StartPosition;
        });
    // Leaves the node at its start time with no time passed yet, which is what the first check
    // reads.
    Run(Builder);
    EXPECT_FLOAT_EQ(Node<FKestrixAnimNode_PlaySequence>("Play")->GetTime(), GetParam().ExpectedStart);

    Instance->Tick(0.25f);

    EXPECT_FLOAT_EQ(Node<FKestrixAnimNode_PlaySequence>("Play")->GetTime(), GetParam().ExpectedAfterQuarterSecond);
    // The tick also carries the result on to the player, so node and player agree on the time.
    EXPECT_FLOAT_EQ(Instance->GetPlayer()->GetCurrentPlaybackTime(), GetParam().ExpectedAfterQuarterSecond);
}

// BackwardsFromTheEnd does not use its start position of 0.5: a negative rate begins at the 1 s
// end, and a quarter second later it stands at 0.75. In the last case 5 is cut down to the length
// of 1, and the tick takes that to 1.25, which wraps to 0.25.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixPlaySequence,
                         testing::Values(FPlaySequenceCase{"Forward", 1.f, 0.5f, 0.5f, 0.75f},
                                         FPlaySequenceCase{"BackwardsFromTheEnd", -1.f, 0.5f, 1.f, 0.75f},
                                         FPlaySequenceCase{"StartBeyondTheEndStartsAtTheEnd", 1.f, 5.f, 1.f, 0.25f}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Two users of one cache: the shared branch advances once a frame and both show its result.
TEST_F(KestrixGraphNodes, CachedBranchAdvancesOncePerFrameForAllItsUsers)
{
    FKestrixAnimBlueprintBuilder Builder = Blueprint("ABP_Cache");
    // The layer node asks both users for their animation in the same frame, which is what puts the
    // cache to the test.
    AddLayers(Builder, "Layers", "UseA", "UseB");
    Builder.Sink("Root", "Layers", "AnimGraph")
        .Node<FKestrixAnimNode_UseCachedAnimation>(
            "UseA", [](FKestrixAnimNode_UseCachedAnimation& Node, const FKestrixNodeIndexer& Index) { Node.LinkedCacheNode.LinkID = Index.Front("Cache"); })
        .Node<FKestrixAnimNode_UseCachedAnimation>(
            "UseB", [](FKestrixAnimNode_UseCachedAnimation& Node, const FKestrixNodeIndexer& Index) { Node.LinkedCacheNode.LinkID = Index.Front("Cache"); })
        .Node<FKestrixAnimNode_CacheAnimation>(
            "Cache", [](FKestrixAnimNode_CacheAnimation& Node, const FKestrixNodeIndexer& Index) { Node.Animation.LinkID = Index.Front("Play"); })
        .PlaySequence("Play", SequenceOf(10.f));
    Run(Builder);

    TickFrames(2, 0.1f);

    // Two frames of 0.1 s make 0.2. If each user advanced the shared branch for itself, the time
    // would be 0.4.
    EXPECT_NEAR(Node<FKestrixAnimNode_PlaySequence>("Play")->GetTime(), 0.2f, 1e-5f);
    const FKestrixPlaybackEntries& Entries = Instance->GetPlayer()->GetCurrentEntries();
    // Each layer contributes an entry of its own, although both come from the one Play node.
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_NEAR(Entries[0].Time, 0.2f, 1e-5f);
    EXPECT_NEAR(Entries[1].Time, 0.2f, 1e-5f);
    EXPECT_EQ(Entries[1].LayerIndex, 1);
}

struct FLayerCase
{
    const char* Name;
    // May hold fewer weights than there are layers: {0.5} leaves layer 1 without one, which then
    // counts as 1.
    std::vector<float> LayerWeight;
    float ExpectedWeight0;
    float ExpectedWeight1;
};

class KestrixLayers : public KestrixGraphTest, public testing::WithParamInterface<FLayerCase>
{
};

// Layer 0 faces left and gives the result its angle; every entry keeps its own time.
TEST_P(KestrixLayers, EntriesCarryTheirLayerAndWeightAndLayerZeroGivesTheAngle)
{
    // Two separate sequences of equal length, so that the entries can be told apart by sequence.
    UKestrixAnimSequence* Lower = SequenceOf(10.f);
    UKestrixAnimSequence* Upper = SequenceOf(10.f);
    FKestrixAnimBlueprintBuilder Builder = Blueprint("ABP_Layers");
    AddLayers(Builder, "Layers", "Facing", "Upper", GetParam().LayerWeight);
    Builder.Sink("Root", "Layers", "AnimGraph")
        .Node<FKestrixAnimNode_SetDirectionality>("Facing",
                                                  [](FKestrixAnimNode_SetDirectionality& Node, const FKestrixNodeIndexer& Index) {
                                                      // The direction node sits between layer 0 and its
                                                      // sequence, so the angle enters the graph in that
                                                      // branch and has to get through the layer node to
                                                      // reach the output.
                                                      Node.Animation.LinkID = Index.Front("Lower");
                                                      Node.Input = FVector2D(-1.0, 0.0);
                                                  })
        .PlaySequence("Lower", Lower)
        .Node<FKestrixAnimNode_PlaySequence>("Upper", [Upper](FKestrixAnimNode_PlaySequence& Node, const FKestrixNodeIndexer&) {
            Node.AnimSequence = Upper;
            // At double rate Upper stands at 1 s after the half-second tick while Lower stands at
            // 0.5 s. Equal times would mean that the layers share a clock.
            Node.PlayRate = 2.f;
        });
    Run(Builder);

    Instance->Tick(0.5f);

    // Evaluating adds no time of its own, so the entries still show the single tick of 0.5 s.
    const FKestrixEvaluationOutput Output = Evaluate();
    ASSERT_EQ(Output.Entries.size(), 2u);
    EXPECT_EQ(Output.Entries[0].Sequence.Get(), Lower);
    EXPECT_EQ(Output.Entries[0].LayerIndex, 0);
    EXPECT_FLOAT_EQ(Output.Entries[0].LayerWeight, GetParam().ExpectedWeight0);
    EXPECT_FLOAT_EQ(Output.Entries[0].Time, 0.5f);
    EXPECT_EQ(Output.Entries[1].Sequence.Get(), Upper);
    EXPECT_EQ(Output.Entries[1].LayerIndex, 1);
    EXPECT_FLOAT_EQ(Output.Entries[1].LayerWeight, GetParam().ExpectedWeight1);
    EXPECT_FLOAT_EQ(Output.Entries[1].Time, 1.f);
    EXPECT_FLOAT_EQ(Output.DirectionalAngle, -90.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrixLayers,
                         testing::Values(FLayerCase{"OwnWeights", {1.f, 0.25f}, 1.f, 0.25f},
                                         FLayerCase{"MissingWeightCountsAsOne", {0.5f}, 0.5f, 1.f}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct FAngleCase
{
    FVector2D Input;
    float ExpectedDegrees;
};

class KestrixDirectionality : public testing::TestWithParam<FAngleCase>
{
};

TEST_P(KestrixDirectionality, AngleIsMeasuredFromUpNegativeToTheLeft)
{
    // The tolerance is in degrees and leaves room for the conversion from radians.
    EXPECT_NEAR(FKestrixAnimNode_SetDirectionality::AngleOf(GetParam().Input), GetParam().ExpectedDegrees, 1e-4f);
}

// Right is 90, down is 180 and left is -90; (-2, 2) gives -45, so the length of the input does not
// count. Two cases differ from a plain atan2(x, y): the zero vector gives 90 where atan2 gives 0,
// and an x of -0.0 pointing down gives 180 where atan2 gives -180. An x as small as 1e-5 still
// counts as a full turn to the right.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixDirectionality,
                         testing::Values(FAngleCase{{0.0, 1.0}, 0.f}, FAngleCase{{1.0, 0.0}, 90.f}, FAngleCase{{-1.0, 0.0}, -90.f},
                                         FAngleCase{{0.0, -1.0}, 180.f}, FAngleCase{{0.0, 0.0}, 90.f}, FAngleCase{{-0.0, -3.0}, 180.f},
                                         FAngleCase{{-2.0, 2.0}, -45.f}, FAngleCase{{1e-5, 0.0}, 90.f}));

struct FBrokenLinkCase
{
    const char* Name;
    int32 LinkID;  // into the node list; INDEX_NONE + 1 stands for "Root itself"
};

class KestrixBrokenLinks : public KestrixGraphTest, public testing::WithParamInterface<FBrokenLinkCase>
{
};

// Links that name no node, or lead round in a circle, end without touching anything.
TEST_P(KestrixBrokenLinks, GraphUpdatesAndYieldsNothing)
{
    const int32 LinkID = GetParam().LinkID;
    FKestrixAnimBlueprintBuilder Builder = Blueprint("ABP_BrokenLinks");
    Builder.Node<FKestrixAnimNode_Sink>("Root",
                                        [LinkID](FKestrixAnimNode_Sink& Node, const FKestrixNodeIndexer& Index) {
                                            Node.Name = "AnimGraph";
                                            // 0 is a marker for the circular case and is replaced
                                            // by the index of Loop, which is known once the
                                            // indexer is there. Other values are used as they are.
                                            Node.Result.LinkID = LinkID == 0 ? Index.Front("Loop") : LinkID;
                                        })
        .Node<FKestrixAnimNode_LayerAnimations>("Loop", [](FKestrixAnimNode_LayerAnimations& Node, const FKestrixNodeIndexer& Index) {
            // Makes two circles: the first layer leads straight back to Loop and the second goes
            // round through Root. Both updating and evaluating have to notice that they are back
            // at a node they are already in, or they would call themselves without end.
            Node.AnimationLayer[0].LinkID = Index.Front("Loop");
            Node.AnimationLayer[1].LinkID = Index.Front("Root");
        });
    Run(Builder);

    Instance->Tick(0.1f);

    EXPECT_TRUE(Evaluate().Entries.empty());
    EXPECT_EQ(Shown(), nullptr);
}

// Root and Loop are nodes 0 and 1, so link 2 is the first one past the list. -7 is negative
// without being INDEX_NONE, so comparing with INDEX_NONE alone would let it through as an index.
INSTANTIATE_TEST_SUITE_P(Cases, KestrixBrokenLinks,
                         testing::Values(FBrokenLinkCase{"Cycle", 0}, FBrokenLinkCase{"PastTheNodeList", 2}, FBrokenLinkCase{"Negative", -7}),
                         [](const auto& Info) { return std::string(Info.param.Name); });
