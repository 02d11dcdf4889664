// The utilities and video subsystems: forwarding functions against the simulated Steam's call
// log, images as RGBA bytes, the gamepad text input, OPF strings and the events Steam feeds.
#include "QuillonTestFixture.h"
#include "Utils.h"
#include "Video.h"
#include "framework/GameInstance.h"
#include <climits>
#include <functional>

namespace
{
// The two overloads turn answers into text, so that functions returning bool and int32 can share
// one table of expected strings. The bool one writes true or false, not 1 or 0.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }

// Fetches both subsystems from the fixture's GameInstance on each use and changes the simulated
// Steam only through Sim.EditState, so a test holds no copy of either that could go stale.
class FUtilsTest : public FQuillonTest
{
protected:
    UUtils& Utils() const { return *GameInstance->GetSubsystem<UUtils>(); }
    UVideo& Video() const { return *GameInstance->GetSubsystem<UVideo>(); }

    // Puts text in place as if the player had typed it, without going through
    // ShowGamepadTextInput. bLengthCountsZero picks how the simulation reports the length: "Ash"
    // counts as 3 without the terminating zero and as 4 with it.
    void EnterText(const std::string& Text, bool bLengthCountsZero)
    {
        Sim.EditState([&](FSteamSimState& State) {
            State.Utils.bGamepadInputShown = true;
            State.Utils.EnteredText = Text;
            State.Utils.bEnteredLengthCountsZero = bLengthCountsZero;
        });
    }

    // Sets the size reported for an OPF string independently of the text's real length, so a test
    // can make Steam claim too little, too much or a negative size.
    void ReportOPFSize(std::optional<int32> Size)
    {
        Sim.EditState([&](FSteamSimState& State) { State.Video.OPFReportedSize = Size; });
    }
};

// One row serves two tests: the same Call is compared with Answer and Arguments while the
// interface is there, and with Zero once it is switched off.
struct FForward
{
    const char* Method;  // Steam's
    std::function<FString(UUtils&)> Call;
    // Written as the call log writes them: separated by a comma and a space, strings in quotes,
    // enums as numbers. It stays empty for a call without arguments.
    FString Arguments;
    FString Answer;  // over the default simulated Steam
    FString Zero;    // without the interface
};

std::vector<FForward> Forwards()
{
    using U = UUtils;
    // Gives a void function the FString result that the Call column needs. Do is captured by value
    // because the returned lambda outlives this call, and the empty result is why such rows have
    // "" for both answers.
    const auto Nothing = [](auto&& Do) {
        return [Do](U& Utils) {
            Do(Utils);
            return FString();
        };
    };
    // Method has to be spelled as in Steam's interface, since it becomes part of the name searched
    // for in the call log. InitFilterText shows that a wrapper may add an argument: it is called
    // with none here, yet Steam is expected to receive 0.
    return {
        {"BOverlayNeedsPresent", [](U&) { return Say(U::BOverlayNeedsPresent()); }, "", "false", "false"},
        {"GetAppID", [](U&) { return Say(U::GetAppID()); }, "", "480", "0"},
        {"GetCurrentBatteryPower", [](U&) { return Say(U::GetCurrentBatteryPower()); }, "", "255", "0"},
        {"GetEnteredGamepadTextLength", [](U&) { return Say(U::GetEnteredGamepadTextLength()); }, "", "0", "0"},
        {"GetIPCCallCount", [](U&) { return Say(U::GetIPCCallCount()); }, "", "1", "0"},
        {"GetSecondsSinceAppActive", [](U&) { return Say(U::GetSecondsSinceAppActive()); }, "", "12", "0"},
        {"GetSecondsSinceComputerActive", [](U&) { return Say(U::GetSecondsSinceComputerActive()); }, "", "3", "0"},
        {"GetServerRealTime", [](U&) { return Say(U::GetServerRealTime()); }, "", "1700000000", "0"},
        {"IsOverlayEnabled", [](U&) { return Say(U::IsOverlayEnabled()); }, "", "true", "false"},
        {"IsSteamChinaLauncher", [](U&) { return Say(U::IsSteamChinaLauncher()); }, "", "false", "false"},
        {"IsSteamInBigPictureMode", [](U&) { return Say(U::IsSteamInBigPictureMode()); }, "", "false", "false"},
        {"IsSteamRunningInVR", [](U&) { return Say(U::IsSteamRunningInVR()); }, "", "false", "false"},
        {"IsSteamRunningOnSteamDeck", [](U& Utils) { return Say(Utils.IsSteamRunningOnSteamDeck()); }, "", "false",
         "false"},
        {"IsVRHeadsetStreamingEnabled", [](U&) { return Say(U::IsVRHeadsetStreamingEnabled()); }, "", "true",
         "false"},
        {"InitFilterText", [](U&) { return Say(U::InitFilterText()); }, "0", "true", "false"},
        {"GetIPCountry", [](U&) { return U::GetIPCountry(); }, "", "DE", ""},
        {"GetSteamUILanguage", [](U&) { return U::GetSteamUILanguage(); }, "", "english", ""},
        {"GetConnectedUniverse",
         [](U&) { return Say(static_cast<int32>(U::GetConnectedUniverse())); }, "", "1", "5"},
        {"ShowGamepadTextInput",
         [](U&) {
             // The limit of -1 is expected to reach Steam as 4294967295, which is the same 32 bits
             // read as unsigned: 2^32 - 1.
             return Say(U::ShowGamepadTextInput(ESteamGamepadTextInputMode::Password,
                                                ESteamGamepadTextInputLineMode::MultipleLines, "Name", -1, "Ash"));
         },
         "1, 1, \"Name\", 4294967295, \"Ash\"", "true", "false"},
        {"SetOverlayNotificationInset", Nothing([](U&) { U::SetOverlayNotificationInset(16, -8); }), "16, -8", "", ""},
        {"SetOverlayNotificationPosition",
         Nothing([](U&) { U::SetOverlayNotificationPosition(ESteamNotificationPosition::TopLeft); }), "0", "", ""},
        {"SetVRHeadsetStreamingEnabled", Nothing([](U&) { U::SetVRHeadsetStreamingEnabled(false); }), "false", "",
         ""},
        {"StartVRDashboard", Nothing([](U&) { U::StartVRDashboard(); }), "", "", ""},
    };
}

TEST_F(FUtilsTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(Utils().GetSubsystemType(), ESteamSubsystem::Utils);
    for (const FForward& Row : Forwards())
    {
        // Each row starts with an empty log, so the call checked below was made by this row and is
        // not left over from an earlier one or from start-up.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Utils()), Row.Answer) << Row.Method;
        EXPECT_EQ(OnlyCallArguments(FString("ISteamUtils::") + Row.Method), Row.Arguments) << Row.Method;
    }
    // The setters ran in the table above, so their values must now be in the simulated state. This
    // proves that the arguments had an effect and were not merely logged.
    const FSteamSimUtilsState State = Sim.GetState().Utils;
    EXPECT_EQ(State.NotificationPosition, k_EPositionTopLeft);
    EXPECT_EQ(State.NotificationInsetY, -8);
    EXPECT_FALSE(State.bVRHeadsetStreaming);
    EXPECT_EQ(UUtils::GetAppID_Pure(), 480);
    // These flags decide how scripts see the functions. IsSteamRunningOnSteamDeck must not be
    // static, which is also why its row in the table calls through the Utils argument instead of
    // the class.
    EXPECT_NE(UUtils::StaticClass()->FindFunctionByName("GetAppID_Pure")->FunctionFlags & FUNC_BlueprintPure, 0u);
    EXPECT_NE(UUtils::StaticClass()->FindFunctionByName("GetAppID")->FunctionFlags & FUNC_Static, 0u);
    EXPECT_EQ(UUtils::StaticClass()->FindFunctionByName("IsSteamRunningOnSteamDeck")->FunctionFlags & FUNC_Static, 0u);
}

TEST_F(FUtilsTest, WithoutTheInterfaceEveryFunctionAnswersItsZeroValueAndCallsNothing)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Utils, false);
    // Cleared after the switch, so that only calls made by the functions under test can fail the
    // loop at the end.
    Sim.ClearCalls();
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(Utils()), Row.Zero) << Row.Method << ": the universe is Max, not Invalid";
    // The outputs start with values other than zero or empty, so finding them reset proves that a
    // failing call writes them instead of leaving old data with the caller.
    int32 Width = 7, Height = 7;
    EXPECT_FALSE(UUtils::GetImageSize(1, Width, Height));
    EXPECT_EQ(Width, 0);
    EXPECT_EQ(Height, 0);
    std::vector<uint8> Pixels = {1};
    EXPECT_FALSE(UUtils::GetImageRGBA(1, Pixels));
    EXPECT_TRUE(Pixels.empty());
    FString Text = "stale";
    EXPECT_FALSE(UUtils::GetEnteredGamepadTextInput(Text));
    EXPECT_EQ(Text, "");
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamUtils") << Call.Method;
}

TEST_F(FUtilsTest, ImagesComeAsWidthTimesHeightTimesFourBytes)
{
    int32 Width = 0, Height = 0;
    EXPECT_TRUE(UUtils::GetImageSize(1, Width, Height));
    EXPECT_EQ(Width, 32);
    EXPECT_EQ(Height, 32);
    std::vector<uint8> Pixels;
    EXPECT_TRUE(UUtils::GetImageRGBA(1, Pixels));
    // 32 x 32 pixels x 4 bytes is 4096, and the same number must appear below as the buffer size
    // passed to Steam.
    ASSERT_EQ(Pixels.size(), 4096u);
    EXPECT_EQ(Pixels, Sim.GetState().Images.at(1).RGBA);
    EXPECT_EQ(OnlyCallArguments("ISteamUtils::GetImageRGBA"), "1, ptr, 4096");

    // The successful calls above left valid results behind, so the outputs are filled with stale
    // values again before an unknown image handle is tried.
    Width = Height = 7;
    Pixels = {1};
    EXPECT_FALSE(UUtils::GetImageSize(9999, Width, Height));
    EXPECT_EQ(Width, 0);
    EXPECT_EQ(Height, 0);
    EXPECT_FALSE(UUtils::GetImageRGBA(9999, Pixels));
    EXPECT_TRUE(Pixels.empty());
}

TEST_F(FUtilsTest, AnImageTooLargeToHoldIsRefusedBeforeAnyBufferIsMade)
{
    // 65536 x 65536 x 4 is 2^34 bytes: zero in 32 bits, far past the byte bound in 64.
    Sim.EditState([](FSteamSimState& State) { State.Images[500] = {65536, 65536, {}}; });
    std::vector<uint8> Pixels = {1};
    EXPECT_FALSE(UUtils::GetImageRGBA(500, Pixels));
    EXPECT_TRUE(Pixels.empty());
    // An empty log shows that the refusal came from the size alone, before Steam was asked for any
    // pixels.
    EXPECT_TRUE(Sim.GetCalls("ISteamUtils::GetImageRGBA").empty());
}

// Steam may count the terminating zero in the length or not: the last character survives both.
TEST_F(FUtilsTest, EnteredGamepadTextKeepsEveryCharacter)
{
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows it. The text ends in a three-byte UTF-8 character, so losing even one byte at the
    // end makes the comparison fail.
    const std::string Entered = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x98\x95";
    for (const bool bCountsZero : {false, true})
    {
        EnterText(Entered, bCountsZero);
        Sim.ClearCalls();
        FString Text = "stale";
        EXPECT_TRUE(UUtils::GetEnteredGamepadTextInput(Text));
        EXPECT_EQ(Text, Entered) << bCountsZero;
        // Entered is 11 bytes long, so Steam reports 11 or 12 and the buffer size passed must be
        // 12 or 13. The spare byte leaves room for the terminating zero when the reported length
        // does not count it.
        const size_t Reported = Entered.size() + (bCountsZero ? 1 : 0);
        EXPECT_EQ(OnlyCallArguments("ISteamUtils::GetEnteredGamepadTextInput"),
                  "ptr, " + std::to_string(Reported + 1))
            << "one byte more than Steam reports";
    }
    // Text that was entered but is empty counts as success. The next test has the other case,
    // where nothing was entered and the answer is false.
    EnterText("", false);
    FString Text = "stale";
    EXPECT_TRUE(UUtils::GetEnteredGamepadTextInput(Text));
    EXPECT_EQ(Text, "");
}

TEST_F(FUtilsTest, ShownGamepadTextIsReadBackAfterItIsDismissed)
{
    FString Text = "stale";
    EXPECT_FALSE(UUtils::GetEnteredGamepadTextInput(Text)) << "nothing entered yet";
    EXPECT_EQ(Text, "");
    EXPECT_TRUE(UUtils::ShowGamepadTextInput(ESteamGamepadTextInputMode::Normal,
                                             ESteamGamepadTextInputLineMode::SingleLine, "Your name", 32, "Ash"));
    // The simulation takes the pre-filled text as the player's entry, so "Ash" can be read back
    // with a length of 3, the terminating zero not counted.
    EXPECT_EQ(UUtils::GetEnteredGamepadTextLength(), 3);
    EXPECT_TRUE(UUtils::GetEnteredGamepadTextInput(Text));
    EXPECT_EQ(Text, "Ash");
}

TEST_F(FUtilsTest, EventsRegisterInSteamsOrderAndCarryTheirPayloads)
{
    // Comparing whole vectors fixes the order of registration as well as the set, so moving a
    // registration in the subsystem fails here too.
    EXPECT_EQ(RegisteredOnInitialize(Utils()), (std::vector<FString>{"705", "714", "702", "701", "704"}));
    UUtils& U = Utils();
    EXPECT_EQ(Deliver<FCheckFileSignature>(U.CheckFileSignature,
                                           CheckFileSignature_t{k_ECheckFileSignatureNoSignaturesFoundForThisFile})
                  .CheckFileSignature,
              ESteamCheckFileSignature::NoSignaturesFoundForThisFile);
    // 200 does not fit a signed byte: read as one it would come out as -56, so this also guards
    // the widening to int32.
    EXPECT_EQ(Deliver<FLowBatteryPower>(U.LowBatteryPower, LowBatteryPower_t{200}).MinutesBatteryLeft, 200);
    Deliver<FIPCountry>(U.IPCountry, IPCountry_t{});
    Deliver<FSteamShutdown>(U.SteamShutdown, SteamShutdown_t{});

    // The first member is 2, not 1, so the conversion has to treat a non-zero value other than 1
    // as submitted as well.
    const FGamepadTextInputDismissed Submitted =
        Deliver<FGamepadTextInputDismissed>(U.GamepadTextInputDismissed, GamepadTextInputDismissed_t{2, 9, 480});
    EXPECT_TRUE(Submitted.bSubmitted);
    EXPECT_EQ(Submitted.SubmittedText, 9);
    const FGamepadTextInputDismissed Cancelled =
        Deliver<FGamepadTextInputDismissed>(U.GamepadTextInputDismissed, GamepadTextInputDismissed_t{0, 0, 480});
    EXPECT_FALSE(Cancelled.bSubmitted);
}

TEST_F(FUtilsTest, VideoAnswersArriveAsEvents)
{
    EXPECT_EQ(Video().GetSubsystemType(), ESteamSubsystem::Video);
    EXPECT_EQ(RegisteredOnInitialize(Video()), (std::vector<FString>{"4624", "4611"}));

    // The recorders must listen before the requests are made, or an answer could be broadcast with
    // nobody to hear it.
    TScriptRecorder<const FGetVideoURLResult&> URLs;
    TScriptRecorder<const FGetOPFSettingsResult&> Settings;
    URLs.Listen(Video().GetVideoURLResult);
    Settings.Listen(Video().GetOPFSettingsResult);
    Video().GetVideoURL(480);
    Video().GetVideoURL(1234);
    Video().GetOPFSettings(480);
    PumpSteamCallbacks();
    TickFrames(1);
    // A failed lookup is answered too, so two URL requests give two events, in the order they were
    // made. The assertion stops the test here if one is lacking, because Heard[0] is read next.
    ASSERT_EQ(URLs.Heard.size(), 2u);
    const FGetVideoURLResult& Known = std::get<0>(URLs.Heard[0].Args);
    EXPECT_EQ(Known.Result, ESteamResult::OK);
    EXPECT_EQ(Known.AppID, 480);
    EXPECT_EQ(Known.URL, "https://video.localhost/480/manifest.mpd");
    EXPECT_EQ(URLs.LastData().Result, ESteamResult::FileNotFound);
    ASSERT_EQ(Settings.Heard.size(), 1u);
    EXPECT_EQ(Settings.LastData().Result, ESteamResult::OK);
    EXPECT_EQ(Settings.LastData().AppID, 480);
}

TEST_F(FUtilsTest, OPFStringsAreCutAtTheSizeSteamReportsButNeverPastTheBuffer)
{
    const FString Full = "{\"projection\":\"equirect 360\xC2\xB0\"}";
    FString Text = "stale";
    EXPECT_FALSE(Video().GetOPFStringForApp(480, Text)) << "before the settings are asked for";
    EXPECT_EQ(Text, "");
    // The settings have to be requested before the string can be read. No callback is pumped in
    // between, so the simulation has the string ready as soon as the request is made.
    Video().GetOPFSettings(480);
    Sim.ClearCalls();
    EXPECT_TRUE(Video().GetOPFStringForApp(480, Text));
    EXPECT_EQ(Text, Full);
    EXPECT_EQ(OnlyCallArguments("ISteamVideo::GetOPFStringForApp"), "480, ptr, 512");

    // The first 13 bytes are the opening brace, two quotes and the ten letters of projection, so
    // the cut falls just before the colon.
    ReportOPFSize(13);
    EXPECT_TRUE(Video().GetOPFStringForApp(480, Text));
    EXPECT_EQ(Text, "{\"projection\"");
    // A reported size beyond the 512-byte buffer must not lead to a read past it, so the whole
    // text comes back. A negative size gives an empty string, and the call still succeeds.
    for (const int32 Wild : {100000, INT_MAX, -5})
    {
        ReportOPFSize(Wild);
        EXPECT_TRUE(Video().GetOPFStringForApp(480, Text));
        EXPECT_EQ(Text, Wild < 0 ? FString() : Full) << Wild;
    }
}

TEST_F(FUtilsTest, WithoutTheVideoInterfaceNothingIsAsked)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::Video, false);
    int32 Viewers = 7;
    FString Text = "stale";
    Video().GetVideoURL(480);
    Video().GetOPFSettings(480);
    EXPECT_FALSE(Video().IsBroadcasting(Viewers));
    EXPECT_EQ(Viewers, 0);
    EXPECT_FALSE(Video().GetOPFStringForApp(480, Text));
    EXPECT_EQ(Text, "");
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamVideo") << Call.Method;

    // The same subsystem must work again without being initialized anew, so it may not remember
    // that the interface was absent.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Video, true);
    Sim.EditState([](FSteamSimState& State) {
        State.Video.bBroadcasting = true;
        State.Video.Viewers = 42;
    });
    EXPECT_TRUE(Video().IsBroadcasting(Viewers));
    EXPECT_EQ(Viewers, 42);
}
}  // namespace
