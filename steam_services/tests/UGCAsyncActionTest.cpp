// The Workshop latent nodes and their callback-delegate forms: what each delivers from the
// simulated Steam, a result other than OK, and a missing interface.
#include "QuillonTestFixture.h"
#include "UGC.h"
#include "UGCAsyncActions.h"
#include "framework/GameInstance.h"

namespace
{
// An item the simulated Workshop already holds, for the cases where the item must not be the
// reason for a failure.
constexpr uint64 LanternsID = 2000001;

class UGCAsyncActionTest : public FQuillonTest
{
protected:
    // Dereferences the subsystem without a check, so the fixture's game instance must already have
    // created it.
    UUGC& UGC() const { return *GameInstance->GetSubsystem<UUGC>(); }
};

TEST_F(UGCAsyncActionTest, SendQueryReportsTheQuerysCounts)
{
    // Matching type Items leaves out the collection in the simulated Workshop, which is why both
    // counts below are 2, while a query for All reports 3.
    const FUGCQueryHandle Handle =
        UGC().CreateQueryAllUGCRequest(ESteamUGCQuery::RankedByVote, ESteamUGCMatchingUGCType::Items, 0, 480, 1);
    const auto [Data, bOk] = RunNode<UQuillonUGCAsyncActionSendQueryUGCRequest>([&](UObject* W) {
        return UQuillonUGCAsyncActionSendQueryUGCRequest::SendQueryUGCRequestAsync(W, Handle, 30.0f);
    });
    EXPECT_EQ(Data, (FSteamUGCQueryCompleted{Handle, ESteamResult::OK, 2, 2, false}));
    EXPECT_TRUE(bOk);

    // An unknown handle still completes the node, with default data and false, so a script waiting
    // on it is not left hanging.
    const auto [Unknown, bUnknownOk] = RunNode<UQuillonUGCAsyncActionSendQueryUGCRequest>([&](UObject* W) {
        return UQuillonUGCAsyncActionSendQueryUGCRequest::SendQueryUGCRequestAsync(W, FUGCQueryHandle(999), 30.0f);
    });
    EXPECT_EQ(Unknown, FSteamUGCQueryCompleted());
    EXPECT_FALSE(bUnknownOk) << "Steam gives no call for a handle it does not know";
}

TEST_F(UGCAsyncActionTest, CreateUpdateAndDeleteAnItem)
{
    const auto [Created, bCreated] = RunNode<UQuillonUGCAsyncActionCreateItem>([](UObject* W) {
        return UQuillonUGCAsyncActionCreateItem::CreateItemAsync(W, 480, ESteamWorkshopFileType::Art, 30.0f);
    });
    EXPECT_TRUE(bCreated);
    EXPECT_EQ(Created.Result, ESteamResult::OK);
    EXPECT_FALSE(Created.bUserNeedsToAcceptWorkshopLegalAgreement);
    // The simulated Workshop appends new items, so back() is the item just created as long as
    // nothing else creates one in between.
    EXPECT_EQ(Sim.GetState().UGC.Items.back().ID, Created.PublishedFileID.Value);
    EXPECT_EQ(Sim.GetState().UGC.Items.back().FileType, k_EWorkshopFileTypeArt);

    const FUGCUpdateHandle Update = UGC().StartItemUpdate(480, Created.PublishedFileID);
    UGC().SetItemTitle(Update, "Brand New");
    FString Note = "First version";
    auto* Node = UQuillonUGCAsyncActionSubmitItemUpdate::SubmitItemUpdateAsync(World, Update, Note, 30.0f);
    // The node was made with the earlier text and no frame has run since. Steam must still receive
    // "First version", so the node has to keep its own copy and not refer to the caller's string.
    Note = "changed by the script afterwards";
    TScriptRecorder<const FSubmitItemUpdateResult&, bool> Heard;
    Heard.Listen(Node->OnCallback);
    ASSERT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
    // The submit call was given just the update handle; the item's ID in the result comes from
    // Steam's answer.
    EXPECT_EQ(Heard.LastData(), (FSubmitItemUpdateResult{ESteamResult::OK, false, Created.PublishedFileID}));
    EXPECT_EQ(Sim.GetState().UGC.Items.back().Title, "Brand New");
    EXPECT_EQ(Sim.GetState().UGC.Items.back().ChangeNotes, std::vector<std::string>{"First version"});

    const auto [Deleted, bDeleted] = RunNode<UQuillonUGCAsyncActionDeleteItem>([&](UObject* W) {
        return UQuillonUGCAsyncActionDeleteItem::DeleteItemAsync(W, Created.PublishedFileID, 30.0f);
    });
    EXPECT_EQ(Deleted, (FUGCDeleteItemResult{ESteamResult::OK, Created.PublishedFileID}));
    EXPECT_TRUE(bDeleted);
}

TEST_F(UGCAsyncActionTest, ResultOtherThanOKFailsButKeepsTheLegalAgreementFlag)
{
    // Turned on for the whole test, so the same flag is seen once with a failed result and once
    // with a successful one.
    Sim.EditState([](FSteamSimState& State) { State.UGC.bUserNeedsToAcceptWorkshopLegalAgreement = true; });
    // Starting an update for an unknown item still yields a handle. The missing item shows up at
    // submission, as FileNotFound.
    const FUGCUpdateHandle Orphan = UGC().StartItemUpdate(480, FPublishedFileID(77));  // no such item
    const auto [Data, bOk] = RunNode<UQuillonUGCAsyncActionSubmitItemUpdate>([&](UObject* W) {
        return UQuillonUGCAsyncActionSubmitItemUpdate::SubmitItemUpdateAsync(W, Orphan, "", 30.0f);
    });
    // When Steam does answer, the node passes on the answer's data even though it reports false.
    // Default data is for the cases where no answer exists.
    EXPECT_EQ(Data, (FSubmitItemUpdateResult{ESteamResult::FileNotFound, true, FPublishedFileID(77)}));
    EXPECT_FALSE(bOk);
    EXPECT_EQ(Sim.GetCalls("SubmitItemUpdate").at(0).Arguments, std::to_string(Orphan.Value) + ", \"\"")
        << "an empty note goes as an empty text";

    const auto [Created, bCreated] = RunNode<UQuillonUGCAsyncActionCreateItem>([](UObject* W) {
        return UQuillonUGCAsyncActionCreateItem::CreateItemAsync(W, 480, ESteamWorkshopFileType::Community, 30.0f);
    });
    // The flag does not affect success: with result OK the node reports true, and a script has to
    // read the flag itself to learn that the agreement is still open.
    EXPECT_TRUE(Created.bUserNeedsToAcceptWorkshopLegalAgreement);
    EXPECT_TRUE(bCreated);
}

TEST_F(UGCAsyncActionTest, CallbackFormsDeliverOnTheGameThread)
{
    TScriptRecorder<const FCreateItemResult&, bool> Created;
    UGC().CreateItem(Created.Bind<FOnCreateItemResultCallback>(), 480, ESteamWorkshopFileType::Community);
    ASSERT_TRUE(WaitUntil([&] { return !Created.Heard.empty(); }));
    EXPECT_EQ(Created.LastData().Result, ESteamResult::OK);
    EXPECT_EQ(Created.Heard[0].Thread, "GameThread");

    TScriptRecorder<const FSubmitItemUpdateResult&, bool> Submitted;
    // The update targets an existing item, so this submission succeeds where the one for item 77
    // in the previous test does not.
    const FUGCUpdateHandle Update = UGC().StartItemUpdate(480, FPublishedFileID(LanternsID));
    UGC().SubmitItemUpdate(Submitted.Bind<FOnSubmitItemUpdateResultCallback>(), Update, "Tweaks");
    ASSERT_TRUE(WaitUntil([&] { return !Submitted.Heard.empty(); }));
    EXPECT_EQ(Submitted.LastData(), (FSubmitItemUpdateResult{ESteamResult::OK, false, FPublishedFileID(LanternsID)}));

    TScriptRecorder<const FUGCDeleteItemResult&, bool> Deleted;
    // No item has this ID. The answer repeats the requested ID beside FileNotFound, and the
    // success argument, the second one recorded, is false.
    UGC().DeleteItem(Deleted.Bind<FOnUGCDeleteItemResultCallback>(), FPublishedFileID(12345));
    ASSERT_TRUE(WaitUntil([&] { return !Deleted.Heard.empty(); }));
    EXPECT_EQ(Deleted.LastData(), (FUGCDeleteItemResult{ESteamResult::FileNotFound, FPublishedFileID(12345)}));
    EXPECT_FALSE(std::get<1>(Deleted.Heard[0].Args));
}

TEST_F(UGCAsyncActionTest, WithoutTheInterfaceNodesFailWithZeroDataAndCallbackFormsQueueNothing)
{
    // Switched off before the node is made. The node still completes, with default data and false,
    // while the callback form below stays silent, so a caller of that form cannot count on being
    // called.
    Sim.SetInterfaceEnabled(ESteamSimInterface::UGC, false);
    const auto [Data, bOk] = RunNode<UQuillonUGCAsyncActionCreateItem>([](UObject* W) {
        return UQuillonUGCAsyncActionCreateItem::CreateItemAsync(W, 480, ESteamWorkshopFileType::Community, 30.0f);
    });
    EXPECT_EQ(Data, FCreateItemResult());
    EXPECT_FALSE(bOk);

    TScriptRecorder<const FUGCDeleteItemResult&, bool> Deleted;
    // The item exists, so the absent interface is the one reason for the silence.
    UGC().DeleteItem(Deleted.Bind<FOnUGCDeleteItemResultCallback>(), FPublishedFileID(LanternsID));
    // Silence cannot be waited for with a condition, so a few frames give any queued task the
    // chance to run before the checks.
    TickFrames(5);
    EXPECT_TRUE(Deleted.Heard.empty());
    EXPECT_TRUE(Sim.GetCalls("DeleteItem").empty());
}
}  // namespace
