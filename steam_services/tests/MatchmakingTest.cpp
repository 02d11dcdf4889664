// The matchmaking functions: those that forward to Steam, checked against the simulated Steam's
// call log, and those that convert addresses, flags and comparisons, guard empty texts, cut
// lobby data and carry lobby chat in the game's message form.
#include "LobbyChatMessage.h"
#include "MatchmakingTestFixture.h"
#include <climits>
#include <cstring>
#include <functional>

namespace
{
using namespace QuillonTestIDs;
using namespace MatchmakingTestIDs;

// The Say overloads turn differently typed answers into text, so that one table can compare a
// bool, a number or a Steam ID with a plain string. The FSteamID form reuses the spelling of the
// call log.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
FString Say(const FSteamID& ID) { return Logged(ID); }

const FSteamID OtherLobby = FSteamID(FSteamSimMatchmakingState::LobbyID(300050));

// One row describes a function twice over: what it must log and answer with Steam present, and
// what it must answer without. Both tests run the same rows, so a new forwarding function needs
// one entry here.
struct FForward
{
    const char* Method;  // Steam's
    // The subsystem comes in as a parameter, so the row holds no object and can be built before
    // either test has one.
    std::function<FString(UMatchmaking&)> Call;
    FString Arguments;  // as the call log shows them
    FString Answer;     // over Birch's lobby, owned by the local user for this table; rows run in order
    FString Zero;       // without the interface
};

// Row order matters. The data count and member count are read before rows that change the lobby,
// SetLobbyOwner hands the lobby to Birch after the setters that run as its owner, and LeaveLobby
// comes last. Calls that return nothing use the comma operator to yield an empty text, which both
// answer columns expect.
std::vector<FForward> Forwards()
{
    using M = UMatchmaking;
    const FString L = Logged(BirchLobby);
    return {
        {"AddRequestLobbyListCompatibleMembersFilter",
         [](M& S) { return S.AddRequestLobbyListCompatibleMembersFilter(BirchLobby), FString(); }, L, "", ""},
        {"AddRequestLobbyListDistanceFilter",
         [](M& S) { return S.AddRequestLobbyListDistanceFilter(ESteamLobbyDistanceFilter::Far), FString(); }, "2", "",
         ""},
        {"AddRequestLobbyListFilterSlotsAvailable",
         [](M& S) { return S.AddRequestLobbyListFilterSlotsAvailable(2), FString(); }, "2", "", ""},
        {"AddRequestLobbyListNearValueFilter",
         [](M& S) { return S.AddRequestLobbyListNearValueFilter("level", 5), FString(); }, "\"level\", 5", "", ""},
        {"AddRequestLobbyListResultCountFilter",
         [](M& S) { return S.AddRequestLobbyListResultCountFilter(10), FString(); }, "10", "", ""},
        {"GetFavoriteGameCount", [](M& S) { return Say(S.GetFavoriteGameCount()); }, "", "2", "0"},
        {"GetLobbyByIndex", [](M& S) { return Say(S.GetLobbyByIndex(0)); }, "0", "0", "0"},
        {"GetLobbyData", [](M& S) { return S.GetLobbyData(BirchLobby, "mode"); }, L + ", \"mode\"", "coop", ""},
        {"GetLobbyDataCount", [](M& S) { return Say(S.GetLobbyDataCount(BirchLobby)); }, L, "2", "0"},
        {"GetLobbyMemberByIndex", [](M& S) { return Say(S.GetLobbyMemberByIndex(BirchLobby, 0)); }, L + ", 0",
         Logged(Birch), "0"},
        {"GetLobbyMemberData", [](M& S) { return S.GetLobbyMemberData(BirchLobby, Birch, "ready"); },
         L + ", " + Logged(Birch) + ", \"ready\"", "1", ""},
        {"GetLobbyMemberLimit", [](M& S) { return Say(S.GetLobbyMemberLimit(BirchLobby)); }, L, "4", "0"},
        {"GetLobbyOwner", [](M& S) { return Say(S.GetLobbyOwner(BirchLobby)); }, L, Logged(User), "0"},
        {"GetNumLobbyMembers", [](M& S) { return Say(S.GetNumLobbyMembers(BirchLobby)); }, L, "2", "0"},
        {"InviteUserToLobby", [](M& S) { return Say(S.InviteUserToLobby(BirchLobby, Ash)); }, L + ", " + Logged(Ash),
         "true", "false"},
        {"RequestLobbyData", [](M& S) { return Say(S.RequestLobbyData(BirchLobby)); }, L, "true", "false"},
        {"DeleteLobbyData", [](M& S) { return Say(S.DeleteLobbyData(BirchLobby, "map")); }, L + ", \"map\"", "true",
         "false"},
        {"SetLinkedLobby", [](M& S) { return Say(S.SetLinkedLobby(BirchLobby, OtherLobby)); },
         L + ", " + Logged(OtherLobby), "true", "false"},
        {"SetLobbyJoinable", [](M& S) { return Say(S.SetLobbyJoinable(BirchLobby, false)); }, L + ", false", "true",
         "false"},
        {"SetLobbyMemberLimit", [](M& S) { return Say(S.SetLobbyMemberLimit(BirchLobby, 8)); }, L + ", 8", "true",
         "false"},
        {"SetLobbyType", [](M& S) { return Say(S.SetLobbyType(BirchLobby, ESteamLobbyType::Invisible)); }, L + ", 3",
         "true", "false"},
        {"SetLobbyOwner", [](M& S) { return Say(S.SetLobbyOwner(BirchLobby, Birch)); }, L + ", " + Logged(Birch),
         "true", "false"},
        {"LeaveLobby", [](M& S) { return S.LeaveLobby(BirchLobby), FString(); }, L, "", ""},
    };
}

TEST_F(FMatchmakingTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(Matchmaking().GetSubsystemType(), ESteamSubsystem::Matchmaking);
    // The local user is made owner and second member, which gives the table its owner answer and
    // its member count of 2.
    Sim.EditState([](FSteamSimState& State) {
        State.Matchmaking.Lobbies[0].Owner = State.User.SteamID;
        State.Matchmaking.Lobbies[0].Members.push_back(State.User.SteamID);
    });
    for (const FForward& Row : Forwards())
    {
        // LoggedArguments expects a single logged call of the method, so earlier rows' calls are
        // dropped first.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Matchmaking()), Row.Answer) << Row.Method;
        EXPECT_EQ(LoggedArguments(Row.Method), Row.Arguments) << Row.Method;
    }
    // The answers alone could be right by accident; the lobby's final state shows that the
    // setters' values arrived. Type 3 in the log is the invisible type here, and the limit of 8
    // replaces the 4 read earlier in the table.
    const FSteamSimLobby Lobby = Sim.GetState().Matchmaking.Lobbies[0];
    EXPECT_EQ(Lobby.Type, k_ELobbyTypeInvisible);
    EXPECT_EQ(Lobby.MemberLimit, 8);
    EXPECT_FALSE(Lobby.bJoinable);
    EXPECT_EQ(Lobby.LinkedLobby, OtherLobby.ToCSteamID());
    // The user pushed into Members above is gone again after the LeaveLobby row, which leaves
    // Birch.
    EXPECT_EQ(Lobby.Members, std::vector<CSteamID>{Birch.ToCSteamID()}) << "left";
}

TEST_F(FMatchmakingTest, WithoutTheInterfaceEveryFunctionAnswersItsZeroValueAndCallsNothing)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Matchmaking, false);
    UMatchmaking& M = Matchmaking();
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(M), Row.Zero) << Row.Method;

    // These functions convert arguments or fill several outputs, so they do not fit the table and
    // are called one by one.
    EXPECT_EQ(M.AddFavoriteGame(480, "127.0.0.1", 1, 2, {ESteamFavoriteFlags::Favorite}, 3), 0);
    EXPECT_FALSE(M.RemoveFavoriteGame(480, "127.0.0.1", 1, 2, {}));
    // The outputs start with values that are no zero answer, so finding zeros and empty texts
    // afterwards shows that they were reset and not merely left alone.
    int32 AppID = 7, Conn = 7, Query = 7, Time = 7, Port = 7;
    FString IP = "stale", Key = "stale", Value = "stale", Message = "stale";
    std::vector<ESteamFavoriteFlags> Flags = {ESteamFavoriteFlags::History};
    EXPECT_FALSE(M.GetFavoriteGame(0, AppID, IP, Conn, Query, Flags, Time));
    EXPECT_EQ(std::tie(AppID, Conn, Query, Time), std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(IP, "");
    EXPECT_TRUE(Flags.empty());
    EXPECT_FALSE(M.SetLobbyData(BirchLobby, "k", "v"));
    M.SetLobbyMemberData(BirchLobby, "k", "v");
    M.AddRequestLobbyListNumericalFilter("k", 1, ESteamLobbyComparison::Equal);
    M.AddRequestLobbyListStringFilter("k", "v", ESteamLobbyComparison::Equal);
    EXPECT_FALSE(M.GetLobbyDataByIndex(BirchLobby, 0, Key, Value));
    // The joined text is empty only when both parts are.
    EXPECT_EQ(Key + Value, "");
    FSteamID Server = Ash, Sender = Ash;
    EXPECT_FALSE(M.GetLobbyGameServer(BirchLobby, IP, Port, Server));
    EXPECT_EQ(Port, 0);
    EXPECT_EQ(Server, FSteamID());
    M.SetLobbyGameServer(BirchLobby, "127.0.0.1", 1, Server);
    EXPECT_FALSE(M.SendLobbyChatMsg(BirchLobby, "hi"));
    // Emote is a valid type to start from, so Invalid afterwards must have been written by the
    // call.
    ESteamChatEntryType Type = ESteamChatEntryType::Emote;
    EXPECT_EQ(M.GetLobbyChatEntry(BirchLobby, 0, Sender, Message, Type), 0);
    EXPECT_EQ(Message, "");
    EXPECT_EQ(Sender, FSteamID());
    EXPECT_EQ(Type, ESteamChatEntryType::Invalid);
    // The log is not cleared in this test, so other interfaces' calls may be in it; what must be
    // absent is a call to the matchmaking interface.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamMatchmaking") << Call.Method;
}

TEST_F(FMatchmakingTest, ComparisonsGoToSteamAsTheirValueMinusTwo)
{
    // With two subtracted, EqualToOrLessThan reaches -2 from 0 and NotEqual reaches 3 from 5.
    // Passing the enumerators on unshifted would turn every comparison into a different one.
    const std::pair<ESteamLobbyComparison, const char*> Cases[] = {
        {ESteamLobbyComparison::EqualToOrLessThan, "-2"}, {ESteamLobbyComparison::LessThan, "-1"},
        {ESteamLobbyComparison::Equal, "0"},              {ESteamLobbyComparison::GreaterThan, "1"},
        {ESteamLobbyComparison::EqualToOrGreaterThan, "2"}, {ESteamLobbyComparison::NotEqual, "3"},
    };
    for (const auto& [Comparison, Steam] : Cases)
    {
        // Both filters are logged once per row, so the log starts empty each time.
        Sim.ClearCalls();
        // The value -7 also shows that a negative number keeps its sign on the way to Steam.
        Matchmaking().AddRequestLobbyListNumericalFilter("level", -7, Comparison);
        Matchmaking().AddRequestLobbyListStringFilter("mode", "coop", Comparison);
        EXPECT_EQ(LoggedArguments("AddRequestLobbyListNumericalFilter"), FString("\"level\", -7, ") + Steam);
        EXPECT_EQ(LoggedArguments("AddRequestLobbyListStringFilter"), FString("\"mode\", \"coop\", ") + Steam);
    }
}

TEST_F(FMatchmakingTest, EmptyTextsAreRefusedBeforeSteamIsAsked)
{
    // As a member and, after the next line, the owner, the local user may set both kinds of data,
    // so a refusal below can only come from the empty text.
    JoinBirchLobby();
    Sim.EditState([](FSteamSimState& State) { State.Matchmaking.Lobbies[0].Owner = State.User.SteamID; });
    Sim.ClearCalls();
    Matchmaking().AddRequestLobbyListStringFilter("mode", "", ESteamLobbyComparison::Equal);
    Matchmaking().AddRequestLobbyListStringFilter("", "coop", ESteamLobbyComparison::Equal);
    EXPECT_FALSE(Matchmaking().SetLobbyData(BirchLobby, "mode", ""));
    EXPECT_FALSE(Matchmaking().SetLobbyData(BirchLobby, "", "pvp"));
    Matchmaking().SetLobbyMemberData(BirchLobby, "ready", "");
    Matchmaking().SetLobbyMemberData(BirchLobby, "", "0");
    // The whole log must be empty, not just a count of failures: the two filters and the member
    // data return nothing, so the log is the one place their refusal shows.
    EXPECT_TRUE(Sim.GetCalls().empty());
    EXPECT_EQ(Matchmaking().GetLobbyData(BirchLobby, "mode"), "coop");

    // The same calls with both texts filled must go through, which rules out that they were
    // refused for another reason. The text "0" counts as filled.
    EXPECT_TRUE(Matchmaking().SetLobbyData(BirchLobby, "mode", "pvp"));
    Matchmaking().SetLobbyMemberData(BirchLobby, "ready", "0");
    EXPECT_EQ(Matchmaking().GetLobbyData(BirchLobby, "mode"), "pvp");
    EXPECT_EQ(Matchmaking().GetLobbyMemberData(BirchLobby, User, "ready"), "0");
}

TEST_F(FMatchmakingTest, FavouriteFlagsFoldIntoSteamsWordAndAddressesParseOrGiveZero)
{
    Matchmaking().AddFavoriteGame(480, "10.0.0.1", 7777, 27015, {ESteamFavoriteFlags::Favorite, ESteamFavoriteFlags::History},
                                  99);
    EXPECT_EQ(LoggedArguments("AddFavoriteGame"), "480, 167772161, 7777, 27015, 3, 99");
    Sim.ClearCalls();
    // A host name is not looked up and gives address 0. Ports keep their low 16 bits: 70000 -
    // 65536 = 4464, and -1 becomes 65535.
    Matchmaking().AddFavoriteGame(480, "play.example.com", 70000, -1, {}, 0);
    EXPECT_EQ(LoggedArguments("AddFavoriteGame"), "480, 0, 4464, 65535, 0, 0") << "ports as unsigned 16-bit";
    Sim.ClearCalls();
    EXPECT_TRUE(Matchmaking().RemoveFavoriteGame(480, "127.0.0.1", 7777, 27015, {ESteamFavoriteFlags::Favorite}));
    EXPECT_EQ(LoggedArguments("RemoveFavoriteGame"), "480, 2130706433, 7777, 27015, 1");
}

TEST_F(FMatchmakingTest, AFavouritesFlagsWordExpandsBitByBit)
{
    using F = ESteamFavoriteFlags;
    // Each set bit becomes one array element holding that bit's value, from the lowest up: 3 gives
    // 1 and 2. In 0x104 bit 2 gives 4, which has no named flag but is still passed on.
    const std::pair<uint32, std::vector<F>> Cases[] = {
        {3, {F::Favorite, F::History}},
        {2, {F::History}},
        {0, {}},
        {0x104, {static_cast<F>(4), static_cast<F>(0)}},  // bit 8 is 256: as 8 bits, 0
        {0x80000001u, {F::Favorite}},                      // bit 31 is not looked at
    };
    for (const auto& [Word, Expected] : Cases)
    {
        // The init-capture makes a copy under the same name, because C++17 does not let a lambda
        // capture a structured binding directly.
        Sim.EditState([Word = Word](FSteamSimState& State) { State.Matchmaking.Favorites[0].Flags = Word; });
        int32 AppID = 0, Conn = 0, Query = 0, Time = 0;
        FString IP;
        std::vector<F> Flags;
        EXPECT_TRUE(Matchmaking().GetFavoriteGame(0, AppID, IP, Conn, Query, Flags, Time));
        EXPECT_EQ(Flags, Expected) << Word;
        EXPECT_EQ(IP, "127.0.0.1");
        EXPECT_EQ(std::tie(AppID, Conn, Query, Time), std::make_tuple(480, 7777, 27015, 1700000000));
    }
    int32 AppID = 0, Conn = 0, Query = 0, Time = 0;
    FString IP = "stale";
    std::vector<F> Flags = {F::History};
    // Index 5 lies past the two favourites, so Steam answers false. The text and the flags must
    // not keep what they held before.
    EXPECT_FALSE(Matchmaking().GetFavoriteGame(5, AppID, IP, Conn, Query, Flags, Time));
    EXPECT_EQ(IP, "");
    EXPECT_TRUE(Flags.empty());
}

TEST_F(FMatchmakingTest, LobbyDataByIndexIsCutToSteamsBuffersLessTheirTerminators)
{
    // A third entry is added with a key of 300 and a value of 9000 characters, both longer than
    // the buffers of 255 and 8192 bytes. One byte of each is the terminator, which leaves 254 and
    // 8191.
    Sim.EditState([](FSteamSimState& State) {
        State.Matchmaking.Lobbies[0].Data.emplace_back(std::string(300, 'k'), std::string(9000, 'v'));
    });
    FString Key = "stale", Value = "stale";
    EXPECT_TRUE(Matchmaking().GetLobbyDataByIndex(BirchLobby, 2, Key, Value));
    EXPECT_EQ(Key, FString(254, 'k'));
    EXPECT_EQ(Value, FString(8191, 'v'));
    EXPECT_EQ(LoggedArguments("GetLobbyDataByIndex"), Logged(BirchLobby) + ", 2, ptr, 255, ptr, 8192");
    // A short entry read into the same outputs shows that nothing of the long texts stays behind.
    EXPECT_TRUE(Matchmaking().GetLobbyDataByIndex(BirchLobby, 0, Key, Value));
    EXPECT_EQ(Key + "=" + Value, "mode=coop");
    // Index 3 is one past the last entry: the answer is false and both outputs are emptied.
    EXPECT_FALSE(Matchmaking().GetLobbyDataByIndex(BirchLobby, 3, Key, Value));
    EXPECT_EQ(Key + Value, "");
}

TEST_F(FMatchmakingTest, TheLobbysGameServerIsDottedTextSetOnlyWhenSteamHasOne)
{
    // Steam lets a lobby's owner set its game server, so the local user is made member and owner
    // first.
    JoinBirchLobby();
    Sim.EditState([](FSteamSimState& State) { State.Matchmaking.Lobbies[0].Owner = State.User.SteamID; });
    FString IP = "stale";
    int32 Port = 9;
    FSteamID Server = Ash;
    // No server has been set yet. The outputs hold old values, so the empty address afterwards
    // shows that it is reset on failure too.
    EXPECT_FALSE(Matchmaking().GetLobbyGameServer(BirchLobby, IP, Port, Server));
    EXPECT_EQ(IP, "");

    const FSteamID GameServer(CSteamID(400001, 1, k_EAccountTypeGameServer, k_EUniversePublic));
    Matchmaking().SetLobbyGameServer(BirchLobby, "10.0.0.2", 27015, GameServer);
    EXPECT_EQ(LoggedArguments("SetLobbyGameServer"), Logged(BirchLobby) + ", 167772162, 27015, " + Logged(GameServer));
    // The address went in as text, was stored as the number 167772162 and must come out as the
    // same dotted text.
    EXPECT_TRUE(Matchmaking().GetLobbyGameServer(BirchLobby, IP, Port, Server));
    EXPECT_EQ(IP, "10.0.0.2");
    EXPECT_EQ(Port, 27015);
    EXPECT_EQ(Server, GameServer);
}

TEST_F(FMatchmakingTest, ChatIsSentInTheArchiveStringForm)
{
    JoinBirchLobby();
    EXPECT_TRUE(Matchmaking().SendLobbyChatMsg(BirchLobby, "hi"));
    // A message is a 4-byte count, lowest byte first, followed by the characters and a terminator,
    // which the count includes: "hi" gives 3, then 68 69 00, 7 bytes in all.
    EXPECT_EQ(LoggedArguments("SendLobbyChatMsg"), Logged(BirchLobby) + ", <03 00 00 00 68 69 00>, 7");
    Sim.ClearCalls();
    // An empty text is a count of 0 with no terminator behind it, so 4 bytes are sent and not 5.
    EXPECT_TRUE(Matchmaking().SendLobbyChatMsg(BirchLobby, ""));
    EXPECT_EQ(LoggedArguments("SendLobbyChatMsg"), Logged(BirchLobby) + ", <00 00 00 00>, 4");
}

TEST_F(FMatchmakingTest, AChatEntryReadsBackAsTheMessageItsSenderWrote)
{
    JoinBirchLobby();
    // The text has characters outside ASCII, written as UTF-8 bytes, to show that the encoding
    // loses none of them on the round trip.
    const FString Message = "\xC3\xA0 bient\xC3\xB4t \xE2\x9C\x93";
    ASSERT_TRUE(Matchmaking().SendLobbyChatMsg(BirchLobby, Message));
    FSteamID Sender;
    FString Read = "stale";
    ESteamChatEntryType Type = ESteamChatEntryType::Invalid;
    // Entry 0 is Birch's from the fixture, so the message just sent is entry 1. The answer counts
    // the encoded bytes, not the characters.
    EXPECT_EQ(Matchmaking().GetLobbyChatEntry(BirchLobby, 1, Sender, Read, Type),
              static_cast<int32>(LobbyChatMessage::Encode(Message).size()));
    EXPECT_EQ(Read, Message);
    EXPECT_EQ(Sender, User);
    EXPECT_EQ(Type, ESteamChatEntryType::ChatMsg);
    EXPECT_EQ(LoggedArguments("GetLobbyChatEntry"), Logged(BirchLobby) + ", 1, ptr, ptr, 1024, ptr");

    // "gl hf" is 5 characters: 4 bytes of count, 5 of text and 1 terminator make 10.
    EXPECT_EQ(Matchmaking().GetLobbyChatEntry(BirchLobby, 0, Sender, Read, Type), 10);
    EXPECT_EQ(Read, "gl hf");
    EXPECT_EQ(Sender, Birch);
    // An index without an entry answers 0 and empties the message left from the previous read.
    EXPECT_EQ(Matchmaking().GetLobbyChatEntry(BirchLobby, 9, Sender, Read, Type), 0);
    EXPECT_EQ(Read, "");
}

// A peer's bytes are whatever it sent: each hostile entry gives an empty message (and ASan sees
// every read stay inside the 1024 bytes) while the count is still Steam's.
TEST_F(FMatchmakingTest, HostileChatEntriesGiveAnEmptyMessage)
{
    // Builds an entry whose count need not agree with the bytes that follow; memcpy writes the
    // count in the machine's own byte order.
    auto WithCount = [](int32 Count, std::vector<uint8> Rest) {
        std::vector<uint8> Made(4);
        std::memcpy(Made.data(), &Count, 4);
        Made.insert(Made.end(), Rest.begin(), Rest.end());
        return Made;
    };
    // Here the count is honest: 1499 letters and a terminator are 1500, and the entry has 1504
    // bytes. The 1024-byte read leaves 1020 after the count, too few for what it announces.
    std::vector<uint8> Long = WithCount(1500, std::vector<uint8>(1500, 'x'));
    Long.back() = 0;
    // INT32_MIN has no positive counterpart in 32 bits, so a plain negation of the count would
    // overflow. In the last row not even the 4 bytes of the count are there.
    const std::pair<const char*, std::vector<uint8>> Cases[] = {
        {"a count beyond the data", WithCount(500, {'h', 'i', 0})},
        {"INT32_MIN", WithCount(INT32_MIN, {'h', 'i', 0})},
        {"an odd wide count", WithCount(-2, {'h', 0, 0})},
        {"a whole message cut by the 1024 bytes read", Long},
        {"three bytes", {3, 0, 0}},
    };
    for (const auto& [What, Bytes] : Cases)
    {
        const int ChatID = Sim.InjectLobbyChat(BirchLobby.ToCSteamID(), Birch.ToCSteamID(), Bytes);
        FSteamID Sender;
        FString Message = "stale";
        ESteamChatEntryType Type = ESteamChatEntryType::Invalid;
        // The long entry answers 1024 of its 1504 bytes, the others their full size, such as 7 for
        // a count and three bytes.
        EXPECT_EQ(Matchmaking().GetLobbyChatEntry(BirchLobby, ChatID, Sender, Message, Type),
                  std::min<int32>(static_cast<int32>(Bytes.size()), 1024))
            << What;
        EXPECT_EQ(Message, "") << What;
        // Dropping the message must not drop its sender: the script still learns whose entry it
        // was.
        EXPECT_EQ(Sender, Birch) << What;
    }
}

TEST_F(FMatchmakingTest, ASteamCountBeyondTheBufferReadsOnlyTheBuffer)
{
    // The scripted answer claims 5000 bytes, more than the buffer can hold. The number is passed
    // on to the caller, but it must not set how far the buffer is read.
    Sim.Script("GetLobbyChatEntry", {5000});
    FSteamID Sender;
    FString Message = "stale";
    ESteamChatEntryType Type = ESteamChatEntryType::Invalid;
    EXPECT_EQ(Matchmaking().GetLobbyChatEntry(BirchLobby, 0, Sender, Message, Type), 5000);
    EXPECT_EQ(Message, "") << "a scripted answer leaves the buffer zero-filled: an empty message";
    // A negative answer is likewise returned unchanged and must not be turned into a huge unsigned
    // length.
    Sim.Script("GetLobbyChatEntry", {-5});
    EXPECT_EQ(Matchmaking().GetLobbyChatEntry(BirchLobby, 0, Sender, Message, Type), -5);
    EXPECT_EQ(Message, "");
}
}
