// The voice object: a rooted procedural sound of one channel at the rate it was made with.
#include "QuillonAsyncActionListenForControllerChange.h"
#include "QuillonTestFixture.h"
#include "QuillonVoice.h"
#include "SteamUtilities.h"
#include "framework/GameInstance.h"
#include "object/GarbageCollection.h"

namespace
{
using VoiceTest = FQuillonTest;

TEST_F(VoiceTest, AVoiceIsARootedEndlessMonoSoundAtItsSampleRate)
{
    // Nothing but the root keeps this voice alive: a plain local pointer does not hold an object
    // through a collection, so a voice made here lasts until DestroyQuillonVoice is called on it.
    UQuillonVoice* Voice = USteamUtilities::ConstructQuillonVoice(24000);
    ASSERT_NE(Voice, nullptr);
    EXPECT_TRUE(Voice->IsRooted());
    EXPECT_EQ(Voice->SampleRate, 24000);
    EXPECT_EQ(Voice->NumChannels, 1);
    // The looping flag stays off although the voice has no natural end; it is marked procedural
    // and given a nominal length of 10000 seconds instead.
    EXPECT_FALSE(Voice->bLooping);
    EXPECT_TRUE(Voice->bProcedural);
    EXPECT_FLOAT_EQ(Voice->Duration, 10000.0f);

    const std::vector<uint8> Samples = {1, 2, 3, 4, 5, 6};
    Voice->AddAudioBuffer(Samples);
    std::vector<uint8> Played;
    // The request is for 1024 bytes but only six are queued, so six come back and Played is sized
    // to them, with no silence added up to the requested length.
    EXPECT_EQ(Voice->GeneratePCMData(Played, 1024), 6);
    EXPECT_EQ(Played, Samples);

    const TWeakObjectPtr<UQuillonVoice> Weak(Voice);
    // This first collection has to run before the voice is destroyed: Weak does not hold the
    // object, so its survival here can only come from the root.
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());
    USteamUtilities::DestroyQuillonVoice(Voice);
    USteamUtilities::DestroyQuillonVoice(nullptr);
    // Validity is checked again only after a second collection, since destroying the voice ends
    // its protection and the collector then takes the object.
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(VoiceTest, ABufferOfHalfASampleIsRefusedWhole)
{
    UQuillonVoice* Voice = USteamUtilities::ConstructQuillonVoice(16000);
    // A sample takes two bytes, so three bytes are one sample and a half. The buffer is dropped as
    // a unit, and even the complete first sample is not queued.
    Voice->AddAudioBuffer({1, 2, 3});
    EXPECT_EQ(Voice->GetAvailableAudioByteCount(), 0);
    Voice->AddAudioBuffer({4, 5});
    std::vector<uint8> Played;
    Voice->GeneratePCMData(Played, 1024);
    EXPECT_EQ(Played, (std::vector<uint8>{4, 5}));  // the refused bytes shifted nothing
    USteamUtilities::DestroyQuillonVoice(Voice);
}

using ControllerChangeTest = FQuillonTest;
using UListener = UQuillonAsyncActionListenForControllerChange;

void FireControllerChange(bool bConnected, int32 PlatformUser, int32 UserIndex)
{
    FCoreDelegates::OnControllerConnectionChange.Broadcast(bConnected, FPlatformUserId{PlatformUser}, UserIndex);
}

TEST_F(ControllerChangeTest, EveryNodeHearsEachChangeWithTheUserIndex)
{
    TScriptRecorder<bool, int32> First, Second;
    UListener* A = UListener::ListenForControllerChange(World);
    UListener* B = UListener::ListenForControllerChange(World);
    ASSERT_TRUE(A && B);
    First.Listen(A->OnControllerChanged);
    Second.Listen(B->OnControllerChanged);
    // The game instance's registration is what holds the node, as A and B are raw pointers.
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(A));
    EXPECT_EQ(A->m_WorldContextObject.Get(), World);

    FireControllerChange(true, 7, 2);
    FireControllerChange(false, 7, 2);
    // The event carries three values but a node passes on two: (true, 7, 2) is heard as (true, 2),
    // without the platform user.
    for (const auto* Heard : {&First, &Second})
    {
        ASSERT_EQ(Heard->Heard.size(), 2u);
        EXPECT_EQ(Heard->Heard[0].Args, std::make_tuple(true, 2));
        EXPECT_EQ(Heard->Heard[1].Args, std::make_tuple(false, 2));
        EXPECT_EQ(Heard->Heard[0].Thread, "GameThread");  // at once, on the event's thread
    }
    CollectGarbage();
    FireControllerChange(true, 1, 0);
    EXPECT_EQ(First.Heard.size(), 3u);  // still registered: a listener is never done
}

TEST_F(ControllerChangeTest, NodesFallSilentOnceTheirGameInstanceEnds)
{
    TScriptRecorder<bool, int32> Heard;
    UListener* Node = UListener::ListenForControllerChange(World);
    ASSERT_NE(Node, nullptr);
    Heard.Listen(Node->OnControllerChanged);
    const TWeakObjectPtr<UListener> Weak(Node);
    // Shutdown must precede the collection, because a node that is still registered survives one.
    GameInstance->Shutdown();
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
    FireControllerChange(true, 7, 2);
    EXPECT_TRUE(Heard.Heard.empty());
    // An unbound delegate shows that the node's binding was removed, not merely skipped when the
    // event fired.
    EXPECT_FALSE(FCoreDelegates::OnControllerConnectionChange.IsBound());
}

TEST_F(ControllerChangeTest, WithoutAWorldOrGameInstanceNothingListens)
{
    UObject* Loose = NewObject<UObject>();
    EXPECT_EQ(UListener::ListenForControllerChange(nullptr), nullptr);
    EXPECT_EQ(UListener::ListenForControllerChange(Loose), nullptr);
    UGameInstance* Owner = World->GetGameInstance();
    // The world is valid here and lacks only its game instance. Owner is kept so that the
    // fixture's world can be put back as it was.
    World->SetGameInstance(nullptr);
    EXPECT_EQ(UListener::ListenForControllerChange(World), nullptr);
    World->SetGameInstance(Owner);
    // The refused calls left no binding behind, so a failed creation needs no cleanup by its
    // caller.
    EXPECT_EQ(FCoreDelegates::OnControllerConnectionChange.NumBindings(), 0u);
}

TEST_F(ControllerChangeTest, HandleCallbackBroadcastsAsTheEventDoes)
{
    TScriptRecorder<bool, int32> Heard;
    UListener* Node = UListener::ListenForControllerChange(World);
    Heard.Listen(Node->OnControllerChanged);
    Node->HandleCallback(false, FPlatformUserId{3}, 1);
    ASSERT_EQ(Heard.Heard.size(), 1u);
    EXPECT_EQ(Heard.Heard[0].Args, std::make_tuple(false, 1));
}
}
