// The Workshop functions: queries sent through the callback form and read back from the simulated
// Steam, the conversions and guards on the way, and item updates reaching Steam's update handle.
#include "QuillonTestFixture.h"
#include "UGC.h"
#include "framework/GameInstance.h"
#include <cstring>
#include <functional>
#include <memory>

namespace
{
using namespace QuillonTestIDs;

// This item is at index 0 of the simulated Workshop and of a query for all items; the pack below
// is at index 2, with item 2000002 between them.
constexpr uint64 LanternsID = 2000001;
constexpr uint64 PackID = 2000003;

class UGCTest : public FQuillonTest
{
protected:
    UUGC& UGC() const { return *GameInstance->GetSubsystem<UUGC>(); }

    // Sends the query through the callback form and waits for its answer.
    FSteamUGCQueryCompleted Send(FUGCQueryHandle Handle)
    {
        // The recorder is local and bound to the pending query, so the function must wait for the
        // answer before it returns. Just the data is handed back; the success flag is dropped.
        TScriptRecorder<const FSteamUGCQueryCompleted&, bool> Heard;
        UGC().SendQueryUGCRequest(Heard.Bind<FOnSteamUGCQueryCompletedCallback>(), Handle);
        return FirstHeard(Heard).first;
    }

    // Every item of the app, in the simulated Workshop's order: Lanterns, Knight, Pack.
    FUGCQueryHandle SentAllItems()
    {
        const FUGCQueryHandle Handle =
            UGC().CreateQueryAllUGCRequest(ESteamUGCQuery::RankedByVote, ESteamUGCMatchingUGCType::All, 0, 480, 1);
        // The answer is ignored here, but sending is needed: the tests read results by index from
        // the returned handle, and those exist once Steam has answered.
        Send(Handle);
        return Handle;
    }

    FUGCUpdateHandle StartLanternsUpdate() { return UGC().StartItemUpdate(480, FPublishedFileID(LanternsID)); }

    void EditLanterns(const std::function<void(FSteamSimUGCItem&)>& Edit)
    {
        // Relies on Lanterns staying the first item in the simulated list.
        Sim.EditState([&](FSteamSimState& State) { Edit(State.UGC.Items.at(0)); });
    }

    // Gives the arguments of the latest call to the method, so a test with several calls must
    // check after each one. The fallback text avoids back() on an empty list and makes a missing
    // call readable in the failure output.
    FString LoggedArguments(const char* Method) const
    {
        const std::vector<FSteamSimCall> Calls = Sim.GetCalls(Method);
        return Calls.empty() ? FString("(not called)") : Calls.back().Arguments;
    }
};

TEST_F(UGCTest, SentQueryReportsItsCountsAndReadsItsItems)
{
    const FUGCQueryHandle Handle = SentAllItems();
    EXPECT_NE(Handle, FUGCQueryHandle());
    // SentAllItems has already sent this handle once. A second send is accepted and reports the
    // same three items.
    EXPECT_EQ(Send(Handle), (FSteamUGCQueryCompleted{Handle, ESteamResult::OK, 3, 3, false}));

    FSteamUGCDetails Details;
    ASSERT_TRUE(UGC().GetQueryUGCResult(Handle, 0, Details));
    EXPECT_EQ(Details.PublishedFileID, FPublishedFileID(LanternsID));
    EXPECT_EQ(Details.Result, ESteamResult::OK);
    EXPECT_EQ(Details.FileType, ESteamWorkshopFileType::Community);
    EXPECT_EQ(Details.Title, "Lantern Festival Map");
    EXPECT_EQ(Details.SteamIDOwner, User);
    EXPECT_EQ(Details.Tags, (std::vector<FString>{"Map", "Night"}));
    EXPECT_EQ(Details.VotesUp, 120);
    EXPECT_FLOAT_EQ(Details.Score, 0.93f);
    // Index 2 is the pack. The same Details object is filled again, so the values checked next
    // must replace those of Lanterns.
    EXPECT_TRUE(UGC().GetQueryUGCResult(Handle, 2, Details));
    EXPECT_EQ(Details.FileType, ESteamWorkshopFileType::Collection);
    EXPECT_EQ(Details.NumChildren, 2);

    // Releasing ends the handle's use: the index that was readable above is now refused.
    EXPECT_TRUE(UGC().ReleaseQueryUGCRequest(Handle));
    EXPECT_FALSE(UGC().GetQueryUGCResult(Handle, 0, Details));
}

TEST_F(UGCTest, TagTextIsSplitAtEveryCommaWithEmptyPiecesDropped)
{
    // The tags are joined with commas and split again, giving five pieces: empty, "a", empty, "
    // b", empty. The three empty ones are dropped, and the space before b stays because pieces are
    // not trimmed.
    EditLanterns([](FSteamSimUGCItem& Item) { Item.Tags = {"", "a", "", " b", ""}; });  // ",a,, b,"
    FSteamUGCDetails Details;
    // A leftover tag shows whether the call replaces the list or appends to it.
    Details.Tags = {"stale"};
    ASSERT_TRUE(UGC().GetQueryUGCResult(SentAllItems(), 0, Details));
    EXPECT_EQ(Details.Tags, (std::vector<FString>{"a", " b"}));
}

TEST_F(UGCTest, RejectedIndexLeavesTheDefaultDetails)
{
    FSteamUGCDetails Details;
    Details.Title = "stale";
    Details.FileType = ESteamWorkshopFileType::Art;
    // Three items make 99 out of range. The output is reset even though the call fails, so nothing
    // from an earlier item can be taken for this one.
    EXPECT_FALSE(UGC().GetQueryUGCResult(SentAllItems(), 99, Details));
    EXPECT_EQ(Details, FSteamUGCDetails());
    EXPECT_EQ(Details.Result, ESteamResult::None);
    // The default type is Max and not a usable file type, so unfilled details cannot pass for a
    // Community item.
    EXPECT_EQ(Details.FileType, ESteamWorkshopFileType::Max);
}

TEST_F(UGCTest, MatchingTypeAllGoesToSteamAsEveryBitSet)
{
    struct FCase
    {
        ESteamUGCMatchingUGCType Type;
        FString Logged;
    };
    // All is logged as -1, which is every bit set in a signed 32-bit number. The other two types
    // pass through with their own values, 0 and 12.
    for (const FCase& Case : {FCase{ESteamUGCMatchingUGCType::All, "-1"}, FCase{ESteamUGCMatchingUGCType::Items, "0"},
                              FCase{ESteamUGCMatchingUGCType::GameManagedItems, "12"}})
    {
        UGC().CreateQueryAllUGCRequest(ESteamUGCQuery::RankedByTrend, Case.Type, 7, 480, 2);
        // For All this reads "3, -1, 7, 480, 2": ranking, matching type, the two app IDs in the
        // order given, then the page.
        EXPECT_EQ(LoggedArguments("CreateQueryAllUGCRequest"), "3, " + Case.Logged + ", 7, 480, 2");
        UGC().CreateQueryUserUGCRequest(User, ESteamUserUGCList::Favorited, Case.Type,
                                        ESteamUserUGCListSortOrder::TitleAsc, 0, 480, 1);
        EXPECT_EQ(LoggedArguments("CreateQueryUserUGCRequest"), "100001, 5, " + Case.Logged + ", 2, 0, 480, 1");
    }
}

TEST_F(UGCTest, UserQueryTakesTheLowThirtyTwoBitsOfTheSteamID)
{
    // The account number has its top bit set and the fields above it are not zero. The logged
    // value must be 4275878552: a signed reading would give -19088744, and any higher bits let
    // through would change the number.
    const FSteamID Full(CSteamID(0xFEDCBA98u, 0xFFFFF, k_EAccountTypeClan, k_EUniverseDev));
    UGC().CreateQueryUserUGCRequest(Full, ESteamUserUGCList::Published, ESteamUGCMatchingUGCType::Items,
                                    ESteamUserUGCListSortOrder::CreationOrderDesc, 0, 480, 1);
    EXPECT_EQ(LoggedArguments("CreateQueryUserUGCRequest"), std::to_string(0xFEDCBA98u) + ", 0, 0, 0, 0, 480, 1");
}

TEST_F(UGCTest, DetailsQuerySendsTheIdsItWasGiven)
{
    const FUGCQueryHandle Handle =
        UGC().CreateQueryUGCDetailsRequest({FPublishedFileID(PackID), FPublishedFileID(LanternsID)});
    // The IDs go out in the caller's order, followed by their count.
    EXPECT_EQ(LoggedArguments("CreateQueryUGCDetailsRequest"), "[2000003 2000001], 2");
    Send(Handle);
    FSteamUGCDetails Details;
    // Result 0 is the pack because it was asked for first, although Lanterns comes first in the
    // Workshop.
    ASSERT_TRUE(UGC().GetQueryUGCResult(Handle, 0, Details));
    EXPECT_EQ(Details.Title, "Festival Pack");
}

TEST_F(UGCTest, ChildrenFillEveryRequestedSlot)
{
    const FUGCQueryHandle Handle = SentAllItems();
    // The old entry must be overwritten and not kept in front of the children.
    std::vector<FPublishedFileID> Children = {FPublishedFileID(9)};
    // Five slots are requested but the pack has two children, so the list comes back with two IDs
    // and three zero IDs. Its size is the requested count; the real number of children is
    // NumChildren in the item's details.
    ASSERT_TRUE(UGC().GetQueryUGCChildren(Handle, 2, Children, 5));
    EXPECT_EQ(Children, (std::vector<FPublishedFileID>{FPublishedFileID(LanternsID), FPublishedFileID(2000002),
                                                        FPublishedFileID(), FPublishedFileID(), FPublishedFileID()}));

    // Drops the calls made so far, so the empty log below speaks for the two negative sizes alone.
    Sim.ClearCalls();
    // A negative count is refused before any buffer is sized from it, and the list is emptied, not
    // left with the previous children.
    EXPECT_FALSE(UGC().GetQueryUGCChildren(Handle, 2, Children, -1));
    EXPECT_TRUE(Children.empty());
    FString MetaData = "stale";
    EXPECT_FALSE(UGC().GetQueryUGCMetadata(Handle, 0, MetaData, -5));
    EXPECT_EQ(MetaData, "");
    EXPECT_TRUE(Sim.GetCalls().empty()) << "a negative size never reaches Steam";

    ASSERT_TRUE(UGC().GetQueryUGCMetadata(Handle, 0, MetaData, 64));
    EXPECT_EQ(MetaData, "{\"version\":3}");
}

TEST_F(UGCTest, StatisticsAreUnsignedDecimalTextAlways)
{
    const FUGCQueryHandle Handle = SentAllItems();
    FString Value;
    // 3000000000 is above 2147483647, the largest int32, so the value is handed over as text.
    EXPECT_TRUE(UGC().GetQueryUGCStatistic(Handle, 0, ESteamItemStatistic::NumSecondsPlayed, Value));
    EXPECT_EQ(Value, "3000000000");
    // There is no item 9. The text becomes "0" and not an empty string, so a script can still
    // parse it as a number after a failure.
    EXPECT_FALSE(UGC().GetQueryUGCStatistic(Handle, 9, ESteamItemStatistic::NumSecondsPlayed, Value));
    EXPECT_EQ(Value, "0");
    EXPECT_EQ(LoggedArguments("GetQueryUGCStatistic"), std::to_string(Handle.Value) + ", 9, 8, ptr");
}

TEST_F(UGCTest, ResultTextsPreviewsAndKeyValueTags)
{
    const FUGCQueryHandle Handle = SentAllItems();
    FString Text, Second;
    // Starts at a value that none of the reads below should leave behind.
    ESteamItemPreviewType Type = ESteamItemPreviewType::Sketchfab;
    EXPECT_TRUE(UGC().GetQueryUGCTag(Handle, 0, 1, Text));
    EXPECT_EQ(Text, "Night");
    EXPECT_TRUE(UGC().GetQueryUGCTagDisplayName(Handle, 0, 0, Text));
    EXPECT_EQ(Text, "Map");
    // Lanterns has two tags, at indices 0 and 1, so index 2 is refused and the text from the
    // previous read is cleared.
    EXPECT_FALSE(UGC().GetQueryUGCTag(Handle, 0, 2, Text));
    EXPECT_EQ(Text, "");
    EXPECT_TRUE(UGC().GetQueryUGCPreviewURL(Handle, 0, Text));
    EXPECT_EQ(Text, "https://workshop.example/lanterns.png");
    EXPECT_TRUE(UGC().GetQueryUGCKeyValueTag(Handle, 0, 0, Text, Second));
    EXPECT_EQ(Text + "=" + Second, "difficulty=hard");
    EXPECT_EQ(UGC().GetQueryUGCNumKeyValueTags(Handle, 0), 2);
    EXPECT_EQ(UGC().GetQueryUGCNumAdditionalPreviews(Handle, 0), 2);
    // The meaning of the first text depends on the type: for a video it is the video's ID, not an
    // address.
    EXPECT_TRUE(UGC().GetQueryUGCAdditionalPreview(Handle, 0, 1, Text, Second, Type));
    EXPECT_EQ(Text, "dQw4w9WgXcQ");
    EXPECT_EQ(Type, ESteamItemPreviewType::YouTubeVideo);
    // Index 7 is beyond the two previews. Both texts are cleared and the type falls back to Image,
    // so a caller must check the return value before using the type.
    EXPECT_FALSE(UGC().GetQueryUGCAdditionalPreview(Handle, 0, 7, Text, Second, Type));
    EXPECT_EQ(Text + Second, "");
    EXPECT_EQ(Type, ESteamItemPreviewType::Image) << "Steam wrote nothing";
}

TEST_F(UGCTest, TextsAreDecodedWithinTheirFields)
{
    // Fields filled to their last byte carry no terminating zero; the next field must not leak in.
    auto Record = std::make_unique<SteamUGCDetails_t>();
    std::memset(Record->Title, 'T', sizeof(Record->Title));
    std::memset(Record->Description, 'D', sizeof(Record->Description));
    std::memset(Record->Tags, 'g', sizeof(Record->Tags));
    // Each byte is 0x41, the letter A, so these bytes would be visible in a decoded text that ran
    // into them.
    Record->File = 0x4141414141414141ull;
    const FSteamUGCDetails Details = FSteamUGCDetails::FromRecord(*Record);
    // The expected length is that of the whole field, 129 bytes: decoding stops at the field's
    // size when it finds no zero.
    EXPECT_EQ(Details.Title, FString(129, 'T'));
    EXPECT_EQ(Details.Description, FString(8000, 'D'));
    // The text holds no comma, so all 1025 bytes form a single tag.
    EXPECT_EQ(Details.Tags, std::vector<FString>{FString(1025, 'g')});
}

TEST_F(UGCTest, TagBuffersKeepOneByteLessThanTheirSize)
{
    // Long must be cut, while Exact just fits an item tag: 254 characters are kept, so 300 become
    // 254 and 254 stay whole.
    const FString Long(300, 'x');
    const FString Exact(254, 'y');
    const FUGCUpdateHandle Update = StartLanternsUpdate();
    ASSERT_TRUE(UGC().SetItemTags(Update, {Long, Exact}));
    EXPECT_EQ(*Sim.GetState().UGC.Updates.at(Update.Value).Tags, (std::vector<std::string>{FString(254, 'x'), Exact}));
    // An empty list is a real change that clears the tags, so it must still reach Steam. The
    // update's recorded tags are then present but empty.
    ASSERT_TRUE(UGC().SetItemTags(Update, {}));
    EXPECT_TRUE(Sim.GetState().UGC.Updates.at(Update.Value).Tags->empty());
    EXPECT_EQ(LoggedArguments("SetItemTags"), std::to_string(Update.Value) + ", []") << "an array of count 0";

    const FUGCQueryHandle Query =
        UGC().CreateQueryAllUGCRequest(ESteamUGCQuery::RankedByVote, ESteamUGCMatchingUGCType::Items, 0, 480, 1);
    // Tag groups on a query allow one character more than item tags: the same 300 characters are
    // cut to 255 here.
    ASSERT_TRUE(UGC().AddRequiredTagGroup(Query, {Long}));
    // An empty group is accepted and recorded as a group of its own, after the first.
    ASSERT_TRUE(UGC().AddRequiredTagGroup(Query, {}));
    EXPECT_EQ(Sim.GetState().UGC.Queries.at(Query.Value).RequiredTagGroups,
              (std::vector<std::vector<std::string>>{{FString(255, 'x')}, {}}));
}

TEST_F(UGCTest, KeyValueTagsNeedAKeyAndAValue)
{
    const FUGCUpdateHandle Update = StartLanternsUpdate();
    const FUGCQueryHandle Query = SentAllItems();
    // Making the two handles has already logged calls, so the log is cleared to leave just what
    // the refused tags might add.
    Sim.ClearCalls();
    EXPECT_FALSE(UGC().AddItemKeyValueTag(Update, "", "v"));
    EXPECT_FALSE(UGC().AddItemKeyValueTag(Update, "k", ""));
    EXPECT_FALSE(UGC().AddRequiredKeyValueTag(Query, "", "v"));
    EXPECT_FALSE(UGC().AddRequiredKeyValueTag(Query, "k", ""));
    EXPECT_TRUE(Sim.GetCalls().empty());
    // The same handles accept a full pair, which ties the four refusals to the empty text and not
    // to the handles.
    EXPECT_TRUE(UGC().AddItemKeyValueTag(Update, "k", "v"));
    EXPECT_TRUE(UGC().AddRequiredKeyValueTag(Query, "k", "v"));
}

TEST_F(UGCTest, UpdateChangesReachSteamsHandle)
{
    const FUGCUpdateHandle Update = StartLanternsUpdate();
    EXPECT_TRUE(UGC().SetItemTitle(Update, "Lantern Winter Map"));
    EXPECT_TRUE(UGC().SetItemVisibility(Update, ESteamRemoteStoragePublishedFileVisibility::FriendsOnly));
    EXPECT_TRUE(UGC().AddItemPreviewFile(Update, "shot.png", ESteamItemPreviewType::Image));
    // Replaces the preview at index 0 in place. The item starts with two previews and one was
    // added above, so the total checked below is 3.
    EXPECT_TRUE(UGC().UpdateItemPreviewVideo(Update, 0, "abc"));
    // A negative index is refused and removes nothing, which the count of 3 also confirms.
    EXPECT_FALSE(UGC().RemoveItemPreview(Update, -1));
    // A copy taken after all the changes. The dereferenced fields hold a value because the update
    // set them.
    const FSteamSimUGCUpdate Recorded = Sim.GetState().UGC.Updates.at(Update.Value);
    EXPECT_EQ(*Recorded.Title, "Lantern Winter Map");
    EXPECT_EQ(*Recorded.Visibility, k_ERemoteStoragePublishedFileVisibilityFriendsOnly);
    EXPECT_EQ(Recorded.Previews.size(), 3u);
    EXPECT_EQ(Recorded.Previews[0].URLOrVideoID, "abc");
    EXPECT_FALSE(UGC().SetItemTitle(FUGCUpdateHandle(999), "x")) << "a handle Steam never gave";
}

TEST_F(UGCTest, ProgressReportsTheLowThirtyTwoBitsOfEachCount)
{
    const FUGCUpdateHandle Update = StartLanternsUpdate();
    Sim.EditState([&](FSteamSimState& State) {
        FSteamSimUGCUpdate& Open = State.UGC.Updates.at(Update.Value);
        Open.Status = k_EItemUpdateStatusUploadingContent;
        // 5 GiB is 4 GiB plus 1 GiB. The low 32 bits drop the 4 GiB, so the caller sees 1 GiB and
        // 7 bytes, 1073741831.
        Open.BytesProcessed = (5ull << 30) + 7;  // 5 GiB and 7 bytes
        Open.BytesTotal = 0x1'8000'0000ull;      // 6 GiB: its low word has the top bit set
    });
    int32 Processed = -1, Total = -1;
    EXPECT_EQ(UGC().GetItemUpdateProgress(Update, Processed, Total), ESteamItemUpdateStatus::UploadingContent);
    EXPECT_EQ(Processed, (1 << 30) + 7);
    // The low word 0x80000000 read as int32 is -2147483648, so a reported count can be negative
    // and can be smaller than the amount processed. Callers cannot rely on these numbers for
    // uploads of 2 GiB or more.
    EXPECT_EQ(Total, static_cast<int32>(0x8000'0000u));
}

TEST_F(UGCTest, EveryFunctionAnswersItsZeroValueWithoutTheInterface)
{
    // Both handles are made while the interface is still there. They are valid, so the failures
    // below come from its absence and not from a bad handle.
    const FUGCQueryHandle Query = SentAllItems();
    const FUGCUpdateHandle Update = StartLanternsUpdate();
    Sim.SetInterfaceEnabled(ESteamSimInterface::UGC, false);
    // Cleared after the setup, so the loop at the end sees just the calls made without the
    // interface.
    Sim.ClearCalls();
    UUGC& U = UGC();
    EXPECT_EQ(U.CreateQueryAllUGCRequest(ESteamUGCQuery::RankedByVote, ESteamUGCMatchingUGCType::All, 0, 480, 1),
              FUGCQueryHandle());
    EXPECT_EQ(U.CreateQueryUGCDetailsRequest({FPublishedFileID(1)}), FUGCQueryHandle());
    EXPECT_EQ(U.StartItemUpdate(480, FPublishedFileID(LanternsID)), FUGCUpdateHandle());
    EXPECT_FALSE(U.SetReturnChildren(Query, true));
    EXPECT_FALSE(U.AddRequiredTagGroup(Query, {"Map"}));
    EXPECT_FALSE(U.SetItemTags(Update, {"Map"}));
    EXPECT_EQ(U.GetQueryUGCNumTags(Query, 0), 0);

    FSteamUGCDetails Details;
    // The outputs below start with leftover values, which shows that each function resets them
    // even when it cannot ask Steam.
    Details.Title = "stale";
    EXPECT_FALSE(U.GetQueryUGCResult(Query, 0, Details));
    EXPECT_EQ(Details, FSteamUGCDetails());
    FString Stat = "stale";
    EXPECT_FALSE(U.GetQueryUGCStatistic(Query, 0, ESteamItemStatistic::NumSubscriptions, Stat));
    EXPECT_EQ(Stat, "0");
    FString Text = "stale", Name = "stale";
    ESteamItemPreviewType Type = ESteamItemPreviewType::Sketchfab;
    EXPECT_FALSE(U.GetQueryUGCAdditionalPreview(Query, 0, 0, Text, Name, Type));
    EXPECT_EQ(Text + Name, "");
    EXPECT_EQ(Type, ESteamItemPreviewType::Image);
    std::vector<FPublishedFileID> Children = {FPublishedFileID(1)};
    EXPECT_FALSE(U.GetQueryUGCChildren(Query, 2, Children, 4));
    // The list is empty and not four zero IDs: slots are filled just when the call succeeds.
    EXPECT_TRUE(Children.empty());
    int32 Processed = 5, Total = 5;
    EXPECT_EQ(U.GetItemUpdateProgress(Update, Processed, Total), ESteamItemUpdateStatus::Invalid);
    // Both started at 5, so the sum catches a count that was left untouched.
    EXPECT_EQ(Processed + Total, 0);

    // The Send helper waits for an answer, and none comes here, so the query is sent directly and
    // a few frames are ticked instead.
    TScriptRecorder<const FSteamUGCQueryCompleted&, bool> Heard;
    U.SendQueryUGCRequest(Heard.Bind<FOnSteamUGCQueryCompletedCallback>(), Query);
    TickFrames(5);
    EXPECT_TRUE(Heard.Heard.empty()) << "nothing is queued";
    // Ticking may log calls to other interfaces, so the check looks at the interface's name and
    // does not demand an empty log.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamUGC") << Call.Method;
}
}  // namespace
