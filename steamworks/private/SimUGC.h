/*
 * Answers ISteamUGC calls from the Workshop state in the shared core. The private templates carry
 * the common paths: each looks up a query, update or item inside the lambda given to Answer, then
 * runs the method's own small function on it. A query is created, given options, sent, read once
 * complete and released; an update is started, changed and submitted. Failed lookups become false,
 * a fallback value or a call result with an error. Downloads move on separately, through
 * PumpSimUGCDownloads.
 */
#pragma once
// The simulated ISteamUGC over the Workshop item model (SimUGCItems.h). Its methods are split by
// subject: SimUGCQueries.cpp (queries and their results), SimUGCPublish.cpp (creation and updates),
// SimUGCSubscriptions.cpp (subscriptions, installed items, downloads), SimUGCUserItems.cpp
// (favourites, votes, dependencies, playtime).
#include "ISteamUGC.h"
#include "SimInterface.h"
#include "SimUGCItems.h"

class FSimUGC final : public ISteamUGC, private FSimInterface
{
public:
    // Answer calls pass only the method name; the interface name is fixed here.
    FSimUGC() : FSimInterface("ISteamUGC") {}

    // SimUGCQueries.cpp
    UGCQueryHandle_t CreateQueryUserUGCRequest(AccountID_t Account, EUserUGCList ListType,
                                               EUGCMatchingUGCType MatchingUGCType, EUserUGCListSortOrder SortOrder,
                                               AppId_t CreatorAppID, AppId_t ConsumerAppID,
                                               std::uint32_t Page) override;
    UGCQueryHandle_t CreateQueryAllUGCRequest(EUGCQuery QueryType, EUGCMatchingUGCType MatchingUGCType,
                                              AppId_t CreatorAppID, AppId_t ConsumerAppID,
                                              std::uint32_t Page) override;
    // The caller's array must hold at least NumPublishedFileIDs entries.
    UGCQueryHandle_t CreateQueryUGCDetailsRequest(PublishedFileId_t* PublishedFileIDs,
                                                  std::uint32_t NumPublishedFileIDs) override;
    // The result readers need this call to have completed, not just to have been made, so a client
    // waits for the call result before it reads.
    SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t Handle) override;
    bool GetQueryUGCResult(UGCQueryHandle_t Handle, std::uint32_t Index, SteamUGCDetails_t* Details) override;
    // The count bounds IndexTag in the two tag readers below: with 3 tags, the indexes are 0 to 2.
    std::uint32_t GetQueryUGCNumTags(UGCQueryHandle_t Handle, std::uint32_t Index) override;
    bool GetQueryUGCTag(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t IndexTag, char* Value,
                        std::uint32_t ValueSize) override;
    bool GetQueryUGCTagDisplayName(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t IndexTag, char* Value,
                                   std::uint32_t ValueSize) override;
    // URLSize is the size of the caller's buffer in bytes, as with the other text readers here.
    bool GetQueryUGCPreviewURL(UGCQueryHandle_t Handle, std::uint32_t Index, char* URL,
                               std::uint32_t URLSize) override;
    bool GetQueryUGCMetadata(UGCQueryHandle_t Handle, std::uint32_t Index, char* Metadata,
                             std::uint32_t MetadataSize) override;
    bool GetQueryUGCChildren(UGCQueryHandle_t Handle, std::uint32_t Index, PublishedFileId_t* Children,
                             std::uint32_t MaxEntries) override;
    bool GetQueryUGCStatistic(UGCQueryHandle_t Handle, std::uint32_t Index, EItemStatistic StatType,
                              std::uint64_t* StatValue) override;
    // Bounds PreviewIndex in the reader that follows, just as the tag count bounds IndexTag.
    std::uint32_t GetQueryUGCNumAdditionalPreviews(UGCQueryHandle_t Handle, std::uint32_t Index) override;
    bool GetQueryUGCAdditionalPreview(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t PreviewIndex,
                                      char* URLOrVideoID, std::uint32_t URLSize, char* OriginalFileName,
                                      std::uint32_t OriginalFileNameSize, EItemPreviewType* PreviewType) override;
    std::uint32_t GetQueryUGCNumKeyValueTags(UGCQueryHandle_t Handle, std::uint32_t Index) override;
    bool GetQueryUGCKeyValueTag(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t KeyValueTagIndex,
                                char* Key, std::uint32_t KeySize, char* Value, std::uint32_t ValueSize) override;
    // A released handle counts as unknown from then on: options answer false and result readers
    // give their fallback.
    bool ReleaseQueryUGCRequest(UGCQueryHandle_t Handle) override;
    bool AddRequiredTag(UGCQueryHandle_t Handle, const char* TagName) override;
    bool AddRequiredTagGroup(UGCQueryHandle_t Handle, const SteamParamStringArray_t* TagGroups) override;
    bool AddExcludedTag(UGCQueryHandle_t Handle, const char* TagName) override;
    bool AddRequiredKeyValueTag(UGCQueryHandle_t Handle, const char* Key, const char* Value) override;
    bool SetReturnOnlyIDs(UGCQueryHandle_t Handle, bool bReturnOnlyIDs) override;
    bool SetReturnKeyValueTags(UGCQueryHandle_t Handle, bool bReturnKeyValueTags) override;
    bool SetReturnLongDescription(UGCQueryHandle_t Handle, bool bReturnLongDescription) override;
    bool SetReturnMetadata(UGCQueryHandle_t Handle, bool bReturnMetadata) override;
    bool SetReturnChildren(UGCQueryHandle_t Handle, bool bReturnChildren) override;
    bool SetReturnAdditionalPreviews(UGCQueryHandle_t Handle, bool bReturnAdditionalPreviews) override;
    bool SetReturnTotalOnly(UGCQueryHandle_t Handle, bool bReturnTotalOnly) override;
    bool SetReturnPlaytimeStats(UGCQueryHandle_t Handle, std::uint32_t Days) override;
    bool SetLanguage(UGCQueryHandle_t Handle, const char* Language) override;
    bool SetAllowCachedResponse(UGCQueryHandle_t Handle, std::uint32_t MaxAgeSeconds) override;
    bool SetCloudFileNameFilter(UGCQueryHandle_t Handle, const char* MatchCloudFileName) override;
    bool SetMatchAnyTag(UGCQueryHandle_t Handle, bool bMatchAnyTag) override;
    bool SetSearchText(UGCQueryHandle_t Handle, const char* SearchText) override;
    bool SetRankedByTrendDays(UGCQueryHandle_t Handle, std::uint32_t Days) override;

    // SimUGCPublish.cpp
    SteamAPICall_t CreateItem(AppId_t ConsumerAppID, EWorkshopFileType FileType) override;
    // The handle returned here is what the SetItem calls and the other changes work on. It accepts
    // changes until SubmitItemUpdate, after which they answer false.
    UGCUpdateHandle_t StartItemUpdate(AppId_t ConsumerAppID, PublishedFileId_t PublishedFileID) override;
    bool SetItemTitle(UGCUpdateHandle_t Handle, const char* Title) override;
    bool SetItemDescription(UGCUpdateHandle_t Handle, const char* Description) override;
    bool SetItemUpdateLanguage(UGCUpdateHandle_t Handle, const char* Language) override;
    bool SetItemMetadata(UGCUpdateHandle_t Handle, const char* MetaData) override;
    bool SetItemVisibility(UGCUpdateHandle_t Handle, ERemoteStoragePublishedFileVisibility Visibility) override;
    bool SetItemTags(UGCUpdateHandle_t Handle, const SteamParamStringArray_t* Tags) override;
    bool SetItemContent(UGCUpdateHandle_t Handle, const char* ContentFolder) override;
    bool SetItemPreview(UGCUpdateHandle_t Handle, const char* PreviewFile) override;
    bool SetAllowLegacyUpload(UGCUpdateHandle_t Handle, bool bAllowLegacyUpload) override;
    bool RemoveItemKeyValueTags(UGCUpdateHandle_t Handle, const char* Key) override;
    bool AddItemKeyValueTag(UGCUpdateHandle_t Handle, const char* Key, const char* Value) override;
    bool AddItemPreviewFile(UGCUpdateHandle_t Handle, const char* PreviewFile, EItemPreviewType Type) override;
    bool AddItemPreviewVideo(UGCUpdateHandle_t Handle, const char* VideoID) override;
    // Index comes before the file here, while AddItemPreviewFile takes the preview type after it.
    bool UpdateItemPreviewFile(UGCUpdateHandle_t Handle, std::uint32_t Index, const char* PreviewFile) override;
    bool UpdateItemPreviewVideo(UGCUpdateHandle_t Handle, std::uint32_t Index, const char* VideoID) override;
    bool RemoveItemPreview(UGCUpdateHandle_t Handle, std::uint32_t Index) override;
    // Closes the update to further changes, so all edits have to be made before it.
    SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t Handle, const char* ChangeNote) override;
    EItemUpdateStatus GetItemUpdateProgress(UGCUpdateHandle_t Handle, std::uint64_t* BytesProcessed,
                                            std::uint64_t* BytesTotal) override;
    SteamAPICall_t DeleteItem(PublishedFileId_t PublishedFileID) override;

    // SimUGCSubscriptions.cpp
    SteamAPICall_t SubscribeItem(PublishedFileId_t PublishedFileID) override;
    SteamAPICall_t UnsubscribeItem(PublishedFileId_t PublishedFileID) override;
    // Gives a caller the size for the array it passes to GetSubscribedItems, whose MaxEntries
    // limits how many ids are written.
    std::uint32_t GetNumSubscribedItems() override;
    std::uint32_t GetSubscribedItems(PublishedFileId_t* PublishedFileIDs, std::uint32_t MaxEntries) override;
    // The result combines EItemState bits, so callers test single bits instead of comparing the
    // whole value.
    std::uint32_t GetItemState(PublishedFileId_t PublishedFileID) override;
    bool GetItemInstallInfo(PublishedFileId_t PublishedFileID, std::uint64_t* SizeOnDisk, char* Folder,
                            std::uint32_t FolderSize, std::uint32_t* TimeStamp) override;
    // Downloads advance with the callback pump, so a client that polls this has to keep pumping.
    bool GetItemDownloadInfo(PublishedFileId_t PublishedFileID, std::uint64_t* BytesDownloaded,
                             std::uint64_t* BytesTotal) override;
    // Returns a bool, not a call handle. The end of the download is reported by the pump that
    // finishes it.
    bool DownloadItem(PublishedFileId_t PublishedFileID, bool bHighPriority) override;
    bool BInitWorkshopForGameServer(DepotId_t WorkshopDepotID, const char* Folder) override;
    void SuspendDownloads(bool bSuspend) override;

    // SimUGCUserItems.cpp
    SteamAPICall_t AddItemToFavorites(AppId_t AppID, PublishedFileId_t PublishedFileID) override;
    SteamAPICall_t RemoveItemFromFavorites(AppId_t AppID, PublishedFileId_t PublishedFileID) override;
    SteamAPICall_t SetUserItemVote(PublishedFileId_t PublishedFileID, bool bVoteUp) override;
    SteamAPICall_t GetUserItemVote(PublishedFileId_t PublishedFileID) override;
    // Both ids have the same type, so swapping parent and child compiles without complaint; the
    // parent comes first here and in RemoveDependency.
    SteamAPICall_t AddDependency(PublishedFileId_t ParentPublishedFileID,
                                 PublishedFileId_t ChildPublishedFileID) override;
    SteamAPICall_t RemoveDependency(PublishedFileId_t ParentPublishedFileID,
                                    PublishedFileId_t ChildPublishedFileID) override;
    SteamAPICall_t AddAppDependency(PublishedFileId_t PublishedFileID, AppId_t AppID) override;
    SteamAPICall_t RemoveAppDependency(PublishedFileId_t PublishedFileID, AppId_t AppID) override;
    SteamAPICall_t GetAppDependencies(PublishedFileId_t PublishedFileID) override;
    // The array belongs to the caller and must hold NumPublishedFileIDs ids.
    SteamAPICall_t StartPlaytimeTracking(PublishedFileId_t* PublishedFileIDs,
                                         std::uint32_t NumPublishedFileIDs) override;
    SteamAPICall_t StopPlaytimeTracking(PublishedFileId_t* PublishedFileIDs,
                                        std::uint32_t NumPublishedFileIDs) override;
    SteamAPICall_t StopPlaytimeTrackingForAllItems() override;

private:
    // A query option: Edit(query) on a known handle, false for an unknown or released one.
    template <class FEdit, class... TArgs>
    bool QueryOption(const char* Method, UGCQueryHandle_t Handle, FEdit&& Edit, const TArgs&... Args)
    {
        // Handle is put ahead of Args, so callers list only the parameters after it.
        return Answer<bool>(
            Method,
            [&](FSteamSimCore& Core) {
                // Looked up inside the lambda, on the core that Answer supplies; the pointer is
                // not kept after the call.
                FSteamSimUGCQuery* Query = FindSimUGCQuery(Core.State.UGC, Handle);
                // Whatever Edit returns is discarded, so an option cannot refuse a value this way:
                // a known handle answers true. The query is also not checked for having been sent.
                if (Query)
                    Edit(*Query);
                return Query != nullptr;
            },
            Handle, Args...);
    }

    // A reader of one result: Read(item) for the item at Index of a sent, completed query;
    // Fallback otherwise.
    template <class T, class FRead, class... TArgs>
    T ResultAnswer(const char* Method, UGCQueryHandle_t Handle, std::uint32_t Index, T Fallback, FRead&& Read,
                   const TArgs&... Args)
    {
        // T can be deduced from Fallback, in which case a plain 0 makes it int. A reader with an
        // unsigned or 64-bit result has to name T or pass a fallback of that type.
        return Answer<T>(
            Method,
            [&](FSteamSimCore& Core) -> T {
                FSteamSimUGCQuery* Query = FindSimUGCQuery(Core.State.UGC, Handle);
                // An id of 0 stands for no result and covers an unknown handle too. Core.Calls is
                // needed because a result counts only once the query's call has completed.
                const PublishedFileId_t ID = Query ? SimUGCResultID(*Query, Core.Calls, Index) : 0;
                // The query supplies just the id; the item is read from the current state. A
                // change made after the query completed therefore shows up, and an id the Workshop
                // no longer knows gives Fallback.
                const FSteamSimUGCItem* Item = ID ? FindSimUGCItem(Core.State.UGC, ID) : nullptr;
                // The explicit conversion lets Read return a nearby type: a vector's size() of 3
                // becomes a std::uint32_t 3 when that is T.
                return Item ? T(Read(*Item)) : Fallback;
            },
            Handle, Index, Args...);
    }

    // A change recorded on an open update: Edit(update) answers; false for an unknown or
    // submitted handle.
    template <class FEdit, class... TArgs>
    bool UpdateChange(const char* Method, UGCUpdateHandle_t Handle, FEdit&& Edit, const TArgs&... Args)
    {
        // As in QueryOption, Handle is added here and must not be repeated in Args.
        return Answer<bool>(
            Method,
            [&](FSteamSimCore& Core) {
                // The lookup finds open updates only, which is what keeps a submitted update from
                // being altered.
                FSteamSimUGCUpdate* Update = FindOpenSimUGCUpdate(Core.State.UGC, Handle);
                // Unlike a query option, Edit decides the answer and can refuse, for example over
                // a bad preview index. The caller sees the same false as for an unknown handle.
                // Edit also gets the core, which EditedPreviews needs to reach the item.
                return Update ? static_cast<bool>(Edit(*Update, Core)) : false;
            },
            Handle, Args...);
    }

    // A call result about one item: the record Make(item, result) gives, with FileNotFound and no
    // item when the Workshop does not know the id, and OK otherwise (unless Make changes it).
    template <class FMake, class... TArgs>
    SteamAPICall_t ItemCall(const char* Method, PublishedFileId_t ID, FMake&& Make, const TArgs&... Args)
    {
        // ID is not added to the arguments, unlike Handle in the helpers above, so callers must
        // include it in Args. This leaves the order to them, as in AddItemToFavorites, where AppID
        // comes before the item.
        return Answer<SteamAPICall_t>(
            Method,
            [&](FSteamSimCore& Core) {
                // Not const, so Make may change the item as well as report on it.
                FSteamSimUGCItem* Item = FindSimUGCItem(Core.State.UGC, ID);
                // Make runs first, so its changes are in place before the call is started. It must
                // cope with a null item, since it also builds the record for an unknown id, and
                // that failure still returns a started call. Its return type decides which record
                // is sent, so all its paths must return the same one.
                return Core.Calls.Start(Make(Item, Item ? k_EResultOK : k_EResultFileNotFound, Core));
            },
            Args...);
    }

    // The update's additional previews, starting from its item's on the first edit.
    static std::vector<FSteamSimUGCPreview>& EditedPreviews(FSteamSimUGCUpdate& Update, FSteamSimCore& Core);
};

// Takes the simulation's lock. Moves the running downloads on, as one pump of the client's
// callbacks does; called by that pump before it takes the queued callbacks, so a finished
// download reports in the same pump.
void PumpSimUGCDownloads();
