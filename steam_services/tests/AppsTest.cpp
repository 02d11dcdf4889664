// The apps and app-list subsystems: forwarding functions against the simulated Steam's call log,
// the buffers they hand Steam, the file-details call through its node, its callback form and its
// event, and the events Steam feeds.
#include "AppList.h"
#include "Apps.h"
#include "AppsAsyncActions.h"
#include "QuillonBuffers.h"
#include "QuillonTestFixture.h"
#include "framework/GameInstance.h"
#include <climits>
#include <cstring>
#include <functional>

namespace
{
// The two overloads turn answers of different types into text, so that one table can hold and
// compare them all.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }

class FAppsTest : public FQuillonTest
{
public:
    // Public for the rows of the forwarding table.
    UApps& Apps() const { return *GameInstance->GetSubsystem<UApps>(); }
    UAppList& AppList() const { return *GameInstance->GetSubsystem<UAppList>(); }

protected:

    // Replaces the whole record of one simulated file. The digest array is cleared first, so a
    // short Digest is followed by zero bytes; Digest must not be longer than that array, because
    // the copy has no bound of its own.
    void SetFile(const std::string& Name, std::vector<uint8> Digest, uint32 Flags, uint64 Size = 1)
    {
        Sim.EditState([&](FSteamSimState& State) {
            FSteamSimFileDetails& File = State.Apps.Files[Name];
            File.SHA = {};
            std::copy(Digest.begin(), Digest.end(), File.SHA.begin());
            File.Flags = Flags;
            File.Size = Size;
        });
    }

    // The details through the callback form, which hands its callback the data alone.
    FFileDetailsResult DetailsByCallback(const FString& FileName)
    {
        // A time-out is reported with EXPECT because gtest's ASSERT macros cannot be used in a
        // function that returns a value. The last line then gives back a default result instead of
        // reading an empty list.
        TScriptRecorder<const FFileDetailsResult&> Heard;
        Apps().GetFileDetails(FileName, Heard.Bind<FOnGetFileDetails>());
        EXPECT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
        return Heard.Heard.empty() ? FFileDetailsResult() : Heard.LastData();
    }
};

// One row serves two tests: with the interfaces on, Call must give Answer and log Arguments; with
// them off, the same Call must give Zero.
struct FForward
{
    const char* Method;  // as the call log names it
    // Takes the fixture as a parameter, so the table can be built without one and each test passes
    // itself in.
    std::function<FString(FAppsTest&)> Call;
    // The log's own text: strings stand in quotes, and a function without parameters logs an empty
    // text.
    FString Arguments;
    FString Answer;  // over the default simulated Steam
    FString Zero;    // without the interface
};

// Row order matters little for the queries, but the last two rows change the simulated Steam, and
// the forwarding test checks what they leave behind.
std::vector<FForward> Forwards()
{
    using T = FAppsTest;
    return {
        {"ISteamAppList::GetAppBuildId", [](T& A) { return Say(A.AppList().GetAppBuildId(620)); }, "620", "910", "0"},
        {"ISteamAppList::GetNumInstalledApps", [](T& A) { return Say(A.AppList().GetNumInstalledApps()); }, "", "3",
         "0"},
        {"ISteamApps::BIsAppInstalled", [](T& A) { return Say(A.Apps().BIsAppInstalled(730)); }, "730", "true",
         "false"},
        {"ISteamApps::BIsCybercafe", [](T& A) { return Say(A.Apps().BIsCybercafe()); }, "", "false", "false"},
        {"ISteamApps::BIsLowViolence", [](T& A) { return Say(A.Apps().BIsLowViolence()); }, "", "false", "false"},
        {"ISteamApps::BIsVACBanned", [](T& A) { return Say(A.Apps().BIsVACBanned()); }, "", "false", "false"},
        {"ISteamApps::GetAppBuildId", [](T& A) { return Say(A.Apps().GetAppBuildId()); }, "", "4200", "0"},
        {"ISteamApps::GetDLCCount", [](T& A) { return Say(A.Apps().GetDLCCount()); }, "", "2", "0"},
        {"ISteamApps::MarkContentCorrupt", [](T& A) { return Say(A.Apps().MarkContentCorrupt(true)); }, "true",
         "true", "false"},
        {"ISteamApps::GetCurrentGameLanguage", [](T& A) { return A.Apps().GetCurrentGameLanguage(); }, "", "english",
         ""},
        {"ISteamApps::GetAvailableGameLanguages", [](T& A) { return A.Apps().GetAvailableGameLanguages(); }, "",
         "english,german,french", ""},
        {"ISteamApps::GetLaunchQueryParam", [](T& A) { return A.Apps().GetLaunchQueryParam("map"); }, "\"map\"",
         "arena", ""},
        {"ISteamApps::InstallDLC",
         [](T& A) {
             // The call has no answer to compare, so the row gives an empty text for both cases;
             // what it proves is the logged argument, and the installed flags are checked after
             // the loop.
             A.Apps().InstallDLC(110903);
             return FString();
         },
         "110903", "", ""},
        {"ISteamApps::UninstallDLC",
         [](T& A) {
             A.Apps().UninstallDLC(110902);
             return FString();
         },
         "110902", "", ""},
    };
}

TEST_F(FAppsTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(AppList().GetSubsystemType(), ESteamSubsystem::AppList);
    EXPECT_EQ(Apps().GetSubsystemType(), ESteamSubsystem::Apps);
    for (const FForward& Row : Forwards())
    {
        // Each row starts from an empty log, so the call found afterwards can only be its own.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(*this), Row.Answer) << Row.Method;
        EXPECT_EQ(OnlyCallArguments(Row.Method), Row.Arguments) << Row.Method;
    }
    // Read after the loop to see the effect of the last two rows: the first DLC was uninstalled
    // and the second, 110903, installed.
    const std::vector<FSteamSimDLC> DLC = Sim.GetState().Apps.DLC;
    EXPECT_FALSE(DLC[0].bInstalled);
    EXPECT_TRUE(DLC[1].bInstalled);
}

TEST_F(FAppsTest, WithoutTheirInterfacesEveryFunctionAnswersItsZeroValueAndCallsNothing)
{
    // Both must be off, because the table mixes rows of the two subsystems.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Apps, false);
    Sim.SetInterfaceEnabled(ESteamSimInterface::AppList, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(*this), Row.Zero) << Row.Method;

    // The outputs start with values no failing call should leave behind, so a function that
    // returned early without resetting them would be caught.
    FString Text = "stale";
    std::vector<int32> IDs = {7};
    EXPECT_EQ(AppList().GetAppName(480, Text), 0);
    EXPECT_EQ(Text, "");
    EXPECT_EQ(AppList().GetInstalledApps(IDs, 10), 0);
    EXPECT_TRUE(IDs.empty());
    IDs = {7};
    EXPECT_EQ(Apps().GetInstalledDepots(480, 10, IDs), 0);
    EXPECT_TRUE(IDs.empty());
    // Sevens and true again stand for old contents; the failing calls must bring them to 0 and
    // false.
    int32 AppID = 7, Downloaded = 7, Total = 7;
    bool bAvailable = true;
    EXPECT_FALSE(Apps().BGetDLCDataByIndex(0, AppID, bAvailable, Text));
    EXPECT_EQ(AppID, 0);
    EXPECT_FALSE(bAvailable);
    EXPECT_FALSE(Apps().GetDlcDownloadProgress(110903, Downloaded, Total));
    EXPECT_EQ(Downloaded, 0);
    EXPECT_EQ(Total, 0);
    EXPECT_EQ(Apps().GetLaunchCommandLine(Text), 0);
    EXPECT_EQ(Text, "");

    TScriptRecorder<const FFileDetailsResult&> Heard;
    Apps().GetFileDetails("readme.txt", Heard.Bind<FOnGetFileDetails>());
    // Nothing is expected to arrive, so there is no condition to wait for; a few frames give a
    // wrongly queued request the chance to show itself.
    TickFrames(3);
    EXPECT_TRUE(Heard.Heard.empty()) << "nothing is queued without the interface";
    // Covers everything called above, the table rows included: a zero answer must come from the
    // missing interface and not from Steam.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_TRUE(Call.Interface != "ISteamApps" && Call.Interface != "ISteamAppList") << Call.Method;
}

// The array takes the requested size, not the reported one: 10 asked for and 3 installed gives
// three IDs and seven zeros. Callers must go by the returned count, since a 0 entry is padding.
// When Steam reports none, the array is emptied instead.
TEST_F(FAppsTest, InstalledIDsFillEveryRequestedEntryOnceSteamReportsAny)
{
    std::vector<int32> IDs = {99};
    EXPECT_EQ(AppList().GetInstalledApps(IDs, 10), 3);
    EXPECT_EQ(IDs, (std::vector<int32>{480, 620, 730, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(OnlyCallArguments("ISteamAppList::GetInstalledApps"), "ptr, 10");

    // IDs still holds ten entries from the call before, so this also shows that the array is
    // resized to the new request of 4.
    EXPECT_EQ(Apps().GetInstalledDepots(480, 4, IDs), 2);
    EXPECT_EQ(IDs, (std::vector<int32>{481, 482, 0, 0}));
    EXPECT_EQ(Apps().GetInstalledDepots(730, 4, IDs), 0) << "an app without depots";
    EXPECT_TRUE(IDs.empty());

    // The same request as the first one, now with nothing installed, so only Steam's count of 0
    // makes the difference between ten entries and none.
    Sim.EditState([](FSteamSimState& State) { State.Apps.Installed.clear(); });
    IDs = {99};
    EXPECT_EQ(AppList().GetInstalledApps(IDs, 10), 0);
    EXPECT_TRUE(IDs.empty());
}

TEST_F(FAppsTest, ScriptCountsAreBoundedBeforeAnyBufferIsMade)
{
    std::vector<int32> IDs;
    // Both ends of the negative range are taken as 0. Steam is still asked, but with a null buffer
    // and a size of 0, so a negative count never turns into a huge unsigned one.
    for (const int32 Negative : {-1, INT_MIN})
    {
        Sim.ClearCalls();
        EXPECT_EQ(AppList().GetInstalledApps(IDs, Negative), 0);
        EXPECT_TRUE(IDs.empty());
        EXPECT_EQ(OnlyCallArguments("ISteamAppList::GetInstalledApps"), "null, 0");
    }
    Sim.ClearCalls();
    // Unbounded, INT_MAX entries of four bytes would need nearly 8 GiB. The count is cut to
    // MaxElements, 1048576, which makes a 4 MiB array, and Steam is told that same size, so it
    // cannot write past the end.
    EXPECT_EQ(Apps().GetInstalledDepots(480, INT_MAX, IDs), 2);
    EXPECT_EQ(IDs.size(), static_cast<size_t>(QuillonBuffers::MaxElements));
    EXPECT_EQ(OnlyCallArguments("ISteamApps::GetInstalledDepots"), "480, ptr, 1048576");
}

TEST_F(FAppsTest, TextOutputsAreSetAsEachFunctionsRuleSays)
{
    FString Text = "stale";
    // The returned length leaves out the closing zero: "Velmor Tools" is 12 characters. The log
    // then shows the room offered to Steam, 128 here and 512 for the directory below.
    EXPECT_EQ(AppList().GetAppName(620, Text), 12);
    EXPECT_EQ(Text, "Velmor Tools");
    EXPECT_EQ(OnlyCallArguments("ISteamAppList::GetAppName"), "620, ptr, 128");
    // An unknown app answers -1, so callers must not take the result for a length without checking
    // its sign.
    EXPECT_EQ(AppList().GetAppName(12345, Text), -1);
    EXPECT_EQ(Text, "") << "always set from the buffer";
    EXPECT_EQ(AppList().GetAppInstallDir(730, Text), 40);
    EXPECT_EQ(Text, "/steam/steamapps/music/Velmor Soundtrack");
    EXPECT_EQ(OnlyCallArguments("ISteamAppList::GetAppInstallDir"), "730, ptr, 512");

    // The UApps functions below keep the caller's text when they have nothing to give, unlike
    // GetAppName above; "kept" makes the difference visible.
    Text = "kept";
    EXPECT_EQ(Apps().GetAppInstallDir(12345, Text), 0);
    EXPECT_EQ(Text, "kept") << "set only for a length above 0";
    EXPECT_EQ(Apps().GetAppInstallDir(480, Text), 32);
    EXPECT_EQ(Text, "/steam/steamapps/common/Spacewar");

    Text = "kept";
    EXPECT_FALSE(Apps().GetCurrentBetaName(Text));
    EXPECT_EQ(Text, "kept");
    // The simulated user is on no beta until this line, which is why the call before it answers
    // false.
    Sim.EditState([](FSteamSimState& State) { State.Apps.BetaName = "public-test"; });
    EXPECT_TRUE(Apps().GetCurrentBetaName(Text));
    EXPECT_EQ(Text, "public-test");

    EXPECT_EQ(Apps().GetLaunchCommandLine(Text), 23);
    EXPECT_EQ(Text, "+connect 127.0.0.1:7777");
    EXPECT_EQ(OnlyCallArguments("ISteamApps::GetLaunchCommandLine"), "ptr, 1024");
}

TEST_F(FAppsTest, ALaunchParameterWithAnEmptyKeyIsNotAskedOfSteam)
{
    // Answered without Steam. The log is checked before the next key is asked for, because that
    // request would add an entry of its own.
    EXPECT_EQ(Apps().GetLaunchQueryParam(""), "");
    EXPECT_TRUE(Sim.GetCalls("ISteamApps::GetLaunchQueryParam").empty());
    EXPECT_EQ(Apps().GetLaunchQueryParam("mode"), "") << "a key Steam was not given";
}

TEST_F(FAppsTest, DLCDataIsSetOnlyForAnIndexSteamKnows)
{
    int32 AppID = 7;
    bool bAvailable = true;
    FString Name = "kept";
    // Indices count from 0, so 1 is the second and last of the two DLCs.
    EXPECT_TRUE(Apps().BGetDLCDataByIndex(1, AppID, bAvailable, Name));
    EXPECT_EQ(AppID, 110903);
    EXPECT_FALSE(bAvailable);
    // The two escaped bytes are one accented letter in UTF-8, which must come through unchanged.
    // The second escape ends at the r only because r is no hex digit; a letter from a to f there
    // would be read as part of the number.
    EXPECT_EQ(Name, "Caves of F\xC3\xA9rn");
    EXPECT_EQ(OnlyCallArguments("ISteamApps::BGetDLCDataByIndex"), "1, ptr, ptr, ptr, 1024");

    Name = "kept";
    // One past the last DLC. The ID and the flag are reset, but the name keeps the caller's text,
    // so a script must look at the returned value before using the name.
    EXPECT_FALSE(Apps().BGetDLCDataByIndex(2, AppID, bAvailable, Name));
    EXPECT_EQ(AppID, 0);
    EXPECT_FALSE(bAvailable);
    EXPECT_EQ(Name, "kept");
}

TEST_F(FAppsTest, DownloadProgressKeepsTheLow32BitsOfSteamsCounters)
{
    int32 Downloaded = 0, Total = 0;
    // Steam counts in 64 bits and scripts get 32: a counter of 0x123456789, for example, would
    // arrive as 0x23456789. Here the downloaded count ends up far above the total of 0x10, so
    // scripts cannot rely on it being the smaller one.
    EXPECT_TRUE(Apps().GetDlcDownloadProgress(110903, Downloaded, Total));
    EXPECT_EQ(Downloaded, 0x23456789);
    EXPECT_EQ(Total, 0x10);
    EXPECT_FALSE(Apps().GetDlcDownloadProgress(110902, Downloaded, Total)) << "not downloading";
    EXPECT_EQ(Downloaded, 0);
    EXPECT_EQ(Total, 0);
}

TEST_F(FAppsTest, FileDetailsArriveThroughTheNodeTheCallbackAndTheEvent)
{
    TScriptRecorder<const FFileDetailsResult&> Event;
    // Listens before the node runs, so that an event raised by the node's request cannot be
    // missed.
    Event.Listen(Apps().FileDetailsResultDelegate);
    const auto [Data, bOk] = RunNode<UQuillonAppsAsyncActionGetFileDetails>(
        [](UObject* World) { return UQuillonAppsAsyncActionGetFileDetails::GetFileDetailsAsync(World, "readme.txt", 5); });
    // The digest's 20 bytes are taken as characters, not written out in hex, so this 20-character
    // text is the whole of it.
    const FFileDetailsResult Expected{ESteamResult::OK, 0x400, "a9993e364706816aba3e", {1, 4}};
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data, Expected) << "the size's low 32 bits, the digest as text, flags 0x5 as 1 and 4";
    EXPECT_EQ(OnlyCallArguments("ISteamApps::GetFileDetails"), "\"readme.txt\"");

    // The node has already had its answer; the event travels by Steam's callbacks, so they are
    // pumped and a frame is run before it is looked for.
    PumpSteamCallbacks();
    TickFrames(1);
    // Exactly one, counted before the callback form makes a second request that could raise the
    // event again. ASSERT stops the test here, as LastData needs an entry to read.
    ASSERT_EQ(Event.Heard.size(), 1u);
    EXPECT_EQ(Event.LastData(), Expected);
    EXPECT_EQ(DetailsByCallback("readme.txt"), Expected);
}

TEST_F(FAppsTest, DigestsAndFlagsAreReadAsWritten)
{
    // The flags have bits 0 and 31 set. Each set bit becomes its own entry, lowest first, and bit
    // 31 as a signed number is INT_MIN.
    SetFile("zero.bin", {0x00, 'A', 'B'}, 0x80000001u);
    // Fills the digest to its last byte, leaving no zero to end the text, so only the length limit
    // can stop the reading.
    SetFile("full.bin", std::vector<uint8>(20, 'x'), 0);
    const FFileDetailsResult Zero = DetailsByCallback("zero.bin");
    EXPECT_EQ(Zero.SHA, "") << "a digest starting with 0 is empty";
    EXPECT_EQ(Zero.Flags, (std::vector<int32>{1, INT_MIN}));
    EXPECT_EQ(DetailsByCallback("full.bin").SHA, FString(20, 'x')) << "never beyond the 20th byte";
}

TEST_F(FAppsTest, AFailedDetailsCallDeliversTheZeroFilledRecord)
{
    // The request itself completes here: Steam answers that the file is missing, and that answer
    // reaches the callback as Result, while the node below reports it as a failure.
    const FFileDetailsResult Missing = DetailsByCallback("missing.txt");
    EXPECT_EQ(Missing.Result, ESteamResult::FileNotFound);
    const auto [NotFound, bNotFoundOk] = RunNode<UQuillonAppsAsyncActionGetFileDetails>(
        [](UObject* World) { return UQuillonAppsAsyncActionGetFileDetails::GetFileDetailsAsync(World, "missing.txt", 5); });
    EXPECT_FALSE(bNotFoundOk);

    // Set only after the two requests above, which need to complete. From here on a request
    // outlasts the 0.05 seconds given to the node, so the time-out must end it.
    Sim.SetDefaultPolls(1000);  // never completes within the time-out
    const auto [TimedOut, bTimedOutOk] = RunNode<UQuillonAppsAsyncActionGetFileDetails>(
        [](UObject* World) { return UQuillonAppsAsyncActionGetFileDetails::GetFileDetailsAsync(World, "readme.txt", 0.05f); });
    EXPECT_FALSE(bTimedOutOk);
    EXPECT_EQ(TimedOut, FFileDetailsResult()) << "Result None, size 0, no digest, no flags";
}

TEST_F(FAppsTest, TheTaskChecksTheAppsInterfaceUpFront)
{
    EXPECT_EQ(AppsCalls::GetFileDetails.InterfaceCheck, EQuillonInterfaceCheck::UpFront);
    EXPECT_STREQ(AppsCalls::GetFileDetails.TaskName, "FOnlineAsyncTaskQuillonAppsGetFileDetails");
    // Keeps the request unanswered, which leaves room to take the interface away between the
    // question and its answer.
    Sim.HoldNewCalls(true);
    TScriptRecorder<const FFileDetailsResult&> Heard;
    Apps().GetFileDetails("readme.txt", Heard.Bind<FOnGetFileDetails>());
    // Waits until Steam has really been asked. Removing the interface any sooner could stop the
    // request at the up-front check, where no callback comes at all.
    EXPECT_TRUE(WaitUntil([&] { return !Sim.GetCalls("ISteamApps::GetFileDetails").empty(); }));
    Sim.SetInterfaceEnabled(ESteamSimInterface::Apps, false);
    EXPECT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); })) << "fails while polling once the interface is gone";
}

TEST_F(FAppsTest, EventsRegisterInTheirOrderAndCarryTheirAppID)
{
    // Compared as ordered lists, and the second is not in numeric order: 1023 is registered before
    // 1014. Sorting or moving the registrations would fail here.
    EXPECT_EQ(RegisteredOnInitialize(AppList()), (std::vector<FString>{"3901", "3902"}));
    EXPECT_EQ(RegisteredOnInitialize(Apps()), (std::vector<FString>{"1005", "1023", "1014"}));

    // An app ID above INT_MAX keeps its bits and turns negative: 0x80000001 is 2147483649, and
    // less 2 to the power of 32 that is -2147483647, or INT_MIN + 1.
    EXPECT_EQ(Deliver<FSteamAppInstalled>(AppList().SteamAppInstalled, SteamAppInstalled_t{0x80000001u, 2}).AppID,
              INT_MIN + 1);
    EXPECT_EQ(Deliver<FSteamAppUninstalled>(AppList().SteamAppUninstalled, SteamAppUninstalled_t{620, 0}).AppID, 620);
    EXPECT_EQ(Deliver<FDLCInstalled>(Apps().DLCInstalled, DlcInstalled_t{110903}).AppID, 110903);

    // This event hands its listeners no data, so it is heard with an empty recorder, and only its
    // arrival and its thread are checked.
    TScriptRecorder<> NewParameters;
    NewParameters.Listen(Apps().NewUrlLaunchParametersDelegate);
    Sim.PostCallback(NewUrlLaunchParameters_t{});
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(NewParameters.Heard.size(), 1u);
    EXPECT_EQ(NewParameters.Heard[0].Thread, "GameThread");
}
}  // namespace
