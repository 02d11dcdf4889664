// The music, networking, networking-utilities and parental-settings subsystems: forwarding
// functions against the simulated Steam's call log and their zero answers without Steam, packets
// read into bounded buffers, session states, ping locations through their text form, the
// utilities' fall-back to the game server's, and the events Steam feeds.
#include "ISteamNetworkingUtils.h"
#include "Music.h"
#include "Networking.h"
#include "NetworkingUtils.h"
#include "ParentalSettings.h"
#include "QuillonTestFixture.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"
#include <climits>
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// The Say overloads give every answer a text form for the tables. The float one uses %g, which
// drops trailing zeros: 0.25 stays "0.25" and 0.0f becomes "0", as the answer columns expect.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
FString Say(float Value) { return Printf("%g", Value); }

// One fixture serves four subsystems, because the rows below differ only in which of them they
// call. The accessors look the subsystem up on each use, so nothing is held between tests.
class FMusicNetworkingTest : public FQuillonTest
{
public:
    // Public for the rows of the tables.
    UMusic& Music() const { return *GameInstance->GetSubsystem<UMusic>(); }
    UNetworking& Networking() const { return *GameInstance->GetSubsystem<UNetworking>(); }
    UNetworkingUtils& Utils() const { return *GameInstance->GetSubsystem<UNetworkingUtils>(); }
    UParentalSettings& Parental() const { return *GameInstance->GetSubsystem<UParentalSettings>(); }

protected:
    // A packet from Birch, whose session the simulated Steam has open.
    void ReceiveFromBirch(size_t Size, int32 Channel = 0)
    {
        // Packets still waiting are removed first, so the next read on the channel gets this one
        // and not a leftover.
        Sim.EditState([](FSteamSimState& State) { State.Networking.Received.clear(); });
        std::vector<uint8> Bytes(Size);
        // Each byte depends on its position, modulo 256, so a test can tell from one byte that the
        // right stretch was copied: index 299 gives 2093 - 8 * 256 = 45.
        for (size_t Index = 0; Index < Size; ++Index)
            Bytes[Index] = static_cast<uint8>(Index * 7);
        Sim.ReceiveP2PPacket(Birch.ToCSteamID(), Channel, Bytes);
    }
};

// A row is run once with Steam's interfaces and once without. The method is stored with its
// interface name, since the table spans four interfaces.
struct FForward
{
    const char* Method;  // as the call log names it
    // The row receives the fixture, not a subsystem, so it can reach whichever of the four it
    // needs.
    std::function<FString(FMusicNetworkingTest&)> Call;
    FString Arguments;
    FString Answer;  // over the default simulated Steam, rows run in order
    // This is the function's own neutral answer and not always the number 0: the playback status
    // is 3 here, and locations keep the text they came in with.
    FString Zero;    // without the interfaces
};

// Runs Action and answers nothing, for the rows of calls without an answer.
template <typename FAction>
std::function<FString(FMusicNetworkingTest&)> Command(FAction Action)
{
    // Action is captured by copy, because the returned function is stored in the table and
    // outlives this call.
    return [Action](FMusicNetworkingTest& T) {
        Action(T);
        return FString();
    };
}

FString Location(const FSteamNetworkPingLocation& Location) { return Location.Location; }

// Rows depend on those before them: GetPlaybackStatus is read before Play, and GetVolume must
// return the 0.25 that SetVolume has just set. InitRelayNetworkAccess has no Steam call of its own
// name; it shows up as a ping-data check with an age of 1e+10.
std::vector<FForward> Forwards()
{
    using T = FMusicNetworkingTest;
    // The estimates go through a relay both sides know: FraAms and Ams share ams, so 3 + 4 = 7,
    // and the local host's 27 to lhr plus 5 gives 32. The rows capture these locals by copy, as
    // they are run after this function has returned.
    const FSteamNetworkPingLocation FraAms{"fra=10,ams=3"}, Ams{"ams=4"}, Lhr{"lhr=5"};
    return {
        {"ISteamMusic::BIsEnabled", [](T& M) { return Say(M.Music().BIsEnabled()); }, "", "true", "false"},
        {"ISteamMusic::GetPlaybackStatus",
         [](T& M) { return Say(static_cast<int32>(M.Music().GetPlaybackStatus())); }, "", "2", "3"},
        {"ISteamMusic::Play", Command([](T& M) { M.Music().Play(); }), "", "", ""},
        {"ISteamMusic::BIsPlaying", [](T& M) { return Say(M.Music().BIsPlaying()); }, "", "true", "false"},
        {"ISteamMusic::PlayNext", Command([](T& M) { M.Music().PlayNext(); }), "", "", ""},
        {"ISteamMusic::PlayPrevious", Command([](T& M) { M.Music().PlayPrevious(); }), "", "", ""},
        {"ISteamMusic::Pause", Command([](T& M) { M.Music().Pause(); }), "", "", ""},
        {"ISteamMusic::SetVolume", Command([](T& M) { M.Music().SetVolume(0.25f); }), "0.25", "", ""},
        {"ISteamMusic::GetVolume", [](T& M) { return Say(M.Music().GetVolume()); }, "", "0.25", "0"},

        {"ISteamNetworking::AcceptP2PSessionWithUser",
         [](T& M) { return Say(M.Networking().AcceptP2PSessionWithUser(Birch)); }, Logged(Birch), "true", "false"},
        {"ISteamNetworking::AllowP2PPacketRelay", [](T& M) { return Say(M.Networking().AllowP2PPacketRelay(false)); },
         "false", "true", "false"},
        {"ISteamNetworking::SendP2PPacket",
         [](T& M) { return Say(M.Networking().SendP2PPacket(Cedar, {1, 2, 0xFF}, ESteamP2PSend::Reliable, 5)); },
         Logged(Cedar) + ", <01 02 ff>, 2, 5", "true", "false"},
        {"ISteamNetworking::IsP2PPacketAvailable",
         [](T& M) {
             // Starting at -1 makes the 0 visible as written by the call, both when no packet
             // waits and when Steam is absent.
             int32 Size = -1;
             const bool bAvailable = M.Networking().IsP2PPacketAvailable(Size, 5);
             return Say(bAvailable) + " " + Say(Size);
         },
         "ptr, 5", "false 0", "false 0"},
        {"ISteamNetworking::CloseP2PChannelWithUser",
         [](T& M) { return Say(M.Networking().CloseP2PChannelWithUser(Birch, 1)); }, Logged(Birch) + ", 1", "true",
         "false"},
        {"ISteamNetworking::CloseP2PSessionWithUser",
         [](T& M) { return Say(M.Networking().CloseP2PSessionWithUser(Cedar)); }, Logged(Cedar), "true", "false"},

        {"ISteamNetworkingUtils::CheckPingDataUpToDate",
         [](T& M) { return Say(M.Utils().CheckPingDataUpToDate(60.0f)); }, "60", "true", "false"},
        {"ISteamNetworkingUtils::CheckPingDataUpToDate", Command([](T& M) { M.Utils().InitRelayNetworkAccess(); }),
         "1e+10", "", ""},
        {"ISteamNetworkingUtils::GetLocalPingLocation",
         [](T& M) {
             // A location without an answer is left alone, so the marker text survives in the Zero
             // column while a real answer replaces it.
             FSteamNetworkPingLocation Result{"untouched"};
             const float Age = M.Utils().GetLocalPingLocation(Result);
             return Say(Age) + " " + Location(Result);
         },
         "", "42.5 fra=12,ams=19,lhr=27", "0 untouched"},
        {"ISteamNetworkingUtils::EstimatePingTimeBetweenTwoLocations",
         [=](T& M) { return Say(M.Utils().EstimatePingTimeBetweenTwoLocations(FraAms, Ams)); },
         "{fra=10,ams=3}, {ams=4}", "7", "0"},
        {"ISteamNetworkingUtils::EstimatePingTimeFromLocalHost",
         [=](T& M) { return Say(M.Utils().EstimatePingTimeFromLocalHost(Lhr)); }, "{lhr=5}", "32", "0"},
        {"ISteamNetworkingUtils::ConvertPingLocationToString",
         [](T& M) {
             // The text is parsed into Steam's record and printed back, which turns 007 into 7.
             // Without the interface this output is emptied, unlike the location outputs of the
             // neighbouring rows.
             FString Text = "untouched";
             M.Utils().ConvertPingLocationToString({"fra=007,ams=19"}, Text);
             return Text;
         },
         "{fra=7,ams=19}, ptr, 1024", "fra=7,ams=19", ""},
        {"ISteamNetworkingUtils::ParsePingLocationString",
         [](T& M) {
             // "lhr=03" comes back as "lhr=3", so the result is printed from the parsed record and
             // is not a copy of the input.
             FSteamNetworkPingLocation Result{"untouched"};
             const bool bParsed = M.Utils().ParsePingLocationString("lhr=03", Result);
             return Say(bParsed) + " " + Location(Result);
         },
         "\"lhr=03\"", "true lhr=3", "false untouched"},

        {"ISteamParentalSettings::BIsParentalLockEnabled",
         [](T& M) { return Say(M.Parental().BIsParentalLockEnabled()); }, "", "true", "false"},
        {"ISteamParentalSettings::BIsParentalLockLocked",
         [](T& M) { return Say(M.Parental().BIsParentalLockLocked()); }, "", "true", "false"},
        {"ISteamParentalSettings::BIsAppBlocked", [](T& M) { return Say(M.Parental().BIsAppBlocked(570)); }, "570",
         "true", "false"},
        {"ISteamParentalSettings::BIsAppInBlockList", [](T& M) { return Say(M.Parental().BIsAppInBlockList(480)); },
         "480", "false", "false"},
        {"ISteamParentalSettings::BIsFeatureBlocked",
         [](T& M) { return Say(M.Parental().BIsFeatureBlocked(ESteamParentalFeature::Store)); }, "1", "true", "false"},
        {"ISteamParentalSettings::BIsFeatureInBlockList",
         [](T& M) { return Say(M.Parental().BIsFeatureInBlockList(ESteamParentalFeature::Test)); }, "12", "false",
         "false"},
    };
}

TEST_F(FMusicNetworkingTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(Music().GetSubsystemType(), ESteamSubsystem::Music);
    EXPECT_EQ(Networking().GetSubsystemType(), ESteamSubsystem::Networking);
    EXPECT_EQ(Utils().GetSubsystemType(), ESteamSubsystem::NetworkingUtils);
    EXPECT_EQ(Parental().GetSubsystemType(), ESteamSubsystem::ParentalSettings);
    for (const FForward& Row : Forwards())
    {
        // OnlyCallArguments looks for a single call of the method; two rows log
        // CheckPingDataUpToDate, so the log is emptied before each.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(*this), Row.Answer) << Row.Method;
        EXPECT_EQ(OnlyCallArguments(Row.Method), Row.Arguments) << Row.Method;
    }
    const FSteamSimState State = Sim.GetState();
    // The element is indexed next, so the test stops if the one send was not recorded. The logged
    // <01 02 ff> and these bytes must agree.
    ASSERT_EQ(State.Networking.Sent.size(), 1u);
    EXPECT_EQ(State.Networking.Sent[0].Bytes, (std::vector<uint8>{1, 2, 0xFF}));
    EXPECT_FALSE(State.Networking.bRelayAllowed);
    EXPECT_EQ(State.NetworkingUtils.PingRefreshes, 0) << "no ping data is older than the relay check's age";
}

TEST_F(FMusicNetworkingTest, WithoutTheInterfacesNothingIsAskedAndEveryAnswerIsZero)
{
    // All four go off before the first row, since a single table pass touches each of them.
    for (ESteamSimInterface Off : {ESteamSimInterface::Music, ESteamSimInterface::Networking,
                                   ESteamSimInterface::NetworkingUtils, ESteamSimInterface::ParentalSettings})
        Sim.SetInterfaceEnabled(Off, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(*this), Row.Zero) << Row.Method;

    // The outputs are filled beforehand, so empty data and a default sender show that a failed
    // read resets them.
    std::vector<uint8> Data = {1};
    FSteamID Sender = Birch;
    EXPECT_FALSE(Networking().ReadP2PPacket(Data, Sender, 1200, 0));
    EXPECT_TRUE(Data.empty());
    EXPECT_EQ(Sender, FSteamID());
    FSteamP2PSessionState State;
    State.RemoteIP = "stale";
    State.RemotePort = 9;
    EXPECT_FALSE(Networking().GetP2PSessionState(Birch, State));
    EXPECT_EQ(State.RemoteIP, "");
    EXPECT_EQ(State.RemotePort, 0);
    // The names are matched by part, so "Networking" also catches the utilities interface and the
    // game server's version of it.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        for (const char* Asked : {"Music", "Networking", "Parental"})
            EXPECT_EQ(Call.Interface.find(Asked), FString::npos) << Call.Interface << "::" << Call.Method;
}

TEST_F(FMusicNetworkingTest, PacketsAreReadIntoABoundedBufferAndShrunkToTheBytesRead)
{
    struct FCase
    {
        int32 Asked;
        bool bRead;
        FString Logged;  // the buffer Steam is given, or "" when Steam is not asked
    };
    // The buffer Steam is given follows the size asked for, up to 1048576 bytes, so INT32_MAX does
    // not lead to a 2 GB allocation. Sizes of 0 and below are refused before Steam is called.
    const FCase Cases[] = {
        {1200, true, "ptr, 1200, ptr, ptr, 3"},
        {300, true, "ptr, 300, ptr, ptr, 3"},
        {INT32_MAX, true, "ptr, 1048576, ptr, ptr, 3"},  // no packet is larger than Steam's largest
        {-1, false, ""},
        {0, false, ""},
    };
    for (const FCase& Case : Cases)
    {
        // A successful read consumes the packet, so each row gets a fresh one.
        ReceiveFromBirch(300, 3);
        Sim.ClearCalls();
        std::vector<uint8> Data = {0xEE};
        FSteamID Sender = Cedar;
        EXPECT_EQ(Networking().ReadP2PPacket(Data, Sender, Case.Asked, 3), Case.bRead) << Case.Asked;
        // An empty Logged means no call at all, which is an empty list and not a list holding one
        // empty text.
        const std::vector<FString> Logged = Case.Logged.empty() ? std::vector<FString>{} : std::vector{Case.Logged};
        EXPECT_EQ(ArgumentsOf("ReadP2PPacket"), Logged) << Case.Asked;
        // The data ends at the 300 bytes read, not at the 1200 or 1048576 set aside for it.
        EXPECT_EQ(Data.size(), Case.bRead ? 300u : 0u) << Case.Asked;
        EXPECT_EQ(Sender, Case.bRead ? Birch : FSteamID()) << Case.Asked;
        if (Case.bRead)
        {
            EXPECT_EQ(Data[299], static_cast<uint8>(299 * 7));
            continue;
        }
        int32 Waiting = 0;
        EXPECT_TRUE(Networking().IsP2PPacketAvailable(Waiting, 3)) << "a read without room loses no packet";
        EXPECT_EQ(Waiting, 300);
    }
}

TEST_F(FMusicNetworkingTest, AShortBufferKeepsTheBytesThatFitAndOtherChannelsWait)
{
    ReceiveFromBirch(300, 0);
    std::vector<uint8> Data;
    FSteamID Sender;
    // The packet waits on channel 0; a read on channel 1 must fail without consuming it, or the
    // next read would have nothing.
    EXPECT_FALSE(Networking().ReadP2PPacket(Data, Sender, 1200, 1)) << "nothing on channel 1";
    EXPECT_TRUE(Networking().ReadP2PPacket(Data, Sender, 100, 0));
    EXPECT_EQ(Data.size(), 100u);
    // The last byte that fits is the packet's own byte 99: 99 * 7 = 693, and 693 - 2 * 256 = 181.
    EXPECT_EQ(Data[99], static_cast<uint8>(99 * 7));
}

TEST_F(FMusicNetworkingTest, SessionStatesCarryTheAddressMostSignificantByteFirst)
{
    FSteamP2PSessionState State;
    ASSERT_TRUE(Networking().GetP2PSessionState(Birch, State));
    EXPECT_TRUE(State.bConnectionActive);
    EXPECT_FALSE(State.bConnecting);
    EXPECT_EQ(State.P2PSessionError, ESteamP2PSessionError::None);
    EXPECT_TRUE(State.bUsingRelay);
    EXPECT_EQ(State.BytesQueuedForSend, 300);
    EXPECT_EQ(State.PacketsQueuedForSend, 1);
    EXPECT_EQ(State.RemoteIP, "192.168.0.1");
    EXPECT_EQ(State.RemotePort, 27015);

    // Indexing the map creates a session for Drift with the values set here at their edges: the
    // highest 16-bit port and an address whose top bit is set. Read as signed numbers, either
    // could come out negative.
    Sim.EditState([](FSteamSimState& Steam) {
        FSteamSimP2PSession& Odd = Steam.Networking.Sessions[Drift.ToCSteamID()];
        Odd.Error = k_EP2PSessionErrorTimeout;
        Odd.RemotePort = 65535;
        Odd.RemoteIP = 0xFF000001u;
    });
    ASSERT_TRUE(Networking().GetP2PSessionState(Drift, State));
    EXPECT_EQ(State.P2PSessionError, ESteamP2PSessionError::Timeout);
    // 0xFF is the first part, the two zero bytes the middle ones and 0x01 the last: 255.0.0.1.
    EXPECT_EQ(State.RemoteIP, "255.0.0.1");
    EXPECT_EQ(State.RemotePort, 65535) << "the 16-bit port is passed on unchanged";
    // The same State was active for Birch, so false here shows that the old session's values were
    // overwritten.
    EXPECT_FALSE(State.bConnectionActive);

    // Stranger has no session. The state still holds Drift's values at this point, and the checks
    // below show that none of them remain.
    EXPECT_FALSE(Networking().GetP2PSessionState(Stranger, State));
    EXPECT_EQ(State.RemoteIP, "") << "reset before Steam is asked";
    EXPECT_EQ(State.RemotePort, 0);
    EXPECT_EQ(State.P2PSessionError, ESteamP2PSessionError::None);
}

TEST_F(FMusicNetworkingTest, APeerWithoutASessionIsHeardOnlyOnceAccepted)
{
    TScriptRecorder<const FP2PSessionRequest&> Requests;
    // The recorder must listen before the packet arrives, or the request would be broadcast with
    // nobody to hear it.
    Requests.Listen(Networking().OnP2PSessionRequestDelegate);
    Sim.ReceiveP2PPacket(Stranger.ToCSteamID(), 2, {9, 8});
    // Steam's callback is pumped first and a frame is ticked after it, so that the event has
    // reached the script side before it is counted.
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(Requests.Heard.size(), 1u);
    EXPECT_EQ(Requests.LastData().SteamIDRemote, Stranger);

    int32 Size = 0;
    EXPECT_FALSE(Networking().IsP2PPacketAvailable(Size, 2)) << "not accepted yet";
    EXPECT_TRUE(Networking().AcceptP2PSessionWithUser(Stranger));
    // The packet sent before the session was accepted has been kept: accepting makes its 2 bytes
    // available without a second send.
    EXPECT_TRUE(Networking().IsP2PPacketAvailable(Size, 2));
    EXPECT_EQ(Size, 2);
    std::vector<uint8> Data;
    FSteamID Sender;
    // The reported size is used as the buffer size, the usual pairing of the two calls, and it
    // fits the packet exactly.
    EXPECT_TRUE(Networking().ReadP2PPacket(Data, Sender, Size, 2));
    EXPECT_EQ(Data, (std::vector<uint8>{9, 8}));
    EXPECT_EQ(Sender, Stranger);
}

TEST_F(FMusicNetworkingTest, EventsRegisterInTheirOrderAndCarryTheirPayloads)
{
    // The numbers are Steam's callback IDs, listed in the order in which each subsystem registers
    // its handlers. The other two subsystems have no events and must register none.
    EXPECT_EQ(RegisteredOnInitialize(Music()), (std::vector<FString>{"4001", "4002"}));
    EXPECT_EQ(RegisteredOnInitialize(Networking()), (std::vector<FString>{"1202", "1203"}));
    EXPECT_TRUE(Utils().GetCallbacks().empty());
    EXPECT_TRUE(Parental().GetCallbacks().empty());

    // This event has no payload to compare; delivering it checks that it reaches its delegate.
    Deliver<FPlaybackStatusHasChanged>(Music().PlaybackStatusHasChanged, PlaybackStatusHasChanged_t{});
    EXPECT_EQ(Deliver<FVolumeHasChanged>(Music().VolumeHasChanged, VolumeHasChanged_t{0.5f}).Volume, 0.5f);
    EXPECT_EQ(Deliver<FP2PSessionRequest>(Networking().OnP2PSessionRequestDelegate,
                                          P2PSessionRequest_t{Cedar.ToCSteamID()})
                  .SteamIDRemote,
              Cedar);
    // The result is kept because two fields are checked, the peer and the error converted to the
    // script enumeration.
    const FP2PSessionConnectFail Failed = Deliver<FP2PSessionConnectFail>(
        Networking().OnP2PSessionConnectFailDelegate,
        P2PSessionConnectFail_t{Ash.ToCSteamID(), k_EP2PSessionErrorDestinationNotLoggedIn});
    EXPECT_EQ(Failed.SteamIDRemote, Ash);
    EXPECT_EQ(Failed.P2PSessionError, ESteamP2PSessionError::DestinationNotLoggedIn);
}

TEST_F(FMusicNetworkingTest, TheMusicPlayerTellsScriptsWhatChanged)
{
    TScriptRecorder<const FPlaybackStatusHasChanged&> Status;
    TScriptRecorder<const FVolumeHasChanged&> Volume;
    Status.Listen(Music().PlaybackStatusHasChanged);
    Volume.Listen(Music().VolumeHasChanged);
    // The simulated player starts with status 2 and goes to playing, so this is a real change and
    // yields one event.
    Music().Play();
    // 2.0 is above the range, and the event must report the 1.0 that was kept and not the value
    // asked for.
    Music().SetVolume(2.0f);
    PumpSteamCallbacks();
    TickFrames(1);
    EXPECT_EQ(Status.Heard.size(), 1u);
    ASSERT_EQ(Volume.Heard.size(), 1u);
    EXPECT_EQ(Volume.LastData().Volume, 1.0f) << "Steam keeps the volume within 0 and 1";
    EXPECT_EQ(Music().GetPlaybackStatus(), ESteamAudioPlaybackStatus::Playing);
}

TEST_F(FMusicNetworkingTest, ATextThatIsNoLocationReachesSteamAsAnEmptyOne)
{
    const FSteamNetworkPingLocation Garbage{"not a location"}, Ams{"ams=4"};
    // A text that does not parse leaves an empty location, which shares no relay with ams=4, so
    // the estimate is Steam's failure value and not a time.
    EXPECT_EQ(Utils().EstimatePingTimeBetweenTwoLocations(Garbage, Ams), k_nSteamNetworkingPing_Failed);
    EXPECT_EQ(OnlyCallArguments("EstimatePingTimeBetweenTwoLocations"), "{}, {ams=4}")
        << "the record Steam did not write is all zero";
    EXPECT_EQ(Utils().EstimatePingTimeFromLocalHost(Garbage), k_nSteamNetworkingPing_Failed);

    FString Text = "untouched";
    // Printing the empty location gives an empty text, so the marker is overwritten even though
    // the input was no location.
    Utils().ConvertPingLocationToString(Garbage, Text);
    EXPECT_EQ(Text, "");
    FSteamNetworkPingLocation Result{"untouched"};
    // Steam is present here, so a failed parse still writes the output. Only without the interface
    // does the marker survive, as the table's row for this function shows.
    EXPECT_FALSE(Utils().ParsePingLocationString("", Result));
    EXPECT_EQ(Result.Location, "") << "the text of the empty record";
}

TEST_F(FMusicNetworkingTest, LocationsRoundTripThroughTheirText)
{
    FSteamNetworkPingLocation Local;
    Utils().GetLocalPingLocation(Local);
    FSteamNetworkPingLocation Parsed;
    // The text from one call must be accepted by the other and come back unchanged, since the text
    // is the form in which scripts hold a location.
    EXPECT_TRUE(Utils().ParsePingLocationString(Local.Location, Parsed));
    EXPECT_EQ(Parsed.Location, Local.Location);
    // Both ends have the same relay times, so fra is the best: 12 + 12 = 24, against 38 by ams and
    // 54 by lhr.
    EXPECT_EQ(Utils().EstimatePingTimeFromLocalHost(Parsed), 24) << "the quickest relay, there and back";
}

TEST_F(FMusicNetworkingTest, WithoutTheClientsUtilitiesTheGameServersAnswer)
{
    // The client's interface alone is switched off. The game server's is not there until
    // SetGameServer, so the first call has neither to ask.
    Sim.SetInterfaceEnabled(ESteamSimInterface::NetworkingUtils, false);
    FSteamNetworkPingLocation Result{"untouched"};
    EXPECT_EQ(Utils().GetLocalPingLocation(Result), 0.0f) << "no game server runs yet";
    EXPECT_EQ(Result.Location, "untouched");

    // From here the game server's utilities can answer, and the same call now fills in the age and
    // the location.
    Sim.SetGameServer(true);
    EXPECT_EQ(Utils().GetLocalPingLocation(Result), 42.5f);
    EXPECT_EQ(Result.Location, "fra=12,ams=19,lhr=27");
    EXPECT_TRUE(Utils().CheckPingDataUpToDate(60.0f));
    // The full interface name is searched for, because the method has the same name in both
    // interfaces.
    EXPECT_EQ(Sim.GetCalls("ISteamGameServerNetworkingUtils::CheckPingDataUpToDate").size(), 1u);

    // Both interfaces are now present, the one case where the order of preference shows. The log
    // is cleared next, so the game server's earlier call does not count.
    Sim.SetInterfaceEnabled(ESteamSimInterface::NetworkingUtils, true);
    Sim.ClearCalls();
    EXPECT_TRUE(Utils().CheckPingDataUpToDate(60.0f));
    EXPECT_EQ(Sim.GetCalls("ISteamNetworkingUtils::CheckPingDataUpToDate").size(), 1u) << "the client's comes first";
    EXPECT_TRUE(Sim.GetCalls("ISteamGameServerNetworkingUtils::CheckPingDataUpToDate").empty());
}
}  // namespace
