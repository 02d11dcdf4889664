// The remote-play and screenshots subsystems: forwarding functions against the simulated Steam's
// call log, their zero answers without Steam, the screenshot library's round trips and the events
// Steam feeds.
#include "QuillonTestFixture.h"
#include "RemotePlay.h"
#include "Screenshots.h"
#include "framework/GameInstance.h"
#include <climits>
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// These overloads turn answers of different types into text, so that one table can hold them all.
// A scoped enum has no overload and must be cast to int32 by its row.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
FString Say(const FScreenshotHandle& Handle) { return std::to_string(Handle.Value); }

class FRemotePlayTest : public FQuillonTest
{
public:
    // Public for the rows of the tables.
    URemotePlay& RemotePlay() const { return *GameInstance->GetSubsystem<URemotePlay>(); }
    // Both accessors look the subsystem up at each call and dereference it at once, so they need a
    // live GameInstance that has the subsystem.
    UScreenshots& Screenshots() const { return *GameInstance->GetSubsystem<UScreenshots>(); }
};

// One forwarding function with its expected results. The same Call is run by two tests, one
// comparing it with Answer and the logged Arguments, the other with Zero.
struct FForward
{
    const char* Method;  // as the call log names it
    std::function<FString(FRemotePlayTest&)> Call;
    FString Arguments;
    FString Answer;  // over the default simulated Steam, rows run in order
    FString Zero;    // without the interfaces
};

// Later rows rely on what earlier ones did. The two Add rows create handles 1 and 2, which the
// location and tag rows then use, and HookScreenshots(true) has to run before IsScreenshotsHooked
// can answer true. A row that is moved or inserted among them can change the answers of those
// after it.
std::vector<FForward> Forwards()
{
    using T = FRemotePlayTest;
    return {
        {"ISteamRemotePlay::GetSessionCount", [](T& R) { return Say(R.RemotePlay().GetSessionCount()); }, "", "2",
         "0"},
        {"ISteamRemotePlay::GetSessionID", [](T& R) { return Say(R.RemotePlay().GetSessionID(1)); }, "1", "12", "0"},
        {"ISteamRemotePlay::GetSessionSteamID",
         [](T& R) { return Logged(R.RemotePlay().GetSessionSteamID(7)); }, "7", Logged(Birch), "0"},
        {"ISteamRemotePlay::GetSessionClientName", [](T& R) { return R.RemotePlay().GetSessionClientName(7); }, "7",
         "T\xC3\xA9l\xC3\xA9 du salon", ""},
        {"ISteamRemotePlay::GetSessionClientFormFactor",
         [](T& R) { return Say(static_cast<int32>(R.RemotePlay().GetSessionClientFormFactor(12))); }, "12", "1", "0"},
        {"ISteamRemotePlay::BGetSessionClientResolution",
         [](T& R) {
             // Starting at -1 makes untouched outputs visible: the expected "false 0x0" can only
             // appear if the function writes zeros even when it fails.
             int32 X = -1, Y = -1;
             const bool bKnown = R.RemotePlay().BGetSessionClientResolution(7, X, Y);
             return Say(bKnown) + " " + Say(X) + "x" + Say(Y);
         },
         "7, ptr, ptr", "true 1920x1080", "false 0x0"},
        {"ISteamRemotePlay::BSendRemotePlayTogetherInvite",
         [](T& R) { return Say(R.RemotePlay().BSendRemotePlayTogetherInvite(Cedar)); }, Logged(Cedar), "true",
         "false"},
        {"ISteamScreenshots::AddScreenshotToLibrary",
         [](T& R) { return Say(R.Screenshots().AddScreenshotToLibrary("shots/\xC3\xA9t\xC3\xA9.png", "", 640, 360)); },
         "\"shots/\xC3\xA9t\xC3\xA9.png\", \"\", 640, 360", "1", "0"},
        {"ISteamScreenshots::AddVRScreenshotToLibrary",
         [](T& R) {
             // The enumerator reaches Steam as its number, which is why the log shows 5 for
             // StereoPanorama.
             return Say(R.Screenshots().AddVRScreenshotToLibrary(ESteamVRScreenshotType::StereoPanorama, "a.png",
                                                                 "a_vr.png"));
         },
         "5, \"a.png\", \"a_vr.png\"", "2", "0"},
        {"ISteamScreenshots::SetLocation",
         [](T& R) { return Say(R.Screenshots().SetLocation(FScreenshotHandle(1), "K\xC3\xB6ln")); },
         "1, \"K\xC3\xB6ln\"", "true", "false"},
        {"ISteamScreenshots::TagUser", [](T& R) { return Say(R.Screenshots().TagUser(FScreenshotHandle(1), Ash)); },
         "1, " + Logged(Ash), "true", "false"},
        {"ISteamScreenshots::TagPublishedFile",
         [](T& R) { return Say(R.Screenshots().TagPublishedFile(FScreenshotHandle(2), FPublishedFileID(1ull << 40))); },
         "2, 1099511627776", "true", "false"},
        {"ISteamScreenshots::HookScreenshots",
         [](T& R) {
             // A function without a result returns an empty text to fit the table, so its answer
             // proves nothing and the logged call is the real check.
             R.Screenshots().HookScreenshots(true);
             return FString();
         },
         "true", "", ""},
        {"ISteamScreenshots::IsScreenshotsHooked", [](T& R) { return Say(R.Screenshots().IsScreenshotsHooked()); },
         "", "true", "false"},
        {"ISteamScreenshots::TriggerScreenshot",
         [](T& R) {
             // The hook set two rows earlier is still on, so this trigger must not make Steam take
             // a picture; the test reads that from the simulated state after the loop.
             R.Screenshots().TriggerScreenshot();
             return FString();
         },
         "", "", ""},
    };
}

TEST_F(FRemotePlayTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(RemotePlay().GetSubsystemType(), ESteamSubsystem::RemotePlay);
    EXPECT_EQ(Screenshots().GetSubsystemType(), ESteamSubsystem::Screenshots);
    for (const FForward& Row : Forwards())
    {
        // Clearing before each row leaves only that row's call in the log, so the arguments found
        // below cannot come from an earlier row.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(*this), Row.Answer) << Row.Method;
        EXPECT_EQ(OnlyCallArguments(Row.Method), Row.Arguments) << Row.Method;
    }
    // The state is read once after all rows and shows their combined effect. Library entries are
    // counted from 0 and handles from 1, so what was set through handle 1 is found in Library[0]
    // and the VR screenshot, handle 2, in Library[1].
    const FSteamSimState State = Sim.GetState();
    EXPECT_EQ(State.RemotePlay.Invited, std::vector<CSteamID>{Cedar.ToCSteamID()});
    ASSERT_EQ(State.Screenshots.Library.size(), 2u);
    EXPECT_EQ(State.Screenshots.Library[0].Location, "K\xC3\xB6ln");
    EXPECT_EQ(State.Screenshots.Library[0].TaggedUsers, std::vector<CSteamID>{Ash.ToCSteamID()});
    EXPECT_EQ(State.Screenshots.Library[1].VRType, k_EVRScreenshotType_StereoPanorama);
    EXPECT_EQ(State.Screenshots.TakenBySteam, 0) << "hooked: the game is asked instead";
}

TEST_F(FRemotePlayTest, WithoutTheInterfacesNothingIsAskedAndEveryAnswerIsZero)
{
    // Both interfaces are switched off before any row runs, so no row can leave state behind and
    // every Zero holds whatever the order.
    Sim.SetInterfaceEnabled(ESteamSimInterface::RemotePlay, false);
    Sim.SetInterfaceEnabled(ESteamSimInterface::Screenshots, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(*this), Row.Zero) << Row.Method;
    // Three bytes fit a picture of 1 by 1 at three bytes a pixel, so the input is well formed and
    // the zero handle comes from the absent interface alone.
    EXPECT_EQ(Screenshots().WriteScreenshot({1, 2, 3}, 1, 1), FScreenshotHandle());
    // The log is not cleared in this test, so one pass over it covers all the calls above.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_TRUE(Call.Interface != "ISteamRemotePlay" && Call.Interface != "ISteamScreenshots") << Call.Method;
}

TEST_F(FRemotePlayTest, UnknownSessionsAnswerNothing)
{
    int32 X = -1, Y = -1;
    // GetSessionID takes an index while the functions below take a session's ID. The simulated
    // Steam has two sessions, so index 5 lies past the end, and 99 is the ID of neither.
    EXPECT_EQ(RemotePlay().GetSessionID(5), 0);
    EXPECT_EQ(RemotePlay().GetSessionSteamID(99), FSteamID());
    EXPECT_EQ(RemotePlay().GetSessionClientName(99), "") << "Steam returns no name";
    EXPECT_EQ(RemotePlay().GetSessionClientFormFactor(99), EQuillonDeviceFormFactor::Unknown);
    EXPECT_FALSE(RemotePlay().BGetSessionClientResolution(99, X, Y));
    // The outputs began at -1, so these zeros were written by the failed call; a caller cannot
    // count on its old values surviving.
    EXPECT_EQ(X, 0);
    EXPECT_EQ(Y, 0);
    EXPECT_FALSE(RemotePlay().BSendRemotePlayTogetherInvite(Guild)) << "a clan cannot play";
}

TEST_F(FRemotePlayTest, ScreenshotsWrittenFromPixelsPassTheirByteCount)
{
    // An empty picture is not stopped before Steam: it is passed as a null pointer with a count of
    // 0, and the zero handle is the result.
    EXPECT_EQ(Screenshots().WriteScreenshot({}, 2, 2), FScreenshotHandle());
    EXPECT_EQ(OnlyCallArguments("ISteamScreenshots::WriteScreenshot"), "null, 0, 2, 2");

    Sim.ClearCalls();
    TScriptRecorder<const FScreenshotReady&> Ready;
    Ready.Listen(Screenshots().ScreenshotReady);
    // The byte count comes from the vector, not from the dimensions. Here they agree, as 2 x 2
    // pixels of 3 bytes make 12. The handle is 1 because the refused write above used up no
    // number.
    EXPECT_EQ(Screenshots().WriteScreenshot(std::vector<uint8>(12, 0x7F), 2, 2), FScreenshotHandle(1));
    EXPECT_EQ(OnlyCallArguments("ISteamScreenshots::WriteScreenshot"), "ptr, 12, 2, 2");
    // An event needs both steps: the pump lets Steam's callback arrive, and the frame afterwards
    // runs the broadcast on the game thread.
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(Ready.Heard.size(), 1u);
    EXPECT_EQ(Ready.LastData().Handle, FScreenshotHandle(1));
    EXPECT_EQ(Ready.LastData().Result, ESteamResult::OK);
}

TEST_F(FRemotePlayTest, HookedScreenshotsReachTheGameAsRequests)
{
    TScriptRecorder<const FScreenshotRequested&> Requested;
    TScriptRecorder<const FScreenshotReady&> Ready;
    Requested.Listen(Screenshots().ScreenshotRequested);
    Ready.Listen(Screenshots().ScreenshotReady);

    // Before any hook, a trigger ends as a finished screenshot and raises ScreenshotReady without
    // a request.
    Screenshots().TriggerScreenshot();
    PumpSteamCallbacks();
    TickFrames(1);
    EXPECT_TRUE(Requested.Heard.empty()) << "unhooked, Steam takes it itself";
    EXPECT_EQ(Ready.Heard.size(), 1u);

    Screenshots().HookScreenshots(true);
    EXPECT_TRUE(Screenshots().IsScreenshotsHooked());
    Screenshots().TriggerScreenshot();
    PumpSteamCallbacks();
    TickFrames(1);
    // The recorders keep counting across both triggers. The hooked one adds the first request,
    // while Ready stays at the one event from before, so the game has to supply the picture
    // itself.
    EXPECT_EQ(Requested.Heard.size(), 1u);
    EXPECT_EQ(Ready.Heard.size(), 1u);

    Screenshots().HookScreenshots(false);
    EXPECT_FALSE(Screenshots().IsScreenshotsHooked());
}

TEST_F(FRemotePlayTest, EventsRegisterInTheirOrderAndCarryTheirPayloads)
{
    // The lists are compared in order, so swapping two registrations fails this test even though
    // the same events would be registered.
    EXPECT_EQ(RegisteredOnInitialize(RemotePlay()), (std::vector<FString>{"5701", "5702"}));
    EXPECT_EQ(RegisteredOnInitialize(Screenshots()), (std::vector<FString>{"2301", "2302"}));
    // Session IDs are unsigned in Steam and signed for scripts. The bits are kept, so 0xFFFFFFFE
    // arrives as -2 and a negative ID is not a sign of failure.
    EXPECT_EQ(Deliver<FSteamRemotePlaySessionConnected>(RemotePlay().SteamRemotePlaySessionConnected,
                                                        SteamRemotePlaySessionConnected_t{0xFFFFFFFEu})
                  .SessionID,
              -2);
    EXPECT_EQ(Deliver<FSteamRemotePlaySessionDisconnected>(RemotePlay().SteamRemotePlaySessionDisconnected,
                                                           SteamRemotePlaySessionDisconnected_t{7})
                  .SessionID,
              7);
    // A failed screenshot comes through the same event as a good one and still carries its handle,
    // so listeners have to look at Result.
    const FScreenshotReady Failed =
        Deliver<FScreenshotReady>(Screenshots().ScreenshotReady, ScreenshotReady_t{3, k_EResultIOFailure});
    EXPECT_EQ(Failed.Handle, FScreenshotHandle(3));
    EXPECT_EQ(Failed.Result, ESteamResult::IOFailure);
}
}  // namespace
