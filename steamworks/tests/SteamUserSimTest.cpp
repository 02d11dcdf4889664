// The simulated user and game server: tickets that only their own bytes open, sessions shared by
// both sides and ended by a cancelled ticket, the voice queue, and decompression that reports the
// size it needs.
#include "SteamApi.h"
#include "SteamGameServerRecords.h"
#include "SteamTestFixture.h"
#include <cstring>

namespace
{
// Each test drives the client and server interfaces directly and changes or reads the simulator's
// state through Sim. Callbacks are seen only after SteamAPI_RunCallbacks, and a TCollector has to
// exist before that call to gather them.
class SteamUserSimTest : public FSteamTest
{
protected:
    // The buffer starts at 8192 bytes and is cut to the reported Size, so Bytes.size() is the
    // ticket's exact length, which BeginAuthSession depends on. Handle is what CancelAuthTicket
    // needs later.
    std::vector<std::uint8_t> Ticket(HAuthTicket& Handle)
    {
        std::vector<std::uint8_t> Bytes(8192);
        std::uint32_t Size = 0;
        Handle = SteamUser()->GetAuthSessionTicket(Bytes.data(), static_cast<int>(Bytes.size()), &Size, nullptr);
        Bytes.resize(Size);
        return Bytes;
    }
};

TEST_F(SteamUserSimTest, ASessionOpensWithTheTicketsBytesOnEitherSideAndEndsWithTheTicket)
{
    Sim.SetGameServer(true);
    HAuthTicket Handle = 0;
    const std::vector<std::uint8_t> Bytes = Ticket(Handle);
    const CSteamID Owner = SteamUser()->GetSteamID();
    TCollector<ValidateAuthTicketResponse_t> Client;
    EXPECT_EQ(SteamGameServer()->BeginAuthSession(Bytes.data(), static_cast<int>(Bytes.size()), Owner),
              k_EBeginAuthSessionResultOK);
    EXPECT_EQ(SteamUser()->BeginAuthSession(Bytes.data(), static_cast<int>(Bytes.size()), Owner),
              k_EBeginAuthSessionResultOK);
    // A copy one byte short is refused at once and starts no session, so it adds nothing to the
    // callbacks counted below.
    std::vector<std::uint8_t> Short(Bytes.begin(), Bytes.end() - 1);
    EXPECT_EQ(SteamUser()->BeginAuthSession(Short.data(), static_cast<int>(Short.size()), Owner),
              k_EBeginAuthSessionResultInvalidTicket);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Client.Seen.size(), 1u) << "the game server's validation goes to its own pump";
    EXPECT_EQ(Client.Seen[0].AuthSessionResponse, k_EAuthSessionResponseOK);

    SteamUser()->CancelAuthTicket(Handle);
    SteamAPI_RunCallbacks();
    // Seen accumulates: index 0 is still the opening, index 1 the cancellation.
    ASSERT_EQ(Client.Seen.size(), 2u);
    EXPECT_EQ(Client.Seen[1].AuthSessionResponse, k_EAuthSessionResponseAuthTicketCanceled);
    EXPECT_EQ(SteamUser()->BeginAuthSession(Bytes.data(), static_cast<int>(Bytes.size()), Owner),
              k_EBeginAuthSessionResultInvalidTicket);
}

TEST_F(SteamUserSimTest, VoiceIsFetchedWholeAndDecompressionReportsWhatItNeeds)
{
    SteamUser()->StartVoiceRecording();
    Sim.EditState([](FSteamSimState& State) { State.UserAuth.Voice = {1, 2, 3}; });
    std::uint32_t Available = 0;
    EXPECT_EQ(SteamUser()->GetAvailableVoice(&Available, nullptr, 0), k_EVoiceResultOK);
    EXPECT_EQ(Available, 3u);
    std::uint8_t Buffer[8] = {};
    // Starts at 9 so that the 0 expected after the failed call shows that GetVoice wrote it.
    std::uint32_t Written = 9;
    // Two bytes cannot hold the three queued. Nothing is taken from the queue, so the next call
    // with room for 8 gets all three, and the one after it finds none.
    EXPECT_EQ(SteamUser()->GetVoice(true, Buffer, 2, &Written, false, nullptr, 0, nullptr, 0),
              k_EVoiceResultBufferTooSmall);
    EXPECT_EQ(Written, 0u);
    EXPECT_EQ(SteamUser()->GetVoice(true, Buffer, 8, &Written, false, nullptr, 0, nullptr, 0), k_EVoiceResultOK);
    EXPECT_EQ(Written, 3u);
    EXPECT_EQ(SteamUser()->GetVoice(true, Buffer, 8, &Written, false, nullptr, 0, nullptr, 0), k_EVoiceResultNoData);

    // Unlike GetVoice, a failed decompression reports the size needed: these 3 bytes want 12, and
    // the buffer holds 8.
    EXPECT_EQ(SteamUser()->DecompressVoice(Buffer, 3, Buffer, 8, &Written, 24000), k_EVoiceResultBufferTooSmall);
    EXPECT_EQ(Written, 12u);
}

TEST_F(SteamUserSimTest, TheGameServerKeepsWhatItAdvertisesAndLogsOn)
{
    Sim.SetGameServer(true);
    SteamGameServer()->SetKeyValue("mode", "ctf");
    SteamGameServer()->SetMapName("caves");
    SteamGameServer()->LogOn("token");
    // A copy, so it shows only what was set before this line.
    const FSteamSimGameServer Server = Sim.GetState().GameServer;
    EXPECT_EQ(Server.Rules.at("mode"), "ctf");
    EXPECT_EQ(Server.MapName, "caves");
    EXPECT_TRUE(Server.bLoggedOn);
    TCollector<GSPolicyResponse_t> Client;
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Client.Seen.empty()) << "the policy goes to the game server's pump";
}
}  // namespace
