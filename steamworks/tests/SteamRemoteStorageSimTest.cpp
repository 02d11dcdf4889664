// The simulated cloud's round trips that the module relies on.
#include "SteamApi.h"
#include "SteamRemoteStorageRecords.h"
#include "SteamTestFixture.h"
#include <string>
#include <vector>

namespace
{
class SteamRemoteStorageSimTest : public FSteamTest
{
protected:
    // Bound while the fixture is constructed, which is before SetUp resets the simulation, so the
    // interface object has to stay in place across a reset.
    ISteamRemoteStorage& Cloud = *SteamRemoteStorage();
};

TEST_F(SteamRemoteStorageSimTest, WritesThatTheQuotaCannotHoldAreRefused)
{
    // With 8 bytes in all, the first write leaves 2, so 3 more are refused. Rewriting "a" gives
    // back its 6 before taking 3, which leaves the 5 that GetQuota reports.
    Sim.EditState([](FSteamSimState& State) { State.RemoteStorage.TotalBytes = 8; });
    const std::string Six = "sixsix", Three = "abc";
    EXPECT_TRUE(Cloud.FileWrite("a", Six.data(), 6));
    EXPECT_FALSE(Cloud.FileWrite("b", Three.data(), 3));
    EXPECT_TRUE(Cloud.FileWrite("a", Three.data(), 3)) << "a file's own bytes are freed by its rewrite";
    std::uint64_t Total = 0, Available = 0;
    EXPECT_TRUE(Cloud.GetQuota(&Total, &Available));
    EXPECT_EQ(Total, 8u);
    EXPECT_EQ(Available, 5u);
}

TEST_F(SteamRemoteStorageSimTest, AnAsynchronousReadNamesItsOwnCallAndHandsItsBytesOverOnce)
{
    const std::string Text = "0123456789";
    Cloud.FileWrite("f", Text.data(), 10);
    // The read starts at 7 in a 10-byte file, so a request for 100 bytes is cut to the 3 that
    // remain.
    const SteamAPICall_t Call = Cloud.FileReadAsync("f", 7, 100);
    const auto Read = Result<RemoteStorageFileReadAsyncComplete_t>(Call);
    EXPECT_EQ(Read.FileReadAsync, Call);
    EXPECT_EQ(Read.Result, k_EResultOK);
    EXPECT_EQ(Read.Offset, 7u);
    EXPECT_EQ(Read.Read, 3u);
    char Bytes[3] = {};
    EXPECT_TRUE(Cloud.FileReadAsyncComplete(Call, Bytes, sizeof(Bytes)));
    EXPECT_EQ(std::string(Bytes, 3), "789");
    EXPECT_FALSE(Cloud.FileReadAsyncComplete(Call, Bytes, sizeof(Bytes)));
    // Offset 11 lies past the end of the file. The call itself still completes, so the Result
    // helper passes, and the error is carried in the record.
    EXPECT_EQ(Result<RemoteStorageFileReadAsyncComplete_t>(Cloud.FileReadAsync("f", 11, 1)).Result,
              k_EResultInvalidParam);
}

TEST_F(SteamRemoteStorageSimTest, ASharedFileBecomesContentThatDownloadsAndReads)
{
    const std::string Text = "level";
    Cloud.FileWrite("my.lvl", Text.data(), 5);
    const auto Shared = Result<RemoteStorageFileShareResult_t>(Cloud.FileShare("my.lvl"));
    ASSERT_EQ(Shared.Result, k_EResultOK);
    EXPECT_EQ(std::string(Shared.Filename), "my.lvl");

    // Starting from -1 shows that the 0 below was written by the call and not left over.
    std::int32_t Downloaded = -1, Expected = -1;
    EXPECT_TRUE(Cloud.GetUGCDownloadProgress(Shared.File, &Downloaded, &Expected));
    EXPECT_EQ(Downloaded, 0);
    EXPECT_EQ(Expected, 5);
    char Bytes[8] = {};
    // Sharing a file gives it a handle and a size, but reading yields 0 bytes until UGCDownload
    // has completed for that handle.
    EXPECT_EQ(Cloud.UGCRead(Shared.File, Bytes, sizeof(Bytes), 0, k_EUGCRead_ContinueReading), 0) << "not downloaded";

    const auto Download = Result<RemoteStorageDownloadUGCResult_t>(Cloud.UGCDownload(Shared.File, 0));
    EXPECT_EQ(Download.Result, k_EResultOK);
    EXPECT_EQ(Download.SizeInBytes, 5);
    EXPECT_EQ(Download.SteamIDOwner, SteamUser()->GetSteamID());
    // Five bytes read from offset 1 leave 4, fewer than the buffer holds; the return value is the
    // count to trust, as no terminator is expected.
    EXPECT_EQ(Cloud.UGCRead(Shared.File, Bytes, sizeof(Bytes), 1, k_EUGCRead_ContinueReading), 4);
    EXPECT_EQ(std::string(Bytes, 4), "evel");
    EXPECT_EQ(Cloud.GetCachedUGCCount(), 1);
    EXPECT_EQ(Cloud.GetCachedUGCHandle(0), Shared.File);
}
}  // namespace
