// The simulated Workshop's user side: subscriptions answered and posted as remote storage's
// records, downloads that move on with each pump and report through it, and the item state bits.
#include "SteamApi.h"
#include "SteamApiCallback.h"
#include "SteamRemoteStorageRecords.h"
#include "SteamTestFixture.h"
#include "SteamUGCRecords.h"
#include <string>
#include <vector>

namespace
{
// In the default state this item is neither subscribed nor installed, and it is the first entry of
// UGC.Items, which the tests reach as Items.at(0).
constexpr PublishedFileId_t Lanterns = 2000001;
// Starts out both subscribed and installed, which is why it can be unsubscribed without any setup.
constexpr PublishedFileId_t Knight = 2000002;

// Every posted record of one callback id, as the pump delivers it.
template <class TRecord>
struct TPosted
{
    TPosted() : Holder(this, &TPosted::Handle) {}
    void Handle(TRecord* Record) { Heard.push_back(*Record); }

    // Declared ahead of Holder so that the vector exists before the callback is registered and is
    // destroyed after the callback is gone.
    std::vector<TRecord> Heard;
    TSteamCallback<TPosted, TRecord> Holder;
};

class SteamUGCUserSimTest : public FSteamTest
{
protected:
    ISteamUGC& UGC = *SteamUGC();
};
}  // namespace

TEST_F(SteamUGCUserSimTest, SubscriptionsAnswerWithRemoteStoragesRecordsAndPostThem)
{
    // The listeners are in place before the calls are made, so that the pump below finds them for
    // each posted record.
    TPosted<RemoteStorageSubscribePublishedFileResult_t> Subscribed;
    TPosted<RemoteStorageUnsubscribePublishedFileResult_t> Unsubscribed;
    TPosted<UserSubscribedItemsListChanged_t> ListChanged;

    const auto Done = Result<RemoteStorageSubscribePublishedFileResult_t>(UGC.SubscribeItem(Lanterns));
    EXPECT_EQ(Done.Result, k_EResultOK);
    EXPECT_EQ(Done.PublishedFileId, Lanterns);
    // An unknown item does not stop the call from starting; the error comes in the record, and
    // that record is posted to listeners too.
    EXPECT_EQ(Result<RemoteStorageSubscribePublishedFileResult_t>(UGC.SubscribeItem(999)).Result,
              k_EResultFileNotFound);
    EXPECT_EQ(Result<RemoteStorageUnsubscribePublishedFileResult_t>(UGC.UnsubscribeItem(Knight)).Result, k_EResultOK);
    // Posted records reach the listeners through the pump, so the counts are read after it. Three
    // calls were made, and two of them changed the list.
    SteamAPI_RunCallbacks();

    ASSERT_EQ(Subscribed.Heard.size(), 2u);
    EXPECT_EQ(Subscribed.Heard[1].Result, k_EResultFileNotFound);
    ASSERT_EQ(Unsubscribed.Heard.size(), 1u);
    EXPECT_EQ(Unsubscribed.Heard[0].PublishedFileId, Knight);
    EXPECT_EQ(ListChanged.Heard.size(), 2u) << "one per change of the list, none for the unknown item";
    EXPECT_EQ(UGC.GetNumSubscribedItems(), 1u);
    // The 7s show which slots were written: the list now holds one id, so the second slot is left
    // alone.
    PublishedFileId_t IDs[3] = {7, 7, 7};
    EXPECT_EQ(UGC.GetSubscribedItems(IDs, 3), 1u);
    EXPECT_EQ(IDs[0], Lanterns);
    EXPECT_EQ(IDs[1], 7u) << "only as many as there are";
}

TEST_F(SteamUGCUserSimTest, DownloadsMoveOnWithEachPumpAndReportInTheOneThatFinishes)
{
    // Ten bytes at four per pump give 4, then 8, then a third pump that finishes with the last 2.
    // The sizes are chosen so that the final step is a partial one.
    Sim.EditState([](FSteamSimState& State) {
        State.UGC.Items.at(0).ContentSize = 10;
        State.UGC.DownloadBytesPerPump = 4;
    });
    TPosted<DownloadItemResult_t> Results;
    TPosted<ItemInstalled_t> Installed;
    // Here an unknown item is refused by the return value, and no result record follows: just one
    // is heard at the end of the test.
    EXPECT_FALSE(UGC.DownloadItem(999, false));
    ASSERT_TRUE(UGC.DownloadItem(Lanterns, true));
    // The download does not move until the first pump, and the item was never subscribed, so
    // pending is the sole bit.
    EXPECT_EQ(UGC.GetItemState(Lanterns), std::uint32_t(k_EItemStateDownloadPending));

    std::uint64_t Done = 0;
    std::uint64_t Total = 0;
    for (std::uint64_t Expected : {4u, 8u})
    {
        SteamAPI_RunCallbacks();
        ASSERT_TRUE(UGC.GetItemDownloadInfo(Lanterns, &Done, &Total));
        EXPECT_EQ(Done, Expected);
        EXPECT_EQ(Total, 10u);
        EXPECT_EQ(UGC.GetItemState(Lanterns), std::uint32_t(k_EItemStateDownloading));
    }
    UGC.SuspendDownloads(true);
    // This would have been the finishing pump. While suspended it moves nothing, so the one after
    // resuming completes the download and posts both records.
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Results.Heard.empty()) << "suspended";
    UGC.SuspendDownloads(false);
    SteamAPI_RunCallbacks();

    ASSERT_EQ(Results.Heard.size(), 1u);
    EXPECT_EQ(Results.Heard[0].AppID, 480u);
    EXPECT_EQ(Results.Heard[0].PublishedFileId, Lanterns);
    EXPECT_EQ(Results.Heard[0].Result, k_EResultOK);
    ASSERT_EQ(Installed.Heard.size(), 1u);
    EXPECT_EQ(UGC.GetItemState(Lanterns), std::uint32_t(k_EItemStateInstalled));
    // Progress can be read while the download is under way; once the item is installed its details
    // come from GetItemInstallInfo.
    EXPECT_FALSE(UGC.GetItemDownloadInfo(Lanterns, &Done, &Total));
    std::uint64_t Size = 0;
    char Folder[64] = {};
    std::uint32_t Stamp = 0;
    // The folder path is built from the app id and then the item id. Its 38 characters and
    // terminator fit in the 64-byte buffer.
    ASSERT_TRUE(UGC.GetItemInstallInfo(Lanterns, &Size, Folder, sizeof(Folder), &Stamp));
    EXPECT_EQ(Size, 10u);
    EXPECT_STREQ(Folder, "steamapps/workshop/content/480/2000001");
    EXPECT_NE(Stamp, 0u);
}

TEST_F(SteamUGCUserSimTest, ItemStateCombinesSubscriptionInstallAndDownload)
{
    EXPECT_EQ(UGC.GetItemState(Knight), std::uint32_t(k_EItemStateSubscribed | k_EItemStateInstalled));
    // Using at() makes the test throw if the item is not installed, where operator[] on a map
    // would quietly add an empty entry.
    Sim.EditState([](FSteamSimState& State) {
        State.UGC.Installed.at(Knight).bNeedsUpdate = true;
        State.UGC.Installed.at(Knight).bLegacyItem = true;
    });
    EXPECT_EQ(UGC.GetItemState(Knight), std::uint32_t(k_EItemStateSubscribed | k_EItemStateInstalled |
                                                      k_EItemStateNeedsUpdate | k_EItemStateLegacyItem));
    // An unknown item is not an error here; it has no bits set.
    EXPECT_EQ(UGC.GetItemState(999), std::uint32_t(k_EItemStateNone));
}

TEST_F(SteamUGCUserSimTest, FavouritesVotesAndDependenciesChangeTheItem)
{
    EXPECT_EQ(Result<UserFavoriteItemsListChanged_t>(UGC.AddItemToFavorites(480, Lanterns)).Result, k_EResultOK);
    EXPECT_EQ(Result<UserFavoriteItemsListChanged_t>(UGC.RemoveItemFromFavorites(480, Knight)).Result,
              k_EResultFileNotFound)
        << "not a favourite";
    EXPECT_EQ(Sim.GetState().UGC.Favorites, std::vector<PublishedFileId_t>{Lanterns});

    // The records are dropped, but the Result helper still checks that each call completed. Voting
    // up and then down must move the user's one vote, so the up total returns to 120 and is not
    // left at 121.
    Result<SetUserItemVoteResult_t>(UGC.SetUserItemVote(Lanterns, true));
    Result<SetUserItemVoteResult_t>(UGC.SetUserItemVote(Lanterns, false));
    const auto Vote = Result<GetUserItemVoteResult_t>(UGC.GetUserItemVote(Lanterns));
    EXPECT_EQ(Vote.Result, k_EResultOK);
    EXPECT_FALSE(Vote.bVotedUp);
    EXPECT_TRUE(Vote.bVotedDown);
    EXPECT_EQ(Sim.GetState().UGC.Items.at(0).VotesUp, 120u) << "the changed vote replaced the first";
    EXPECT_EQ(Sim.GetState().UGC.Items.at(0).VotesDown, 5u);

    // The record has room for 32 app ids, so 34 are added to overflow it. It then returns the
    // first 32 in the order added, with slot 31 holding app 32, while the total still reports 34.
    for (AppId_t App = 1; App <= 34; ++App)
        Result<AddAppDependencyResult_t>(UGC.AddAppDependency(Lanterns, App));
    const auto Apps = Result<GetAppDependenciesResult_t>(UGC.GetAppDependencies(Lanterns));
    EXPECT_EQ(Apps.NumAppDependencies, 32u);
    EXPECT_EQ(Apps.TotalNumAppDependencies, 34u);
    EXPECT_EQ(Apps.AppIDs[31], 32u);
    EXPECT_EQ(Result<RemoveUGCDependencyResult_t>(UGC.RemoveDependency(Lanterns, Knight)).Result,
              k_EResultFileNotFound)
        << "no such child";
}

TEST_F(SteamUGCUserSimTest, PlaytimeTrackingKeepsTheIdsUntilStopped)
{
    PublishedFileId_t IDs[] = {Lanterns, Knight};
    EXPECT_EQ(Result<StartPlaytimeTrackingResult_t>(UGC.StartPlaytimeTracking(IDs, 2)).Result, k_EResultOK);
    // The array argument is logged with its contents, using the count passed beside it, and the
    // count then follows as an argument of its own.
    EXPECT_EQ(Sim.GetCalls("StartPlaytimeTracking").at(0).Arguments, "[2000001 2000002], 2");
    // The count of 1 limits the stop to the first id in the array, so the other stays tracked.
    EXPECT_EQ(Result<StopPlaytimeTrackingResult_t>(UGC.StopPlaytimeTracking(IDs, 1)).Result, k_EResultOK);
    EXPECT_EQ(Sim.GetState().UGC.PlaytimeTracked, std::vector<PublishedFileId_t>{Knight});
    // A null array with a count above zero still starts a call, which completes with an
    // invalid-parameter result.
    EXPECT_EQ(Result<StartPlaytimeTrackingResult_t>(UGC.StartPlaytimeTracking(nullptr, 3)).Result,
              k_EResultInvalidParam);
    Result<StopPlaytimeTrackingResult_t>(UGC.StopPlaytimeTrackingForAllItems());
    EXPECT_TRUE(Sim.GetState().UGC.PlaytimeTracked.empty());
}
