// Steam's lobby and favourites callbacks reach the matchmaking events on the game thread,
// converted, and register in the interface's own order.
#include "MatchmakingTestFixture.h"

namespace
{
using namespace QuillonTestIDs;
using namespace MatchmakingTestIDs;

using FMatchmakingEventsTest = FMatchmakingTest;

TEST_F(FMatchmakingEventsTest, EachPayloadIsConverted)
{
    UMatchmaking& M = Matchmaking();
    // Steam's records take plain 64-bit ids while the converted structs hold FSteamID, so the same
    // ids are needed in both forms.
    const uint64 L = BirchLobby.Value, A = Ash.Value, B = Birch.Value;
    const FSteamID Server(CSteamID(400001, 1, k_EAccountTypeGameServer, k_EUniversePublic));

    // Deliver sends one raw Steam record and gives back what the event's listener heard, so each
    // line compares a whole converted struct, and a field that is swapped or dropped fails it.
    EXPECT_EQ(Deliver<FFavoritesListAccountsUpdated>(M.FavoritesListAccountsUpdated,
                                                     FavoritesListAccountsUpdated_t{static_cast<EResult>(10)}),
              FFavoritesListAccountsUpdated{ESteamResult::Busy});
    EXPECT_EQ(Deliver<FLobbyChatMsg>(M.LobbyChatMsg, LobbyChatMsg_t{L, A, 4, 7}),
              (FLobbyChatMsg{BirchLobby, Ash, ESteamChatEntryType::Emote, 7}));
    // 0x80 stands for a success byte other than 1: any non-zero value must become true, which a
    // test of the lowest bit would miss.
    EXPECT_EQ(Deliver<FLobbyDataUpdate>(M.LobbyDataUpdate, LobbyDataUpdate_t{L, B, 0x80}),
              (FLobbyDataUpdate{BirchLobby, Birch, true}));
    // 0x104 & 0xFF is 4, the response for a full lobby. The locked byte of 2 becomes true.
    EXPECT_EQ(Deliver<FLobbyEnterData>(M.LobbyEnter, LobbyEnter_t{L, 0xFF, 2, 0x104}),
              (FLobbyEnterData{BirchLobby, true, ESteamChatRoomEnterResponse::Full}))
        << "the enter response as its low 8 bits";
    // The address is read from its highest byte down: C0 is 192, A8 is 168, then 0 and 1. Reading
    // it in memory order on a little-endian machine would turn it round.
    EXPECT_EQ(Deliver<FLobbyGameCreated>(M.LobbyGameCreated, LobbyGameCreated_t{L, Server.Value, 0xC0A80001, 27015}),
              (FLobbyGameCreated{BirchLobby, Server, "192.168.0.1", 27015}));
    // An invite names the sender before the lobby, the reverse of the lobby records above.
    EXPECT_EQ(Deliver<FLobbyInviteData>(M.LobbyInvite, LobbyInvite_t{A, L, 480}),
              (FLobbyInviteData{Ash, BirchLobby, FSteamGameID(480)}));
    EXPECT_EQ(Deliver<FLobbyKickedData>(M.LobbyKicked, LobbyKicked_t{L, B, 0}), (FLobbyKickedData{BirchLobby, Birch, false}));
}

TEST_F(FMatchmakingEventsTest, AFavouritesChangeNamesTheAccountAloneAndItsTwoListBits)
{
    using F = ESteamFavoriteFlags;
    // Bit 1 is the favourites list and bit 2 the history, so 3 gives both. 0xFC sets every bit of
    // the low byte but those two and must give an empty list, not unknown flags.
    const std::pair<uint32, std::vector<F>> Cases[] = {
        {3, {F::Favorite, F::History}}, {2, {F::History}}, {1, {F::Favorite}}, {0xFC, {}}};
    // The record carries a bare account number, 100002. It is kept as that raw value, with no
    // universe or account type added, so it does not equal the user's full id.
    for (const auto& [Word, Flags] : Cases)
        EXPECT_EQ(Deliver<FFavoritesListChanged>(Matchmaking().FavoritesListChanged,
                                                 FavoritesListChanged_t{0x7F000001, 27015, 7777, 480, Word, 1, 100002}),
                  (FFavoritesListChanged{"127.0.0.1", 27015, 7777, 480, Flags, true, FSteamID(uint64(100002))}))
            << Word;
}

TEST_F(FMatchmakingEventsTest, AChatUpdateListsEachStateChangeBitInOrder)
{
    using C = ESteamChatMemberStateChange;
    // Each set bit adds one entry, lowest first: 10 is 2 + 8, so Left comes before Kicked, and 31
    // sets all five. 0x20 lies above the known bits and adds nothing.
    const std::pair<uint32, std::vector<C>> Cases[] = {
        {1, {C::Entered}},
        {10, {C::Left, C::Kicked}},
        {31, {C::Entered, C::Left, C::Disconnected, C::Kicked, C::Banned}},
        {0x20, {}},
    };
    for (const auto& [Word, Changes] : Cases)
        EXPECT_EQ(Deliver<FLobbyChatUpdate>(Matchmaking().LobbyChatUpdate,
                                            LobbyChatUpdate_t{BirchLobby.Value, Ash.Value, Birch.Value, Word}),
                  (FLobbyChatUpdate{BirchLobby, Ash, Birch, Changes}))
            << Word;
}

TEST_F(FMatchmakingEventsTest, APeerJoiningAndSpeakingReachesTheEventsThatSayWhereToRead)
{
    TScriptRecorder<const FLobbyChatUpdate&> Joined;
    TScriptRecorder<const FLobbyChatMsg&> Spoke;
    Joined.Listen(Matchmaking().LobbyChatUpdate);
    Spoke.Listen(Matchmaking().LobbyChatMsg);
    Sim.AddLobbyMember(BirchLobby.ToCSteamID(), Ash.ToCSteamID());
    // An entry in the archive form: a count of 3 in four bytes, then two letters and the
    // terminator, 7 bytes in all. The returned id is what the event must hand on for the text to
    // be read.
    const int ChatID = Sim.InjectLobbyChat(BirchLobby.ToCSteamID(), Ash.ToCSteamID(), {3, 0, 0, 0, 'o', 'k', 0});
    // Pumping takes the callbacks from Steam; the frame after it lets them reach their listeners
    // on the game thread.
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(Joined.Heard.size(), 1u);
    EXPECT_EQ(Joined.LastData().ChatMemberStateChange, std::vector<ESteamChatMemberStateChange>{ESteamChatMemberStateChange::Entered});
    ASSERT_EQ(Spoke.Heard.size(), 1u);
    EXPECT_EQ(Spoke.LastData().ChatID, ChatID);

    FSteamID Sender;
    FString Message;
    ESteamChatEntryType Type = ESteamChatEntryType::Invalid;
    // The event carries only the lobby and the chat id, and the text is fetched with them. The 7
    // returned is the size of the stored entry, not the length of "ok".
    EXPECT_EQ(Matchmaking().GetLobbyChatEntry(Spoke.LastData().SteamIDLobby, Spoke.LastData().ChatID, Sender, Message, Type), 7);
    EXPECT_EQ(Message, "ok");
    EXPECT_EQ(Sender, Ash);
}

TEST_F(FMatchmakingEventsTest, CallbacksRegisterInTheInterfacesOrder)
{
    // The order is not numeric, so sorting the registrations would fail here. The nine unregister
    // calls below match these nine ids, one for each.
    EXPECT_EQ(RegisteredOnInitialize(Matchmaking()),
              (std::vector<FString>{"516", "502", "507", "506", "505", "504", "509", "503", "512"}));
    EXPECT_EQ(Sim.GetCalls("SteamAPI_UnregisterCallback").size(), 9u) << "each was registered already";
}
}
