// The Friends latent nodes: what each delivers from the simulated Steam, and the node that waits
// for a user's information.
#include "Friends.h"
#include "FriendsAsyncActions.h"
#include "QuillonTestFixture.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

namespace
{
using namespace QuillonTestIDs;

class FriendsAsyncActionTest : public FQuillonTest
{
protected:
    // Runs a callback-delegate form, Call(Friends, Callback), to its callback; returns (Data,
    // bWasSuccessful).
    template <typename TData, typename FCall>
    std::pair<TData, bool> RunFriendsCallback(FCall&& Call)
    {
        // The callback's type depends on TData, so the inner lambda takes it as auto and passes it
        // on with the Friends subsystem.
        return RunCallback<TData>([&](const auto& Callback) { Call(*GetFriends(), Callback); });
    }
};

// Builds the chat-room ID a clan is expected to have: the clan's account number, with the
// clan-chat flag as the instance and chat as the account type.
FSteamID ChatOf(const FSteamID& Clan)
{
    return FSteamID(CSteamID(Clan.GetAccountID(), CSteamID::ChatFlagClan, k_EAccountTypeChat, k_EUniversePublic));
}

TEST_F(FriendsAsyncActionTest, SetPersonaNameRenamesTheUser)
{
    const auto [Data, bOk] = RunNode<UQuillonFriendsAsyncActionSetPersonaName>(
        [](UObject* W) { return UQuillonFriendsAsyncActionSetPersonaName::SetPersonaNameAsync(W, "Nimbus", 30.0f); });
    EXPECT_EQ(Data, (FSetPersonaNameResponse{ESteamResult::OK, true, true}));
    EXPECT_TRUE(bOk);
    // Looks at the simulated Steam itself, since the answer alone would not show that the new name
    // arrived there.
    EXPECT_EQ(Sim.GetState().User.Name, "Nimbus");
}

TEST_F(FriendsAsyncActionTest, DownloadClanActivityCountsSucceedsForKnownClans)
{
    const auto [Known, bKnownOk] = RunNode<UQuillonFriendsAsyncActionDownloadClanActivityCounts>([](UObject* W) {
        return UQuillonFriendsAsyncActionDownloadClanActivityCounts::DownloadClanActivityCountsAsync(
            W, {Guild, Painters}, 30.0f);
    });
    // Success for the node means the flag in the data is true; the unknown clan below gets a
    // completed answer too, but with false, and the node reports failure.
    EXPECT_EQ(Known, FDownloadClanActivityCountsResult{true});
    EXPECT_TRUE(bKnownOk);
    // The IDs are logged as a list followed by their count, so this also proves that the count
    // matches the array. If nothing was logged, at(0) throws and the test fails instead of reading
    // past the end.
    EXPECT_EQ(Sim.GetCalls("DownloadClanActivityCounts").at(0).Arguments,
              "[" + Logged(Guild) + " " + Logged(Painters) + "], 2");

    const auto [Unknown, bUnknownOk] = RunNode<UQuillonFriendsAsyncActionDownloadClanActivityCounts>([](UObject* W) {
        return UQuillonFriendsAsyncActionDownloadClanActivityCounts::DownloadClanActivityCountsAsync(W, {Clan(7)},
                                                                                                     30.0f);
    });
    EXPECT_EQ(Unknown, FDownloadClanActivityCountsResult{false});
    EXPECT_FALSE(bUnknownOk);
}

TEST_F(FriendsAsyncActionTest, RequestClanOfficerListCountsTheOfficers)
{
    const auto [Data, bOk] = RunNode<UQuillonFriendsAsyncActionRequestClanOfficerList>([](UObject* W) {
        return UQuillonFriendsAsyncActionRequestClanOfficerList::RequestClanOfficerListAsync(W, Guild, 30.0f);
    });
    // The data names the clan asked about, then its officer count, 2, and Steam's success flag.
    EXPECT_EQ(Data, (FClanOfficerListResponse{Guild, 2, true}));
    EXPECT_TRUE(bOk);
}

TEST_F(FriendsAsyncActionTest, JoinClanChatRoomSucceedsOnlyWhenSteamLetTheUserIn)
{
    const auto [Joined, bJoinedOk] = RunNode<UQuillonFriendsAsyncActionJoinClanChatRoom>(
        [](UObject* W) { return UQuillonFriendsAsyncActionJoinClanChatRoom::JoinClanChatRoomAsync(W, Guild, 30.0f); });
    // The room joined has an ID of its own, not the clan's, which is why the expected value goes
    // through ChatOf.
    EXPECT_EQ(Joined, (FJoinClanChatRoomCompletionResult{ChatOf(Guild), ESteamChatRoomEnterResponse::Success}));
    EXPECT_TRUE(bJoinedOk);

    const auto [Missing, bMissingOk] = RunNode<UQuillonFriendsAsyncActionJoinClanChatRoom>([](UObject* W) {
        return UQuillonFriendsAsyncActionJoinClanChatRoom::JoinClanChatRoomAsync(W, Clan(7), 30.0f);
    });
    EXPECT_EQ(Missing.ChatRoomEnterResponse, ESteamChatRoomEnterResponse::DoesntExist);
    EXPECT_FALSE(bMissingOk) << "a refused join completes, but is no success";
}

TEST_F(FriendsAsyncActionTest, EnumerateFollowingListListsTheReturnedIDs)
{
    // Three users are followed before the node starts, as its answer is compared with exactly this
    // list and order.
    Sim.EditState([](FSteamSimState& State) {
        State.Friends.Following = {Ash.ToCSteamID(), Birch.ToCSteamID(), Cedar.ToCSteamID()};
    });
    const auto [Data, bOk] = RunNode<UQuillonFriendsAsyncActionEnumerateFollowingList>([](UObject* W) {
        return UQuillonFriendsAsyncActionEnumerateFollowingList::EnumerateFollowingListAsync(W, 0, 30.0f);
    });
    // The two numbers are the IDs returned and the total followed. They agree because the listing
    // starts at 0; a later start makes them differ.
    EXPECT_EQ(Data, (FFriendsEnumerateFollowingList{ESteamResult::OK, {Ash, Birch, Cedar}, 3, 3}));
    EXPECT_TRUE(bOk);
}

TEST_F(FriendsAsyncActionTest, FollowerNodesReportSteamsAnswer)
{
    // Nobody has been set as followed here, so the answer is false, yet the node succeeds: bOk
    // tells that Steam answered, not that the answer was yes.
    const auto [Following, bFollowingOk] = RunNode<UQuillonFriendsAsyncActionIsFollowing>(
        [](UObject* W) { return UQuillonFriendsAsyncActionIsFollowing::IsFollowingAsync(W, Birch, 30.0f); });
    EXPECT_EQ(Following, (FFriendsIsFollowing{ESteamResult::OK, Birch, false}));
    EXPECT_TRUE(bFollowingOk);

    const auto [Count, bCountOk] = RunNode<UQuillonFriendsAsyncActionGetFollowerCount>(
        [](UObject* W) { return UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync(W, Ash, 30.0f); });
    EXPECT_EQ(Count, (FFriendsGetFollowerCount{ESteamResult::OK, Ash, 10}));
    EXPECT_TRUE(bCountOk);
}

TEST_F(FriendsAsyncActionTest, CallbackFormsDeliverWhatTheirNodesDo)
{
    // Two of the checks below depend on this list: the listing from index 1, and Birch being
    // followed, which is the opposite of the node's test above.
    Sim.EditState([](FSteamSimState& State) { State.Friends.Following = {Ash.ToCSteamID(), Birch.ToCSteamID()}; });
    using FOfficersCallback = FOnClanOfficerListResponseCallback;
    EXPECT_EQ(RunFriendsCallback<FSetPersonaNameResponse>(
                  [](UFriends& F, const FOnSetPersonaNameResponseCallback& C) { F.SetPersonaName("Nimbus", C); }),
              std::make_pair(FSetPersonaNameResponse{ESteamResult::OK, true, true}, true));
    EXPECT_EQ(RunFriendsCallback<FDownloadClanActivityCountsResult>(
                  [](UFriends& F, const FOnDownloadClanActivityCountsResultCallback& C) {
                      F.DownloadClanActivityCounts({Guild}, C);
                  }),
              std::make_pair(FDownloadClanActivityCountsResult{true}, true));
    EXPECT_EQ(RunFriendsCallback<FClanOfficerListResponse>(
                  [](UFriends& F, const FOfficersCallback& C) { F.RequestClanOfficerList(Guild, C); }),
              std::make_pair(FClanOfficerListResponse{Guild, 2, true}, true));
    EXPECT_EQ(RunFriendsCallback<FJoinClanChatRoomCompletionResult>(
                  [](UFriends& F, const FOnJoinClanChatRoomCompletionResultCallback& C) {
                      F.JoinClanChatRoom(Painters, C);
                  }),
              std::make_pair(FJoinClanChatRoomCompletionResult{ChatOf(Painters), ESteamChatRoomEnterResponse::Success},
                             true));
    EXPECT_EQ(RunFriendsCallback<FFriendsEnumerateFollowingList>(
                  [](UFriends& F, const FOnFriendsEnumerateFollowingListCallback& C) {
                      // Starting at index 1 of two followed users skips Ash, so one ID is returned
                      // while the total stays 2.
                      F.EnumerateFollowingList(1, C);
                  }),
              std::make_pair(FFriendsEnumerateFollowingList{ESteamResult::OK, {Birch}, 1, 2}, true));
    EXPECT_EQ(RunFriendsCallback<FFriendsIsFollowing>(
                  [](UFriends& F, const FOnFriendsIsFollowingCallback& C) { F.IsFollowing(Birch, C); }),
              std::make_pair(FFriendsIsFollowing{ESteamResult::OK, Birch, true}, true));
    EXPECT_EQ(RunFriendsCallback<FFriendsGetFollowerCount>(
                  [](UFriends& F, const FOnFriendsGetFollowerCountCallback& C) { F.GetFollowerCount(Ash, C); }),
              std::make_pair(FFriendsGetFollowerCount{ESteamResult::OK, Ash, 10}, true));
    // Belongs to the first check of this test: the rename made through the callback form must have
    // reached Steam as well.
    EXPECT_EQ(Sim.GetState().User.Name, "Nimbus");
}

// Uses no fixture, because the names are read from the call types and need no simulated Steam.
TEST(FriendsTaskNames, AreTheReportedNames)
{
    using namespace FriendsCalls;
    EXPECT_EQ(QuillonTaskNameOf<SetPersonaName>(), "FOnlineAsyncTaskQuillonFriendsSetPersonaName");
    EXPECT_EQ(QuillonTaskNameOf<DownloadClanActivityCounts>(),
              "FOnlineAsyncTaskQuillonFriendsDownloadClanActivityCounts");
    // The one name without "Friends" after "Quillon". It is compared letter by letter, so bringing
    // it into line with the others would change the reported name and fail here.
    EXPECT_EQ(QuillonTaskNameOf<RequestClanOfficerList>(), "FOnlineAsyncTaskQuillonRequestClanOfficerList");
    EXPECT_EQ(QuillonTaskNameOf<JoinClanChatRoom>(), "FOnlineAsyncTaskQuillonFriendsJoinClanChatRoom");
    EXPECT_EQ(QuillonTaskNameOf<EnumerateFollowingList>(), "FOnlineAsyncTaskQuillonFriendsEnumerateFollowingList");
    EXPECT_EQ(QuillonTaskNameOf<IsFollowing>(), "FOnlineAsyncTaskQuillonFriendsIsFollowing");
    EXPECT_EQ(QuillonTaskNameOf<GetFollowerCount>(), "FOnlineAsyncTaskQuillonFriendsGetFollowerCount");
}

TEST_F(FriendsAsyncActionTest, UserInformationAlreadyThereReportsAtOnce)
{
    TScriptRecorder<> Heard;
    // Ash's information is already there, so there is no persona change to wait for.
    auto* Node = UQuillonFriendsAsyncActionRequestUserInformation::RequestUserInformationAsync(World, Ash, false, 5.0f);
    ASSERT_NE(Node, nullptr);
    Heard.Listen(Node->OnCallback);
    // The node must not report from inside its own creation, when nobody could be listening yet.
    // It reports on the next frame, which lets a script bind OnCallback first.
    EXPECT_TRUE(Heard.Heard.empty());
    TickFrames(1);
    EXPECT_EQ(Heard.Heard.size(), 1u);
    // The game instance keeps the node registered only while it is at work; a node still
    // registered after reporting would be kept alive for nothing.
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node));
}

TEST_F(FriendsAsyncActionTest, UserInformationWaitsForThatUsersPersonaChange)
{
    // Steam is fetching; its announcements are posted by hand.
    Sim.Script("RequestUserInformation", {true});
    TScriptRecorder<> Heard;
    auto* Node =
        UQuillonFriendsAsyncActionRequestUserInformation::RequestUserInformationAsync(World, Stranger, true, 5.0f);
    ASSERT_NE(Node, nullptr);
    Heard.Listen(Node->OnCallback);
    // Steam is asked as soon as the node is made, before any frame has run, and the true is passed
    // on as given.
    EXPECT_EQ(Sim.GetCalls("RequestUserInformation").at(0).Arguments, Logged(Stranger) + ", true");

    // Persona changes are announced for all users alike, so the node has to compare the ID. Ash's
    // change must neither complete it nor release it.
    Sim.PostCallback(PersonaStateChange_t{Ash.ToCSteamID(), 1});
    PumpSteamCallbacks();
    TickFrames(1);
    EXPECT_TRUE(Heard.Heard.empty()) << "another user's change is ignored";
    EXPECT_TRUE(GameInstance->IsReferencedObjectRegistered(Node));

    // The first round completes the node. The second sends the same change again, to show that a
    // finished node no longer listens.
    for (int32 Change = 0; Change < 2; ++Change)
    {
        Sim.PostCallback(PersonaStateChange_t{Stranger.ToCSteamID(), 1});
        PumpSteamCallbacks();
        TickFrames(1);
    }
    EXPECT_EQ(Heard.Heard.size(), 1u) << "the node reports once";
    EXPECT_FALSE(GameInstance->IsReferencedObjectRegistered(Node));
}

TEST_F(FriendsAsyncActionTest, UserInformationNodeNeedsAGameInstance)
{
    // Without a world there is no game instance to hold the node, so none is made and, as the log
    // shows next, Steam is not asked either.
    EXPECT_EQ(
        UQuillonFriendsAsyncActionRequestUserInformation::RequestUserInformationAsync(nullptr, Stranger, true, 5.0f),
        nullptr);
    EXPECT_TRUE(Sim.GetCalls("RequestUserInformation").empty());
}
// Steam's callbacks pumped on the engine's online thread, as in the game.
class FriendsAsyncActionOnlineThreadTest : public FQuillonTest
{
protected:
    // Enabling the online subsystem gives the engine a thread that pumps Steam's callbacks, so the
    // test below never pumps them itself.
    FString GetConfigText() const override { return "[OnlineSubsystemSteam]\nbEnabled=true\n"; }
};

TEST_F(FriendsAsyncActionOnlineThreadTest, UserInformationArrivesThroughTheOnlineThread)
{
    TScriptRecorder<> Heard;
    Heard.Listen(
        UQuillonFriendsAsyncActionRequestUserInformation::RequestUserInformationAsync(World, Stranger, false, 5.0f)
            ->OnCallback);
    // The answer comes from another thread at no fixed frame, so the test waits for it. ASSERT
    // protects the next line, which reads the first entry.
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    // Although the callbacks are pumped on the online thread, listeners must be called on the game
    // thread, where scripts run.
    EXPECT_EQ(Heard.Heard[0].Thread, "GameThread");
}
}  // namespace
