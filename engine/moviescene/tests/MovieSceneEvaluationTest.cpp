/*
 * Exercises sections, tracks and the player with small test kinds of each. A test template
 * registers a producer and adds its section's value to a shared token; when the token executes, it
 * saves the target's state and then records the values on the target. The fixture builds a movie
 * scene with one track, and the tests add sections, evaluate at chosen frames and read the targets
 * back.
 */
#include "moviescene/MovieScene.h"
#include "moviescene/MovieSceneExecutionTokens.h"
#include "moviescene/MovieScenePlayer.h"
#include "moviescene/MovieSceneSection.h"
#include "moviescene/MovieSceneTrack.h"
#include <algorithm>
#include <gtest/gtest.h>

// A section with a value of its own, so a split can show that it was copied.
class UMovieSceneTestSection : public UMovieSceneSection
{
    VCLASS(UMovieSceneTestSection, UMovieSceneSection)
public:
    int32 Value = 0;
};

// What the test token did to its bound objects: one line per execution.
class UMovieSceneTestTarget : public UObject
{
    VCLASS(UMovieSceneTestTarget, UObject)
public:
    std::vector<std::vector<int32>> Executions;  // the section values of each execution
    bool bAnimated = false;
    std::vector<FString>* RestoreLog = nullptr;
};

// Keeps its sections in the order they were added, which is also the order of the values in a
// token and of the list the split test compares.
class UMovieSceneTestTrack : public UMovieSceneTrack
{
    VCLASS(UMovieSceneTestTrack, UMovieSceneTrack)
public:
    std::vector<UMovieSceneSection*> Sections;

    bool IsEmpty() const override { return Sections.empty(); }
    void RemoveAllAnimationData() override { Sections.clear(); }
    bool SupportsType(const UClass* SectionClass) const override { return SectionClass == UMovieSceneTestSection::StaticClass(); }
    void AddSection(UMovieSceneSection& Section) override { Sections.push_back(&Section); }
    UMovieSceneSection* CreateNewSection() override { return NewObject<UMovieSceneTestSection>(this); }
    const std::vector<UMovieSceneSection*>& GetAllSections() const override { return Sections; }
    bool HasSection(const UMovieSceneSection& Section) const override { return std::ranges::count(Sections, &Section) > 0; }
    void RemoveSection(UMovieSceneSection& Section) override { std::erase(Sections, &Section); }
    std::unique_ptr<FMovieSceneEvalTemplate> CreateTemplateForSection(const UMovieSceneSection& Section) const override;
};

VCLASS_REFLECT(UMovieSceneTestSection, "/Script/MovieSceneTests")
{
    // A split copies reflected properties, so without this entry the new part would keep a Value
    // of 0.
    B.Property("Value", &UMovieSceneTestSection::Value);
}
VCLASS_REFLECT(UMovieSceneTestTarget, "/Script/MovieSceneTests") {}
VCLASS_REFLECT(UMovieSceneTestTrack, "/Script/MovieSceneTests")
{
    B.Property("Sections", &UMovieSceneTestTrack::Sections);
}

namespace
{
struct FTestToken : IMovieSceneExecutionToken
{
    std::vector<int32> Values;
    void Execute(UObject& Object, FMovieScenePlayer& Player) override;
};

struct FTestPreAnimatedToken : IMovieScenePreAnimatedToken
{
    // Logs the target's name so a test can check the order of restores; a target without a log
    // just has its flag cleared.
    void RestoreState(UObject& Object, FMovieScenePlayer&) override
    {
        auto& Target = static_cast<UMovieSceneTestTarget&>(Object);
        Target.bAnimated = false;
        if (Target.RestoreLog)
            Target.RestoreLog->push_back(Target.GetName());
    }
};

struct FTestProducer : IMovieScenePreAnimatedTokenProducer
{
    // Points to a counter owned elsewhere, which must outlive the constructor call; it goes up by
    // one for each producer made.
    int32* Made;
    explicit FTestProducer(int32* InMade) : Made(InMade) { ++*Made; }
    std::unique_ptr<IMovieScenePreAnimatedToken> CacheExistingState(UObject& Object) const override
    {
        // Set while caching and cleared by the restore, so the flag shows that a saved state is
        // still waiting to be put back.
        static_cast<UMovieSceneTestTarget&>(Object).bAnimated = true;
        return std::make_unique<FTestPreAnimatedToken>();
    }
};

struct FTestTemplate : FMovieSceneEvalTemplate
{
    int32 Value = 0;
    // Static, so it lives on from test to test; SetUp puts it back to 0.
    static inline int32 ProducersMade = 0;
    void Evaluate(const FMovieSceneContext&, FMovieScenePlayer& Player, FMovieSceneExecutionTokens& Tokens) const override
    {
        const FMovieSceneAnimTypeID TypeID = FMovieSceneAnimTypeID::For<FTestTemplate>();
        // Called at each evaluation, but the factory runs only while the player has no producer
        // for the type, so the count stays at 1 for one player.
        Player.RegisterSharedProducer(TypeID, [] { return std::make_unique<FTestProducer>(&ProducersMade); });
        Tokens.FindOrAdd<FTestToken>(TypeID).Values.push_back(Value);
    }
};

void FTestToken::Execute(UObject& Object, FMovieScenePlayer& Player)
{
    // Comes before the change, since a producer has to see the object as it was. Later executions
    // find the entry and cache nothing.
    Player.SavePreAnimatedState(Object, FMovieSceneAnimTypeID::For<FTestTemplate>());
    static_cast<UMovieSceneTestTarget&>(Object).Executions.push_back(Values);
}
}

// Defined down here because it needs the complete FTestTemplate, which comes after the track
// class.
std::unique_ptr<FMovieSceneEvalTemplate> UMovieSceneTestTrack::CreateTemplateForSection(const UMovieSceneSection& Section) const
{
    auto Template = std::make_unique<FTestTemplate>();
    Template->Value = static_cast<const UMovieSceneTestSection&>(Section).Value;
    return Template;
}

class MovieSceneTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MovieScene = NewObject<UMovieScene>();
        MovieScene->TickResolution = FFrameRate(1000, 1);
        Track = NewObject<UMovieSceneTestTrack>(MovieScene);
        FTestTemplate::ProducersMade = 0;
    }

    // The section holds the frames from Start up to, but not including, End.
    UMovieSceneTestSection* AddSection(int32 Start, int32 End, int32 Value)
    {
        auto* Section = static_cast<UMovieSceneTestSection*>(Track->CreateNewSection());
        Section->SetRange(FFrameNumberRange(Start, End));
        Section->Value = Value;
        Track->AddSection(*Section);
        return Section;
    }

    void EvaluateAt(int32 Frame, UObject* Bound)
    {
        // Passes a span of 10 ticks that ends at Frame, counted in the track's own tick
        // resolution.
        Player.Evaluate(*Track, FMovieSceneContext(FFrameTime(FFrameNumber(Frame - 10)), FFrameTime(FFrameNumber(Frame)), Track->GetTickResolution()),
                        Bound);
    }

    UMovieScene* MovieScene = nullptr;
    UMovieSceneTestTrack* Track = nullptr;
    FMovieScenePlayer Player;
};

TEST_F(MovieSceneTest, SectionsKnowTheirMovieScenesTickResolution)
{
    EXPECT_EQ(AddSection(0, 10, 0)->GetTickResolution(), FFrameRate(1000, 1));
    // A section made without an outer has no movie scene to ask and gets the default resolution.
    EXPECT_EQ(NewObject<UMovieSceneTestSection>()->GetTickResolution(), UMovieScene::DefaultTickResolution);
}

TEST_F(MovieSceneTest, SplitCopiesTheSectionIntoTheTrack)
{
    UMovieSceneTestSection* Left = AddSection(100, 300, 7);
    Left->Easing.EaseInDuration = 20;

    // Both borders are refused: a split at 100 would leave the left part empty, one at 300 the
    // right part.
    EXPECT_EQ(Left->SplitSection(100), nullptr);
    EXPECT_EQ(Left->SplitSection(300), nullptr);
    auto* Right = Cast<UMovieSceneTestSection>(Left->SplitSection(250));

    ASSERT_NE(Right, nullptr);
    EXPECT_EQ(Right->GetOuter(), Track);
    EXPECT_EQ(Right->Value, 7);
    EXPECT_EQ(Right->Easing.EaseInDuration, 20);
    EXPECT_EQ(Left->GetExclusiveEndFrame().Value, 250);
    EXPECT_EQ(Right->GetInclusiveStartFrame().Value, 250);
    EXPECT_EQ(Right->GetExclusiveEndFrame().Value, 300);
    EXPECT_EQ(Track->Sections, (std::vector<UMovieSceneSection*>{Left, Right}));
}

TEST_F(MovieSceneTest, TrimMovesOneBorderWhenInside)
{
    UMovieSceneTestSection* Section = AddSection(100, 300, 0);
    // 400 lies outside 100 to 300, so this call changes nothing; the next two move the start and
    // then the end.
    Section->TrimSection(400, true);
    Section->TrimSection(150, true);
    Section->TrimSection(250, false);
    EXPECT_EQ(Section->GetInclusiveStartFrame().Value, 150);
    EXPECT_EQ(Section->GetExclusiveEndFrame().Value, 250);
}

struct FEasingCase
{
    int32 EaseIn;
    int32 EaseOut;
    double Time;
    float Weight;
};

class MovieSceneEasing : public MovieSceneTest, public testing::WithParamInterface<FEasingCase>
{
};

TEST_P(MovieSceneEasing, RampsInAndOut)
{
    UMovieSceneTestSection* Section = AddSection(100, 200, 0);
    Section->Easing = {GetParam().EaseIn, GetParam().EaseOut};
    EXPECT_NEAR(Section->EvaluateEasing(FFrameTime::FromDecimal(GetParam().Time)), GetParam().Weight, 1e-5f);
}

// On 100 to 200, time 105 is 5 ticks into a ramp of 20, so 0.25; time 190 has 10 ticks left of a
// ramp of 40, again 0.25. Time 90 lies before the start, where the ramp is clamped to 0.
INSTANTIATE_TEST_SUITE_P(Cases, MovieSceneEasing,
                         testing::Values(FEasingCase{0, 0, 150, 1.f}, FEasingCase{20, 0, 105, 0.25f}, FEasingCase{20, 0, 130, 1.f},
                                         FEasingCase{0, 40, 190, 0.25f}, FEasingCase{100, 100, 150, 0.25f},
                                         FEasingCase{500, 0, 150, 0.5f},  // a ramp no longer than the section
                                         FEasingCase{20, 0, 90, 0.f}));

TEST_F(MovieSceneTest, TokensOfOneTypeRunOncePerObjectWithEverySection)
{
    AddSection(0, 100, 1);
    AddSection(50, 150, 2);
    AddSection(200, 300, 3);
    auto* Target = NewObject<UMovieSceneTestTarget>();

    // Frame 75 lies in the first two sections, 120 in the second alone and 175 in none, so the
    // last call queues no token and adds no execution.
    EvaluateAt(75, Target);
    EvaluateAt(120, Target);
    EvaluateAt(175, Target);

    EXPECT_EQ(Target->Executions, (std::vector<std::vector<int32>>{{1, 2}, {2}}));
    EXPECT_EQ(FTestTemplate::ProducersMade, 1);
}

TEST_F(MovieSceneTest, PreAnimatedStateIsSavedOnceAndRestoredLatestFirst)
{
    AddSection(0, 100, 1);
    std::vector<FString> Restored;
    auto* First = NewObject<UMovieSceneTestTarget>(nullptr, nullptr, "First");
    auto* Second = NewObject<UMovieSceneTestTarget>(nullptr, nullptr, "Second");
    auto* Gone = NewObject<UMovieSceneTestTarget>(nullptr, nullptr, "Gone");
    for (UMovieSceneTestTarget* Target : {First, Second, Gone})
        Target->RestoreLog = &Restored;

    // First is evaluated twice but saved once, which gives the order First, Second, Gone. A second
    // entry for First would put its name in the log twice.
    for (UMovieSceneTestTarget* Target : {First, Second, First, Gone})
        EvaluateAt(50, Target);
    const FMovieSceneAnimTypeID TypeID = FMovieSceneAnimTypeID::For<FTestTemplate>();
    EXPECT_TRUE(Player.HasPreAnimatedState(*First, TypeID));
    EXPECT_TRUE(First->bAnimated);
    // Gone was saved last and would be restored first, but a garbage object is skipped and its
    // name stays out of the log.
    Gone->MarkAsGarbage();

    Player.RestorePreAnimatedState();

    EXPECT_EQ(Restored, (std::vector<FString>{"Second", "First"}));
    EXPECT_FALSE(First->bAnimated);
    EXPECT_FALSE(Player.HasPreAnimatedState(*First, TypeID));
}

TEST_F(MovieSceneTest, NothingRunsForAGoneObject)
{
    AddSection(0, 100, 1);
    auto* Target = NewObject<UMovieSceneTestTarget>();
    Target->MarkAsGarbage();
    // The section is active at 50, so a token is queued in both calls; it is the garbage or null
    // object that keeps it from executing.
    EvaluateAt(50, Target);
    EvaluateAt(50, nullptr);
    EXPECT_TRUE(Target->Executions.empty());
}
