/*
 * Checks flipbook lengths, the playback rules of the component and the wiring of the character.
 * MakeFlipbook builds the input from a list of runs and a rate. The component tests share a
 * fixture that calls TickComponent directly, with no world, and counts finish broadcasts through a
 * listener object. The last test spawns a character in a real world, so there the ticks arrive
 * through the engine.
 */
#include "framework/World.h"
#include "paper2d/PaperCharacter.h"
#include "paper2d/PaperFlipbookComponent.h"
#include "serialization/MemoryArchive.h"
#include <gtest/gtest.h>

namespace
{
// Makes one key frame per run, each with a new sprite. The rate is set first and the length is
// recomputed on every added frame, so the result needs no final step.
UPaperFlipbook* MakeFlipbook(const std::vector<int32>& Runs, float FramesPerSecond)
{
    UPaperFlipbook* Flipbook = NewObject<UPaperFlipbook>();
    Flipbook->SetFramesPerSecond(FramesPerSecond);
    for (int32 Run : Runs)
        Flipbook->AddKeyFrame({NewObject<UPaperSprite>(Flipbook), Run});
    return Flipbook;
}
}

// Counts finish broadcasts. It is a reflected UObject because a dynamic delegate binds to an
// object's reflected function, which is why HandleFinished is registered below.
class UPaper2DTestListener : public UObject
{
    VCLASS(UPaper2DTestListener, UObject)
public:
    int32 Finished = 0;
    void HandleFinished() { ++Finished; }
};

VCLASS_REFLECT(UPaper2DTestListener, "/Script/Paper2DTests")
{
    B.Function("HandleFinished", &UPaper2DTestListener::HandleFinished);
}

// One row of the length test: the runs and rate to build from, then the expected frame count and
// seconds.
struct FFlipbookCase
{
    std::vector<int32> Runs;
    float FramesPerSecond;
    int32 Frames;
    float Duration;
};

class PaperFlipbookLength : public testing::TestWithParam<FFlipbookCase>
{
};

TEST_P(PaperFlipbookLength, IsFramesOverRate)
{
    const UPaperFlipbook* Flipbook = MakeFlipbook(GetParam().Runs, GetParam().FramesPerSecond);
    EXPECT_EQ(Flipbook->GetNumKeyFrames(), static_cast<int32>(GetParam().Runs.size()));
    EXPECT_EQ(Flipbook->GetNumFrames(), GetParam().Frames);
    EXPECT_FLOAT_EQ(Flipbook->GetTotalDuration(), GetParam().Duration);
}

// The rows cover 3 frames / 10 = 0.3 seconds, a zero rate that keeps its 5 frames but has no
// duration, an empty flipbook, and a run of -2 that counts as none, leaving 1 / 10 = 0.1.
INSTANTIATE_TEST_SUITE_P(Cases, PaperFlipbookLength,
                         testing::Values(FFlipbookCase{{1, 1, 1}, 10.f, 3, 0.3f}, FFlipbookCase{{2, 3}, 0.f, 5, 0.f},
                                         FFlipbookCase{{}, 15.f, 0, 0.f}, FFlipbookCase{{-2, 1}, 10.f, 1, 0.1f}));

TEST(PaperFlipbook, LengthFollowsChangesToFramesAndRate)
{
    UPaperFlipbook* Flipbook = MakeFlipbook({2}, 10.f);
    // 2 + 3 = 5 frames, which at 10 per second last 0.5 seconds.
    Flipbook->AddKeyFrame({nullptr, 3});
    EXPECT_EQ(Flipbook->GetNumFrames(), 5);
    EXPECT_FLOAT_EQ(Flipbook->GetTotalDuration(), 0.5f);
    Flipbook->SetKeyFrames({{nullptr, 4}});
    EXPECT_EQ(Flipbook->GetNumFrames(), 4);
    Flipbook->SetFramesPerSecond(0.f);
    EXPECT_EQ(Flipbook->GetTotalDuration(), 0.f);
}

TEST(PaperFlipbook, LoadingRestoresTheLength)
{
    UPaperFlipbook* Saved = MakeFlipbook({1, 1, 1, 1}, 8.f);
    // The key frames have no sprites because a plain archive loads object references as null. The
    // runs add up to 1 + 3 = 4 frames, or 0.5 seconds at 8 per second.
    Saved->SetKeyFrames({{nullptr, 1}, {nullptr, 3}});
    std::vector<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    Saved->Serialize(Writer);

    UPaperFlipbook* Loaded = NewObject<UPaperFlipbook>();
    FMemoryReader Reader(Bytes);
    Loaded->Serialize(Reader);
    // The frame count and duration are not reflected properties, so the loaded object can only get
    // them from the recomputation at the end of Serialize.
    EXPECT_EQ(Loaded->GetNumFrames(), 4);
    EXPECT_FLOAT_EQ(Loaded->GetTotalDuration(), 0.5f);
}

class PaperFlipbookComponentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Component = NewObject<UPaperFlipbookComponent>();
        // Ten frames at 10 per second make the length 1, so positions in the tests below also read
        // as fractions of the flipbook.
        Component->SetFlipbook(MakeFlipbook({10}, 10.f));  // one second
        Listener = NewObject<UPaper2DTestListener>();
        Component->OnFinishedPlaying.AddDynamic(Listener, &UPaper2DTestListener::HandleFinished);
    }
    // Drives the component by hand, so each test chooses its exact time steps.
    void Tick(float DeltaTime) { Component->TickComponent(DeltaTime, LEVELTICK_All, &Component->PrimaryComponentTick); }

    UPaperFlipbookComponent* Component = nullptr;
    UPaper2DTestListener* Listener = nullptr;
};

TEST_F(PaperFlipbookComponentTest, LoopingFlipbookPlaysOnAndWraps)
{
    EXPECT_TRUE(Component->IsPlaying());
    EXPECT_TRUE(Component->IsLooping());
    // The position goes to 0.6, then 1.2 wraps to 0.2. The check allows a small tolerance for the
    // rounding in the sum and the remainder.
    Tick(0.6f);
    Tick(0.6f);
    EXPECT_NEAR(Component->GetPlaybackPosition(), 0.2f, 1e-5f);
    EXPECT_TRUE(Component->IsPlaying());
    EXPECT_EQ(Listener->Finished, 0);
}

TEST_F(PaperFlipbookComponentTest, FlipbookThatDoesNotLoopStopsAtItsEndOnce)
{
    Component->SetLooping(false);
    // The first tick reaches 0.6, the second is clamped from 1.2 to 1 and finishes, and the third
    // finds playback stopped, so the count stays at one.
    for (int32 Frame = 0; Frame < 3; ++Frame)
        Tick(0.6f);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 1.f);
    EXPECT_FALSE(Component->IsPlaying());
    EXPECT_EQ(Listener->Finished, 1);
}

TEST_F(PaperFlipbookComponentTest, StoppedFlipbookStaysPut)
{
    Component->Stop();
    Tick(0.5f);
    EXPECT_EQ(Component->GetPlaybackPosition(), 0.f);
    // Play resumes from the held position, and the time ticked while stopped is not caught up: the
    // result is 0.5, not 1.
    Component->Play();
    Tick(0.5f);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 0.5f);
}

TEST_F(PaperFlipbookComponentTest, SettingThePositionFiresEventsOnlyWhenAsked)
{
    Component->SetLooping(false);
    // 1.5 is clamped to the length of 1. This is an arrival at the end, but with events off the
    // listener hears nothing.
    Component->SetPlaybackPosition(1.5f, false);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 1.f);
    EXPECT_EQ(Listener->Finished, 0);

    // Moving back before the end makes the next arrival count as a new finish, so the listener is
    // called once by the step to 1.
    Component->SetPlaybackPosition(0.25f, true);
    EXPECT_FLOAT_EQ(Component->GetPlaybackPosition(), 0.25f);
    Component->SetPlaybackPosition(1.f, true);
    EXPECT_EQ(Listener->Finished, 1);
}

TEST_F(PaperFlipbookComponentTest, NewFlipbookStartsFromItsFirstFrame)
{
    Tick(0.5f);
    // 4 frames at 8 per second last 0.5 seconds; the position of 0.5 reached on the old flipbook
    // must not carry over.
    Component->SetFlipbook(MakeFlipbook({4}, 8.f));
    EXPECT_EQ(Component->GetPlaybackPosition(), 0.f);
    EXPECT_FLOAT_EQ(Component->GetFlipbookLength(), 0.5f);
    // With no flipbook the tick leaves the position alone, so it stays at the 0 that SetFlipbook
    // wrote.
    Component->SetFlipbook(nullptr);
    Tick(0.5f);
    EXPECT_EQ(Component->GetPlaybackPosition(), 0.f);
}

TEST(PaperCharacter, DrawsWithItsSpriteOnTheCapsule)
{
    UWorld* World = UWorld::CreateWorld(nullptr);
    APaperCharacter* Character = World->SpawnActor<APaperCharacter>();
    ASSERT_NE(Character, nullptr);
    UPaperFlipbookComponent* Sprite = Character->GetSprite();
    ASSERT_NE(Sprite, nullptr);
    EXPECT_EQ(Sprite->GetFName(), APaperCharacter::SpriteComponentName);
    EXPECT_EQ(Sprite->GetOwner(), Character);
    EXPECT_EQ(Sprite->GetAttachParent(), Character->GetCapsuleComponent());

    // The flipbook lasts 1 second, so one world tick of 0.25 shows up unwrapped as the position,
    // proving that the world ticks the component.
    Sprite->SetFlipbook(MakeFlipbook({10}, 10.f));
    World->BeginPlay();
    World->Tick(0.25f);
    EXPECT_FLOAT_EQ(Sprite->GetPlaybackPosition(), 0.25f);
    World->DestroyWorld();
}
