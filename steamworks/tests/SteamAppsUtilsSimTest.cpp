// The simulated apps, utilities, video and screenshots answers that the module relies on: text
// cut to the buffer Steam is given, sizes reported in and out, details delivered both ways.
#include "SteamApi.h"
#include "SteamAppsRecords.h"
#include "SteamRemotePlayRecords.h"
#include "SteamTestFixture.h"
#include "SteamUtilsRecords.h"
#include <cstddef>
#include <string>

namespace
{
using SteamAppsUtilsSimTest = FSteamTest;

// The module depends on these offsets as well as on the record sizes: two fields could trade
// places without changing a size.
TEST_F(SteamAppsUtilsSimTest, RecordsKeepTheirFieldsWhereSteamPutsThem)
{
    EXPECT_EQ(offsetof(FileDetailsResult_t, FileSize), 8u);
    EXPECT_EQ(offsetof(FileDetailsResult_t, Flags), 36u);
    // The one-byte flag is followed by three bytes of padding, so the length starts at 4.
    EXPECT_EQ(offsetof(GamepadTextInputDismissed_t, SubmittedText), 4u);
    EXPECT_EQ(offsetof(GetVideoURLResult_t, URL), 8u);
    EXPECT_EQ(offsetof(ScreenshotReady_t, Result), 4u);
}

TEST_F(SteamAppsUtilsSimTest, EnteredTextIsCutToTheBufferItIsGiven)
{
    Sim.EditState([](FSteamSimState& State) {
        State.Utils.bGamepadInputShown = true;
        State.Utils.EnteredText = "abc";
    });
    ISteamUtils& Utils = *SteamUtils();
    EXPECT_EQ(Utils.GetEnteredGamepadTextLength(), 3u);
    // Filled with x so that the terminating zero has to come from the call.
    char Exact[3] = {'x', 'x', 'x'};
    EXPECT_TRUE(Utils.GetEnteredGamepadTextInput(Exact, sizeof(Exact)));
    EXPECT_EQ(std::string(Exact), "ab") << "a buffer of the reported length loses the last character";
    char Room[4] = {};
    EXPECT_TRUE(Utils.GetEnteredGamepadTextInput(Room, sizeof(Room)));
    EXPECT_EQ(std::string(Room), "abc");
}

TEST_F(SteamAppsUtilsSimTest, OPFStringsReportTheirSizeWithTheirZero)
{
    ISteamVideo& Video = *SteamVideo();
    char Buffer[64] = {};
    // Goes in as the room in the buffer and comes back as the size needed.
    std::int32_t Size = sizeof(Buffer);
    EXPECT_FALSE(Video.GetOPFStringForApp(480, Buffer, &Size)) << "not asked for yet";
    Video.GetOPFSettings(480);
    EXPECT_TRUE(Video.GetOPFStringForApp(480, Buffer, &Size));
    const std::string Text = Sim.GetState().Video.OPFStrings.at(480);
    EXPECT_EQ(std::string(Buffer), Text);
    EXPECT_EQ(Size, static_cast<std::int32_t>(Text.size() + 1));
    // The buffer is still 64 bytes long, but the call goes by the reported size. The refusal
    // writes the needed size back, so a caller can retry with enough room.
    Size = 4;
    EXPECT_FALSE(Video.GetOPFStringForApp(480, Buffer, &Size)) << "too small";
    EXPECT_EQ(Size, static_cast<std::int32_t>(Text.size() + 1));
}

TEST_F(SteamAppsUtilsSimTest, FileDetailsAreACallResultAndACallback)
{
    const SteamAPICall_t Call = SteamApps()->GetFileDetails("readme.txt");
    const auto Details = Result<FileDetailsResult_t>(Call);
    EXPECT_EQ(Details.Result, k_EResultOK);
    // This is 4 GiB plus 1024 bytes. A size cut to 32 bits would read 0x400.
    EXPECT_EQ(Details.FileSize, 0x100000400ull);
    EXPECT_EQ(Details.Flags, 0x5u);
    // A missing file still gives a call that completes; the error is in its record.
    EXPECT_EQ(Result<FileDetailsResult_t>(SteamApps()->GetFileDetails("none")).Result, k_EResultFileNotFound);
}

TEST_F(SteamAppsUtilsSimTest, AScreenshotWhosePixelsDoNotMatchItsSizeIsRefused)
{
    ISteamScreenshots& Shots = *SteamScreenshots();
    unsigned char Pixels[12] = {};
    // Three bytes a pixel make 2 * 2 * 3 = 12, so 11 is one short.
    EXPECT_EQ(Shots.WriteScreenshot(Pixels, 11, 2, 2), INVALID_SCREENSHOT_HANDLE);
    EXPECT_EQ(Shots.WriteScreenshot(nullptr, 0, 2, 2), INVALID_SCREENSHOT_HANDLE);
    // The first handle is 1, so the refused attempts used none up, and 2 below names no
    // screenshot.
    EXPECT_EQ(Shots.WriteScreenshot(Pixels, 12, 2, 2), 1u);
    EXPECT_FALSE(Shots.SetLocation(2, "nowhere"));
}
}  // namespace
