// The simulated networking, ping-location and input answers that the module relies on: records
// laid out as the module reads them, ping texts that round-trip or leave the record alone, packet
// queues per channel and peer, and Steam's fixed buffers never overrun.
#include "ISteamInput.h"
#include "SteamApi.h"
#include "ISteamNetworkingUtils.h"
#include "SteamMusicNetworkingRecords.h"
#include "SteamTestFixture.h"
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using SteamMusicNetworkingSimTest = FSteamTest;

constexpr CSteamID Individual(std::uint32_t Account)
{
    return CSteamID(Account, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic);
}

TEST_F(SteamMusicNetworkingSimTest, RecordsKeepTheirFieldsWhereSteamPutsThem)
{
    // Four one-byte fields come first, then two 32-bit counts at 4 and 8, which puts the address
    // at 12 and the port at 16.
    EXPECT_EQ(offsetof(P2PSessionState_t, BytesQueuedForSend), 4u);
    EXPECT_EQ(offsetof(P2PSessionState_t, RemoteIP), 12u);
    EXPECT_EQ(offsetof(P2PSessionState_t, RemotePort), 16u);
    // The 64-bit id of the peer takes the first eight bytes.
    EXPECT_EQ(offsetof(P2PSessionConnectFail_t, P2PSessionError), 8u);
    EXPECT_EQ(offsetof(InputAnalogActionData_t, bActive), 12u);
    // The last of ten floats: 9 * 4 = 36.
    EXPECT_EQ(offsetof(InputMotionData_t, RotVelZ), 36u);
}

TEST_F(SteamMusicNetworkingSimTest, PingTextsRoundTripInTheirCanonicalForm)
{
    ISteamNetworkingUtils& Utils = *SteamNetworkingUtils();
    // Each text with the form it comes back in: leading zeros go, the order of entries stays.
    // 65535 is the highest ping taken and two letters the shortest code here.
    const std::pair<const char*, const char*> Valid[] = {
        {"fra=12", "fra=12"}, {"fra=012,ams=0", "fra=12,ams=0"}, {"sgp=65535,iad=1,ab=2", "sgp=65535,iad=1,ab=2"}};
    for (const auto& [Text, Canonical] : Valid)
    {
        SteamNetworkPingLocation_t Record{};
        ASSERT_TRUE(Utils.ParsePingLocationString(Text, Record)) << Text;
        char Buffer[k_cchMaxSteamNetworkingPingLocationString] = {};
        Utils.ConvertPingLocationToString(Record, Buffer, sizeof(Buffer));
        EXPECT_STREQ(Buffer, Canonical);
        SteamNetworkPingLocation_t Again{};
        ASSERT_TRUE(Utils.ParsePingLocationString(Buffer, Again));
        // Compares every byte, which works because both records start zeroed; bytes the parser
        // leaves alone are then equal.
        EXPECT_EQ(std::memcmp(&Record, &Again, sizeof(Record)), 0) << Text;
    }

    // Each breaks one rule, among them a code of one or five letters, capitals, a ping one above
    // 65535, a comma at either end, a sign or a trailing space.
    const char* Invalid[] = {"", "fra", "fra=", "f=1", "FRA=1", "fra=65536", "fra=1,", ",fra=1", "fra=+1",
                             "fra=1 ", "abcde=1", "fra=-1"};
    for (const char* Text : Invalid)
    {
        SteamNetworkPingLocation_t Record;
        // A fill that is not zero shows up a parser that clears or partly writes the record before
        // it finds the error. The first and last bytes are checked below.
        std::memset(&Record, 0xAB, sizeof(Record));
        EXPECT_FALSE(Utils.ParsePingLocationString(Text, Record)) << Text;
        EXPECT_EQ(Record.Data[0], 0xAB) << "left as it was: " << Text;
        EXPECT_EQ(Record.Data[511], 0xAB) << Text;
    }
    SteamNetworkPingLocation_t Untouched{};
    EXPECT_FALSE(Utils.ParsePingLocationString(nullptr, Untouched));
}

TEST_F(SteamMusicNetworkingSimTest, ConvertedTextIsCutToItsBufferAndEndsInAZero)
{
    ISteamNetworkingUtils& Utils = *SteamNetworkingUtils();
    SteamNetworkPingLocation_t Record{};
    ASSERT_TRUE(Utils.ParsePingLocationString("fra=12,ams=19", Record));
    // Holds no zero, so the terminator found below must have been written by the conversion. Four
    // characters and the zero fill all five bytes.
    char Short[5] = {'x', 'x', 'x', 'x', 'x'};
    Utils.ConvertPingLocationToString(Record, Short, sizeof(Short));
    EXPECT_STREQ(Short, "fra=");
    // An empty record shares no location with the other, so there is nothing to estimate from.
    EXPECT_EQ(Utils.EstimatePingTimeBetweenTwoLocations(Record, SteamNetworkPingLocation_t{}),
              k_nSteamNetworkingPing_Failed);
}

TEST_F(SteamMusicNetworkingSimTest, PacketsQueuePerChannelAndWaitForTheirSession)
{
    ISteamNetworking& Net = *SteamNetworking();
    TCollector<P2PSessionRequest_t> Requests;
    const CSteamID Peer = Individual(100777);
    // The three packets differ in length, 1, 2 and 3 bytes, so a size alone tells which one is
    // next.
    Sim.ReceiveP2PPacket(Peer, 1, {1});
    Sim.ReceiveP2PPacket(Peer, 2, {2, 2});
    Sim.ReceiveP2PPacket(Peer, 1, {3, 3, 3});
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Requests.Seen.size(), 1u) << "one request per peer";
    EXPECT_EQ(Requests.Seen[0].SteamIDRemote, Peer);

    std::uint32_t Size = 0;
    // Packets that arrive before the session is accepted are kept but not shown.
    EXPECT_FALSE(Net.IsP2PPacketAvailable(&Size, 1));
    ASSERT_TRUE(Net.AcceptP2PSessionWithUser(Peer));
    ASSERT_TRUE(Net.IsP2PPacketAvailable(&Size, 1));
    EXPECT_EQ(Size, 1u) << "first come, first read";

    EXPECT_TRUE(Net.CloseP2PChannelWithUser(Peer, 1));
    // Closing a channel drops what was still queued on it, here two packets, while channel 2 keeps
    // its own.
    EXPECT_FALSE(Net.IsP2PPacketAvailable(&Size, 1));
    std::uint8_t Buffer[8] = {};
    CSteamID From;
    ASSERT_TRUE(Net.ReadP2PPacket(Buffer, sizeof(Buffer), &Size, &From, 2));
    EXPECT_EQ(Size, 2u);
    EXPECT_EQ(From, Peer);

    // One byte over the unreliable limit.
    const std::vector<std::uint8_t> Large(k_cubP2PUnreliableMax + 1);
    const auto LargeSize = static_cast<std::uint32_t>(Large.size());
    EXPECT_FALSE(Net.SendP2PPacket(Peer, Large.data(), LargeSize, k_EP2PSendUnreliable, 0))
        << "too large to send unreliably";
    EXPECT_TRUE(Net.CloseP2PSessionWithUser(Peer));
    P2PSessionState_t State{};
    // A closed session has no state to report, so the call returns false.
    EXPECT_FALSE(Net.GetP2PSessionState(Peer, &State));
}

TEST_F(SteamMusicNetworkingSimTest, InputFillsNoMoreThanSteamsBuffersHold)
{
    Sim.EditState([](FSteamSimState& State) {
        // Twelve origins and, below, twenty controllers (0x2000 to 0x2013), both more than Steam's
        // arrays hold.
        State.Input.Origins[11] = std::vector<EInputActionOrigin>(12, k_EInputActionOrigin_PS5_X);
        for (InputHandle_t Handle = 0x2000; Handle < 0x2014; ++Handle)
        {
            FSteamSimController Controller;
            Controller.Handle = Handle;
            State.Input.Controllers.push_back(Controller);
        }
    });
    ISteamInput& Input = *SteamInput();
    // One element more than the call may fill. It starts at zero and must still be zero
    // afterwards, which shows any write past the limit.
    EInputActionOrigin Origins[STEAM_INPUT_MAX_ORIGINS + 1] = {};
    EXPECT_EQ(Input.GetDigitalActionOrigins(0x1001, 0, 11, Origins), STEAM_INPUT_MAX_ORIGINS);
    EXPECT_EQ(Origins[STEAM_INPUT_MAX_ORIGINS], k_EInputActionOrigin_None);
    InputHandle_t Handles[STEAM_INPUT_MAX_COUNT + 1] = {};
    // The count returned is clipped as well, so a caller looping up to it stays inside the array.
    EXPECT_EQ(Input.GetConnectedControllers(Handles), STEAM_INPUT_MAX_COUNT);
    EXPECT_EQ(Handles[STEAM_INPUT_MAX_COUNT], 0u);
}
}  // namespace
