// The simulated lobbies' round trips that the module relies on, and the callbacks Steam posts.
#include "SteamApi.h"
#include "SteamMatchmakingRecords.h"
#include "SteamTestFixture.h"
#include <string>
#include <vector>

namespace
{
// Every record of one callback id that the client's pump delivers.
template <class TRecord>
class TPosted
{
public:
    // Registers its own address, so the object has to stay where it was built. Build it before the
    // action under test, or the record may go out in an earlier pump and be missed.
    TPosted() { Holder.Register(this, &TPosted::Handle); }
    std::vector<TRecord> Take()
    {
        // Pumps first, then hands over everything seen since the last Take, including records that
        // came in while an earlier call result was awaited. The exchange leaves the list empty for
        // the next Take.
        SteamAPI_RunCallbacks();
        return std::exchange(Seen, {});
    }

private:
    // Copies the record, as Steam's pointer is only good during the callback.
    void Handle(TRecord* Record) { Seen.push_back(*Record); }
    TSteamCallback<TPosted, TRecord> Holder;
    std::vector<TRecord> Seen;
};

// Gives the tests three people and one lobby. User is the account the simulation runs as, Birch
// owns the lobby that exists from the start, and Ash is an outsider brought in where a second
// member or owner is needed. The ids must match the simulation's starting state.
class SteamMatchmakingSimTest : public FSteamTest
{
protected:
    ISteamMatchmaking& Lobbies = *SteamMatchmaking();
    const CSteamID User{100001, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic};
    const CSteamID Birch{100003, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic};
    const CSteamID Ash{100002, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic};
    const CSteamID BirchLobby = FSteamSimMatchmakingState::LobbyID(300001);

    CSteamID Create(int MaxMembers = 4)
    {
        // Uses EXPECT rather than ASSERT because a function that returns a value cannot use
        // ASSERT's bare return; the caller goes on with whatever id the answer held.
        const auto Created = Result<LobbyCreated_t>(Lobbies.CreateLobby(k_ELobbyTypePublic, MaxMembers));
        EXPECT_EQ(Created.Result, k_EResultOK);
        return CSteamID(Created.SteamIDLobby);
    }
};

TEST_F(SteamMatchmakingSimTest, ACreatedLobbyIsOwnedByItsCreatorWhoIsEnteredIntoIt)
{
    // Listening starts before the lobby is made, because entering it is part of creating it.
    TPosted<LobbyEnter_t> Entered;
    const CSteamID Lobby = Create(6);
    EXPECT_EQ(Lobby.GetAccountType(), k_EAccountTypeChat);
    EXPECT_EQ(Lobbies.GetLobbyOwner(Lobby), User);
    EXPECT_EQ(Lobbies.GetNumLobbyMembers(Lobby), 1);
    EXPECT_EQ(Lobbies.GetLobbyMemberByIndex(Lobby, 0), User);
    EXPECT_EQ(Lobbies.GetLobbyMemberLimit(Lobby), 6);
    const std::vector<LobbyEnter_t> Posted = Entered.Take();
    ASSERT_EQ(Posted.size(), 1u);
    EXPECT_EQ(Posted[0].SteamIDLobby, Lobby.ToUint64());
    EXPECT_EQ(Posted[0].ChatRoomEnterResponse, std::uint32_t(k_EChatRoomEnterResponseSuccess));

    // A limit of zero is refused through the answer, with lobby id 0, and not by an invalid call.
    const auto Refused = Result<LobbyCreated_t>(Lobbies.CreateLobby(k_ELobbyTypePublic, 0));
    EXPECT_EQ(Refused.Result, k_EResultInvalidParam);
    EXPECT_EQ(Refused.SteamIDLobby, 0u);
}

TEST_F(SteamMatchmakingSimTest, LobbyDataKeepsItsOrderAndOnlyTheOwnerChangesIt)
{
    const CSteamID Lobby = Create();
    TPosted<LobbyDataUpdate_t> Updates;
    EXPECT_TRUE(Lobbies.SetLobbyData(Lobby, "b", "1"));
    EXPECT_TRUE(Lobbies.SetLobbyData(Lobby, "a", "2"));
    // Setting a key again replaces its value in place: "b" stays at index 0 and the count stays 2.
    EXPECT_TRUE(Lobbies.SetLobbyData(Lobby, "b", "3"));
    EXPECT_EQ(Lobbies.GetLobbyDataCount(Lobby), 2);
    // Sized so that "b" and "3" just fit with their terminators, while "long" and "value" further
    // down have to be cut.
    char Key[4] = {}, Value[2] = {};
    ASSERT_TRUE(Lobbies.GetLobbyDataByIndex(Lobby, 0, Key, sizeof(Key), Value, sizeof(Value)));
    EXPECT_EQ(std::string(Key), "b");
    EXPECT_EQ(std::string(Value), "3");
    EXPECT_TRUE(Lobbies.SetLobbyData(Lobby, "long", "value"));
    ASSERT_TRUE(Lobbies.GetLobbyDataByIndex(Lobby, 2, Key, sizeof(Key), Value, sizeof(Value)));
    EXPECT_EQ(std::string(Key), "lon") << "cut to the buffer less its terminator";
    EXPECT_EQ(std::string(Value), "v");
    // The keys are now b, a and long, so index 3 is the first past the end.
    EXPECT_FALSE(Lobbies.GetLobbyDataByIndex(Lobby, 3, Key, sizeof(Key), Value, sizeof(Value)));
    EXPECT_TRUE(Lobbies.DeleteLobbyData(Lobby, "a"));
    // A missing key reads as empty text, never null, so the string can be built from it directly.
    EXPECT_EQ(std::string(Lobbies.GetLobbyData(Lobby, "a")), "");
    // Four sets and one delete. The reads in between post nothing.
    EXPECT_EQ(Updates.Take().size(), 5u);

    EXPECT_FALSE(Lobbies.SetLobbyData(BirchLobby, "mode", "pvp")) << "Birch's lobby";
    EXPECT_EQ(std::string(Lobbies.GetLobbyData(BirchLobby, "mode")), "coop");
    // Lobby and member data can be read without being in the lobby; only changing it is refused.
    EXPECT_EQ(std::string(Lobbies.GetLobbyMemberData(BirchLobby, Birch, "ready")), "1");
}

TEST_F(SteamMatchmakingSimTest, AJoinIsAnsweredWithSteamsEnterResponse)
{
    TPosted<LobbyEnter_t> Entered;
    // A join is answered twice, once to the caller as a call result and once as a posted callback.
    const auto Joined = Result<LobbyEnter_t>(Lobbies.JoinLobby(BirchLobby));
    EXPECT_EQ(Joined.ChatRoomEnterResponse, std::uint32_t(k_EChatRoomEnterResponseSuccess));
    EXPECT_EQ(Lobbies.GetNumLobbyMembers(BirchLobby), 2);
    EXPECT_EQ(Entered.Take().size(), 1u) << "also posted";

    const CSteamID Full = FSteamSimMatchmakingState::LobbyID(300002);
    Sim.EditState([&](FSteamSimState& State) {
        // The reference stays good because nothing is added to the vector after it is taken.
        FSteamSimLobby& Made = State.Matchmaking.Lobbies.emplace_back();
        Made.SteamID = Full;
        Made.Owner = Ash;
        // A limit of one with Ash already inside leaves no room, which gives the "full" refusal.
        Made.MemberLimit = 1;
        Made.Members = {Ash};
        // Birch's lobby is the first in the state. Closing it makes the second join fail where the
        // first succeeded.
        State.Matchmaking.Lobbies[0].bJoinable = false;
    });
    // The user has to be out again for the next join to be a real attempt. Birch stays, so the
    // lobby survives.
    Lobbies.LeaveLobby(BirchLobby);
    struct FCase
    {
        CSteamID Lobby;
        EChatRoomEnterResponse Response;
    };
    // One case for each reason: no room, closed to joins, and an id that no lobby has.
    for (const FCase& Case : {FCase{Full, k_EChatRoomEnterResponseFull},
                              FCase{BirchLobby, k_EChatRoomEnterResponseNotAllowed},
                              FCase{FSteamSimMatchmakingState::LobbyID(7), k_EChatRoomEnterResponseDoesntExist}})
    {
        const auto Refused = Result<LobbyEnter_t>(Lobbies.JoinLobby(Case.Lobby));
        EXPECT_EQ(Refused.SteamIDLobby, Case.Lobby.ToUint64()) << "a refusal still names the lobby";
        EXPECT_EQ(Refused.ChatRoomEnterResponse, std::uint32_t(Case.Response));
    }
}

TEST_F(SteamMatchmakingSimTest, AnOwnerWhoLeavesHandsTheLobbyOnAndAnEmptyLobbyGoes)
{
    const CSteamID Lobby = Create();
    Sim.AddLobbyMember(Lobby, Ash);
    // The creator owned the lobby, so ownership falls to Ash, the only member left.
    Lobbies.LeaveLobby(Lobby);
    EXPECT_EQ(Lobbies.GetLobbyOwner(Lobby), Ash);
    EXPECT_EQ(Lobbies.GetNumLobbyMembers(Lobby), 1);

    const CSteamID Alone = Create();
    Lobbies.LeaveLobby(Alone);
    // The lobby went with its last member, and a lobby that is gone counts zero members.
    EXPECT_EQ(Lobbies.GetNumLobbyMembers(Alone), 0);
    EXPECT_EQ(Sim.GetState().Matchmaking.Lobbies.size(), 2u) << "Birch's and the one Ash owns now";
}

TEST_F(SteamMatchmakingSimTest, ChatEntriesAreTheSendersBytesCutOnlyByTheReadersBuffer)
{
    const CSteamID Lobby = Create();
    TPosted<LobbyChatMsg_t> Messages;
    TPosted<LobbyChatUpdate_t> Updates;
    // Holds a zero in the middle and bytes that are not valid text. Any step that treated the
    // message as a C string would stop after the first byte.
    const std::vector<std::uint8_t> Sent = {0xFF, 0x00, 0x80, 0x7F, 0x01};
    EXPECT_TRUE(Lobbies.SendLobbyChatMsg(Lobby, Sent.data(), static_cast<int>(Sent.size())));
    Sim.AddLobbyMember(Lobby, Ash);
    // Returns the entry's index: the user's message took 0, so Ash's is 1. A lobby that does not
    // exist gives -1.
    EXPECT_EQ(Sim.InjectLobbyChat(Lobby, Ash, {1, 2, 3}, k_EChatEntryTypeEmote), 1);
    EXPECT_EQ(Sim.InjectLobbyChat(FSteamSimMatchmakingState::LobbyID(7), Ash, {1}), -1);

    // Filled with a value that is not in the message, so bytes that were never copied do not pass
    // for copied ones.
    std::vector<std::uint8_t> Read(16, 0xEE);
    CSteamID Sender;
    EChatEntryType Type = k_EChatEntryTypeInvalid;
    EXPECT_EQ(Lobbies.GetLobbyChatEntry(Lobby, 0, &Sender, Read.data(), 16, &Type), 5);
    EXPECT_EQ(std::vector<std::uint8_t>(Read.begin(), Read.begin() + 5), Sent);
    EXPECT_EQ(Sender, User);
    // Returns the bytes copied, not the message's length: two of five here. Reading does not use
    // an entry up, so the same index can be read again.
    EXPECT_EQ(Lobbies.GetLobbyChatEntry(Lobby, 0, &Sender, Read.data(), 2, &Type), 2);
    EXPECT_EQ(Lobbies.GetLobbyChatEntry(Lobby, 1, &Sender, Read.data(), 16, &Type), 3);
    EXPECT_EQ(Sender, Ash);
    EXPECT_EQ(Type, k_EChatEntryTypeEmote);
    // Two entries exist, so index 2 is past the end and gives 0 bytes.
    EXPECT_EQ(Lobbies.GetLobbyChatEntry(Lobby, 2, &Sender, Read.data(), 16, &Type), 0);

    const std::vector<LobbyChatMsg_t> Posted = Messages.Take();
    // The sender hears their own message too, and each record carries the index to read the entry
    // by.
    ASSERT_EQ(Posted.size(), 2u);
    EXPECT_EQ(Posted[1].SteamIDUser, Ash.ToUint64());
    EXPECT_EQ(Posted[1].ChatID, 1u);
    const std::vector<LobbyChatUpdate_t> Joined = Updates.Take();
    // Only Ash's arrival: the collector was built after the user had created the lobby.
    ASSERT_EQ(Joined.size(), 1u);
    EXPECT_EQ(Joined[0].SteamIDUserChanged, Ash.ToUint64());
    EXPECT_EQ(Joined[0].ChatMemberStateChange, std::uint32_t(k_EChatMemberStateChangeEntered));

    EXPECT_FALSE(Lobbies.SendLobbyChatMsg(BirchLobby, Sent.data(), 5)) << "not a member";
    EXPECT_FALSE(Lobbies.SendLobbyChatMsg(Lobby, Sent.data(), 0));
}

TEST_F(SteamMatchmakingSimTest, TheLobbyListFindsJoinablePublicLobbiesOrTheScriptedOnes)
{
    Lobbies.AddRequestLobbyListStringFilter("mode", "coop", k_ELobbyComparisonEqual);
    Lobbies.AddRequestLobbyListNumericalFilter("level", 3, k_ELobbyComparisonEqualToOrLessThan);
    // The log writes a comparison as its number, which is negative for the "less than" kinds.
    EXPECT_EQ(Sim.GetCalls("AddRequestLobbyListStringFilter").at(0).Arguments, "\"mode\", \"coop\", 0");
    EXPECT_EQ(Sim.GetCalls("AddRequestLobbyListNumericalFilter").at(0).Arguments, "\"level\", 3, -2");

    EXPECT_EQ(Result<LobbyMatchList_t>(Lobbies.RequestLobbyList()).LobbiesMatching, 1u);
    EXPECT_EQ(Lobbies.GetLobbyByIndex(0), BirchLobby);
    // An index past the last match gives a default id rather than an error.
    EXPECT_EQ(Lobbies.GetLobbyByIndex(1), CSteamID());

    const std::vector<CSteamID> Scripted = {FSteamSimMatchmakingState::LobbyID(1), FSteamSimMatchmakingState::LobbyID(2)};
    // Replaces the search with fixed ids. The simulation holds no such lobbies, so a listed one
    // need not exist.
    Sim.EditState([&](FSteamSimState& State) { State.Matchmaking.ScriptedList = Scripted; });
    EXPECT_EQ(Result<LobbyMatchList_t>(Lobbies.RequestLobbyList()).LobbiesMatching, 2u);
    EXPECT_EQ(Lobbies.GetLobbyByIndex(1), Scripted[1]);
}

TEST_F(SteamMatchmakingSimTest, TheLobbysGameServerAndLinkBelongToItsOwner)
{
    const CSteamID Lobby = Create();
    const CSteamID Server(400001, CSteamID::InstanceDesktop, k_EAccountTypeGameServer, k_EUniversePublic);
    TPosted<LobbyGameCreated_t> Created;
    std::uint32_t IP = 1;
    std::uint16_t Port = 1;
    CSteamID Found;
    // False until the owner has set a server.
    EXPECT_FALSE(Lobbies.GetLobbyGameServer(Lobby, &IP, &Port, &Found));
    Lobbies.SetLobbyGameServer(Lobby, 0x0A000001, 7777, Server);
    EXPECT_TRUE(Lobbies.GetLobbyGameServer(Lobby, &IP, &Port, &Found));
    EXPECT_EQ(IP, 0x0A000001u);
    EXPECT_EQ(Port, 7777);
    EXPECT_EQ(Found, Server);
    EXPECT_EQ(Created.Take().size(), 1u);

    EXPECT_TRUE(Lobbies.SetLinkedLobby(Lobby, BirchLobby));
    // New lobbies are added at the end, so the last one is the lobby made above.
    EXPECT_EQ(Sim.GetState().Matchmaking.Lobbies.back().LinkedLobby, BirchLobby);
    EXPECT_FALSE(Lobbies.SetLobbyOwner(Lobby, Ash)) << "not a member";
    // The user does not own Birch's lobby.
    EXPECT_FALSE(Lobbies.SetLobbyJoinable(BirchLobby, false));
    // Even the owner cannot set a limit of zero, the same rule as at creation.
    EXPECT_FALSE(Lobbies.SetLobbyMemberLimit(Lobby, 0));
}

TEST_F(SteamMatchmakingSimTest, FavouritesAreAddedOnceAndRemovedByTheirFlags)
{
    TPosted<FavoritesListChanged_t> Changes;
    EXPECT_EQ(Lobbies.GetFavoriteGameCount(), 2);
    EXPECT_EQ(Lobbies.AddFavoriteGame(480, 0x7F000001, 7777, 27015, k_unFavoriteFlagFavorite, 5), 0) << "already there";
    // The same server under another flag is an entry of its own, placed after the two already
    // there. The return value is the entry's index.
    EXPECT_EQ(Lobbies.AddFavoriteGame(480, 0x7F000001, 7777, 27015, k_unFavoriteFlagHistory, 6), 2);
    // Removal needs the exact flags: 3 is both flags together and matches neither of the
    // single-flag entries.
    EXPECT_FALSE(Lobbies.RemoveFavoriteGame(480, 0x7F000001, 7777, 27015, 3));
    EXPECT_TRUE(Lobbies.RemoveFavoriteGame(480, 0x7F000001, 7777, 27015, k_unFavoriteFlagFavorite));

    AppId_t App = 0;
    std::uint32_t IP = 0, Flags = 0, Time = 0;
    std::uint16_t Conn = 0, Query = 0;
    // Removing entry 0 moved the others down, so the history entry added at index 2 is now at 1.
    ASSERT_TRUE(Lobbies.GetFavoriteGame(1, &App, &IP, &Conn, &Query, &Flags, &Time));
    EXPECT_EQ(Flags, k_unFavoriteFlagHistory);
    EXPECT_EQ(Time, 6u);
    EXPECT_FALSE(Lobbies.GetFavoriteGame(2, &App, &IP, &Conn, &Query, &Flags, &Time));

    const std::vector<FavoritesListChanged_t> Posted = Changes.Take();
    // Four calls, three records; the last is the removal, marked by bAdd being 0.
    ASSERT_EQ(Posted.size(), 3u);
    EXPECT_EQ(Posted[2].bAdd, 0);
    EXPECT_EQ(Posted[2].AccountId, User.GetAccountID());
}
}
