// The simulated Workshop: queries round-trip through their handles, updates write into the items.
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include "SteamUGCRecords.h"
#include <cstring>
#include <string>
#include <vector>

namespace
{
class SteamUGCSimTest : public FSteamTest
{
protected:
    // Every item of the app, sent and completed.
    UGCQueryHandle_t SentAllQuery()
    {
        const UGCQueryHandle_t Handle =
            UGC.CreateQueryAllUGCRequest(k_EUGCQuery_RankedByVote, k_EUGCMatchingUGCType_All, 0, 480, 1);
        const auto Done = Result<SteamUGCQueryCompleted_t>(UGC.SendQueryUGCRequest(Handle));
        EXPECT_EQ(Done.Handle, Handle);
        return Handle;
    }

    // Gives "(none)" when the result cannot be read. That keeps a failed read apart from a
    // readable result with an empty title, which an unknown id in a details query produces.
    std::string Title(UGCQueryHandle_t Handle, std::uint32_t Index)
    {
        SteamUGCDetails_t Details{};
        return UGC.GetQueryUGCResult(Handle, Index, &Details) ? Details.Title : "(none)";
    }

    ISteamUGC& UGC = *SteamUGC();
    static constexpr PublishedFileId_t Lanterns = 2000001;
};
}

TEST_F(SteamUGCSimTest, QueryResultsAreReadableOnlyOnceTheSendCompletes)
{
    // Calls normally complete at their first poll. Holding them opens a gap between sending and
    // completion, in which the results must still be unreadable.
    Sim.HoldNewCalls(true);
    const UGCQueryHandle_t Handle =
        UGC.CreateQueryAllUGCRequest(k_EUGCQuery_RankedByVote, k_EUGCMatchingUGCType_Items, 0, 480, 1);
    EXPECT_EQ(Title(Handle, 0), "(none)") << "not sent";
    const SteamAPICall_t Call = UGC.SendQueryUGCRequest(Handle);
    EXPECT_EQ(Title(Handle, 0), "(none)") << "sent, not complete";
    // Releases this one held call; without it the Result helper would find the call not yet
    // completed.
    ASSERT_TRUE(Sim.CompleteCall(Call));
    const auto Done = Result<SteamUGCQueryCompleted_t>(Call);
    EXPECT_EQ(Done.Result, k_EResultOK);
    EXPECT_EQ(Done.NumResultsReturned, 2u) << "the collection is no item";
    EXPECT_EQ(Title(Handle, 0), "Lantern Festival Map");
    EXPECT_EQ(Title(Handle, 1), "Pixel Knight Skin");
    // Two results were returned, so index 2 is one past the end and the read is refused.
    EXPECT_EQ(Title(Handle, 2), "(none)");

    EXPECT_TRUE(UGC.ReleaseQueryUGCRequest(Handle));
    EXPECT_EQ(Title(Handle, 0), "(none)");
    // A released handle is dead for every use tried here: a second release, a filter change and a
    // new send all fail, the last by returning the invalid call handle.
    EXPECT_FALSE(UGC.ReleaseQueryUGCRequest(Handle));
    EXPECT_FALSE(UGC.SetMatchAnyTag(Handle, true));
    EXPECT_EQ(UGC.SendQueryUGCRequest(Handle), k_uAPICallInvalid);
}

TEST_F(SteamUGCSimTest, QueriesFilterByOwnerTagsAndText)
{
    struct FCase
    {
        const char* Name;
        UGCQueryHandle_t Handle;
        std::vector<std::string> Titles;
    };
    // The user query takes the 32-bit account number, not the full 64-bit Steam id. All four
    // queries are created before one is sent, which also shows that each handle keeps its own
    // filters.
    const UGCQueryHandle_t Mine = UGC.CreateQueryUserUGCRequest(100001, k_EUserUGCList_Published,
                                                                k_EUGCMatchingUGCType_All,
                                                                k_EUserUGCListSortOrder_CreationOrderDesc, 0, 480, 1);
    const UGCQueryHandle_t Maps =
        UGC.CreateQueryAllUGCRequest(k_EUGCQuery_RankedByVote, k_EUGCMatchingUGCType_All, 0, 480, 1);
    UGC.AddRequiredTag(Maps, "Map");
    UGC.AddExcludedTag(Maps, "Skin");
    const UGCQueryHandle_t Search =
        UGC.CreateQueryAllUGCRequest(k_EUGCQuery_RankedByTextSearch, k_EUGCMatchingUGCType_All, 0, 480, 1);
    UGC.SetSearchText(Search, "Knight");
    // 999 is an id that no item has, put next to a real one to see what a details query does with
    // it.
    PublishedFileId_t IDs[] = {2000002, 999};
    const UGCQueryHandle_t Details = UGC.CreateQueryUGCDetailsRequest(IDs, 2);

    for (const FCase& Case : {FCase{"user", Mine, {"Lantern Festival Map", "Festival Pack"}},
                              FCase{"tags", Maps, {"Lantern Festival Map"}},
                              FCase{"text", Search, {"Pixel Knight Skin"}},
                              FCase{"details", Details, {"Pixel Knight Skin", ""}}})
    {
        Result<SteamUGCQueryCompleted_t>(UGC.SendQueryUGCRequest(Case.Handle));
        std::vector<std::string> Titles;
        // Reads one index beyond the expected count so that a surplus result also fails the
        // comparison. For "tags", which expects one title, indexes 0 and 1 are tried and the
        // second must give "(none)".
        for (std::uint32_t Index = 0; Index < Case.Titles.size() + 1; ++Index)
            if (std::string Text = Title(Case.Handle, Index); Text != "(none)")
                Titles.push_back(Text);
        EXPECT_EQ(Titles, Case.Titles) << Case.Name;
    }
    SteamUGCDetails_t Missing{};
    // The unknown id keeps its place in the results: reading it succeeds, and the record names the
    // id asked for with a not-found result. Callers must therefore check Result as well as the
    // return value.
    ASSERT_TRUE(UGC.GetQueryUGCResult(Details, 1, &Missing));
    EXPECT_EQ(Missing.PublishedFileId, 999u);
    EXPECT_EQ(Missing.Result, k_EResultFileNotFound);
}

TEST_F(SteamUGCSimTest, ResultReadersGiveTheItemsParts)
{
    const UGCQueryHandle_t Handle = SentAllQuery();
    SteamUGCDetails_t Details{};
    ASSERT_TRUE(UGC.GetQueryUGCResult(Handle, 0, &Details));
    EXPECT_STREQ(Details.Tags, "Map,Night");
    EXPECT_EQ(Details.SteamIDOwner, CSteamID(100001, 1, k_EAccountTypeIndividual, k_EUniversePublic).ToUint64());

    std::uint64_t Played = 0;
    EXPECT_TRUE(UGC.GetQueryUGCStatistic(Handle, 0, k_EItemStatistic_NumSecondsPlayed, &Played));
    // Three billion is above 2147483647, so a statistic squeezed through a signed 32-bit integer
    // would not survive.
    EXPECT_EQ(Played, 3000000000ull);
    char Key[8] = {};
    char Value[8] = {};
    // The third argument picks the tag within the item; index 1 is its second key and value pair.
    EXPECT_TRUE(UGC.GetQueryUGCKeyValueTag(Handle, 0, 1, Key, sizeof(Key), Value, sizeof(Value)));
    EXPECT_STREQ(Key, "players");
    EXPECT_STREQ(Value, "4");
    // Room for three characters and the terminator. Metadata that is too long still counts as a
    // success, so a caller cannot tell from the return value that it was cut.
    char Cut[4] = {};
    EXPECT_TRUE(UGC.GetQueryUGCMetadata(Handle, 0, Cut, sizeof(Cut)));
    EXPECT_STREQ(Cut, "{\"v") << "cut to the buffer, zero-terminated";

    // The 7s mark slots that were not written. The collection, at index 2, has two children, so
    // the third slot keeps its mark although the buffer has room for it.
    PublishedFileId_t Children[3] = {7, 7, 7};
    EXPECT_TRUE(UGC.GetQueryUGCChildren(Handle, 2, Children, 3));
    EXPECT_EQ(Children[0], Lanterns);
    EXPECT_EQ(Children[2], 7u) << "only the children are written";
}

TEST_F(SteamUGCSimTest, SubmittedUpdatesWriteIntoTheItem)
{
    // The handle gathers changes that reach the item when the update is submitted; until then the
    // item in the state keeps its old title.
    const UGCUpdateHandle_t Update = UGC.StartItemUpdate(480, Lanterns);
    const char* Tags[] = {"Map", "Winter"};
    // The array struct points at Tags and does not own the strings, so Tags has to outlive the
    // SetItemTags call.
    const SteamParamStringArray_t TagArray{Tags, 2};
    EXPECT_TRUE(UGC.SetItemTitle(Update, "Lantern Winter Map"));
    EXPECT_TRUE(UGC.SetItemTags(Update, &TagArray));
    // Key and value tags are edited one by one: "difficulty" goes, "season" is added and the
    // untouched "players" stays. SetItemTags instead replaces the whole list, so "Night" is gone
    // afterwards.
    EXPECT_TRUE(UGC.RemoveItemKeyValueTags(Update, "difficulty"));
    EXPECT_TRUE(UGC.AddItemKeyValueTag(Update, "season", "winter"));
    EXPECT_TRUE(UGC.RemoveItemPreview(Update, 0));
    // A preview index out of range is refused when the change is recorded, not at submission, and
    // the update remains usable.
    EXPECT_FALSE(UGC.RemoveItemPreview(Update, 5));
    EXPECT_EQ(Sim.GetState().UGC.Items[0].Title, "Lantern Festival Map") << "recorded, not yet sent";

    const auto Submitted = Result<SubmitItemUpdateResult_t>(UGC.SubmitItemUpdate(Update, "Snow"));
    EXPECT_EQ(Submitted.Result, k_EResultOK);
    EXPECT_EQ(Submitted.PublishedFileId, Lanterns);
    const FSteamSimUGCItem Item = Sim.GetState().UGC.Items[0];
    EXPECT_EQ(Item.Title, "Lantern Winter Map");
    EXPECT_EQ(Item.Tags, (std::vector<std::string>{"Map", "Winter"}));
    EXPECT_EQ(Item.KeyValueTags, (std::vector<FSteamSimKeyValueTag>{{"players", "4"}, {"season", "winter"}}));
    EXPECT_EQ(Item.Previews.size(), 1u);
    EXPECT_EQ(Item.ChangeNotes, std::vector<std::string>{"Snow"});
    EXPECT_FALSE(UGC.SetItemTitle(Update, "Again")) << "a submitted update takes no more changes";
    // Submitting closes the update, so a second submit starts no call at all.
    EXPECT_EQ(UGC.SubmitItemUpdate(Update, ""), k_uAPICallInvalid);
}

TEST_F(SteamUGCSimTest, CreateDeleteAndProgress)
{
    const auto Created = Result<CreateItemResult_t>(UGC.CreateItem(480, k_EWorkshopFileTypeCommunity));
    EXPECT_EQ(Created.Result, k_EResultOK);
    // New items are appended, so the last one in the state is the one just created.
    EXPECT_EQ(Sim.GetState().UGC.Items.back().ID, Created.PublishedFileId);

    const UGCUpdateHandle_t Update = UGC.StartItemUpdate(480, Created.PublishedFileId);
    // The progress is set by hand so that the values are known. Both need more than 32 bits: 5 <<
    // 30 is 5368709120, and cut to 32 bits it would read as 1 << 30.
    Sim.EditState([&](FSteamSimState& State) {
        FSteamSimUGCUpdate& Open = State.UGC.Updates.at(Update);
        Open.Status = k_EItemUpdateStatusUploadingContent;
        Open.BytesProcessed = 5ull << 30;
        Open.BytesTotal = 6ull << 30;
    });
    std::uint64_t Processed = 0;
    std::uint64_t Total = 0;
    EXPECT_EQ(UGC.GetItemUpdateProgress(Update, &Processed, &Total), k_EItemUpdateStatusUploadingContent);
    EXPECT_EQ(Processed, 5ull << 30);
    EXPECT_EQ(Total, 6ull << 30);
    // A handle that names no open update gives the invalid status.
    EXPECT_EQ(UGC.GetItemUpdateProgress(Update + 100, &Processed, &Total), k_EItemUpdateStatusInvalid);

    // Deleting takes the item out of the state, so the same call repeated completes with a
    // not-found result.
    EXPECT_EQ(Result<DeleteItemResult_t>(UGC.DeleteItem(Created.PublishedFileId)).Result, k_EResultOK);
    EXPECT_EQ(Result<DeleteItemResult_t>(UGC.DeleteItem(Created.PublishedFileId)).Result, k_EResultFileNotFound);
    // The update was opened before the delete and its handle still works, so a call does start and
    // the error arrives in its record. That differs from submitting a closed update, which returns
    // the invalid call handle.
    const auto Orphan = Result<SubmitItemUpdateResult_t>(UGC.SubmitItemUpdate(Update, ""));
    EXPECT_EQ(Orphan.Result, k_EResultFileNotFound) << "the item went away under the update";
}
