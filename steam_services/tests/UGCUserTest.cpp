// The Workshop's user side: subscriptions and item state read through their buffers and bit
// lists, install and download sizes as their low 32 bits, the user's call results through their
// nodes and callback forms, and the three events.
#include "QuillonTestFixture.h"
#include "RemoteStorage.h"
#include "UGC.h"
#include "UGCAsyncActions.h"
#include "framework/GameInstance.h"

namespace
{
// The tests lean on how the simulated Workshop starts out: Lanterns is its first item and Knight
// its second, and Knight is already installed. The raw numbers go into the simulator's own state,
// while the FPublishedFileID forms go through the subsystem's methods.
constexpr uint64 LanternsID = 2000001;
constexpr uint64 KnightID = 2000002;
constexpr uint64 PackID = 2000003;
const FPublishedFileID Lanterns(LanternsID);
const FPublishedFileID Knight(KnightID);

class UGCUserTest : public FQuillonTest
{
protected:
    UUGC& UGC() const { return *GameInstance->GetSubsystem<UUGC>(); }

    // Hands the edit just the Workshop part of the simulator's state, from inside Sim.EditState.
    // The reference belongs to that call, so an edit should do its work there and not keep it.
    void EditWorkshop(const std::function<void(FSteamSimUGCState&)>& Edit)
    {
        Sim.EditState([&](FSteamSimState& State) { Edit(State.UGC); });
    }

    // Reads the newest logged call of the method, so earlier calls do not disturb a check. With no
    // call logged it returns a readable text, because back() on an empty vector is undefined and
    // the comparison should fail with a clear message.
    FString LoggedArguments(const char* Method) const
    {
        const std::vector<FSteamSimCall> Calls = Sim.GetCalls(Method);
        return Calls.empty() ? FString("(not called)") : Calls.back().Arguments;
    }
};

TEST_F(UGCUserTest, SubscribedItemsFillEverySlotAskedFor)
{
    // Knight comes before Lanterns although its id is higher, so the expected list also shows that
    // the order of the subscriptions is kept and not sorted.
    EditWorkshop([](FSteamSimUGCState& Workshop) { Workshop.Subscriptions = {KnightID, LanternsID, PackID}; });
    // The leftover id 9 must be gone after the call, which shows that the array is replaced and
    // not appended to.
    std::vector<FPublishedFileID> IDs{FPublishedFileID(9)};
    EXPECT_EQ(UGC().GetNumSubscribedItems(), 3);
    // The return value counts what Steam wrote, while the array keeps the length asked for: 3 is
    // returned and 10 slots exist. A caller has to go by the returned count, not by the size of
    // the array.
    EXPECT_EQ(UGC().GetSubscribedItems(IDs, 10), 3);
    std::vector<FPublishedFileID> Expected(10);
    Expected[0] = Knight;
    Expected[1] = Lanterns;
    Expected[2] = FPublishedFileID(PackID);
    EXPECT_EQ(IDs, Expected) << "the last seven are zero";

    // The call above is in the log too, so the log has to be emptied before the check that a
    // negative count makes no call.
    Sim.ClearCalls();
    EXPECT_EQ(UGC().GetSubscribedItems(IDs, -1), 0);
    EXPECT_TRUE(IDs.empty());
    EXPECT_TRUE(Sim.GetCalls("GetSubscribedItems").empty()) << "a negative count asks nothing";
}

TEST_F(UGCUserTest, ItemStateListsItsSetBitsInItsOwnOrder)
{
    using S = ESteamItemState;
    // Knight starts out subscribed and installed. With the update flag added, its state is 1
    // (subscribed) + 4 (installed) + 8 (needs update) = 13.
    EditWorkshop([](FSteamSimUGCState& Workshop) { Workshop.Installed.at(KnightID).bNeedsUpdate = true; });
    std::vector<S> States{S::None};
    EXPECT_EQ(UGC().GetItemState(Knight, States), 13);
    // The list does not follow the bit values: Installed (4) and NeedsUpdate (8) come before
    // Subscribed (1). The None put in beforehand must also be gone.
    EXPECT_EQ(States, (std::vector<S>{S::Installed, S::NeedsUpdate, S::Subscribed}));

    // 63 is 1 + 2 + 4 + 8 + 16 + 32, all six flags at once, which pins the full order of the list.
    // The scripted answer serves the next call alone; the later query for id 77 gets the
    // simulator's own 0.
    Sim.Script("GetItemState", {63});
    EXPECT_EQ(UGC().GetItemState(Knight, States), 63);
    EXPECT_EQ(States, (std::vector<S>{S::Downloading, S::DownloadPending, S::Installed, S::LegacyItem, S::NeedsUpdate,
                                      S::Subscribed}));
    EXPECT_EQ(UGC().GetItemState(FPublishedFileID(77), States), 0);
    EXPECT_TRUE(States.empty());
}

TEST_F(UGCUserTest, InstallAndDownloadSizesAreTheirLow32Bits)
{
    // 5 GiB is 5368709120 bytes. Taking away 2^32 (4294967296) leaves 1073741824, so with the 17
    // extra bytes the caller sees 1073741841, which still fits a positive int32.
    constexpr uint64 FiveGiB = 5ull << 30;
    EditWorkshop([&](FSteamSimUGCState& Workshop) {
        Workshop.Installed.at(KnightID).SizeOnDisk = FiveGiB + 17;
        // Both byte counts lie above 32 bits: 2^32 + 5 is cut down to 5 done, and 3 * 2^32 + 9 to
        // 9 in total.
        Workshop.Downloads.push_back({LanternsID, false, true, (1ull << 32) + 5, (3ull << 32) + 9});
    });
    // The starting values are ones that a successful call would not give, so an output left
    // untouched shows up in the checks.
    int32 Size = -1;
    int32 Stamp = -1;
    FString Folder = "before";
    ASSERT_TRUE(UGC().GetItemInstallInfo(Knight, Size, Folder, Stamp));
    EXPECT_EQ(Size, static_cast<int32>(FiveGiB & 0xFFFFFFFF) + 17);
    EXPECT_EQ(Folder, "steamapps/workshop/content/480/2000002");
    EXPECT_EQ(Stamp, static_cast<int32>(Sim.GetState().UGC.Items.at(1).TimeUpdated));

    // The variables still hold Knight's values from the successful call, so the checks below show
    // that a failed query clears them and does not leave the previous item's data behind.
    EXPECT_FALSE(UGC().GetItemInstallInfo(Lanterns, Size, Folder, Stamp)) << "not installed";
    EXPECT_EQ(Folder, "") << "Steam wrote nothing";
    EXPECT_EQ(Size, 0);

    int32 Done = -1;
    int32 Total = -1;
    ASSERT_TRUE(UGC().GetItemDownloadInfo(Lanterns, Done, Total));
    EXPECT_EQ(Done, 5);
    EXPECT_EQ(Total, 9);
}

// Numbers and lists are cleared when the interface is gone, but the folder string is left alone.
// This differs from an item that is not installed, where Steam is asked and the folder comes back
// empty.
TEST_F(UGCUserTest, WithoutTheInterfaceFunctionsAnswerZeroAndTheFolderStays)
{
    // Switching the interface off has to come before the calls, since each of them is meant to
    // find it missing.
    Sim.SetInterfaceEnabled(ESteamSimInterface::UGC, false);
    std::vector<FPublishedFileID> IDs{Knight};
    EXPECT_EQ(UGC().GetSubscribedItems(IDs, 4), 0);
    EXPECT_TRUE(IDs.empty());
    std::vector<ESteamItemState> States{ESteamItemState::None};
    EXPECT_EQ(UGC().GetItemState(Knight, States), 0);
    EXPECT_TRUE(States.empty());
    int32 Size = 7;
    int32 Stamp = 7;
    FString Folder = "kept";
    EXPECT_FALSE(UGC().GetItemInstallInfo(Knight, Size, Folder, Stamp));
    EXPECT_EQ(Size, 0);
    EXPECT_EQ(Stamp, 0);
    EXPECT_EQ(Folder, "kept");
    EXPECT_FALSE(UGC().DownloadItem(Knight, true));
    EXPECT_FALSE(UGC().BInitWorkshopForGameServer(5, "server"));

    // A node still answers without the interface, with zero data and false, so a script waiting on
    // it is not left hanging. The callback form further down behaves differently and stays silent.
    const auto [Data, bOk] = RunNode<UQuillonUGCAsyncActionGetAppDependencies>([](UObject* W) {
        return UQuillonUGCAsyncActionGetAppDependencies::GetAppDependenciesAsync(W, Knight, 30.0f);
    });
    // The expected value is built by converting an empty record, because the conversion is what
    // lays out the 32 zero slots.
    EXPECT_EQ(Data, FGetAppDependenciesResult::FromRecord({})) << "zero data: 32 zero slots";
    EXPECT_FALSE(bOk);
    TScriptRecorder<const FRemoteStorageSubscribePublishedFileResult&, bool> Heard;
    UGC().SubscribeItem(Heard.Bind<FOnRemoteStorageSubscribePublishedFileResultCallback>(), Knight);
    // The frames give a queued task the time to report. Without them the check for silence would
    // pass even if an answer were on its way.
    TickFrames(5);
    EXPECT_TRUE(Heard.Heard.empty());
}

TEST_F(UGCUserTest, PlainCallsReachSteamAsTheyAre)
{
    // The folder is read back from the simulator's state, so the test covers the effect of the
    // call as well as its return value.
    EXPECT_TRUE(UGC().BInitWorkshopForGameServer(1234, "workshop/server"));
    EXPECT_EQ(Sim.GetState().UGC.WorkshopFolder, "workshop/server");
    UGC().SuspendDownloads(true);
    EXPECT_TRUE(Sim.GetState().UGC.bDownloadsSuspended);
    EXPECT_TRUE(UGC().DownloadItem(Lanterns, true));
    EXPECT_EQ(LoggedArguments("DownloadItem"), "2000001, true");
}

TEST_F(UGCUserTest, AppDependenciesDeliverAll32Slots)
{
    // The larger app id is added first. The list read back below has to keep this order, 730 and
    // then 440, which sorting would turn round.
    for (int32 App : {730, 440})
    {
        TScriptRecorder<const FAddAppDependencyResult&, bool> Added;
        UGC().AddAppDependency(Added.Bind<FOnAddAppDependencyResultCallback>(), Lanterns, App);
        EXPECT_EQ(FirstHeard(Added), std::make_pair(FAddAppDependencyResult{ESteamResult::OK, Lanterns, App}, true));
    }
    const auto [Data, bOk] = RunNode<UQuillonUGCAsyncActionGetAppDependencies>([](UObject* W) {
        return UQuillonUGCAsyncActionGetAppDependencies::GetAppDependenciesAsync(W, Lanterns, 30.0f);
    });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.NumAppDependencies, 2);
    EXPECT_EQ(Data.TotalNumAppDependencies, 2);
    // The array has its full 32 slots whatever the number of dependencies, so a reader must stop
    // at NumAppDependencies, here 2, to avoid taking zeros for app ids.
    std::vector<int32> Expected(32);
    Expected[0] = 730;
    Expected[1] = 440;
    EXPECT_EQ(Data.AppIDs, Expected) << "the last 30 are zero";
}

TEST_F(UGCUserTest, PlaytimeTrackingHandsSteamTheTasksOwnCopyOfTheIds)
{
    std::vector<FPublishedFileID> IDs{Lanterns, Knight};
    auto* Node = UQuillonUGCAsyncActionStartPlaytimeTracking::StartPlaytimeTrackingAsync(World, IDs, 30.0f);
    // The caller's array grows after the node is made. The log must still show two ids and a count
    // of 2; a task that merely referred to this array could see the third id, or a buffer freed
    // when the vector grew.
    IDs.push_back(FPublishedFileID(PackID));
    TScriptRecorder<const FStartPlaytimeTrackingResult&, bool> Started;
    // Listening after the node is made works because the answer arrives on a later frame and not
    // inside the factory call.
    Started.Listen(Node->OnCallback);
    EXPECT_EQ(FirstHeard(Started), std::make_pair(FStartPlaytimeTrackingResult{ESteamResult::OK}, true));
    EXPECT_EQ(LoggedArguments("StartPlaytimeTracking"), "[2000001 2000002], 2");

    const auto [Stopped, bStopped] = RunNode<UQuillonUGCAsyncActionStopPlaytimeTracking>([](UObject* W) {
        return UQuillonUGCAsyncActionStopPlaytimeTracking::StopPlaytimeTrackingAsync(W, {}, 30.0f);
    });
    EXPECT_TRUE(bStopped);
    // Only the end of the log line is compared, so the test fixes the count and leaves open how
    // the empty array itself is logged.
    EXPECT_TRUE(LoggedArguments("StopPlaytimeTracking").ends_with(", 0")) << "an empty array passes count 0";

    TScriptRecorder<const FStopPlaytimeTrackingResult&, bool> All;
    // Takes no ids, and has to clear the two items whose tracking was started at the top of this
    // test.
    UGC().StopPlaytimeTrackingForAllItems(All.Bind<FOnStopPlaytimeTrackingResultCallback>());
    EXPECT_TRUE(FirstHeard(All).second);
    EXPECT_TRUE(Sim.GetState().UGC.PlaytimeTracked.empty());
}

// Subscribing answers in remote storage's struct; Steam also posts that record, which feeds
// remote storage's event.
TEST_F(UGCUserTest, SubscribingAnswersInRemoteStoragesStructAndFeedsItsEvents)
{
    // Both listeners are attached before subscribing, so a record posted as soon as Steam handles
    // the call is not missed.
    TScriptRecorder<const FRemoteStorageSubscribePublishedFileResult&> StorageEvent;
    StorageEvent.Listen(GameInstance->GetSubsystem<URemoteStorage>()->RemoteStorageSubscribePublishedFileResult);
    TScriptRecorder<const FUserSubscribedItemsListChanged&> ListChanged;
    ListChanged.Listen(UGC().UserSubscribedItemsListChanged);

    const auto [Subscribed, bSubscribed] = RunNode<UQuillonUGCAsyncActionSubscribeItem>([](UObject* W) {
        return UQuillonUGCAsyncActionSubscribeItem::SubscribeItemAsync(W, Lanterns, 30.0f);
    });
    EXPECT_EQ(Subscribed, (FRemoteStorageSubscribePublishedFileResult{ESteamResult::OK, Lanterns}));
    EXPECT_TRUE(bSubscribed);
    // The node's own answer has already arrived by now. The records Steam posts alongside it
    // travel separately, so they need a pump of the callbacks and then a frame before the
    // listeners are checked.
    PumpSteamCallbacks();
    TickFrames(1);
    // An assertion and not an expectation, since reading the last data of an empty recorder would
    // make no sense. The exact size also shows that the event fired once for one subscription.
    ASSERT_EQ(StorageEvent.Heard.size(), 1u);
    EXPECT_EQ(StorageEvent.LastData(), Subscribed);
    ASSERT_EQ(ListChanged.Heard.size(), 1u);
    EXPECT_EQ(ListChanged.LastData(), FUserSubscribedItemsListChanged{480});

    // Unsubscribing answers in the subscribe struct as well, so a handler for both cannot tell
    // from the type which of the two took place.
    TScriptRecorder<const FRemoteStorageSubscribePublishedFileResult&, bool> Unsubscribed;
    UGC().UnsubscribeItem(Unsubscribed.Bind<FOnRemoteStorageSubscribePublishedFileResultCallback>(), Knight);
    EXPECT_EQ(FirstHeard(Unsubscribed),
              std::make_pair(FRemoteStorageSubscribePublishedFileResult{ESteamResult::OK, Knight}, true));

    const auto [Unknown, bUnknown] = RunNode<UQuillonUGCAsyncActionUnsubscribeItem>([](UObject* W) {
        return UQuillonUGCAsyncActionUnsubscribeItem::UnsubscribeItemAsync(W, FPublishedFileID(77), 30.0f);
    });
    EXPECT_EQ(Unknown, (FRemoteStorageSubscribePublishedFileResult{ESteamResult::FileNotFound, FPublishedFileID(77)}));
    EXPECT_FALSE(bUnknown) << "a result other than OK fails, with the data delivered";
}

TEST_F(UGCUserTest, FavouritesVotesAndDependenciesDeliverTheirRecords)
{
    using N = UQuillonUGCAsyncActionAddItemToFavorites;
    const auto [Added, bAdded] =
        RunNode<N>([](UObject* W) { return N::AddItemToFavoritesAsync(W, 480, Knight, 30.0f); });
    EXPECT_EQ(Added, (FUserFavoriteItemsListChanged{Knight, ESteamResult::OK, true}));
    EXPECT_TRUE(bAdded);
    TScriptRecorder<const FUserFavoriteItemsListChanged&, bool> Removed;
    // Lanterns was not a favourite, so the removal is answered with FileNotFound. The first false
    // in the pair belongs to the record and says that this was not an add request; the second is
    // the success flag.
    UGC().RemoveItemFromFavorites(Removed.Bind<FOnUserFavoriteItemsListChangedCallback>(), 480, Lanterns);
    EXPECT_EQ(FirstHeard(Removed),
              std::make_pair(FUserFavoriteItemsListChanged{Lanterns, ESteamResult::FileNotFound, false}, false));

    using SetVote = UQuillonUGCAsyncActionSetUserItemVote;
    const auto [Voted, bVoted] =
        RunNode<SetVote>([](UObject* W) { return SetVote::SetUserItemVoteAsync(W, Lanterns, false, 30.0f); });
    EXPECT_EQ(Voted, (FSetUserItemVoteResult{Lanterns, ESteamResult::OK, false}));
    EXPECT_EQ(LoggedArguments("SetUserItemVote"), "2000001, false");
    TScriptRecorder<const FGetUserItemVoteResult&, bool> Vote;
    // Reads back the vote cast just above, so the order matters. A vote of false is a vote down,
    // which gives voted up false, voted down true and skipped false.
    UGC().GetUserItemVote(Vote.Bind<FOnGetUserItemVoteResultCallback>(), Lanterns);
    EXPECT_EQ(FirstHeard(Vote).first, (FGetUserItemVoteResult{Lanterns, ESteamResult::OK, false, true, false}));

    using AddChild = UQuillonUGCAsyncActionAddUGCDependency;
    const auto [Child, bChild] =
        RunNode<AddChild>([](UObject* W) { return AddChild::AddDependencyAsync(W, Lanterns, Knight, 30.0f); });
    EXPECT_EQ(Child, (FAddUGCDependencyResult{ESteamResult::OK, Lanterns, Knight}));
    // The first item is Lanterns, so this also fixes the direction: the first id passed is the
    // parent and the second becomes its child.
    EXPECT_EQ(Sim.GetState().UGC.Items.at(0).Children, std::vector<PublishedFileId_t>{KnightID});
    TScriptRecorder<const FRemoveUGCDependencyResult&, bool> Unchild;
    // Needs the dependency added above; the removal succeeds because Knight is a child of Lanterns
    // at this point.
    UGC().RemoveDependency(Unchild.Bind<FOnRemoveUGCDependencyResultCallback>(), Lanterns, Knight);
    EXPECT_EQ(FirstHeard(Unchild),
              std::make_pair(FRemoveUGCDependencyResult{ESteamResult::OK, Lanterns, Knight}, true));

    using RemoveApp = UQuillonUGCAsyncActionRemoveAppDependency;
    // This test has not added app 730 to Lanterns, so Steam answers FileNotFound. The record still
    // names the item and the app that were asked for.
    const auto [App, bApp] =
        RunNode<RemoveApp>([](UObject* W) { return RemoveApp::RemoveAppDependencyAsync(W, Lanterns, 730, 30.0f); });
    EXPECT_EQ(App, (FRemoveAppDependencyResult{ESteamResult::FileNotFound, Lanterns, 730}));
    EXPECT_FALSE(bApp);
}

TEST_F(UGCUserTest, EventsRegisterDownloadInstallListInThatOrderAndConvertTheirRecords)
{
    // The numbers are Steam's callback ids for the download result, the installed item and the
    // changed subscription list. They are compared as an ordered list, so moving a registration
    // fails the test.
    EXPECT_EQ(RegisteredOnInitialize(UGC()), (std::vector<FString>{"3406", "3405", "3418"}));

    // The three deliveries use different app ids, 480 to 482, and different item ids, so a field
    // taken from the wrong record would show. The raw code 113 must come out as CantRemoveItem.
    EXPECT_EQ(Deliver<FDownloadItemResult>(UGC().DownloadItemResult,
                                           DownloadItemResult_t{480, 77, static_cast<EResult>(113)}),
              (FDownloadItemResult{480, FPublishedFileID(77), ESteamResult::CantRemoveItem}));
    EXPECT_EQ(Deliver<FItemInstalled>(UGC().ItemInstalled, ItemInstalled_t{481, 78}),
              (FItemInstalled{481, FPublishedFileID(78)}));
    EXPECT_EQ(Deliver<FUserSubscribedItemsListChanged>(UGC().UserSubscribedItemsListChanged,
                                                       UserSubscribedItemsListChanged_t{482}),
              FUserSubscribedItemsListChanged{482});
}
}  // namespace

namespace
{
template <const auto& Row>
FString TaskNameOf()
{
    // The task is made only to be asked for its name and is not ticked, so the null subsystem and
    // the empty arguments do no harm here. The row is a template argument, which makes each table
    // row a task type of its own.
    return TOnlineAsyncTaskQuillonCall<Row>(nullptr, 1.0f, nullptr, {}, {}).GetTaskName();
}

TEST(UGCUserTaskNames, AreTheReportedNames)
{
    using namespace UGCCalls;
    const std::vector<std::pair<FString, FString>> Names = {
        {TaskNameOf<SubscribeItem>(), "SubscribeItem"},
        {TaskNameOf<UnsubscribeItem>(), "UnsubscribeItem"},
        {TaskNameOf<AddItemToFavorites>(), "AddItemToFavorites"},
        {TaskNameOf<RemoveItemFromFavorites>(), "RemoveItemFromFavorites"},
        {TaskNameOf<SetUserItemVote>(), "SetUserItemVote"},
        {TaskNameOf<GetUserItemVote>(), "GetUserItemVote"},
        {TaskNameOf<AddUGCDependency>(), "AddUGCDependency"},
        {TaskNameOf<RemoveUGCDependency>(), "RemoveUGCDependency"},
        {TaskNameOf<AddAppDependency>(), "AddAppDependency"},
        {TaskNameOf<RemoveAppDependency>(), "RemoveAppDependency"},
        {TaskNameOf<GetAppDependencies>(), "GetAppDependencies"},
        {TaskNameOf<StartPlaytimeTracking>(), "StartPlaytimeTracking"},
        {TaskNameOf<StopPlaytimeTracking>(), "StopPlaytimeTracking"},
        {TaskNameOf<StopPlaytimeTrackingForAllItems>(), "StopPlaytimeTrackingForAllItems"},
    };
    // Each suffix is joined to the shared prefix, giving for example
    // FOnlineAsyncTaskQuillonUGCSubscribeItem. An expectation inside the loop lets one run report
    // all the names that differ.
    for (const auto& [Name, Suffix] : Names)
        EXPECT_EQ(Name, "FOnlineAsyncTaskQuillonUGC" + Suffix);
}
}  // namespace
