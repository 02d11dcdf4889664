/*
 * Checks how a playback handle passes an animation output on to a flipbook component: which
 * flipbook it picks for an angle, what position it sets, and what it does without flipbooks or
 * without a sequence. The fixture configures one component, and the tests then feed it outputs
 * through UpdateRenderComponent and read the component back.
 */
#include "KestrixPlaybackHandle_Flipbook.h"
#include "KestrixTestTypes.h"
#include <gtest/gtest.h>

static std::vector<UPaperFlipbook*> MakeFlipbooks(int32 Count)
{
    // Separate objects, so that comparing pointers tells which direction was picked; each lasts 10
    // / 10 = 1 s.
    std::vector<UPaperFlipbook*> Flipbooks;
    for (int32 I = 0; I < Count; ++I)
        Flipbooks.push_back(MakeFlipbook(10, 10.f));
    return Flipbooks;
}

class KestrixFlipbookHandleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Handle = NewObject<UKestrixPlaybackHandle_Flipbook>();
        Component = NewObject<UKestrixTestFlipbookComponent>();
        // Must come before any update; the test of the stopped component checks the effect of this
        // call and makes none itself.
        Handle->ConfigureRenderComponent(Component, false);
    }
    UKestrixPlaybackHandle_Flipbook* Handle = nullptr;
    UKestrixTestFlipbookComponent* Component = nullptr;
};

struct FDirectionCase
{
    int32 Directions;
    bool bDirectional;
    // Degrees added to the angle before the direction is chosen: with four directions, offset 90
    // and angle 0 give index 1.
    float Offset;
    float Angle;
    int32 Expected;
};

class KestrixDirection : public KestrixFlipbookHandleTest, public testing::WithParamInterface<FDirectionCase>
{
};

TEST_P(KestrixDirection, ShowsTheFlipbookOfTheAngle)
{
    const FDirectionCase& Case = GetParam();
    const std::vector<UPaperFlipbook*> Flipbooks = MakeFlipbooks(Case.Directions);
    auto* Sequence = MakeSequence(Flipbooks, Case.bDirectional);
    Sequence->DirectionalAngleOffset = Case.Offset;
    Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 0.3f, Case.Angle), false);
    EXPECT_EQ(Component->GetFlipbook(), Flipbooks[Case.Expected]);
    // The static lookup has to agree with what the component was given.
    EXPECT_EQ(UKestrixPlaybackHandle_Flipbook::GetDirectionIndex(*Sequence, Case.Angle), Case.Expected);
}

// Each direction covers 90 degrees centred on its own angle, so the border between 0 and 1 lies at
// 45: 44 gives 0 and 46 gives 1. -90 is the same as 270, index 3. Without the directional flag the
// angle is ignored.
INSTANTIATE_TEST_SUITE_P(FourDirections, KestrixDirection,
                         testing::Values(FDirectionCase{4, true, 0.f, 0.f, 0}, FDirectionCase{4, true, 0.f, 44.f, 0},
                                         FDirectionCase{4, true, 0.f, 46.f, 1}, FDirectionCase{4, true, 0.f, 90.f, 1},
                                         FDirectionCase{4, true, 0.f, 180.f, 2}, FDirectionCase{4, true, 0.f, -90.f, 3},
                                         FDirectionCase{4, true, 90.f, 0.f, 1}, FDirectionCase{4, false, 0.f, 180.f, 0}));
// Eight directions are 45 degrees wide, which puts the first border at 22.5.
INSTANTIATE_TEST_SUITE_P(EightDirections, KestrixDirection,
                         testing::Values(FDirectionCase{8, true, 0.f, 22.4f, 0}, FDirectionCase{8, true, 0.f, 22.6f, 1}));
// Below -360 - step/2: the direction of the same angle taken a whole number of turns higher.
INSTANTIATE_TEST_SUITE_P(FarBelowZero, KestrixDirection,
                         testing::Values(FDirectionCase{4, true, 0.f, -406.f, 3}, FDirectionCase{4, true, 0.f, -500.f, 2},
                                         FDirectionCase{4, true, -400.f, -400.f, 3}, FDirectionCase{8, true, 0.f, -100000.f, 2}));

TEST_F(KestrixFlipbookHandleTest, ConfiguringStopsTheComponentPlayingByItself)
{
    EXPECT_FALSE(Component->IsPlaying());
    EXPECT_FALSE(Component->IsLooping());
}

TEST_F(KestrixFlipbookHandleTest, UnchangedFlipbookIsNotSetAgain)
{
    auto* Sequence = MakeSequence(MakeFlipbooks(1));
    Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 0.3f), false);
    Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 0.6f), false);
    // One assignment for two updates, while the position still moves on to 0.6.
    EXPECT_EQ(Component->FlipbooksSet, 1);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 0.6f);
}

TEST_F(KestrixFlipbookHandleTest, PositionIsSetWithoutEvents)
{
    auto* Listener = NewObject<UKestrixTestListener>();
    Component->OnFinishedPlaying.AddDynamic(Listener, &UKestrixTestListener::HandleFinished);
    auto* Sequence = MakeSequence(MakeFlipbooks(1));
    // 1 s is the very end of the flipbook, the place where a finished event would be expected if
    // setting the position raised events.
    Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 1.f), false);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 1.f);
    EXPECT_TRUE(Listener->Log.empty());
}

TEST_F(KestrixFlipbookHandleTest, EmptyDataSourceDrawsNothing)
{
    for (bool bDirectional : {false, true})
    {
        auto* Sequence = MakeSequence(MakeFlipbooks(4), bDirectional);
        Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 0.f, 90.f), false);
        // Makes sure a flipbook was shown first, so that the null below comes from emptying the
        // source.
        ASSERT_NE(Component->GetFlipbook(), nullptr);
        Sequence->AnimDataSource.clear();
        // The directional case has an angle but no directions to divide the circle into, and must
        // end with no flipbook too.
        Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 0.f, 90.f), false);
        EXPECT_EQ(Component->GetFlipbook(), nullptr) << bDirectional;
    }
}

TEST_F(KestrixFlipbookHandleTest, EntryWithoutASequenceIsLeftAlone)
{
    auto* Sequence = MakeSequence(MakeFlipbooks(1));
    Handle->UpdateRenderComponent(Component, MakeOutput(Sequence, 0.3f), false);
    // Unlike an empty source, a missing sequence clears nothing: the flipbook stays, and the 0.8
    // is not applied.
    Handle->UpdateRenderComponent(Component, MakeOutput(nullptr, 0.8f), false);
    EXPECT_EQ(Component->GetFlipbook(), Sequence->AnimDataSource[0]);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 0.3f);
}
