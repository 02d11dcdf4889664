// The user interface: forwarding functions against the simulated Steam's call log, tickets out
// and in, voice capture and decompression, the events and the store sign-in. Tickets and the
// store URL are compared without printing them.
#include "QuillonTestFixture.h"
#include "User.h"
#include "UserAsyncActions.h"
#include "core/Log.h"
#include "framework/GameInstance.h"
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// Runs the user subsystem against the simulated Steam and checks what it sends, what it returns
// and what its events broadcast. A table covers the plain forwarding calls, with and without the
// user interface, while tickets, voice and the store URL have their own tests because their
// buffers depend on sizes that Steam reports. Event tests post a callback struct, pump Steam's
// callbacks and tick a frame before looking at a recorder. The store URL is requested both through
// an async node and through a callback, and has to behave alike in both.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }

class UserTest : public FQuillonTest
{
protected:
    UUser& Subject() const { return *GameInstance->GetSubsystem<UUser>(); }

    // Disables just Steam's user interface; the subsystem object stays alive, so its functions can
    // still be called and must cope without it.
    void SwitchUserOff() { Sim.SetInterfaceEnabled(ESteamSimInterface::User, false); }

    // The bytes of the simulated Steam's newest ticket.
    std::vector<uint8> NewestTicketBytes() const
    {
        const std::vector<FSteamSimTicket>& Tickets = Sim.GetState().UserAuth.Tickets;
        // Empty when no ticket has been issued, so a test that compares against it fails on the
        // comparison instead of reading past an empty vector.
        return Tickets.empty() ? std::vector<uint8>() : Tickets.back().Bytes;
    }

    void QueueVoice(std::vector<uint8> Bytes)
    {
        // Both fields are needed: with the default state GetVoice answers NotRecording and hands
        // out no bytes.
        Sim.EditState([&](FSteamSimState& State) {
            State.UserAuth.bRecording = true;
            State.UserAuth.Voice = std::move(Bytes);
        });
    }
};

// One forwarding call and its expected text. Functions that return nothing give an empty string,
// so for them the logged arguments are the real check.
struct FForward
{
    const char* Method;  // Steam's, on ISteamUser
    std::function<FString(UUser&)> Call;
    FString Arguments;   // as the call log shows them
    FString Answer;      // with the default simulated Steam
    FString Zero;        // without the user interface
};

std::vector<FForward> Forwards()
{
    return {
        {"BIsBehindNAT", [](UUser& U) { return Say(U.BIsBehindNAT()); }, "", "false", "false"},
        {"BIsPhoneIdentifying", [](UUser& U) { return Say(U.BIsPhoneIdentifying()); }, "", "false", "false"},
        {"BIsPhoneRequiringVerification", [](UUser& U) { return Say(U.BIsPhoneRequiringVerification()); }, "",
         "false", "false"},
        {"BIsPhoneVerified", [](UUser& U) { return Say(U.BIsPhoneVerified()); }, "", "true", "false"},
        {"BIsTwoFactorEnabled", [](UUser& U) { return Say(U.BIsTwoFactorEnabled()); }, "", "true", "false"},
        {"BLoggedOn", [](UUser& U) { return Say(U.BLoggedOn()); }, "", "true", "false"},
        {"GetGameBadgeLevel", [](UUser& U) { return Say(U.GetGameBadgeLevel(1, true)); }, "1, true", "0", "0"},
        {"GetPlayerSteamLevel", [](UUser& U) { return Say(U.GetPlayerSteamLevel()); }, "", "12", "0"},
        {"GetSteamID", [](UUser& U) { return Logged(U.GetSteamID()); }, "", Logged(User), "0"},
        {"GetSteamID", [](UUser& U) { return Logged(U.GetSteamID_Pure()); }, "", Logged(User), "0"},
        {"GetVoiceOptimalSampleRate", [](UUser& U) { return Say(U.GetVoiceOptimalSampleRate()); }, "", "24000", "0"},
        {"GetAuthTicketForWebApi", [](UUser& U) { return Say(int32(U.GetAuthTicketForWebApi("velmor").Value)); },
         "\"velmor\"", "65536", "0"},
        {"AdvertiseGame",
         [](UUser& U) {
             // The port is cut to 16 bits, so 65536 + 27015 arrives as 27015. The dotted address
             // becomes the number 0x0A000001, which is 167772161 in the log.
             U.AdvertiseGame(Ash, "10.0.0.1", 65536 + 27015);
             return FString();
         },
         Logged(Ash) + ", 167772161, 27015", "", ""},
        {"AdvertiseGame",
         [](UUser& U) {
             // 256 is no valid octet, so the text does not parse. The call is still made, with
             // address 0.
             U.AdvertiseGame(Ash, "10.0.0.256", 27015);
             return FString();
         },
         Logged(Ash) + ", 0, 27015", "", ""},
        {"EndAuthSession",
         [](UUser& U) {
             U.EndAuthSession(Ash);
             return FString();
         },
         Logged(Ash), "", ""},
        {"CancelAuthTicket",
         [](UUser& U) {
             U.CancelAuthTicket(FSteamTicketHandle(7));
             return FString();
         },
         "7", "", ""},
        {"StartVoiceRecording",
         [](UUser& U) {
             U.StartVoiceRecording();
             return FString();
         },
         "", "", ""},
        {"StopVoiceRecording",
         [](UUser& U) {
             U.StopVoiceRecording();
             return FString();
         },
         "", "", ""},
    };
}

TEST_F(UserTest, FunctionsForwardToSteamAndAnswerZeroWithoutIt)
{
    for (const FForward& Row : Forwards())
    {
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Subject()), Row.Answer) << Row.Method;
        // Comparing with a one-element list checks the arguments and also that Steam was called
        // exactly once.
        EXPECT_EQ(ArgumentsOf(FString("ISteamUser::") + Row.Method), std::vector<FString>{Row.Arguments})
            << Row.Method;
    }
    SwitchUserOff();
    // The first pass has filled the log, and it must be empty before the second pass for the check
    // at the end to mean anything.
    Sim.ClearCalls();
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(Subject()), Row.Zero) << Row.Method;
    // Without the interface no row may reach Steam at all, including those that return nothing and
    // whose text comparison cannot fail.
    EXPECT_TRUE(Sim.GetCalls().empty());
}

TEST_F(UserTest, TicketIsExactlyAsLongAsSteamReportsAndNeverBeyondItsBuffer)
{
    struct FCase
    {
        // The length Steam claims for the ticket, which may exceed the 8192-byte buffer it was
        // given.
        uint32 Reported;
        size_t Kept;
    };
    // A normal length, one that fills the buffer exactly, and one of 9000 that must be cut to 8192
    // so that no byte past the buffer is read.
    for (const FCase& Case : {FCase{234, 234}, FCase{8192, 8192}, FCase{9000, 8192}})
    {
        Sim.EditState([&](FSteamSimState& State) { State.UserAuth.TicketSize = Case.Reported; });
        // The old contents must be replaced, not appended to.
        std::vector<uint8> Ticket = {1, 2, 3};
        const FSteamTicketHandle Handle = Subject().GetAuthSessionTicket(Ticket);
        EXPECT_NE(Handle.Value, 0u);
        EXPECT_EQ(Ticket.size(), Case.Kept) << "reported " << Case.Reported;
        std::vector<uint8> Expected = NewestTicketBytes();
        // Brings the simulator's copy to the same length, which matters for the 9000 case, where
        // just the first 8192 bytes can have been delivered.
        Expected.resize(Case.Kept);
        EXPECT_TRUE(Ticket == Expected) << "the ticket's own bytes, reported " << Case.Reported;
    }
    // The buffer offered is 8192 bytes whatever size gets reported.
    EXPECT_EQ(ArgumentsOf("ISteamUser::GetAuthSessionTicket").back(), "ptr, 8192, ptr, null");

    SwitchUserOff();
    std::vector<uint8> Ticket = {1, 2, 3};
    EXPECT_EQ(Subject().GetAuthSessionTicket(Ticket).Value, 0u);
    // The failed call has to empty the array; otherwise a caller could send the stale bytes as a
    // ticket.
    EXPECT_TRUE(Ticket.empty());
}

TEST_F(UserTest, APeersTicketOpensASessionOnlyWithItsOwnBytes)
{
    std::vector<uint8> Ticket;
    Subject().GetAuthSessionTicket(Ticket);
    std::vector<uint8> Forged = Ticket;
    // Inverting one byte is enough to make the ticket invalid while its length stays right.
    Forged[0] ^= 0xFF;
    EXPECT_EQ(Subject().BeginAuthSession(Forged, User), ESteamBeginAuthSessionResult::InvalidTicket);
    EXPECT_EQ(Subject().BeginAuthSession({}, User), ESteamBeginAuthSessionResult::InvalidTicket);

    // Listening starts before the session is opened so that the response cannot be missed.
    TScriptRecorder<const FValidateAuthTicketResponse&> Heard;
    Heard.Listen(Subject().ValidateAuthTicketResponse);
    EXPECT_EQ(Subject().BeginAuthSession(Ticket, User), ESteamBeginAuthSessionResult::OK);
    // The first session for this user is still open, so the same valid ticket is refused the
    // second time.
    EXPECT_EQ(Subject().BeginAuthSession(Ticket, User), ESteamBeginAuthSessionResult::DuplicateRequest);
    // Pumping takes the callback from Steam, and the frame tick lets the event reach its
    // listeners; both are needed before looking at the recorder.
    PumpSteamCallbacks();
    TickFrames(1);
    // One response for three refused calls and one accepted call: refusals are reported by the
    // return value alone.
    ASSERT_EQ(Heard.Heard.size(), 1u);
    EXPECT_EQ(Heard.LastData(), (FValidateAuthTicketResponse{User, ESteamAuthSessionResponse::OK, User}));

    SwitchUserOff();
    // A missing interface is reported as an invalid ticket, so callers cannot tell the two apart
    // from this result.
    EXPECT_EQ(Subject().BeginAuthSession(Ticket, User), ESteamBeginAuthSessionResult::InvalidTicket);
}

TEST_F(UserTest, GetVoiceWithNothingAvailableAsksWithAnEmptyBuffer)
{
    // Stale bytes and a count of -1 show that both outputs are reset even when there is no voice
    // to return.
    std::vector<uint8> Dest = {9, 9};
    int32 Written = -1;
    EXPECT_EQ(Subject().GetVoice(Dest, Written), ESteamVoiceResult::NotRecording);
    EXPECT_TRUE(Dest.empty());
    EXPECT_EQ(Written, 0);
    // The available size is asked for first, since it decides how large a buffer GetVoice offers.
    EXPECT_EQ(ArgumentsOf("ISteamUser::GetAvailableVoice"), std::vector<FString>{"ptr, null, 0"});
    // With nothing available the buffer is passed as null with size 0, and Steam's own result is
    // still fetched and returned.
    EXPECT_EQ(ArgumentsOf("ISteamUser::GetVoice"), std::vector<FString>{"true, null, 0, ptr, false, null, 0, null, 0"});

    QueueVoice({5, 6, 7});
    EXPECT_EQ(Subject().GetVoice(Dest, Written), ESteamVoiceResult::OK);
    EXPECT_EQ(Dest, (std::vector<uint8>{5, 6, 7}));
    EXPECT_EQ(Written, 3);

    int32 Compressed = -1, Uncompressed = -1;
    // GetVoice has already taken the three queued bytes, so recording continues but nothing is
    // left.
    EXPECT_EQ(Subject().GetAvailableVoice(Compressed, Uncompressed, 11025), ESteamVoiceResult::NoData);
    EXPECT_EQ(std::make_pair(Compressed, Uncompressed), std::make_pair(0, 0));

    SwitchUserOff();
    Compressed = Uncompressed = -1;
    // Both sizes were set back to -1 beforehand, so the zeros below prove that they are written on
    // this path too.
    EXPECT_EQ(Subject().GetAvailableVoice(Compressed, Uncompressed, 11025), ESteamVoiceResult::NotInitialized);
    EXPECT_EQ(std::make_pair(Compressed, Uncompressed), std::make_pair(0, 0));
    EXPECT_EQ(Subject().GetVoice(Dest, Written), ESteamVoiceResult::NotInitialized);
    EXPECT_TRUE(Dest.empty());
}

TEST_F(UserTest, DecompressVoiceRetriesOnceWithTheSizeSteamAsksFor)
{
    // 6000 compressed bytes decompress to 24000, past the first 20480.
    const std::vector<uint8> Compressed(6000, 0x20);
    std::vector<uint8> Dest = {1};
    EXPECT_EQ(Subject().DecompressVoice(Compressed, 24000, Dest), ESteamVoiceResult::OK);
    EXPECT_EQ(Dest.size(), 24000u);
    // The simulator turns each byte b into b, b+1, b+2 and b+3, so the fourth output byte of 0x20
    // is 0x23.
    EXPECT_EQ(Dest[3], 0x23);
    const std::vector<FSteamSimCall> Calls = Sim.GetCalls("DecompressVoice");
    // The first try offers 20480 bytes and is told that 24000 are needed; the second offers
    // exactly that many.
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_NE(Calls[0].Arguments.find("ptr, 20480, ptr, 24000"), FString::npos);
    EXPECT_NE(Calls[1].Arguments.find("ptr, 24000, ptr, 24000"), FString::npos);

    Sim.ClearCalls();
    const std::vector<uint8> Small = {1, 2};
    // Two bytes become eight, which fit the first buffer, so no second call is made. Dest shrinks
    // from 24000 bytes to 8.
    EXPECT_EQ(Subject().DecompressVoice(Small, 24000, Dest), ESteamVoiceResult::OK);
    EXPECT_EQ(Dest, (std::vector<uint8>{1, 2, 3, 4, 2, 3, 4, 5}));
    EXPECT_EQ(Sim.GetCalls("DecompressVoice").size(), 1u);
}

TEST_F(UserTest, DecompressVoiceAskedForMoreThanTheBoundGivesSteamsAnswerAndNoBytes)
{
    // A peer's packet claiming to decompress to 512 MiB.
    Sim.EditState([](FSteamSimState& State) { State.UserAuth.DecompressedPerByte = 256ull * 1024 * 1024; });
    std::vector<uint8> Dest = {1};
    // The size comes from data another player can send, so a demand this large is not met with an
    // allocation; Steam's first answer is returned as it stands.
    EXPECT_EQ(Subject().DecompressVoice({1, 2}, 24000, Dest), ESteamVoiceResult::BufferTooSmall);
    EXPECT_TRUE(Dest.empty());
    // A single call shows that the retry was given up and not attempted with a smaller buffer.
    EXPECT_EQ(Sim.GetCalls("DecompressVoice").size(), 1u);

    SwitchUserOff();
    EXPECT_EQ(Subject().DecompressVoice({1, 2}, 24000, Dest), ESteamVoiceResult::NotInitialized);
    EXPECT_TRUE(Dest.empty());
}

TEST_F(UserTest, EventsConvertTheirPayloads)
{
    // The address 0x0A000001 must read 10.0.0.1. The secure flag is 0x0100, whose low byte is
    // zero, so a conversion that looked at one byte would wrongly give false.
    EXPECT_EQ(Deliver<FClientGameServerDeny>(
                  Subject().ClientGameServerDeny,
                  ClientGameServerDeny_t{480, 0x0A000001, 27015, 0x0100, static_cast<uint32>(k_EDenyCheater)}),
              (FClientGameServerDeny{480, "10.0.0.1", 27015, true, ESteamDenyReason::Cheater}));
    // The order id becomes decimal text because the largest 64-bit value does not fit a signed
    // integer. The authorized flag of 2 counts as true.
    EXPECT_EQ(Deliver<FMicroTxnAuthorizationResponse>(Subject().MicroTxnAuthorizationResponse,
                                                      MicroTxnAuthorizationResponse_t{480, UINT64_MAX, 2}),
              (FMicroTxnAuthorizationResponse{480, "18446744073709551615", true}));
    EXPECT_EQ(Deliver<FGetAuthSessionTicketResponse>(Subject().GetAuthSessionTicketResponse,
                                                     GetAuthSessionTicketResponse_t{7, k_EResultOK}),
              (FGetAuthSessionTicketResponse{FSteamTicketHandle(7), ESteamResult::OK}));
    EXPECT_EQ(Deliver<FSteamServerConnectFailure>(Subject().SteamServerConnectFailure,
                                                  SteamServerConnectFailure_t{k_EResultNoConnection, 1}),
              (FSteamServerConnectFailure{ESteamResult::NoConnection, true}));
    EXPECT_EQ(Deliver<FSteamServersDisconnected>(Subject().SteamServersDisconnected,
                                                 SteamServersDisconnected_t{k_EResultTimeout}),
              (FSteamServersDisconnected{ESteamResult::Timeout}));
    EXPECT_EQ(Deliver<FIPCFailure>(Subject().IpcFailure, IPCFailure_t{k_EFailurePipeFail}),
              (FIPCFailure{ESteamFailureType::PipeFail}));
    GameWebCallback_t Web{};
    // Copies the 19 characters without a terminator; the zero-initialized struct supplies it.
    std::memcpy(Web.URL, "steam://velmor/open", 19);
    EXPECT_EQ(Deliver<FGameWebCallback>(Subject().GameWebCallback, Web), (FGameWebCallback{"steam://velmor/open"}));
}

TEST_F(UserTest, ConnectedCarriesNothingAndCallbacksRegisterInTheirOrder)
{
    // This event has no payload, so the recorder takes no types and just counts how often it was
    // called.
    TScriptRecorder<> Heard;
    Heard.Listen(Subject().SteamServersConnected);
    Sim.PostCallback(SteamServersConnected_t{});
    PumpSteamCallbacks();
    TickFrames(1);
    EXPECT_EQ(Heard.Heard.size(), 1u);

    // Nine callbacks are registered, and their order is part of the check, so adding or moving one
    // in Initialize means updating this list.
    EXPECT_EQ(RegisteredOnInitialize(Subject()),
              (std::vector<FString>{"113", "164", "163", "117", "152", "101", "102", "103", "143"}));
}

TEST_F(UserTest, StoreAuthURLArrivesThroughTheNodeAndTheCallbackForm)
{
    // The simulator appends the requested page to its base URL, so a match also shows that the
    // redirect argument got through.
    const FString Expected = Sim.GetState().UserAuth.StoreAuthURL + "&redirect=https://velmor.localhost/shop";
    const auto [Data, bOk] = RunNode<UQuillonUserAsyncActionRequestStoreAuthURL>([](UObject* W) {
        return UQuillonUserAsyncActionRequestStoreAuthURL::RequestStoreAuthURLAsync(W, "https://velmor.localhost/shop",
                                                                                   30.0f);
    });
    EXPECT_TRUE(Data.URL == Expected) << "the store URL as Steam sent it";
    EXPECT_TRUE(bOk);

    // The same request through the function that takes a callback must give the same URL and
    // success flag as the node.
    const auto [ByCallback, bCallbackOk] = RunCallback<FStoreAuthURLResponse>(
        [&](const auto& Callback) { Subject().RequestStoreAuthURL(Callback, "https://velmor.localhost/shop"); });
    EXPECT_TRUE(ByCallback.URL == Expected) << "the store URL as Steam sent it";
    EXPECT_TRUE(bCallbackOk);
    // The task's name is derived from the call's type, and this pins the exact text.
    EXPECT_EQ((QuillonTaskNameOf<UserCalls::RequestStoreAuthURL>()), "FOnlineAsyncTaskQuillonUserRequestStoreAuthURL");
}

TEST_F(UserTest, AFailedStoreURLCallReportsFailureWithAnEmptyURL)
{
    // Holding the call keeps it pending, which leaves time to replace its result before it
    // completes.
    Sim.HoldNewCalls(true);
    TScriptRecorder<const FStoreAuthURLResponse&, bool> Heard;
    Heard.Listen(UQuillonUserAsyncActionRequestStoreAuthURL::RequestStoreAuthURLAsync(World, "", 30.0f)->OnCallback);
    // The call need not have been issued when the node is created, so the test waits until a
    // nonzero call handle exists before changing it.
    ASSERT_TRUE(WaitUntil([&] { return Sim.GetLastCall() != 0; }));
    // Steam wrote no URL for the failed call.
    Sim.SetCallRecord(Sim.GetLastCall(), StoreAuthURLResponse_t{});
    // The failure must be set before CompleteCall, since completing delivers whatever is recorded
    // at that moment.
    Sim.SetCallFailure(Sim.GetLastCall(), {true, false});
    Sim.CompleteCall(Sim.GetLastCall());
    const auto [Data, bOk] = FirstHeard(Heard);
    EXPECT_FALSE(bOk);
    // Listeners get a payload even on failure, and its URL must be empty, not leftover text.
    EXPECT_TRUE(Data.URL.empty());
}

TEST_F(UserTest, WithoutTheUserInterfaceTheCallbackFormQueuesNothingAndTheNodeFails)
{
    SwitchUserOff();
    TScriptRecorder<const FStoreAuthURLResponse&, bool> ByCallback;
    // This form returns without queuing anything and never calls back, so a caller that waits for
    // the callback would wait forever.
    Subject().RequestStoreAuthURL(ByCallback.Bind<FOnStoreAuthURLResponseCallback>(), "");
    const auto [Data, bOk] = RunNode<UQuillonUserAsyncActionRequestStoreAuthURL>(
        [](UObject* W) { return UQuillonUserAsyncActionRequestStoreAuthURL::RequestStoreAuthURLAsync(W, "", 30.0f); });
    // The node, by contrast, does report, with a failure flag, so a script that waits on it can
    // continue.
    EXPECT_FALSE(bOk);
    EXPECT_TRUE(ByCallback.Heard.empty());
    EXPECT_TRUE(Sim.GetCalls("RequestStoreAuthURL").empty());
}

TEST_F(UserTest, TheStoreURLNeverReachesTheLog)
{
    // Capturing must start before the request so that messages logged while it is issued are seen
    // too.
    FLogCapture Log;
    const auto [Data, bOk] = RunNode<UQuillonUserAsyncActionRequestStoreAuthURL>(
        [](UObject* W) { return UQuillonUserAsyncActionRequestStoreAuthURL::RequestStoreAuthURLAsync(W, "", 30.0f); });
    // A failed request might have no URL to log, and the search below would then pass without
    // proving anything.
    ASSERT_TRUE(bOk);
    EXPECT_FALSE(Log.Contains("5f3a9c0e7d")) << "the store URL was logged";
}
}  // namespace
