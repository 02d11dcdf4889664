// The asynchronous remote-storage functions, run as call-result tasks against the simulated
// cloud, and the two events Steam feeds.
#include "OnlineAsyncTaskQuillonCall.h"
#include "RemoteStorageTestFixture.h"
#include "object/FunctionParams.h"
#include <climits>

namespace
{
using namespace QuillonTestIDs;

// Adds to the storage fixture a way to finish a read through reflection, so that parameter passing
// is tested along with the function itself.
class FRemoteStorageAsyncTest : public FRemoteStorageTest
{
protected:
    // FileReadAsyncComplete called as a script calls it, with ReadCall as its argument.
    bool CompleteAsScript(const FRemoteStorageFileReadAsyncComplete& ReadCall, int32 BytesToRead,
                          std::vector<uint8>& Buffer)
    {
        // The function is found by its name at run time. If it is no longer reflected under that
        // name, the expectation fails and the helper returns false with Buffer untouched.
        UFunction* Complete = Storage().FindFunction("FileReadAsyncComplete");
        EXPECT_NE(Complete, nullptr);
        if (!Complete)
            return false;
        FFunctionParams Params(Complete);
        // Arguments go in by declared order: the finished call, an empty vector in the place of
        // the output buffer, then the count.
        Params.SetArgs(ReadCall, std::vector<uint8>(), BytesToRead);
        Storage().ProcessEvent(Complete, Params.GetData());
        // The call fills the copy of Buffer inside the parameter block, not the caller's vector,
        // so it has to be fetched from there after ProcessEvent.
        Buffer = Params.Get<std::vector<uint8>>(FName("Buffer"));
        return Params.Get<bool>(FName("ReturnValue"));
    }
};

TEST_F(FRemoteStorageAsyncTest, AReadIsCompletedWithTheStructAScriptCopied)
{
    // RunCallback starts the request and returns what the callback received: the result struct and
    // the success flag. The read asks for five bytes from offset 2 on.
    const auto [Data, bOk] = RunCallback<FRemoteStorageFileReadAsyncComplete, FOnFileReadAsync>(
        [&](const FOnFileReadAsync& Callback) { Storage().FileReadAsync(Callback, Save, 2, 5); });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.Result, ESteamResult::OK);
    EXPECT_EQ(Data.Offset, 2);
    EXPECT_EQ(Data.Read, 5);
    EXPECT_EQ(LoggedArguments("FileReadAsync"), "\"save.dat\", 2, 5");

    // The script keeps the struct in a variable of its own: a reflected copy.
    UScriptStruct* Struct = FRemoteStorageFileReadAsyncComplete::StaticStruct();
    // Completing from Kept instead of Data shows that whatever identifies the read to Steam
    // survives the reflected copy. If a member were lost in copying, the first completion below
    // would fail.
    FRemoteStorageFileReadAsyncComplete Kept;
    Struct->CopyStruct(&Kept, &Data);
    std::vector<uint8> Buffer;
    EXPECT_TRUE(CompleteAsScript(Kept, Kept.Read, Buffer));
    EXPECT_EQ(Buffer, (std::vector<uint8>{'L', 'M', 'O', 'R', '-'}));
    EXPECT_FALSE(CompleteAsScript(Kept, Kept.Read, Buffer)) << "Steam hands the bytes over once";
    // The buffer still has five elements after the failed completion, because it is sized whether
    // or not Steam delivers. Only the return value tells if the bytes mean anything.
    EXPECT_EQ(Buffer.size(), 5u);
}

TEST_F(FRemoteStorageAsyncTest, AReadOfAnUnknownFileFailsAndANegativeCountAsksForNothing)
{
    const auto [Missing, bMissingOk] = RunCallback<FRemoteStorageFileReadAsyncComplete, FOnFileReadAsync>(
        [&](const FOnFileReadAsync& Callback) { Storage().FileReadAsync(Callback, "gone.dat", 0, 4); });
    EXPECT_FALSE(bMissingOk);
    EXPECT_EQ(Missing.Result, ESteamResult::FileNotFound);

    // The failed read above was logged under the same function name, so the log is emptied before
    // the next arguments are checked.
    Sim.ClearCalls();
    // Steam's count is unsigned, and INT_MIN taken as such would be 2147483648. It is raised to 0
    // instead, and a read of zero bytes counts as a success.
    const auto [Nothing, bNothingOk] = RunCallback<FRemoteStorageFileReadAsyncComplete, FOnFileReadAsync>(
        [&](const FOnFileReadAsync& Callback) { Storage().FileReadAsync(Callback, Save, 0, INT_MIN); });
    EXPECT_TRUE(bNothingOk);
    EXPECT_EQ(Nothing.Read, 0);
    EXPECT_EQ(LoggedArguments("FileReadAsync"), "\"save.dat\", 0, 0");
}

TEST_F(FRemoteStorageAsyncTest, AnEmptyWriteSendsZeroBytes)
{
    const auto [Data, bOk] = RunCallback<FRemoteStorageFileWriteAsyncComplete, FOnFileWriteAsync>(
        [&](const FOnFileWriteAsync& Callback) { Storage().FileWriteAsync(Callback, "empty.dat", {}); });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.Result, ESteamResult::OK);
    // An empty vector goes out as a null pointer with length 0.
    EXPECT_EQ(LoggedArguments("FileWriteAsync"), "\"empty.dat\", null, 0");
    // The call to at() throws for a missing key, so this also shows that an empty write creates
    // the file.
    EXPECT_TRUE(Sim.GetState().RemoteStorage.Files.at("empty.dat").Bytes.empty());
}

TEST_F(FRemoteStorageAsyncTest, ASharedNameIsWidenedByteByByteWhileADownloadDecodesItAsUtf8)
{
    // The last letter of the name before the dot takes two bytes in UTF-8, C3 A9, which is what
    // makes the two ways of decoding differ.
    const std::string Cafe = "caf\xC3\xA9.sav";
    PutFile(Cafe, {1, 2, 3});
    const auto [Shared, bShared] = RunCallback<FRemoteStorageFileShareResult, FOnFileShareAsync>(
        [&](const FOnFileShareAsync& Callback) { Storage().FileShare(Callback, Cafe); });
    EXPECT_TRUE(bShared);
    EXPECT_EQ(Shared.Result, ESteamResult::OK);
    // Byte C3 becomes the character U+00C3, stored as C3 83, and A9 becomes U+00A9, stored as C2
    // A9, so nine bytes grow to eleven. The name no longer equals the one that was shared and
    // cannot be used to find the file; the handle can.
    EXPECT_EQ(Shared.Filename, "caf\xC3\x83\xC2\xA9.sav") << "U+00C3 U+00A9, one character per byte";

    // The download uses the handle that the share returned, so the share has to finish first.
    const auto [Downloaded, bDownloaded] = RunCallback<FRemoteStorageDownloadUGCResult, FOnUGCDownloadAsync>(
        [&](const FOnUGCDownloadAsync& Callback) { Storage().UGCDownload(Callback, Shared.File, 3); });
    EXPECT_TRUE(bDownloaded);
    // The whole struct is compared at once. The size of 3 is the length of the bytes put above,
    // and the name equals Cafe again because this path decodes it as UTF-8.
    EXPECT_EQ(Downloaded, (FRemoteStorageDownloadUGCResult{ESteamResult::OK, Shared.File, 480, 3, Cafe, User}));
    EXPECT_EQ(LoggedArguments("UGCDownload"), std::to_string(Shared.File.Value) + ", 3");
}

TEST_F(FRemoteStorageAsyncTest, ADownloadToALocationDeliversTheSameStructThroughItsOwnCallback)
{
    const FSteamUGCHandle AshArena(9000);
    const auto [Data, bOk] = RunCallback<FRemoteStorageDownloadUGCResult, FOnUGCDownloadToLocationAsync>(
        [&](const FOnUGCDownloadToLocationAsync& Callback) {
            Storage().UGCDownloadToLocation(Callback, AshArena, "/levels/arena.lvl", 1);
        });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data, (FRemoteStorageDownloadUGCResult{ESteamResult::OK, AshArena, 480, 8, "ash_arena.lvl", Ash}));
    EXPECT_EQ(LoggedArguments("UGCDownloadToLocation"), "9000, \"/levels/arena.lvl\", 1");
    // A finished download makes the content count as cached, so it can now be listed by index,
    // starting at 0.
    EXPECT_EQ(Storage().GetCachedUGCCount(), 1);
    EXPECT_EQ(Storage().GetCachedUGCHandle(0), AshArena);
}

TEST_F(FRemoteStorageAsyncTest, UnknownFilesAndContentReportTheirResultAsAFailure)
{
    // An empty name is not turned down early: the log shows it sent as an empty text, and the
    // failure arrives through the callback like any other.
    const auto [Share, bShare] = RunCallback<FRemoteStorageFileShareResult, FOnFileShareAsync>(
        [&](const FOnFileShareAsync& Callback) { Storage().FileShare(Callback, ""); });
    EXPECT_FALSE(bShare);
    EXPECT_EQ(Share.Result, ESteamResult::FileNotFound);
    EXPECT_EQ(LoggedArguments("FileShare"), "\"\"");

    const auto [Download, bDownload] = RunCallback<FRemoteStorageDownloadUGCResult, FOnUGCDownloadAsync>(
        [&](const FOnUGCDownloadAsync& Callback) { Storage().UGCDownload(Callback, FSteamUGCHandle(42), 0); });
    EXPECT_FALSE(bDownload);
    EXPECT_EQ(Download.Result, ESteamResult::FileNotFound);
    // The handle is filled in even on failure, so a caller with several downloads under way can
    // tell which one it was.
    EXPECT_EQ(Download.FileHandle, FSteamUGCHandle(42));
}

TEST_F(FRemoteStorageAsyncTest, WithoutTheInterfaceNoTaskIsQueuedAndNoCallbackRuns)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::RemoteStorage, false);
    TScriptRecorder<const FRemoteStorageFileReadAsyncComplete&, bool> Read;
    TScriptRecorder<const FRemoteStorageDownloadUGCResult&, bool> Download;
    // Nothing is returned here, so a caller waiting for its callback gets neither a success nor a
    // failure when the interface is absent.
    Storage().FileReadAsync(Read.Bind<FOnFileReadAsync>(), Save, 0, 4);
    Storage().UGCDownload(Download.Bind<FOnUGCDownloadAsync>(), FSteamUGCHandle(9000), 0);
    // One recorder serves both download delegates, as they differ in type but take the same
    // parameters.
    Storage().UGCDownloadToLocation(Download.Bind<FOnUGCDownloadToLocationAsync>(), FSteamUGCHandle(9000), "x", 0);
    // Ten frames give a task time to run if one had been queued, which makes the empty recorders
    // below meaningful.
    TickFrames(10);
    EXPECT_TRUE(Read.Heard.empty());
    EXPECT_TRUE(Download.Heard.empty());
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamRemoteStorage") << Call.Method;
}

// The names depend on template arguments alone, so this test needs no fixture and no simulated
// Steam.
TEST(RemoteStorageTaskNames, AreTheReportedNames)
{
    using namespace RemoteStorageCalls;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((QuillonTaskNameOf<FileReadAsync, FOnFileReadAsync>()), "FOnlineAsyncTaskQuillonRemoteStorageFileReadAsync");
    EXPECT_EQ((QuillonTaskNameOf<FileWriteAsync, FOnFileWriteAsync>()), "FOnlineAsyncTaskQuillonRemoteStorageFileWriteAsync");
    EXPECT_EQ((QuillonTaskNameOf<FileShare, FOnFileShareAsync>()), "FOnlineAsyncTaskQuillonRemoteStorageFileShare");
    EXPECT_EQ((QuillonTaskNameOf<UGCDownload, FOnUGCDownloadAsync>()), "FOnlineAsyncTaskQuillonRemoteStorageUGCDownload");
    EXPECT_EQ((QuillonTaskNameOf<UGCDownloadToLocation, FOnUGCDownloadToLocationAsync>()),
              "FOnlineAsyncTaskQuillonRemoteStorageUGCDownloadToLocation");
}

TEST_F(FRemoteStorageAsyncTest, TheUnsubscribeResultRegistersBeforeTheSubscribeResult)
{
    // The order is not numeric, 1315 before 1313, so sorting the registrations would break this
    // check.
    EXPECT_EQ(RegisteredOnInitialize(Storage()), (std::vector<FString>{"1315", "1313"}));
}

TEST_F(FRemoteStorageAsyncTest, SubscribeResultsReachTheirEventsOnTheGameThread)
{
    TScriptRecorder<const FRemoteStorageUnsubscribePublishedFileResult&> Unsubscribed;
    TScriptRecorder<const FRemoteStorageSubscribePublishedFileResult&> Subscribed;
    Unsubscribed.Listen(Storage().RemoteStorageUnsubscribePublishedFileResult);
    Subscribed.Listen(Storage().RemoteStorageSubscribePublishedFileResult);
    Sim.PostCallback(RemoteStorageUnsubscribePublishedFileResult_t{k_EResultOK, 77});
    // The result is given as a bare number through a cast, and 113 has to come out as
    // CantRemoveItem below.
    Sim.PostCallback(RemoteStorageSubscribePublishedFileResult_t{static_cast<EResult>(113), 78});
    // The pump only lets the callbacks arrive. Both broadcasts wait for the next frame, so nothing
    // may have been heard yet.
    PumpSteamCallbacks();
    EXPECT_TRUE(Unsubscribed.Heard.empty()) << "broadcast inside Steam's handler";
    TickFrames(1);
    ASSERT_EQ(Unsubscribed.Heard.size(), 1u);
    ASSERT_EQ(Subscribed.Heard.size(), 1u);
    EXPECT_EQ(Unsubscribed.LastData(),
              (FRemoteStorageUnsubscribePublishedFileResult{ESteamResult::OK, FPublishedFileID(77)}));
    EXPECT_EQ(Subscribed.LastData(),
              (FRemoteStorageSubscribePublishedFileResult{ESteamResult::CantRemoveItem, FPublishedFileID(78)}));
    EXPECT_EQ(Subscribed.Heard[0].Thread, "GameThread");
}
}  // namespace
