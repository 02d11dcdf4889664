/*
 * Answers the Workshop query calls. A query is created under a handle, narrowed by options, sent,
 * read result by result and finally released; it lives in Core.State.UGC.Queries for all that
 * time. SendQueryUGCRequest works out the list of ids at once, but the readers give nothing until
 * the send's call has completed. Options are read during the send, so one set afterwards has no
 * effect until the query is sent again. The readers look the item up by id, so they show its
 * present contents and not those at the time of sending.
 */
#include "SimFriendsLookup.h"
#include "SimUGC.h"
#include <algorithm>

namespace
{
// Output buffers are logged as pointers: their bytes are the caller's until Steam writes them.
const void* Out(const void* Buffer) { return Buffer; }

// Handles come from a counter that moves on with each query, so a released handle is not given to
// the next one. The query is taken by value and moved in, which spares copying its lists.
UGCQueryHandle_t AddQuery(FSteamSimUGCState& Workshop, FSteamSimUGCQuery Query)
{
    const UGCQueryHandle_t Handle = Workshop.NextQuery++;
    Workshop.Queries.emplace(Handle, std::move(Query));
    return Handle;
}

// A text written into a caller's buffer of Size bytes; false when it has none.
bool CopyOut(const std::string& Text, char* Buffer, std::uint32_t Size)
{
    if (!Buffer || Size == 0)
        return false;
    // CopySimText takes an int, so a size above INT32_MAX is cut to it; a plain cast could make
    // the size negative.
    CopySimText(Text, Buffer, static_cast<int>(std::min<std::uint32_t>(Size, INT32_MAX)));
    return true;
}

// An index from a caller, as the lookups take it; one beyond any list stays out of range.
int At(std::uint32_t Index) { return static_cast<int>(std::min<std::uint32_t>(Index, INT32_MAX)); }

// Reads the tag at IndexTag of an item into the caller's buffer.
auto ReadTag(std::uint32_t IndexTag, char* Value, std::uint32_t ValueSize)
{
    // Captures by value, since the lambda is run after ReadTag has returned and references to its
    // parameters would dangle. The buffer pointer is copied, not the buffer, so the text still
    // lands in the caller's memory.
    return [=](const FSteamSimUGCItem& Item) {
        const std::string* Tag = SimFindAt(Item.Tags, At(IndexTag));
        return Tag && CopyOut(*Tag, Value, ValueSize);
    };
}
}  // namespace

UGCQueryHandle_t FSimUGC::CreateQueryUserUGCRequest(AccountID_t Account, EUserUGCList ListType,
                                                    EUGCMatchingUGCType MatchingUGCType,
                                                    EUserUGCListSortOrder SortOrder, AppId_t CreatorAppID,
                                                    AppId_t ConsumerAppID, std::uint32_t Page)
{
    // SortOrder is passed on with the arguments but not stored in the query: results keep the
    // order of the Workshop's item list.
    return Answer<UGCQueryHandle_t>(
        "CreateQueryUserUGCRequest",
        [&](FSteamSimCore& Core) {
            FSteamSimUGCQuery Query;
            Query.Kind = FSteamSimUGCQuery::EKind::User;
            Query.Account = Account;
            Query.ListType = ListType;
            Query.MatchingType = MatchingUGCType;
            Query.CreatorAppID = CreatorAppID;
            Query.ConsumerAppID = ConsumerAppID;
            // Kept as given; RunSimUGCQuery reads both 0 and 1 as the first page.
            Query.Page = Page;
            return AddQuery(Core.State.UGC, std::move(Query));
        },
        Account, ListType, MatchingUGCType, SortOrder, CreatorAppID, ConsumerAppID, Page);
}

UGCQueryHandle_t FSimUGC::CreateQueryAllUGCRequest(EUGCQuery QueryType, EUGCMatchingUGCType MatchingUGCType,
                                                   AppId_t CreatorAppID, AppId_t ConsumerAppID, std::uint32_t Page)
{
    return Answer<UGCQueryHandle_t>(
        "CreateQueryAllUGCRequest",
        [&](FSteamSimCore& Core) {
            FSteamSimUGCQuery Query;
            // This kind skips the account and list type tests in Matches, so items of all owners
            // can be found.
            Query.Kind = FSteamSimUGCQuery::EKind::All;
            // The query type is stored, but neither the matching nor the order of results depends
            // on it.
            Query.QueryType = QueryType;
            Query.MatchingType = MatchingUGCType;
            Query.CreatorAppID = CreatorAppID;
            Query.ConsumerAppID = ConsumerAppID;
            Query.Page = Page;
            return AddQuery(Core.State.UGC, std::move(Query));
        },
        QueryType, MatchingUGCType, CreatorAppID, ConsumerAppID, Page);
}

UGCQueryHandle_t FSimUGC::CreateQueryUGCDetailsRequest(PublishedFileId_t* PublishedFileIDs,
                                                       std::uint32_t NumPublishedFileIDs)
{
    return Answer<UGCQueryHandle_t>(
        "CreateQueryUGCDetailsRequest",
        [&](FSteamSimCore& Core) -> UGCQueryHandle_t {
            // Null is refused just when ids were promised. Null with a count of 0 gives a valid
            // query that has no results.
            if (!PublishedFileIDs && NumPublishedFileIDs > 0)
                return k_UGCQueryHandleInvalid;
            FSteamSimUGCQuery Query;
            Query.Kind = FSteamSimUGCQuery::EKind::Details;
            // The ids are copied into the query, so the caller's array may go away before the
            // send.
            if (NumPublishedFileIDs > 0)
                Query.RequestedIDs.assign(PublishedFileIDs, PublishedFileIDs + NumPublishedFileIDs);
            return AddQuery(Core.State.UGC, std::move(Query));
        },
        FSimArray<PublishedFileId_t>{PublishedFileIDs, At(NumPublishedFileIDs)}, NumPublishedFileIDs);
}

SteamAPICall_t FSimUGC::SendQueryUGCRequest(UGCQueryHandle_t Handle)
{
    return Answer<SteamAPICall_t>(
        "SendQueryUGCRequest",
        [&](FSteamSimCore& Core) -> SteamAPICall_t {
            FSteamSimUGCQuery* Query = FindSimUGCQuery(Core.State.UGC, Handle);
            if (!Query)
                return k_uAPICallInvalid;
            // The ids are settled here. An item created later is not in the results until the
            // query is sent again, and one deleted later keeps its place but reads as
            // FileNotFound.
            RunSimUGCQuery(Core.State.UGC, Core.State.AppID, *Query);
            // The braces zero the record, so the fields not filled in below have a defined value.
            SteamUGCQueryCompleted_t Record{};
            Record.Handle = Handle;
            Record.Result = k_EResultOK;
            // The number on this page, against the total over all pages. With the three default
            // items and no filters both are 3; with SetReturnTotalOnly this is 0 and the total
            // stays 3.
            Record.NumResultsReturned = static_cast<std::uint32_t>(Query->Results.size());
            Record.TotalMatchingResults = Query->TotalMatching;
            // IsSimUGCQueryReady tests this call, so it must be stored for the results to become
            // readable. A second send replaces it, and the readers wait again until the new call
            // has completed.
            Query->SendCall = Core.Calls.Start(Record);
            return Query->SendCall;
        },
        Handle);
}

// An id the Workshop does not know still has a result, as Steam reports it: the id and FileNotFound.
bool FSimUGC::GetQueryUGCResult(UGCQueryHandle_t Handle, std::uint32_t Index, SteamUGCDetails_t* Details)
{
    return Answer<bool>(
        "GetQueryUGCResult",
        [&](FSteamSimCore& Core) {
            FSteamSimUGCQuery* Query = FindSimUGCQuery(Core.State.UGC, Handle);
            // Zero stands for all cases without a result: an unknown handle, a send not yet
            // completed or an index past the page. The index counts within the page, so it starts
            // at 0 on page 2 as well.
            const PublishedFileId_t ID = Query ? SimUGCResultID(*Query, Core.Calls, Index) : 0;
            if (!ID || !Details)
                return false;
            if (const FSteamSimUGCItem* Item = FindSimUGCItem(Core.State.UGC, ID))
                WriteSimUGCDetails(*Item, *Details);
            else
                WriteMissingSimUGCDetails(ID, *Details);
            return true;
        },
        Handle, Index, Out(Details));
}

std::uint32_t FSimUGC::GetQueryUGCNumTags(UGCQueryHandle_t Handle, std::uint32_t Index)
{
    // The lambda is given an item, so it has no bad handle or index to deal with. The count is of
    // the item's full tag list, even where the joined text in the details record was truncated.
    return ResultAnswer<std::uint32_t>("GetQueryUGCNumTags", Handle, Index, 0u,
                                       [](const FSteamSimUGCItem& Item) { return Item.Tags.size(); });
}

bool FSimUGC::GetQueryUGCTag(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t IndexTag, char* Value,
                             std::uint32_t ValueSize)
{
    // Tag indexes run from 0 to one less than GetQueryUGCNumTags. An index outside that, a null
    // buffer or a zero size gives false.
    return ResultAnswer<bool>("GetQueryUGCTag", Handle, Index, false, ReadTag(IndexTag, Value, ValueSize), IndexTag,
                              Out(Value), ValueSize);
}

// The simulated Workshop shows a tag under its own name.
bool FSimUGC::GetQueryUGCTagDisplayName(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t IndexTag,
                                        char* Value, std::uint32_t ValueSize)
{
    return ResultAnswer<bool>("GetQueryUGCTagDisplayName", Handle, Index, false, ReadTag(IndexTag, Value, ValueSize),
                              IndexTag, Out(Value), ValueSize);
}

bool FSimUGC::GetQueryUGCPreviewURL(UGCQueryHandle_t Handle, std::uint32_t Index, char* URL, std::uint32_t URLSize)
{
    // An item without a preview still answers true, with an empty text: CopyOut fails for a
    // missing buffer and not for a missing value.
    return ResultAnswer<bool>(
        "GetQueryUGCPreviewURL", Handle, Index, false,
        [&](const FSteamSimUGCItem& Item) { return CopyOut(Item.PreviewURL, URL, URLSize); }, Out(URL), URLSize);
}

bool FSimUGC::GetQueryUGCMetadata(UGCQueryHandle_t Handle, std::uint32_t Index, char* Metadata,
                                  std::uint32_t MetadataSize)
{
    return ResultAnswer<bool>(
        "GetQueryUGCMetadata", Handle, Index, false,
        [&](const FSteamSimUGCItem& Item) { return CopyOut(Item.Metadata, Metadata, MetadataSize); }, Out(Metadata),
        MetadataSize);
}

bool FSimUGC::GetQueryUGCChildren(UGCQueryHandle_t Handle, std::uint32_t Index, PublishedFileId_t* Children,
                                  std::uint32_t MaxEntries)
{
    return ResultAnswer<bool>(
        "GetQueryUGCChildren", Handle, Index, false,
        [&](const FSteamSimUGCItem& Item) {
            // A null array is accepted when no entries are asked for, because the copy below then
            // writes nothing.
            if (!Children && MaxEntries > 0)
                return false;
            // Copies as many ids as fit and still answers true. For the default "Festival Pack",
            // which has two children, MaxEntries 1 gives the first id; MaxEntries 5 gives both and
            // leaves the other three entries untouched. NumChildren in the details record tells
            // how much room is needed.
            const size_t Count = std::min<size_t>(MaxEntries, Item.Children.size());
            std::copy_n(Item.Children.begin(), Count, Children);
            return true;
        },
        Out(Children), MaxEntries);
}

bool FSimUGC::GetQueryUGCStatistic(UGCQueryHandle_t Handle, std::uint32_t Index, EItemStatistic StatType,
                                   std::uint64_t* StatValue)
{
    return ResultAnswer<bool>(
        "GetQueryUGCStatistic", Handle, Index, false,
        [&](const FSteamSimUGCItem& Item) {
            auto It = Item.Statistics.find(StatType);
            // A statistic the item does not have is reported as 0 with the answer true, so callers
            // cannot tell it from a real zero.
            SimWrite(StatValue, It == Item.Statistics.end() ? 0 : It->second);
            return true;
        },
        StatType, Out(StatValue));
}

std::uint32_t FSimUGC::GetQueryUGCNumAdditionalPreviews(UGCQueryHandle_t Handle, std::uint32_t Index)
{
    // Counts the indexed list alone; the main preview from GetQueryUGCPreviewURL is not part of
    // it.
    return ResultAnswer<std::uint32_t>("GetQueryUGCNumAdditionalPreviews", Handle, Index, 0u,
                                       [](const FSteamSimUGCItem& Item) { return Item.Previews.size(); });
}

bool FSimUGC::GetQueryUGCAdditionalPreview(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t PreviewIndex,
                                           char* URLOrVideoID, std::uint32_t URLSize, char* OriginalFileName,
                                           std::uint32_t OriginalFileNameSize, EItemPreviewType* PreviewType)
{
    return ResultAnswer<bool>(
        "GetQueryUGCAdditionalPreview", Handle, Index, false,
        [&](const FSteamSimUGCItem& Item) {
            const FSteamSimUGCPreview* Preview =
                SimFindAt(Item.Previews, At(PreviewIndex));
            if (!Preview)
                return false;
            // The answers of CopyOut are ignored on purpose of the result: a caller may pass null
            // for either text and still get the other one, the type and true.
            CopyOut(Preview->URLOrVideoID, URLOrVideoID, URLSize);
            CopyOut(Preview->OriginalFileName, OriginalFileName, OriginalFileNameSize);
            SimWrite(PreviewType, Preview->Type);
            return true;
        },
        PreviewIndex, Out(URLOrVideoID), URLSize, Out(OriginalFileName), OriginalFileNameSize, Out(PreviewType));
}

std::uint32_t FSimUGC::GetQueryUGCNumKeyValueTags(UGCQueryHandle_t Handle, std::uint32_t Index)
{
    return ResultAnswer<std::uint32_t>("GetQueryUGCNumKeyValueTags", Handle, Index, 0u,
                                       [](const FSteamSimUGCItem& Item) { return Item.KeyValueTags.size(); });
}

bool FSimUGC::GetQueryUGCKeyValueTag(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t KeyValueTagIndex,
                                     char* Key, std::uint32_t KeySize, char* Value, std::uint32_t ValueSize)
{
    return ResultAnswer<bool>(
        "GetQueryUGCKeyValueTag", Handle, Index, false,
        [&](const FSteamSimUGCItem& Item) {
            const FSteamSimKeyValueTag* Tag =
                SimFindAt(Item.KeyValueTags, At(KeyValueTagIndex));
            // Both buffers are needed here, unlike in GetQueryUGCAdditionalPreview. The parts run
            // from left to right: without a key buffer the value is not written, and without a
            // value buffer the key has already been written when the answer is false.
            return Tag && CopyOut(Tag->first, Key, KeySize) && CopyOut(Tag->second, Value, ValueSize);
        },
        KeyValueTagIndex, Out(Key), KeySize, Out(Value), ValueSize);
}

bool FSimUGC::ReleaseQueryUGCRequest(UGCQueryHandle_t Handle)
{
    // The erase count tells whether the handle existed, so releasing it a second time gives false.
    // The results go with the query, so read them before this call.
    return Answer<bool>(
        "ReleaseQueryUGCRequest", [&](FSteamSimCore& Core) { return Core.State.UGC.Queries.erase(Handle) > 0; },
        Handle);
}

bool FSimUGC::AddRequiredTag(UGCQueryHandle_t Handle, const char* TagName)
{
    // Tags add up over several calls; whether an item needs all of them or just one is decided by
    // SetMatchAnyTag.
    return QueryOption(
        "AddRequiredTag", Handle, [&](FSteamSimUGCQuery& Q) { Q.RequiredTags.emplace_back(TagName ? TagName : ""); },
        TagName);
}

bool FSimUGC::AddRequiredTagGroup(UGCQueryHandle_t Handle, const SteamParamStringArray_t* TagGroups)
{
    // Each call adds one group, and an item must have a tag from each. The groups {"Map", "Skin"}
    // and {"Night"} leave just the "Lantern Festival Map" of the default items. A null array adds
    // an empty group, and with that the query matches no items.
    return QueryOption(
        "AddRequiredTagGroup", Handle,
        [&](FSteamSimUGCQuery& Q) { Q.RequiredTagGroups.push_back(SimStrings(TagGroups)); },
        SimStringsArg(TagGroups));
}

bool FSimUGC::AddExcludedTag(UGCQueryHandle_t Handle, const char* TagName)
{
    // An exclusion outweighs the required tags and is not affected by SetMatchAnyTag. Excluding
    // "Skin" leaves the "Lantern Festival Map" as the one default item.
    return QueryOption(
        "AddExcludedTag", Handle, [&](FSteamSimUGCQuery& Q) { Q.ExcludedTags.emplace_back(TagName ? TagName : ""); },
        TagName);
}

bool FSimUGC::AddRequiredKeyValueTag(UGCQueryHandle_t Handle, const char* Key, const char* Value)
{
    // The pair has to match in both parts: "difficulty" with "hard" finds the "Lantern Festival
    // Map", "difficulty" with "easy" finds nothing. Several pairs must all be present.
    return QueryOption(
        "AddRequiredKeyValueTag", Handle,
        [&](FSteamSimUGCQuery& Q) { Q.RequiredKeyValueTags.emplace_back(Key ? Key : "", Value ? Value : ""); }, Key,
        Value);
}

// Options the simulated Workshop answers the same with or without: each is logged and accepted.
bool FSimUGC::SetReturnOnlyIDs(UGCQueryHandle_t Handle, bool bReturnOnlyIDs)
{
    return QueryOption("SetReturnOnlyIDs", Handle, [](FSteamSimUGCQuery&) {}, bReturnOnlyIDs);
}

bool FSimUGC::SetReturnKeyValueTags(UGCQueryHandle_t Handle, bool bReturnKeyValueTags)
{
    return QueryOption("SetReturnKeyValueTags", Handle, [](FSteamSimUGCQuery&) {}, bReturnKeyValueTags);
}

bool FSimUGC::SetReturnLongDescription(UGCQueryHandle_t Handle, bool bReturnLongDescription)
{
    return QueryOption("SetReturnLongDescription", Handle, [](FSteamSimUGCQuery&) {}, bReturnLongDescription);
}

bool FSimUGC::SetReturnMetadata(UGCQueryHandle_t Handle, bool bReturnMetadata)
{
    return QueryOption("SetReturnMetadata", Handle, [](FSteamSimUGCQuery&) {}, bReturnMetadata);
}

bool FSimUGC::SetReturnChildren(UGCQueryHandle_t Handle, bool bReturnChildren)
{
    return QueryOption("SetReturnChildren", Handle, [](FSteamSimUGCQuery&) {}, bReturnChildren);
}

bool FSimUGC::SetReturnAdditionalPreviews(UGCQueryHandle_t Handle, bool bReturnAdditionalPreviews)
{
    return QueryOption("SetReturnAdditionalPreviews", Handle, [](FSteamSimUGCQuery&) {}, bReturnAdditionalPreviews);
}

bool FSimUGC::SetReturnTotalOnly(UGCQueryHandle_t Handle, bool bReturnTotalOnly)
{
    // With this set, the send reports the total but no ids, so the result readers have nothing to
    // read. Details queries ignore it, as RunSimUGCQuery returns for them before testing the flag.
    return QueryOption(
        "SetReturnTotalOnly", Handle, [&](FSteamSimUGCQuery& Q) { Q.bReturnTotalOnly = bReturnTotalOnly; },
        bReturnTotalOnly);
}

bool FSimUGC::SetReturnPlaytimeStats(UGCQueryHandle_t Handle, std::uint32_t Days)
{
    return QueryOption("SetReturnPlaytimeStats", Handle, [](FSteamSimUGCQuery&) {}, Days);
}

bool FSimUGC::SetLanguage(UGCQueryHandle_t Handle, const char* Language)
{
    // Items hold a single title and description, so there are no other texts to choose from.
    return QueryOption("SetLanguage", Handle, [](FSteamSimUGCQuery&) {}, Language);
}

bool FSimUGC::SetAllowCachedResponse(UGCQueryHandle_t Handle, std::uint32_t MaxAgeSeconds)
{
    // Each send works the results out anew from the current items, so no stored answer exists
    // whose age could matter.
    return QueryOption("SetAllowCachedResponse", Handle, [](FSteamSimUGCQuery&) {}, MaxAgeSeconds);
}

bool FSimUGC::SetCloudFileNameFilter(UGCQueryHandle_t Handle, const char* MatchCloudFileName)
{
    return QueryOption("SetCloudFileNameFilter", Handle, [](FSteamSimUGCQuery&) {}, MatchCloudFileName);
}

bool FSimUGC::SetMatchAnyTag(UGCQueryHandle_t Handle, bool bMatchAnyTag)
{
    // Affects the tags from AddRequiredTag alone, not groups or key-value pairs. With "Map" and
    // "Skin" required, matching all finds just the "Festival Pack", while matching any finds all
    // three default items.
    return QueryOption(
        "SetMatchAnyTag", Handle, [&](FSteamSimUGCQuery& Q) { Q.bMatchAnyTag = bMatchAnyTag; }, bMatchAnyTag);
}

bool FSimUGC::SetSearchText(UGCQueryHandle_t Handle, const char* SearchText)
{
    // Each call replaces the previous text, and null or an empty text removes the filter.
    // Searching for "Festival" finds both the "Lantern Festival Map" and the "Festival Pack".
    return QueryOption(
        "SetSearchText", Handle, [&](FSteamSimUGCQuery& Q) { Q.SearchText = SearchText ? SearchText : ""; },
        SearchText);
}

bool FSimUGC::SetRankedByTrendDays(UGCQueryHandle_t Handle, std::uint32_t Days)
{
    // Results keep the order of the item list, so a number of trend days has no ranking to change.
    return QueryOption("SetRankedByTrendDays", Handle, [](FSteamSimUGCQuery&) {}, Days);
}
