/*
 * Runs the simulated friends interface through its answers: friend lists, names, avatars, followed
 * users and clan chat. Some answers come at once, some as call results that the fixture's Result
 * fetches, and some as callbacks that arrive when SteamAPI_RunCallbacks is called. Tests of
 * callbacks therefore create their collector first, act, pump, and then look at what was seen. The
 * expected names and counts rest on the simulation's default state, except where a test edits it.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <vector>

namespace
{
class SteamFriendsSimTest : public FSteamTest
{
protected:
    // The base fixture is constructed before this member, so the reference is bound after its
    // constructor has run.
    ISteamFriends& Friends = *SteamFriends();
    const CSteamID Ash{100002, 1, k_EAccountTypeIndividual, k_EUniversePublic};
    const CSteamID Cedar{100004, 1, k_EAccountTypeIndividual, k_EUniversePublic};
    // A clan has instance 0, where the users above have 1.
    const CSteamID Guild{200001, 0, k_EAccountTypeClan, k_EUniversePublic};
};
}

TEST_F(SteamFriendsSimTest, FriendFlagsSelectFriends)
{
    struct FCase
    {
        int Flags;
        int Count;
    };
    // The three immediate friends and the blocked one make up the four of the last case.
    for (const FCase& Case : {FCase{k_EFriendFlagNone, 0}, FCase{k_EFriendFlagImmediate, 3},
                              FCase{k_EFriendFlagBlocked, 1}, FCase{k_EFriendFlagAll, 4}})
        EXPECT_EQ(Friends.GetFriendCount(Case.Flags), Case.Count) << Case.Flags;
    EXPECT_EQ(Friends.GetFriendByIndex(0, k_EFriendFlagImmediate), Ash);
    // Three friends have the indices 0 to 2. Index 3 gives an empty id and no error.
    EXPECT_EQ(Friends.GetFriendByIndex(3, k_EFriendFlagImmediate), CSteamID());
    EXPECT_TRUE(Friends.HasFriend(Ash, k_EFriendFlagImmediate));
    EXPECT_FALSE(Friends.HasFriend(Ash, k_EFriendFlagBlocked));
    EXPECT_STREQ(Friends.GetFriendPersonaName(Ash), "Ash");
    EXPECT_STREQ(Friends.GetPlayerNickname(Ash), "Ashy");
    // A friend without a nickname gives null, not an empty text, so a caller has to check before
    // using it.
    EXPECT_EQ(Friends.GetPlayerNickname(Cedar), nullptr);
}

TEST_F(SteamFriendsSimTest, SetPersonaNameAnswersAndAnnouncesTheChange)
{
    TCollector<PersonaStateChange_t> Changes;
    const SteamAPICall_t Call = Friends.SetPersonaName("Renamed");
    // The new name can be read at once, before the call result or the callback arrives.
    EXPECT_STREQ(Friends.GetPersonaName(), "Renamed");
    const SetPersonaNameResponse_t Response = Result<SetPersonaNameResponse_t>(Call);
    EXPECT_TRUE(Response.bSuccess);
    EXPECT_TRUE(Response.bLocalSuccess);
    EXPECT_EQ(Response.Result, k_EResultOK);
    // Fetching the call result does not pump callbacks; the announcement waits for the next line.
    EXPECT_TRUE(Changes.Seen.empty());
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Changes.Seen.size(), 1u);
    EXPECT_EQ(Changes.Seen[0].SteamID, SteamUser()->GetSteamID());
    EXPECT_EQ(Changes.Seen[0].ChangeFlags, k_EPersonaChangeName);
}

TEST_F(SteamFriendsSimTest, AvatarNotLoadedYetArrivesWithItsImage)
{
    TCollector<AvatarImageLoaded_t> Loaded;
    const int Small = Friends.GetSmallFriendAvatar(Ash);
    std::uint32_t Width = 0, Height = 0;
    ASSERT_TRUE(SteamUtils()->GetImageSize(Small, &Width, &Height));
    EXPECT_EQ(Width, 32u);
    // Four bytes for each pixel, in the order red, green, blue, alpha.
    std::vector<std::uint8_t> Pixels(Width * Height * 4);
    ASSERT_TRUE(SteamUtils()->GetImageRGBA(Small, Pixels.data(), static_cast<int>(Pixels.size())));
    // The fourth byte is the alpha of the first pixel: fully opaque.
    EXPECT_EQ(Pixels[3], 255);
    // One byte short is refused, not filled in part.
    EXPECT_FALSE(SteamUtils()->GetImageRGBA(Small, Pixels.data(), static_cast<int>(Pixels.size()) - 1));

    // An answer of -1 means not loaded yet. Asking starts the load, and the callback tells when to
    // ask again.
    EXPECT_EQ(Friends.GetLargeFriendAvatar(Cedar), -1);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Loaded.Seen.size(), 1u);
    EXPECT_EQ(Loaded.Seen[0].SteamID, Cedar);
    EXPECT_EQ(Friends.GetLargeFriendAvatar(Cedar), Loaded.Seen[0].Image);
    ASSERT_TRUE(SteamUtils()->GetImageSize(Loaded.Seen[0].Image, &Width, &Height));
    EXPECT_EQ(static_cast<int>(Width), Loaded.Seen[0].Width);
    EXPECT_FALSE(SteamUtils()->GetImageSize(-1, &Width, &Height));
    // The failed call clears the width left from the image before, so old sizes are not mistaken
    // for an answer.
    EXPECT_EQ(Width, 0u);
}

TEST_F(SteamFriendsSimTest, FollowingListPagesFromTheStartIndex)
{
    // With 53 users the list needs a second page, as one answer holds 50. The accounts are
    // numbered from 1, so index and account differ by one.
    Sim.EditState([](FSteamSimState& State) {
        State.Friends.Following.clear();
        for (std::uint32_t Account = 1; Account <= 53; ++Account)
            State.Friends.Following.push_back(CSteamID(Account, 1, k_EAccountTypeIndividual, k_EUniversePublic));
    });
    const auto First = Result<FriendsEnumerateFollowingList_t>(Friends.EnumerateFollowingList(0));
    EXPECT_EQ(First.ResultsReturned, 50);
    EXPECT_EQ(First.TotalResultCount, 53);
    const auto Last = Result<FriendsEnumerateFollowingList_t>(Friends.EnumerateFollowingList(50));
    // Starting at 50 leaves 53 - 50 = 3 users.
    EXPECT_EQ(Last.ResultsReturned, 3);
    EXPECT_EQ(Last.SteamID[2].GetAccountID(), 53u);
    // Entries past the returned count are empty ids.
    EXPECT_EQ(Last.SteamID[3], CSteamID());
    EXPECT_TRUE(Result<FriendsIsFollowing_t>(Friends.IsFollowing(Last.SteamID[0])).bIsFollowing);
}

TEST_F(SteamFriendsSimTest, ClanChatJoinSendReadAndLeave)
{
    TCollector<GameConnectedClanChatMsg_t> Messages;
    // Sending needs the room to be joined first.
    EXPECT_FALSE(Friends.SendClanChatMessage(Guild, "too early"));
    const auto Joined = Result<JoinClanChatRoomCompletionResult_t>(Friends.JoinClanChatRoom(Guild));
    EXPECT_EQ(Joined.ChatRoomEnterResponse, k_EChatRoomEnterResponseSuccess);
    // The room has an id of its own, of the chat type. The calls below use the guild's id in some
    // places and the room's in others.
    const CSteamID Chat = Joined.SteamIDClanChat;
    EXPECT_EQ(Chat.GetAccountType(), k_EAccountTypeChat);
    EXPECT_EQ(Friends.GetClanChatMemberCount(Guild), 2);
    EXPECT_TRUE(Friends.SendClanChatMessage(Chat, "hello guild"));
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Messages.Seen.size(), 1u);
    char Text[8];
    EChatEntryType Type = k_EChatEntryTypeInvalid;
    CSteamID Chatter;
    // The text has 11 characters. Eight bytes hold seven of them and the zero, and the answer
    // counts the seven.
    EXPECT_EQ(Friends.GetClanChatMessage(Chat, Messages.Seen[0].MessageID, Text, sizeof(Text), &Type, &Chatter), 7);
    EXPECT_STREQ(Text, "hello g");  // cut to the buffer, still terminated
    EXPECT_EQ(Type, k_EChatEntryTypeChatMsg);
    EXPECT_EQ(Chatter, SteamUser()->GetSteamID());
    EXPECT_TRUE(Friends.LeaveClanChatRoom(Guild));
    // The first leave ended the membership, so there is nothing left to leave.
    EXPECT_FALSE(Friends.LeaveClanChatRoom(Guild));
    const CSteamID Unknown(999, 0, k_EAccountTypeClan, k_EUniversePublic);
    // The call itself completes for an unknown clan; the refusal is in the response field.
    EXPECT_EQ(Result<JoinClanChatRoomCompletionResult_t>(Friends.JoinClanChatRoom(Unknown)).ChatRoomEnterResponse,
              k_EChatRoomEnterResponseDoesntExist);
}

TEST_F(SteamFriendsSimTest, UnknownUserBecomesKnownThroughAPersonaChange)
{
    TCollector<PersonaStateChange_t> Changes;
    const CSteamID Stranger(424242, 1, k_EAccountTypeIndividual, k_EUniversePublic);
    // False means the user is known already and no callback needs waiting for; true means one will
    // come.
    EXPECT_FALSE(Friends.RequestUserInformation(Ash, true));
    EXPECT_TRUE(Friends.RequestUserInformation(Stranger, true));
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Changes.Seen.size(), 1u);
    EXPECT_EQ(Changes.Seen[0].SteamID, Stranger);
    EXPECT_STREQ(Friends.GetFriendPersonaName(Stranger), "User 424242");
    // Once the callback has arrived, the same request answers false.
    EXPECT_FALSE(Friends.RequestUserInformation(Stranger, true));
    // Being known by name does not make the user a friend.
    EXPECT_EQ(Friends.GetFriendRelationship(Stranger), k_EFriendRelationshipNone);
}
