// Steam callbacks reach the Friends events on the game thread, converted, once per callback, and
// never after the subsystem has been deinitialised.
#include "Friends.h"
#include "QuillonTestFixture.h"
#include "framework/GameInstance.h"
#include "media/Texture2D.h"
#include "object/GarbageCollection.h"
#include <cstring>
#include <set>

namespace
{
using namespace QuillonTestIDs;

using FriendsEventsTest = FQuillonTest;

// Flags are Steam bytes that may hold any value: every non-zero one reads as true.
TEST_F(FriendsEventsTest, EachPayloadShapeIsConverted)
{
    UFriends& F = *GetFriends();
    const CSteamID A = Ash.ToCSteamID(), G = Guild.ToCSteamID();

    EXPECT_EQ(Deliver<FFriendRichPresenceUpdate>(F.FriendRichPresenceUpdate, FriendRichPresenceUpdate_t{A, 480}),
              (FFriendRichPresenceUpdate{Ash, 480}));
    // Steam's struct puts the clan before the user and the converted one puts the user first, so
    // copying the ids in order would swap them. GameConnectedChatLeave below keeps the clan first.
    EXPECT_EQ(Deliver<FGameConnectedClanChatMsg>(F.GameConnectedClanChatMsg, GameConnectedClanChatMsg_t{G, A, 4}),
              (FGameConnectedClanChatMsg{Ash, Guild, 4}));
    // The flag bytes 7 and 0 must become true and false; comparing a byte with 1 would lose the 7.
    EXPECT_EQ(Deliver<FGameConnectedChatLeave>(F.GameConnectedChatLeave, GameConnectedChatLeave_t{G, A, 7, 0}),
              (FGameConnectedChatLeave{Guild, Ash, true, false}));
    EXPECT_EQ(Deliver<FGameOverlayActivated>(F.GameOverlayActivated, GameOverlayActivated_t{2}),
              FGameOverlayActivated{true});
    // 0x41 is 0x01 + 0x40, the bits for Name and Avatar, and the list is expected with the lower
    // bit first.
    EXPECT_EQ(Deliver<FPersonaStateChange>(F.PersonaStateChange, PersonaStateChange_t{A, 0x41}),
              (FPersonaStateChange{Ash, {ESteamPersonaChange::Name, ESteamPersonaChange::Avatar}}));
    // Steam's result comes last but leads the converted struct. Its value 10 is Busy, and the
    // bytes 2 and 0 become true and false.
    EXPECT_EQ(Deliver<FSetPersonaNameResponse>(F.SetPersonaNameResponse,
                                               SetPersonaNameResponse_t{2, 0, static_cast<EResult>(10)}),
              (FSetPersonaNameResponse{ESteamResult::Busy, true, false}));
    // 0x10F does not fit in a byte. Its low byte 0x0F is 15, Steam's RatelimitExceeded, so the
    // expected conversion keeps just the low eight bits.
    EXPECT_EQ(Deliver<FJoinClanChatRoomCompletionResult>(
                  F.JoinClanChatRoomCompletionResult,
                  JoinClanChatRoomCompletionResult_t{G, static_cast<EChatRoomEnterResponse>(0x10F)}),
              (FJoinClanChatRoomCompletionResult{Guild, ESteamChatRoomEnterResponse::RatelimitExceeded}));
    EXPECT_EQ(Deliver<FDownloadClanActivityCountsResult>(F.DownloadClanActivityCountsResult,
                                                         DownloadClanActivityCountsResult_t{0x80}),
              FDownloadClanActivityCountsResult{true});
}

TEST_F(FriendsEventsTest, TextsAreReadUpToTheirZeroAndNeverBeyondTheirArray)
{
    GameServerChangeRequested_t Change{};
    // The array is filled to its last byte, so a read that relied on a terminator would run on
    // into the next field. The expected text is exactly the array's 64 characters.
    std::memset(Change.Server, 'x', sizeof(Change.Server));  // no zero at all
    // The accented letter is two UTF-8 bytes, which must come through unchanged. The second escape
    // ends at the l because that is not a hex digit.
    std::strcpy(Change.Password, "h\xC3\xA9llo");
    const FGameServerChangeRequested Server =
        Deliver<FGameServerChangeRequested>(GetFriends()->GameServerChangeRequested, Change);
    EXPECT_EQ(Server.Server, FString(64, 'x'));
    EXPECT_EQ(Server.Password, "h\xC3\xA9llo");

    GameRichPresenceJoinRequested_t Join{};
    Join.SteamIDFriend = Birch.ToCSteamID();
    std::strcpy(Join.Connect, "+connect 127.0.0.1:7777");
    EXPECT_EQ(Deliver<FGameRichPresenceJoinRequested>(GetFriends()->GameRichPresenceJoinRequested, Join),
              (FGameRichPresenceJoinRequested{Birch, "+connect 127.0.0.1:7777"}));
}

TEST_F(FriendsEventsTest, AvatarArrivesAsATextureMadeOnTheGameThread)
{
    TScriptRecorder<const FAvatarImageLoaded&> Heard;
    Heard.Listen(GetFriends()->AvatarImageLoaded);
    // Cedar's large avatar is not loaded: Steam answers no image now and announces it later.
    EXPECT_EQ(GetFriends()->GetLargeFriendAvatar(Cedar), nullptr);
    // Pumping runs the Steam handler, which queues the work; the tick then runs it on the game
    // thread. Without the tick the recorder would still be empty.
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(Heard.Heard.size(), 1u);
    const FAvatarImageLoaded& Loaded = Heard.LastData();
    EXPECT_EQ(Loaded.SteamID, Cedar);
    ASSERT_NE(Loaded.Image, nullptr);
    EXPECT_EQ(Loaded.Image->GetSizeX(), 128);
    EXPECT_EQ(Loaded.Image->GetSizeY(), 128);
    // Entry 2 of the simulated friends is Cedar and slot 2 is the large avatar. The handle is read
    // after the event, once the image exists, so that the texture can be compared with Steam's own
    // pixels.
    const int32 Handle = Sim.GetState().Friends.Friends[2].Avatars[2];
    EXPECT_EQ(Loaded.Image->GetResourcePixels(), Sim.GetState().Images.at(Handle).RGBA);

    // No image has the handle 9999. The event is still expected, with its id and a null texture,
    // so listeners have to check Image.
    const FAvatarImageLoaded Unknown =
        Deliver<FAvatarImageLoaded>(GetFriends()->AvatarImageLoaded, AvatarImageLoaded_t{Ash.ToCSteamID(), 9999, 0, 0});
    EXPECT_EQ(Unknown.SteamID, Ash);
    EXPECT_EQ(Unknown.Image, nullptr);
}

TEST_F(FriendsEventsTest, InitialisingAgainLeavesOneRegistrationPerCallback)
{
    FSubsystemCollectionBase Unused;
    // The fixture's subsystem is already initialised, so this second call runs with the first
    // registrations in place. The multiset below keeps duplicates, so an id registered twice would
    // appear twice.
    GetFriends()->Initialize(Unused);
    // Steam's registry lists a holder once whatever happens: the subsystem's own holders show
    // whether each callback id has exactly one, registered.
    std::multiset<int32> Registered;
    for (const FQuillonCallback* Callback : GetFriends()->GetCallbacks())
        if (Callback->IsRegistered())
            Registered.insert(Callback->GetCallbackId());
    const std::multiset<int32> Expected = {304, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 347};
    EXPECT_EQ(Registered, Expected);
    // The loop above skips holders that are not registered. Comparing the full count as well
    // catches stale ones left behind by the first initialisation.
    EXPECT_EQ(GetFriends()->GetCallbacks().size(), Expected.size());
    EXPECT_EQ(Deliver<FGameOverlayActivated>(GetFriends()->GameOverlayActivated, GameOverlayActivated_t{1}),
              FGameOverlayActivated{true});
}

TEST_F(FriendsEventsTest, WorkPostedBeforeDeinitialisingIsDroppedAndNotRevivedByInitialising)
{
    struct FCase
    {
        const char* Name;
        bool bInitialiseAgain;
    };
    for (const FCase Case : {FCase{"deinitialised", false}, FCase{"initialised again", true}})
    {
        TScriptRecorder<const FGameOverlayActivated&> Heard;
        Heard.Listen(GetFriends()->GameOverlayActivated);
        Sim.PostCallback(GameOverlayActivated_t{1});
        PumpSteamCallbacks();
        // The event has been pumped but not ticked, so its work is still queued when the subsystem
        // goes down.
        GetFriends()->Deinitialize();
        FSubsystemCollectionBase Unused;
        if (Case.bInitialiseAgain)
            GetFriends()->Initialize(Unused);
        // The queued work gets its chance to run here. In the second case the subsystem is live
        // again, so checking merely whether it is initialised would let the old event through; the
        // work has to be tied to the registration it came from.
        TickFrames(1);
        EXPECT_TRUE(Heard.Heard.empty()) << Case.Name;
        // The first case leaves the subsystem down, so it is brought back for the next case and
        // for the delivery after the loop.
        if (!Case.bInitialiseAgain)
            GetFriends()->Initialize(Unused);
    }
    // What Steam posts under the new registration arrives.
    EXPECT_EQ(Deliver<FGameOverlayActivated>(GetFriends()->GameOverlayActivated, GameOverlayActivated_t{1}),
              FGameOverlayActivated{true});
}

TEST_F(FriendsEventsTest, WorkPostedBeforeTheSubsystemIsDestroyedTouchesNothing)
{
    TScriptRecorder<const FPersonaStateChange&> Heard;
    Heard.Listen(GetFriends()->PersonaStateChange);
    Sim.PostCallback(PersonaStateChange_t{Ash.ToCSteamID(), 1});
    PumpSteamCallbacks();
    // Shutting down and then collecting garbage destroys the subsystem while its work is still
    // queued. The tick that follows would touch freed memory if that work held a plain pointer to
    // it.
    GameInstance->Shutdown();
    CollectGarbage();
    TickFrames(1);
    EXPECT_TRUE(Heard.Heard.empty());
}

// Steam's callbacks pumped on the engine's online thread, as in the game.
class FriendsEventsOnlineThreadTest : public FQuillonTest
{
protected:
    // This setting turns on the engine's Steam online subsystem, whose thread then pumps the
    // callbacks. That is why the test below never calls PumpSteamCallbacks itself.
    FString GetConfigText() const override { return "[OnlineSubsystemSteam]\nbEnabled=true\n"; }
};

TEST_F(FriendsEventsOnlineThreadTest, EventFromTheOnlineThreadIsBroadcastOnTheGameThread)
{
    TScriptRecorder<const FGameLobbyJoinRequested&> Heard;
    Heard.Listen(GetFriends()->GameLobbyJoinRequested);
    const FSteamID Lobby(CSteamID(300001, CSteamID::ChatFlagLobby, k_EAccountTypeChat, k_EUniversePublic));
    Sim.PostCallback(GameLobbyJoinRequested_t{Lobby.ToCSteamID(), Ash.ToCSteamID()});
    // The other thread decides when the event arrives, so the test waits instead of ticking a
    // fixed number of frames. It asserts because the lines below read the first recorded entry.
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_EQ(Heard.LastData(), (FGameLobbyJoinRequested{Lobby, Ash}));
    // The recorder notes the thread of each broadcast. This shows that the event moved over from
    // the online thread instead of being broadcast where it was pumped.
    EXPECT_EQ(Heard.Heard[0].Thread, "GameThread");
}
}  // namespace
