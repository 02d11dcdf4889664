// The remote-storage functions: those that forward to Steam, checked against the simulated
// Steam's call log, and those that adapt sizes, buffers, texts and platform sets.
#include "RemoteStorageTestFixture.h"
#include <climits>
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// Answers become text so that functions with different results can share one table.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
// A template serves the different handle types, as each has a Value. Its own width is kept, which
// a detour through int32 would not do for a 64-bit handle.
template <typename THandle>
FString SayHandle(const THandle& Handle) { return std::to_string(Handle.Value); }

const FSteamUGCHandle AshArena(9000);  // shared by Ash in the default simulated Steam

// Each row is used twice: once with the interface, for Answer and Arguments, and once without it,
// for Zero.
struct FForward
{
    const char* Method;  // Steam's
    std::function<FString(URemoteStorage&)> Call;
    FString Arguments;  // as the call log shows them
    FString Answer;     // over the fixture's cloud, rows run in order
    FString Zero;       // without the interface
};

// Several rows depend on their place. The open row must yield handle 1 for the cancel row to
// succeed, and the close row answers false because that stream is already cancelled. The row that
// switches the cloud off for the app comes after the one that expects it on.
std::vector<FForward> Forwards()
{
    using S = URemoteStorage;
    // The handle is written down before any stream exists, relying on the simulated Steam to
    // number its first stream 1. The rows capture it by value, since they outlive this function.
    const FUGCFileWriteStreamHandle Stream(1);
    return {
        {"FileExists", [](S& R) { return Say(R.FileExists("save.dat")); }, "\"save.dat\"", "true", "false"},
        {"FilePersisted", [](S& R) { return Say(R.FilePersisted("save.dat")); }, "\"save.dat\"", "true", "false"},
        {"GetFileSize", [](S& R) { return Say(R.GetFileSize("save.dat")); }, "\"save.dat\"", "10", "0"},
        {"GetFileCount", [](S& R) { return Say(R.GetFileCount()); }, "", "1", "0"},
        {"FileForget", [](S& R) { return Say(R.FileForget("save.dat")); }, "\"save.dat\"", "true", "false"},
        {"FileDelete", [](S& R) { return Say(R.FileDelete("gone.dat")); }, "\"gone.dat\"", "false", "false"},
        {"FileWriteStreamOpen", [](S& R) { return SayHandle(R.FileWriteStreamOpen("stream.dat")); },
         "\"stream.dat\"", "1", "0"},
        {"FileWriteStreamCancel", [=](S& R) { return Say(R.FileWriteStreamCancel(Stream)); }, "1", "true", "false"},
        {"FileWriteStreamClose", [=](S& R) { return Say(R.FileWriteStreamClose(Stream)); }, "1", "false", "false"},
        {"GetCachedUGCCount", [](S& R) { return Say(R.GetCachedUGCCount()); }, "", "0", "0"},
        {"GetCachedUGCHandle", [](S& R) { return SayHandle(R.GetCachedUGCHandle(0)); }, "0",
         std::to_string(k_UGCHandleInvalid), "0"},
        {"GetUGCDownloadProgress",
         [](S& R) {
             // The start values of -1 show that both outputs are written, on failure too. With
             // Steam present, the expected 0 and 8 mean that none of the content's eight bytes has
             // been downloaded.
             int32 Downloaded = -1, Expected = -1;
             const bool bKnown = R.GetUGCDownloadProgress(AshArena, Downloaded, Expected);
             return Say(bKnown) + " " + Say(Downloaded) + " " + Say(Expected);
         },
         "9000, ptr, ptr", "true 0 8", "false 0 0"},
        {"IsCloudEnabledForAccount", [](S& R) { return Say(R.IsCloudEnabledForAccount()); }, "", "true", "false"},
        {"IsCloudEnabledForApp", [](S& R) { return Say(R.IsCloudEnabledForApp()); }, "", "true", "false"},
        {"SetCloudEnabledForApp",
         [](S& R) {
             R.SetCloudEnabledForApp(false);
             return FString();
         },
         "false", "", ""},
    };
}

TEST_F(FRemoteStorageTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    EXPECT_EQ(Storage().GetSubsystemType(), ESteamSubsystem::RemoteStorage);
    for (const FForward& Row : Forwards())
    {
        // Each row starts with an empty log, so the arguments found belong to its own call.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Storage()), Row.Answer) << Row.Method;
        EXPECT_EQ(LoggedArguments(Row.Method), Row.Arguments) << Row.Method;
    }
    // The last row has no answer to compare, so its effect is checked here in the simulated state.
    EXPECT_FALSE(Sim.GetState().RemoteStorage.bCloudEnabledForApp);
}

TEST_F(FRemoteStorageTest, WithoutTheInterfaceEveryFunctionAnswersItsZeroValueAndCallsNothing)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::RemoteStorage, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(Storage()), Row.Zero) << Row.Method;

    // The buffers and outputs below start with stale contents, so that a function which merely
    // returned early would be noticed.
    std::vector<uint8> Buffer = {1, 2, 3};
    EXPECT_EQ(Storage().FileRead(Save, Buffer, 100), 0);
    EXPECT_TRUE(Buffer.empty());
    Buffer = {1, 2, 3};
    EXPECT_FALSE(Storage().FileReadAsyncComplete({}, Buffer, 100));
    EXPECT_TRUE(Buffer.empty());
    // Unlike the two reads above, which leave the buffer empty, this one grows it to the requested
    // 20 zero bytes. The return value of 0 is then the only sign that nothing was read.
    EXPECT_EQ(Storage().UGCRead(AshArena, Buffer, 20, 0, ESteamUGCReadAction::k_EUGCRead_Close), 0);
    EXPECT_EQ(Buffer, std::vector<uint8>(20, 0)) << "extended all the same";
    int32 Size = -1, Total = -1, Available = -1;
    EXPECT_EQ(Storage().GetFileNameAndSize(0, Size), "");
    EXPECT_EQ(Size, 0);
    EXPECT_FALSE(Storage().GetQuota(Total, Available));
    EXPECT_EQ(Total, 0);
    EXPECT_EQ(Available, 0);
    EXPECT_EQ(Storage().GetSyncPlatforms(Save), ESteamRemoteStoragePlatform::None);
    EXPECT_EQ(Storage().GetFileTimestamp(Save), 0);
    // Name and owner hold old values on purpose: a failed query must clear them, or a script could
    // take them for an answer.
    FString Name = "stale";
    FSteamID Owner = Ash;
    int32 AppID = 7;
    EXPECT_FALSE(Storage().GetUGCDetails(AshArena, AppID, Name, Size, Owner));
    EXPECT_EQ(Name, "");
    EXPECT_EQ(Owner, FSteamID());
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamRemoteStorage") << Call.Method;
}

TEST_F(FRemoteStorageTest, FileReadKeepsTheBufferAtTheRequestedLength)
{
    // The two old bytes must not show up in the result.
    std::vector<uint8> Buffer = {9, 9};
    EXPECT_EQ(Storage().FileRead(Save, Buffer, 100), 10);
    ASSERT_EQ(Buffer.size(), 100u);
    EXPECT_EQ(std::vector<uint8>(Buffer.begin(), Buffer.begin() + 10), SaveBytes);
    // The file has 10 bytes, so the remaining 90 of the 100 requested are zeros. The buffer's size
    // says nothing about how much was read; the return value does.
    EXPECT_EQ(std::vector<uint8>(Buffer.begin() + 10, Buffer.end()), std::vector<uint8>(90, 0));
    EXPECT_EQ(LoggedArguments("FileRead"), "\"save.dat\", ptr, 100");
}

TEST_F(FRemoteStorageTest, SizesBelowZeroCountAsZeroAndHugeOnesAreBounded)
{
    // The content is marked as downloaded first, so that the zero from UGCRead below is due to the
    // size and not to missing content.
    Sim.EditState([](FSteamSimState& State) { State.RemoteStorage.Content[9000].BytesDownloaded = 8; });
    // Both ends of the negative range are tried. Taken as unsigned numbers they would be
    // 4294967295 and 2147483648, which is why they have to be raised to 0 before they reach Steam.
    for (const int32 Negative : {-1, INT_MIN})
    {
        Sim.ClearCalls();
        std::vector<uint8> Buffer = {1};
        EXPECT_EQ(Storage().FileRead(Save, Buffer, Negative), 0);
        EXPECT_TRUE(Buffer.empty());
        // A size of zero goes with a null pointer. The call is still made, so the log has an entry
        // to check.
        EXPECT_EQ(LoggedArguments("FileRead"), "\"save.dat\", null, 0");
        Buffer = {1};
        EXPECT_EQ(Storage().UGCRead(AshArena, Buffer, Negative, 0, ESteamUGCReadAction::k_EUGCRead_Close), 0);
        EXPECT_TRUE(Buffer.empty());
        EXPECT_EQ(LoggedArguments("UGCRead"), "9000, null, 0, 0, 2");
        Buffer = {1};
        // Only the buffer and the log matter here. The default struct names no read, which shows
        // as handle 0 in the log.
        Storage().FileReadAsyncComplete({}, Buffer, Negative);
        EXPECT_TRUE(Buffer.empty());
        EXPECT_EQ(LoggedArguments("FileReadAsyncComplete"), "0, null, 0");
    }

    Sim.ClearCalls();
    std::vector<uint8> Huge;
    EXPECT_EQ(Storage().FileRead(Save, Huge, INT_MAX), 10);
    // A size above the limit is cut to 256 x 1048576 = 268435456 bytes, and the buffer and the
    // count sent to Steam use the same bound. The buffer keeps that full length although only 10
    // bytes were read, so this test needs the memory for it.
    EXPECT_EQ(Huge.size(), size_t(256) << 20);
    EXPECT_EQ(LoggedArguments("FileRead"), "\"save.dat\", ptr, 268435456");
}

TEST_F(FRemoteStorageTest, WritesReplaceTheFileAndStreamsOnlyOnClose)
{
    EXPECT_TRUE(Storage().FileWrite("notes.txt", {'h', 'i'}));
    EXPECT_EQ(LoggedArguments("FileWrite"), "\"notes.txt\", <68 69>, 2");
    EXPECT_EQ(Sim.GetState().RemoteStorage.Files.at("notes.txt").Bytes, (std::vector<uint8>{'h', 'i'}));

    // The stream is opened on a file that already exists, and its old two bytes stay readable
    // until the close replaces them with the three from the chunks.
    const FUGCFileWriteStreamHandle Kept = Storage().FileWriteStreamOpen("notes.txt");
    EXPECT_TRUE(Storage().FileWriteStreamWriteChunk(Kept, {'a', 'b'}));
    EXPECT_TRUE(Storage().FileWriteStreamWriteChunk(Kept, {'c'}));
    // Two chunks have been logged by now, so the last entry is picked. It holds the single byte
    // 63, which shows that chunks are passed on one by one and not gathered first.
    EXPECT_EQ(Sim.GetCalls("FileWriteStreamWriteChunk").back().Arguments, std::to_string(Kept.Value) + ", <63>, 1");
    EXPECT_EQ(Sim.GetState().RemoteStorage.Files.at("notes.txt").Bytes.size(), 2u) << "nothing before the close";
    EXPECT_TRUE(Storage().FileWriteStreamClose(Kept));
    EXPECT_EQ(Sim.GetState().RemoteStorage.Files.at("notes.txt").Bytes, (std::vector<uint8>{'a', 'b', 'c'}));

    const FUGCFileWriteStreamHandle Dropped = Storage().FileWriteStreamOpen("draft.txt");
    EXPECT_NE(Dropped, Kept);
    EXPECT_TRUE(Storage().FileWriteStreamWriteChunk(Dropped, {'x'}));
    EXPECT_TRUE(Storage().FileWriteStreamCancel(Dropped));
    EXPECT_FALSE(Storage().FileExists("draft.txt"));
    // A cancelled handle is dead: writing to it fails, and the chunk sent before the cancel never
    // became a file.
    EXPECT_FALSE(Storage().FileWriteStreamWriteChunk(Dropped, {'y'}));
}

TEST_F(FRemoteStorageTest, EmptyFileNamesAreSentAsEmptyTexts)
{
    // None of these functions stops an empty name itself; what becomes of it is left to Steam.
    Storage().FileExists("");
    EXPECT_EQ(LoggedArguments("FileExists"), "\"\"");
    Storage().GetSyncPlatforms("");
    EXPECT_EQ(LoggedArguments("GetSyncPlatforms"), "\"\"");
    // With Steam present, a failed open gives this invalid value, while without the interface the
    // answer is 0. A check for failure has to know both.
    EXPECT_EQ(Storage().FileWriteStreamOpen("").Value, k_UGCFileStreamHandleInvalid);
    EXPECT_EQ(LoggedArguments("FileWriteStreamOpen"), "\"\"");
    EXPECT_FALSE(Storage().FileWrite("", {1}));
    EXPECT_EQ(LoggedArguments("FileWrite"), "\"\", <01>, 1");
}

TEST_F(FRemoteStorageTest, QuotaAndTimestampsReachScriptsAsTheirLow32Bits)
{
    Sim.EditState([](FSteamSimState& State) {
        // 5 x 2^30 is 5368709120, which does not fit 32 bits. Taking away 2^32 leaves 1073741824,
        // the total that a script sees.
        State.RemoteStorage.TotalBytes = 5ull << 30;
        State.RemoteStorage.Files["save.dat"].Timestamp = 0x100000007ll;
    });
    int32 Total = -1, Available = -1;
    EXPECT_TRUE(Storage().GetQuota(Total, Available));
    EXPECT_EQ(Total, 1073741824);
    // The ten bytes of the save file are taken off before the value is cut to 32 bits. A script
    // therefore sees plausible numbers that can be far below the real quota.
    EXPECT_EQ(Available, 1073741824 - 10);
    // 0x100000007 loses its upper half in the same way and leaves 7.
    EXPECT_EQ(Storage().GetFileTimestamp(Save), 7);

    EXPECT_TRUE(Storage().FileWrite(Save, {1}));
    // The write gives the file a new time from the simulated clock, and this one fits 32 bits
    // unchanged.
    EXPECT_EQ(Storage().GetFileTimestamp(Save), 1700000000);
}

TEST_F(FRemoteStorageTest, AllAsksForEveryPlatformAndOtherValuesPassAsTheyStand)
{
    using P = ESteamRemoteStoragePlatform;
    struct FCase
    {
        P Platform;
        // The value as the call log prints it, an unsigned decimal number.
        const char* Sent;
        int32 ReadBack;
    };
    // All goes out with every one of the 32 bits set, and reading it back keeps the low eight,
    // 255. The other rows fit in eight bits and return as they were sent.
    const FCase Cases[] = {
        {P::All, "4294967295", 255}, {P::Windows, "1", 1}, {P::Linux, "8", 8},
        {P::Reserved2, "16", 16}, {P::None, "0", 0},
    };
    for (const FCase& Case : Cases)
    {
        Sim.ClearCalls();
        EXPECT_TRUE(Storage().SetSyncPlatforms(Save, Case.Platform));
        EXPECT_EQ(LoggedArguments("SetSyncPlatforms"), FString("\"save.dat\", ") + Case.Sent);
        EXPECT_EQ(static_cast<int32>(Storage().GetSyncPlatforms(Save)), Case.ReadBack);
    }
    // A file synced everywhere reads back as a value no enumerator has.
    Storage().SetSyncPlatforms(Save, P::All);
    // Comparing a read-back value with All would therefore fail for such a file, and code that
    // switches over the enumerators needs a branch for this value.
    EXPECT_FALSE(StaticEnum<P>()->IsValidEnumValue(int64(Storage().GetSyncPlatforms(Save))));
    EXPECT_FALSE(Storage().SetSyncPlatforms("gone.dat", P::Windows));
    // An unknown file reads back as None, just like a known file synced nowhere, so this answer
    // does not tell whether the file exists.
    EXPECT_EQ(Storage().GetSyncPlatforms("gone.dat"), P::None);
}

TEST_F(FRemoteStorageTest, FileNamesAreListedByIndexWithTheirSizes)
{
    // The new file takes index 0 and moves save.dat to index 1, so an index is good only until the
    // set of files changes.
    PutFile("b\xC3\xA9ta.sav", {1, 2, 3});
    int32 Size = -1;
    EXPECT_EQ(Storage().GetFileNameAndSize(0, Size), "b\xC3\xA9ta.sav");
    EXPECT_EQ(Size, 3);
    EXPECT_EQ(Storage().GetFileNameAndSize(1, Size), Save);
    EXPECT_EQ(Size, 10);
    // Index 2 is one past the last file. It gives an empty name, and the size is reset so that the
    // 10 from before does not linger.
    EXPECT_EQ(Storage().GetFileNameAndSize(2, Size), "");
    EXPECT_EQ(Size, 0);
}

TEST_F(FRemoteStorageTest, SharedContentHasDetailsAndBytesOnceDownloaded)
{
    int32 AppID = 7, Size = -1;
    FString Name = "stale";
    FSteamID Owner = Birch;
    EXPECT_FALSE(Storage().GetUGCDetails(AshArena, AppID, Name, Size, Owner));
    // The app ID is the exception among the four outputs: a failed query clears the other three.
    EXPECT_EQ(AppID, 7) << "left alone unless Steam answers";
    EXPECT_EQ(Name, "");
    EXPECT_EQ(Size, 0);
    EXPECT_EQ(Owner, FSteamID());

    // The download is simulated by editing the state, which keeps this test free of callbacks and
    // frames.
    Sim.EditState([](FSteamSimState& State) { State.RemoteStorage.Content[9000].BytesDownloaded = 8; });
    EXPECT_TRUE(Storage().GetUGCDetails(AshArena, AppID, Name, Size, Owner));
    EXPECT_EQ(AppID, 480);
    EXPECT_EQ(Name, "ash_arena.lvl");
    EXPECT_EQ(Size, 8);
    EXPECT_EQ(Owner, Ash);

    std::vector<uint8> Data;
    // Reading eight bytes of content from offset 2 leaves 6, although 20 were requested.
    EXPECT_EQ(Storage().UGCRead(AshArena, Data, 20, 2, ESteamUGCReadAction::k_EUGCRead_ContinueReading), 6);
    std::vector<uint8> Expected = {'E', 'N', 'A', ' ', '1', '\n'};
    // Growing the vector fills it with zeros, the same padding that UGCRead leaves behind the six
    // bytes it read.
    Expected.resize(20);
    EXPECT_EQ(Data, Expected);
    EXPECT_EQ(LoggedArguments("UGCRead"), "9000, ptr, 20, 2, 1");
}
}  // namespace
