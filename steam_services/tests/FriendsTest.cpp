// The Friends functions: those that forward to Steam, checked against the simulated Steam's call
// log, and those that adapt Steam's answer.
#include "Friends.h"
#include "QuillonBuffers.h"
#include "QuillonTestFixture.h"
#include "media/Texture2D.h"
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// The Say overloads turn an answer into text so that one table can hold answers of different
// types. A bare string literal would pick this bool overload, since pointer to bool is a built-in
// conversion and beats the one to FString, so pass an FString.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
// The quotes keep an empty text answer, shown as '', apart from the empty string that NoAnswer
// returns for a function without an answer.
FString Say(const FString& Text) { return "'" + Text + "'"; }
// Ids are written by the same helper that builds the expected arguments, so an id looks alike in
// both columns.
FString Say(const FSteamID& ID) { return Logged(ID); }
FString Say(const FSteamFriendsGroupID& ID) { return std::to_string(ID.Value); }

// One row per wrapper function: the tests run Call and compare its text with Answer or Zero,
// depending on whether the friends interface is on. Rows are filled by position, so the order of
// the fields matters.
struct FForward
{
    // The name carries no interface prefix; the test puts ISteamFriends:: in front to look it up.
    // Two rows may share a name, as GetPersonaName and its _Pure variant do, because the log is
    // cleared before each row.
    const char* Method;  // Steam's
    std::function<FString(UFriends&)> Call;
    // The log puts texts in double quotes, shows enums as numbers and bools as words, and shows
    // output pointers as ptr. A call without arguments is an empty string.
    FString Arguments;  // as the call log shows them
    FString Answer;     // with the default simulated Steam
    // This is the text of the type's zero value, such as false, 0, '' or the zero id. Functions
    // that fall back to something else have tests of their own instead of a row here.
    FString Zero;       // without the friends interface
};

// A row for a function without an answer.
std::function<FString(UFriends&)> NoAnswer(std::function<void(UFriends&)> Call)
{
    // Call is captured by value because the returned function is stored in the table and outlives
    // this parameter.
    return [Call](UFriends& F) {
        Call(F);
        return FString();
    };
}

const FSteamFriendsGroupID RaidTeam(1);
// The lobby flag in the instance part is what marks this chat id as a lobby and not a clan's chat.
const FSteamID Lobby(CSteamID(300001, CSteamID::ChatFlagLobby, k_EAccountTypeChat, k_EUniversePublic));

// The rows run in order against one simulated Steam that is not reset between them. A new row that
// changes Steam's state can therefore alter the answers of rows below it.
std::vector<FForward> Forwards()
{
    const FString A = Logged(Ash), Bi = Logged(Birch), G = Logged(Guild), P = Logged(Painters);
    // Without the interface, functions that return an id are expected to give the default id, so
    // its text is built once here.
    const FString None = Say(FSteamID());
    return {
        {"ActivateGameOverlay", NoAnswer([](UFriends& F) { F.ActivateGameOverlay("friends"); }), "\"friends\"", "", ""},
        {"ActivateGameOverlayInviteDialogConnectString",
         NoAnswer([](UFriends& F) { F.ActivateGameOverlayInviteDialogConnectString("+connect 1"); }), "\"+connect 1\"",
         "", ""},
        {"ActivateGameOverlayInviteDialog", NoAnswer([](UFriends& F) { F.ActivateGameOverlayInvitedialog(Lobby); }),
         Logged(Lobby), "", ""},
        {"ActivateGameOverlayToStore",
         NoAnswer([](UFriends& F) { F.ActivateGameOverlayToStore(480, ESteamOverlayToStoreFlag::AddToCartAndShow); }),
         "480, 2", "", ""},
        {"ActivateGameOverlayToUser", NoAnswer([](UFriends& F) { F.ActivateGameOverlayToUser("steamid", Ash); }),
         "\"steamid\", " + A, "", ""},
        {"ActivateGameOverlayToWebPage", NoAnswer([](UFriends& F) {
             // The mode reaches the log as its number, which is 1 for Modal.
             F.ActivateGameOverlayToWebPage("", ESteamActivateGameOverlayToWebPageMode::Modal);
         }),
         "\"\", 1", "", ""},
        {"ClearRichPresence", NoAnswer([](UFriends& F) { F.ClearRichPresence(); }), "", "", ""},
        {"CloseClanChatWindowInSteam", [](UFriends& F) { return Say(F.CloseClanChatWindowInSteam(Guild)); }, G, "true",
         "false"},
        {"GetChatMemberByIndex", [](UFriends& F) { return Say(F.GetChatMemberByIndex(Guild, 0)); }, G + ", 0", A, None},
        {"GetClanActivityCounts",
         [](UFriends& F) {
             // Starting at -1 makes the outputs telling: the expected "false 0 0 0" without the
             // interface can only appear if the wrapper resets the three counts itself.
             int32 Online = -1, InGame = -1, Chatting = -1;
             // The call stands in its own statement so that the counts are filled before they are
             // turned into text. Inside the expression below, the order in which the operands are
             // evaluated would not be guaranteed.
             const bool bKnown = F.GetClanActivityCounts(Guild, Online, InGame, Chatting);
             return Say(bKnown) + " " + Say(Online) + " " + Say(InGame) + " " + Say(Chatting);
         },
         G + ", ptr, ptr, ptr", "true 12 5 3", "false 0 0 0"},
        {"GetClanByIndex", [](UFriends& F) { return Say(F.GetClanByIndex(1)); }, "1", P, None},
        {"GetClanChatMemberCount", [](UFriends& F) { return Say(F.GetClanChatMemberCount(Guild)); }, G, "1", "0"},
        {"GetClanCount", [](UFriends& F) { return Say(F.GetClanCount()); }, "", "2", "0"},
        {"GetClanName", [](UFriends& F) { return Say(F.GetClanName(Guild)); }, G, "'Velmor Guild'", "''"},
        {"GetClanOfficerByIndex", [](UFriends& F) { return Say(F.GetClanOfficerByIndex(Guild, 1)); }, G + ", 1", Bi,
         None},
        {"GetClanOfficerCount", [](UFriends& F) { return Say(F.GetClanOfficerCount(Guild)); }, G, "2", "0"},
        {"GetClanOwner", [](UFriends& F) { return Say(F.GetClanOwner(Painters)); }, P, Logged(Cedar), None},
        {"GetClanTag", [](UFriends& F) { return Say(F.GetClanTag(Guild)); }, G, "'VLMR'", "''"},
        {"GetCoplayFriend", [](UFriends& F) { return Say(F.GetCoplayFriend(0)); }, "0", Bi, None},
        {"GetCoplayFriendCount", [](UFriends& F) { return Say(F.GetCoplayFriendCount()); }, "", "1", "0"},
        {"GetFriendCoplayGame", [](UFriends& F) { return Say(F.GetFriendCoplayGame(Birch)); }, Bi, "480", "0"},
        {"GetFriendCoplayTime", [](UFriends& F) { return Say(F.GetFriendCoplayTime(Birch)); }, Bi, "1700000000", "0"},
        {"GetFriendCountFromSource", [](UFriends& F) { return Say(F.GetFriendCountFromSource(Guild)); }, G, "2", "0"},
        {"GetFriendFromSourceByIndex", [](UFriends& F) { return Say(F.GetFriendFromSourceByIndex(Guild, 1)); },
         G + ", 1", Bi, None},
        {"GetFriendPersonaName", [](UFriends& F) { return Say(F.GetFriendPersonaName(Ash)); }, A, "'Ash'", "''"},
        {"GetFriendPersonaNameHistory", [](UFriends& F) { return Say(F.GetFriendPersonaNameHistory(Ash, 1)); },
         A + ", 1", "'Ash Grey'", "''"},
        {"GetFriendRichPresence", [](UFriends& F) { return Say(F.GetFriendRichPresence(Birch, "connect")); },
         Bi + ", \"connect\"", "'+connect 127.0.0.1:7777'", "''"},
        {"GetFriendRichPresenceKeyByIndex",
         [](UFriends& F) { return Say(F.GetFriendRichPresenceKeyByIndex(Birch, 0)); }, Bi + ", 0", "'connect'", "''"},
        {"GetFriendRichPresenceKeyCount", [](UFriends& F) { return Say(F.GetFriendRichPresenceKeyCount(Birch)); }, Bi,
         "2", "0"},
        {"GetFriendSteamLevel", [](UFriends& F) { return Say(F.GetFriendSteamLevel(Ash)); }, A, "25", "0"},
        {"GetFriendsGroupCount", [](UFriends& F) { return Say(F.GetFriendsGroupCount()); }, "", "1", "0"},
        {"GetFriendsGroupIDByIndex", [](UFriends& F) { return Say(F.GetFriendsGroupIDByIndex(0)); }, "0", "1", "0"},
        {"GetFriendsGroupMembersCount", [](UFriends& F) { return Say(F.GetFriendsGroupMembersCount(RaidTeam)); }, "1",
         "2", "0"},
        {"GetFriendsGroupName", [](UFriends& F) { return Say(F.GetFriendsGroupName(RaidTeam)); }, "1", "'Raid Team'",
         "''"},
        {"GetPersonaName", [](UFriends& F) { return Say(F.GetPersonaName()); }, "", "'Velmor Player'", "''"},
        {"GetPersonaName", [](UFriends& F) { return Say(F.GetPersonaName_Pure()); }, "", "'Velmor Player'", "''"},
        {"GetPlayerNickname", [](UFriends& F) { return Say(F.GetPlayerNickname(Ash)); }, A, "'Ashy'", "''"},
        {"GetPlayerNickname", [](UFriends& F) { return Say(F.GetPlayerNickname_Pure(Birch)); }, Bi, "''", "''"},
        {"InviteUserToGame", [](UFriends& F) { return Say(F.InviteUserToGame(Ash, "+connect 1")); },
         A + ", \"+connect 1\"", "true", "false"},
        {"IsClanChatAdmin", [](UFriends& F) { return Say(F.IsClanChatAdmin(Guild, Ash)); }, G + ", " + A, "true",
         "false"},
        {"IsClanChatWindowOpenInSteam", [](UFriends& F) { return Say(F.IsClanChatWindowOpenInSteam(Guild)); }, G,
         "false", "false"},
        {"IsClanOfficialGameGroup", [](UFriends& F) { return Say(F.IsClanOfficialGameGroup(Guild)); }, G, "true",
         "false"},
        {"IsClanPublic", [](UFriends& F) { return Say(F.IsClanPublic(Guild)); }, G, "true", "false"},
        {"IsUserInSource", [](UFriends& F) { return Say(F.IsUserInSource(Birch, Guild)); }, Bi + ", " + G, "true",
         "false"},
        {"LeaveClanChatRoom", [](UFriends& F) { return Say(F.LeaveClanChatRoom(Guild)); }, G, "false", "false"},
        {"OpenClanChatWindowInSteam", [](UFriends& F) { return Say(F.OpenClanChatWindowInSteam(Guild)); }, G, "true",
         "false"},
        {"RegisterProtocolInOverlayBrowser",
         [](UFriends& F) { return Say(F.RegisterProtocolInOverlayBrowser("velmor")); }, "\"velmor\"", "true", "false"},
        {"ReplyToFriendMessage", [](UFriends& F) { return Say(F.ReplyToFriendMessage(Ash, "On my way")); },
         A + ", \"On my way\"", "true", "false"},
        {"RequestFriendRichPresence", NoAnswer([](UFriends& F) { F.RequestFriendRichPresence(Ash); }), A, "", ""},
        {"RequestUserInformation", [](UFriends& F) { return Say(F.RequestUserInformation(Ash, true)); }, A + ", true",
         "false", "false"},
        {"SendClanChatMessage", [](UFriends& F) { return Say(F.SendClanChatMessage(Guild, "hi")); }, G + ", \"hi\"",
         "false", "false"},
        {"SetInGameVoiceSpeaking", NoAnswer([](UFriends& F) { F.SetInGameVoiceSpeaking(Ash, true); }), A + ", true", "",
         ""},
        {"SetListenForFriendsMessages", [](UFriends& F) { return Say(F.SetListenForFriendsMessages(true)); }, "true",
         "true", "false"},
        {"SetPlayedWith", NoAnswer([](UFriends& F) { F.SetPlayedWith(Cedar); }), Logged(Cedar), "", ""},
    };
}

using FriendsTest = FQuillonTest;

TEST_F(FriendsTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    UFriends* Friends = GetFriends();
    ASSERT_NE(Friends, nullptr);
    EXPECT_EQ(Friends->GetSubsystemType(), ESteamSubsystem::Friends);
    for (const FForward& Row : Forwards())
    {
        // Clearing here limits the count below to this row's call, so a wrapper that asked Steam
        // twice would be caught.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(*Friends), Row.Answer) << Row.Method;
        // The lookup uses the full interface name, so a method of the same name on another
        // interface would not satisfy the row.
        const std::vector<FSteamSimCall> Calls = Sim.GetCalls(FString("ISteamFriends::") + Row.Method);
        // A mismatch stops the test here, because the next line reads the first call and there may
        // be none. The rows after it are then not run.
        ASSERT_EQ(Calls.size(), 1u) << Row.Method;
        EXPECT_EQ(Calls[0].Arguments, Row.Arguments) << Row.Method;
    }
}

TEST_F(FriendsTest, ForwardingFunctionsAnswerTheirZeroValueWithoutTheInterface)
{
    // The same table is used with the interface off, so a new row is covered by both tests at
    // once.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Friends, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(*GetFriends()), Row.Zero) << Row.Method;
    // Calls on other interfaces are allowed. A call on ISteamFriends would mean that a wrapper
    // used the interface although it was turned off.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamFriends") << Call.Method;
}

TEST_F(FriendsTest, FriendFlagListsAreFoldedIntoSteamsFlagWord)
{
    using F = ESteamFriendFlags;
    struct FCase
    {
        // The list is given as a script would pass it; an empty list is valid and folds to 0.
        std::vector<ESteamFriendFlags> Flags;
        const char* Word;
    };
    // The words are Steam's flag bits added together: Immediate 4 + ClanMember 8 = 12, and Blocked
    // 1 + RequestingFriendship 128 + RequestingInfo 256 + ChatMember 4096 = 4481. All is 0xFFFF,
    // or 65535.
    const FCase Cases[] = {
        {{}, "0"},
        {{F::Immediate, F::ClanMember}, "12"},
        {{F::All}, "65535"},
        {{F::Blocked, F::RequestingFriendship, F::RequestingInfo, F::ChatMember}, "4481"},
    };
    for (const FCase& Case : Cases)
    {
        // Index 0 in the lookups below must be this case's call and not one from the case before.
        Sim.ClearCalls();
        GetFriends()->GetFriendCount(Case.Flags);
        GetFriends()->GetFriendByIndex(0, Case.Flags);
        GetFriends()->HasFriend(Ash, Case.Flags);
        // Three functions take a flag list, and each must fold it the same way. The at() calls
        // throw if Steam was not called, so a lost call cannot pass unnoticed.
        EXPECT_EQ(Sim.GetCalls("GetFriendCount").at(0).Arguments, Case.Word);
        EXPECT_EQ(Sim.GetCalls("GetFriendByIndex").at(0).Arguments, FString("0, ") + Case.Word);
        EXPECT_EQ(Sim.GetCalls("HasFriend").at(0).Arguments, Logged(Ash) + ", " + Case.Word);
    }
    // After the argument checks, these look at real answers: three immediate friends, Birch second
    // among them, and Drift found through the Blocked flag.
    EXPECT_EQ(GetFriends()->GetFriendCount({F::Immediate}), 3);
    EXPECT_EQ(GetFriends()->GetFriendByIndex(1, {F::Immediate}), Birch);
    EXPECT_TRUE(GetFriends()->HasFriend(Drift, {F::Blocked}));
}

// These functions are not in the table because their fallback is not zero. Zero is a real answer
// in Steam's enums, Offline for a state and None for a relationship, so Max lets a caller tell "no
// Steam" from both.
TEST_F(FriendsTest, PersonaStateAndRelationshipAnswerMaxWithoutTheInterface)
{
    UFriends* Friends = GetFriends();
    EXPECT_EQ(Friends->GetPersonaState(), ESteamPersonaState::Online);
    EXPECT_EQ(Friends->GetPersonaState_Pure(), ESteamPersonaState::Online);
    EXPECT_EQ(Friends->GetFriendPersonaState(Birch), ESteamPersonaState::Away);
    EXPECT_EQ(Friends->GetFriendRelationship(Drift), ESteamFriendRelationship::Blocked);
    // The interface goes off halfway through, so the same object must notice on its next call; an
    // interface pointer cached from the first half would still answer Online.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Friends, false);
    EXPECT_EQ(Friends->GetPersonaState(), ESteamPersonaState::Max);
    EXPECT_EQ(Friends->GetPersonaState_Pure(), ESteamPersonaState::Max);
    EXPECT_EQ(Friends->GetFriendPersonaState(Birch), ESteamPersonaState::Max);
    EXPECT_EQ(Friends->GetFriendRelationship(Drift), ESteamFriendRelationship::Max);
}

TEST_F(FriendsTest, GameShowsOnlyWhatSteamReportsPlayed)
{
    // The outputs start with values that differ from both expected sets, so an output the function
    // forgot to write would show up.
    FSteamGameID GameID(99);
    FString GameIP = "stale";
    int32 ConnectionPort = 1, QueryPort = 2;
    FSteamID SteamIDLobby(5);
    ASSERT_TRUE(GetFriends()->GetFriendGamePlayed(Birch, GameID, GameIP, ConnectionPort, QueryPort, SteamIDLobby));
    EXPECT_EQ(GameID, FSteamGameID(480));
    EXPECT_EQ(GameIP, "127.0.0.1");
    EXPECT_EQ(ConnectionPort, 7777);
    EXPECT_EQ(QueryPort, 27015);
    EXPECT_TRUE(SteamIDLobby.IsLobby());

    // Ash is not in a game. The variables still hold Birch's game from the call above, so the
    // zeros below show that a false answer clears the outputs and does not leave another player's
    // address in them.
    EXPECT_FALSE(GetFriends()->GetFriendGamePlayed(Ash, GameID, GameIP, ConnectionPort, QueryPort, SteamIDLobby));
    EXPECT_EQ(GameID, FSteamGameID());
    EXPECT_EQ(GameIP, "");
    EXPECT_EQ(ConnectionPort, 0);
    EXPECT_EQ(QueryPort, 0);
    EXPECT_EQ(SteamIDLobby, FSteamID());
}

TEST_F(FriendsTest, MessagesAreReadThroughAZeroFilledBuffer)
{
    FString Text = "untouched";
    ESteamChatEntryType Type = ESteamChatEntryType::Invalid;
    // 18 is the length of "Ready when you are" without a terminator. The text can still be read as
    // a C string because the buffer was zeroed beforehand.
    EXPECT_EQ(GetFriends()->GetFriendMessage(Ash, 0, Text, Type), 18);
    EXPECT_EQ(Text, "Ready when you are");
    EXPECT_EQ(Type, ESteamChatEntryType::ChatMsg);
    // The wrapper offers Steam a buffer of 1024 bytes; the two ptr entries are that buffer and the
    // output for the entry type.
    EXPECT_EQ(Sim.GetCalls("GetFriendMessage").at(0).Arguments, Logged(Ash) + ", 0, ptr, 1024, ptr");

    // Steam's -1 leaves the text alone; any other answer sets it from the buffer.
    Sim.Script("GetFriendMessage", {-1});
    Text = "untouched";
    EXPECT_EQ(GetFriends()->GetFriendMessage(Ash, 0, Text, Type), -1);
    EXPECT_EQ(Text, "untouched");
    // The scripted -1 was used up by the previous call, so this one gets the simulated Steam's own
    // answer for an index without a message. It is 0, and the text becomes empty because the
    // zeroed buffer is still copied.
    EXPECT_EQ(GetFriends()->GetFriendMessage(Ash, 7, Text, Type), 0);
    EXPECT_EQ(Text, "");

    FSteamID Chatter;
    Text = "untouched";
    // 25 is the length of the greeting. The clan variant also reports who wrote the message.
    EXPECT_EQ(GetFriends()->GetClanChatMessage(Guild, 0, Text, Type, Chatter), 25);
    EXPECT_EQ(Text, "Welcome to the guild chat");
    EXPECT_EQ(Type, ESteamChatEntryType::ChatMsg);
    EXPECT_EQ(Chatter, Ash);
    Sim.Script("GetClanChatMessage", {-1});
    // Text still holds the greeting when this call starts. Unlike GetFriendMessage, which keeps
    // the old text on -1, this function overwrites it with the empty buffer, so callers must not
    // count on the two behaving alike.
    EXPECT_EQ(GetFriends()->GetClanChatMessage(Guild, 0, Text, Type, Chatter), -1);
    EXPECT_EQ(Text, "") << "the clan chat's text is always set from the buffer";
}

TEST_F(FriendsTest, GroupMembersListHoldsExactlyTheBoundedCount)
{
    struct FCase
    {
        int32 MembersCount;
        // The expected size follows the count that was asked for, not the number of members the
        // group has.
        size_t Entries;
    };
    // A count from a script is bounded before a buffer is made from it.
    const FCase Cases[] = {
        {0, 0}, {1, 1}, {5, 5}, {-3, 0}, {std::numeric_limits<int32>::max(), QuillonBuffers::MaxElements}};
    for (const FCase& Case : Cases)
    {
        // The list starts with an id that is not expected in the result, so a function that
        // appended instead of replacing would fail the size check.
        std::vector<FSteamID> Members = {Drift};
        GetFriends()->GetFriendsGroupMembersList(FSteamFriendsGroupID(1), Members, Case.MembersCount);
        // The size is asserted first so that a wrong list is not walked. With a count of -3 the
        // list must come back empty, and with the largest int32 it must stop at MaxElements.
        ASSERT_EQ(Members.size(), Case.Entries) << Case.MembersCount;
        size_t Wrong = 0;
        // The group has two members, so a count of 5 gives Ash, Birch and three zero ids.
        // Mismatches are added up and checked once, because the largest list could otherwise
        // report a failure for each entry.
        for (size_t Index = 0; Index < Members.size(); ++Index)
            Wrong += Members[Index] != (Index == 0 ? Ash : Index == 1 ? Birch : FSteamID());
        EXPECT_EQ(Wrong, 0u) << Case.MembersCount;
    }
}

TEST_F(FriendsTest, RestrictionWordBecomesItsSetBitsInOrder)
{
    using R = ESteamUserRestriction;
    struct FCase
    {
        uint32 Word;
        std::vector<ESteamUserRestriction> Restrictions;
    };
    // Each set bit becomes one entry, lowest first: 0x6 is 2 + 4, giving AnyChat and VoiceChat,
    // and 0x7F has its seven low bits set, giving seven entries. Comparing vectors checks the
    // order as well.
    const FCase Cases[] = {
        {0x0, {}},
        {0x6, {R::AnyChat, R::VoiceChat}},
        {0x7F, {R::Unknown, R::AnyChat, R::VoiceChat, R::GroupChat, R::Rating, R::GameInvites, R::Trading}}};
    for (const FCase& Case : Cases)
    {
        Sim.EditState([&](FSteamSimState& State) { State.Friends.UserRestrictions = Case.Word; });
        EXPECT_EQ(GetFriends()->GetUserRestrictions(), Case.Restrictions) << Case.Word;
    }
}

TEST_F(FriendsTest, RichPresenceNeedsAKeyAndAValue)
{
    struct FCase
    {
        FString Key;
        FString Value;
        bool bCallsSteam;
    };
    // The first two rows each leave one half empty. An empty value does not reach Steam as a
    // request to delete the key; the function just answers false.
    const FCase Cases[] = {{"status", "", false}, {"", "Playing", false}, {"status", "In a match", true}};
    for (const FCase& Case : Cases)
    {
        Sim.ClearCalls();
        // One flag drives both checks, so the answer must agree with whether Steam was called.
        EXPECT_EQ(GetFriends()->SetRichPresence(Case.Key, Case.Value), Case.bCallsSteam)
            << Case.Key << "=" << Case.Value;
        EXPECT_EQ(Sim.GetCalls("SetRichPresence").size(), Case.bCallsSteam ? 1u : 0u) << Case.Key << "=" << Case.Value;
    }
    // The first two cases used the same key or none, so the stored text must come from the last
    // case.
    EXPECT_EQ(Sim.GetState().User.RichPresence.at("status"), "In a match");
}

TEST_F(FriendsTest, AvatarsAreTexturesOfSteamsPixels)
{
    UTexture2D* Small = GetFriends()->GetSmallFriendAvatar(Ash);
    ASSERT_NE(Small, nullptr);
    EXPECT_EQ(Small->GetSizeX(), 32);
    EXPECT_EQ(Small->GetSizeY(), 32);
    // The format matches Steam's byte order of red, green, blue, alpha, which is why the pixels
    // can be compared below without swapping channels.
    EXPECT_EQ(Small->GetPixelFormat(), PF_R8G8B8A8);
    // Entry 0 of the simulated friends is Ash and slot 0 is the small avatar; the medium and large
    // ones follow in slots 1 and 2.
    const int32 Handle = Sim.GetState().Friends.Friends[0].Avatars[0];
    EXPECT_EQ(Small->GetResourcePixels(), Sim.GetState().Images.at(Handle).RGBA);
    EXPECT_EQ(GetFriends()->GetMediumFriendAvatar(Ash)->GetSizeX(), 64);
    EXPECT_EQ(GetFriends()->GetLargeFriendAvatar(Ash)->GetSizeX(), 128);

    // Not loaded yet (Steam answers -1) or unknown: no image size, no texture.
    EXPECT_EQ(GetFriends()->GetLargeFriendAvatar(Cedar), nullptr);
    // A user Steam does not know must give a null texture, so callers have to check the result
    // before using it.
    EXPECT_EQ(GetFriends()->GetSmallFriendAvatar(Stranger), nullptr);
    Sim.SetInterfaceEnabled(ESteamSimInterface::Friends, false);
    EXPECT_EQ(GetFriends()->GetSmallFriendAvatar(Ash), nullptr);
}
}  // namespace
