/*
 * Declares the calls a game makes into Steam's Workshop; the only code run here fetches the
 * interface pointer. Two sequences shape it: a query is created, filtered, sent, read by index and
 * released, while an item update is opened, filled in by setters and submitted. Calls that go out
 * to Steam's servers return a SteamAPICall_t at once and bring their outcome later in a result
 * record, so a step that needs the outcome has to wait for it. The state of a query or update
 * stays on Steam's side, and the caller holds just a number that names it.
 */
#pragma once
// Steam's interface to Workshop items, reached through the client user's handle: queries over the
// items and their details; the publishing side (create, update through a handle, delete); and the
// user's side (subscriptions, downloads, favourites, votes, dependencies, playtime).
#include "ISteamRemoteStorage.h"
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

using UGCQueryHandle_t = std::uint64_t;
using UGCUpdateHandle_t = std::uint64_t;
using AccountID_t = std::uint32_t;
using DepotId_t = std::uint32_t;

// Steam hands out no query or update handle 0.
inline constexpr UGCQueryHandle_t k_UGCQueryHandleInvalid = 0;
// Zero marks both of these handles as invalid, unlike remote storage's handles, whose invalid
// value is all ones. The handle types and PublishedFileId_t are aliases of the same 64-bit
// integer, so the compiler accepts one in place of another.
inline constexpr UGCUpdateHandle_t k_UGCUpdateHandleInvalid = 0;

// Items of one page of a query.
inline constexpr std::uint32_t k_unSteamUGCResultsPerPage = 50;

// The numbers cross into Steam as they are, so the gaps are deliberate values to keep: renumbering
// an entry would ask for a different ranking.
enum EUGCQuery : std::int32_t
{
    k_EUGCQuery_RankedByVote = 0,
    k_EUGCQuery_RankedByPublicationDate = 1,
    // Goes with SetSearchText, which supplies the text to rank against.
    k_EUGCQuery_RankedByTextSearch = 11,
    k_EUGCQuery_RankedByLifetimePlaytimeSessions = 18,
};

// These are plain values, not bits: Items is 0 and Collections is 3, so or-ing the two gives 3,
// collections alone. A wider match needs a value of its own, such as All.
enum EUGCMatchingUGCType : std::int32_t
{
    k_EUGCMatchingUGCType_Items = 0,
    k_EUGCMatchingUGCType_Collections = 3,
    k_EUGCMatchingUGCType_GameManagedItems = 12,
    // As a signed 32-bit number this is -1.
    k_EUGCMatchingUGCType_All = ~0,  // every type: all 32 bits set
};

enum EUserUGCList : std::int32_t
{
    k_EUserUGCList_Published = 0,
    k_EUserUGCList_Subscribed = 6,
    k_EUserUGCList_Followed = 8,
};

enum EUserUGCListSortOrder : std::int32_t
{
    k_EUserUGCListSortOrder_CreationOrderDesc = 0,
    k_EUserUGCListSortOrder_ForModeration = 6,
};

// Chooses which number GetQueryUGCStatistic writes.
enum EItemStatistic : std::int32_t
{
    k_EItemStatistic_NumSubscriptions = 0,
    k_EItemStatistic_NumFavorites = 1,
    k_EItemStatistic_NumSecondsPlayed = 8,
    k_EItemStatistic_NumPlaytimeSessionsDuringTimePeriod = 12,
};

enum EItemPreviewType : std::int32_t
{
    k_EItemPreviewType_Image = 0,
    k_EItemPreviewType_YouTubeVideo = 1,
    k_EItemPreviewType_Sketchfab = 2,
};

enum EWorkshopFileType : std::int32_t
{
    k_EWorkshopFileTypeCommunity = 0,
    k_EWorkshopFileTypeMicrotransaction = 1,
    k_EWorkshopFileTypeCollection = 2,
    k_EWorkshopFileTypeArt = 3,
    k_EWorkshopFileTypeGameManagedItem = 15,
    // One past the highest type listed, 15 + 1 = 16; a bound for checks, not a type to create an
    // item with.
    k_EWorkshopFileTypeMax = 16,
};

enum ERemoteStoragePublishedFileVisibility : std::int32_t
{
    k_ERemoteStoragePublishedFileVisibilityPublic = 0,
    k_ERemoteStoragePublishedFileVisibilityFriendsOnly = 1,
    k_ERemoteStoragePublishedFileVisibilityPrivate = 2,
};

// The stages GetItemUpdateProgress reports for a submitted update.
enum EItemUpdateStatus : std::int32_t
{
    k_EItemUpdateStatusInvalid = 0,
    k_EItemUpdateStatusPreparingConfig = 1,
    k_EItemUpdateStatusPreparingContent = 2,
    k_EItemUpdateStatusUploadingContent = 3,
    k_EItemUpdateStatusUploadingPreviewFile = 4,
    k_EItemUpdateStatusCommittingChanges = 5,
};

// What the user has of an item, as bits.
enum EItemState : std::uint32_t
{
    // The absence of bits, so it is tested with ==; masking with it gives 0 for any state.
    k_EItemStateNone = 0,
    k_EItemStateSubscribed = 1,
    k_EItemStateLegacyItem = 2,
    k_EItemStateInstalled = 4,
    // Can stand beside Installed: an older copy is on disk while a newer one waits to be fetched.
    k_EItemStateNeedsUpdate = 8,
    k_EItemStateDownloading = 16,
    k_EItemStateDownloadPending = 32,
};

// A list of texts handed to Steam for the duration of one call.
struct SteamParamStringArray_t
{
    // Points to an array of NumStrings text pointers. The struct owns neither the array nor the
    // texts, so the caller keeps both alive across the call.
    const char** Strings;
    // Counts texts, not bytes: two tags make 2, whatever their length.
    std::int32_t NumStrings;
};

// A declaration is enough here because the record is passed by pointer only; code that reads
// results needs the full definition to make room for one.
struct SteamUGCDetails_t;

// Calls go through the virtual table by position. Adding, removing or moving a virtual function
// shifts the slots after it, so the order belongs to the interface version as much as the
// signatures do.
class ISteamUGC
{
public:
    static constexpr const char* Version = "STEAMUGC_INTERFACE_VERSION017";

    // Queries: made by one of the three creators, given options, sent (SteamUGCQueryCompleted_t),
    // read by result index once the send has completed, and released. An unknown or released
    // handle answers false, 0 or k_uAPICallInvalid.
    virtual UGCQueryHandle_t CreateQueryUserUGCRequest(AccountID_t Account, EUserUGCList ListType,
                                                       EUGCMatchingUGCType MatchingUGCType,
                                                       EUserUGCListSortOrder SortOrder, AppId_t CreatorAppID,
                                                       AppId_t ConsumerAppID, std::uint32_t Page) = 0;
    // Page counts from 1. With 50 items a page, 120 matches fill pages 1 and 2 and leave 20 on
    // page 3; each page takes a query of its own.
    virtual UGCQueryHandle_t CreateQueryAllUGCRequest(EUGCQuery QueryType, EUGCMatchingUGCType MatchingUGCType,
                                                      AppId_t CreatorAppID, AppId_t ConsumerAppID,
                                                      std::uint32_t Page) = 0;
    // Names its items outright, so it takes no page, ranking or app ids.
    virtual UGCQueryHandle_t CreateQueryUGCDetailsRequest(PublishedFileId_t* PublishedFileIDs,
                                                          std::uint32_t NumPublishedFileIDs) = 0;
    // The query handle must outlive this call: the completed results are read through it, so
    // releasing it early loses them.
    virtual SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t Handle) = 0;  // SteamUGCQueryCompleted_t
    // Index counts within this query's page, from 0. The 20 results of a third page are 0 to 19,
    // not 100 to 119.
    virtual bool GetQueryUGCResult(UGCQueryHandle_t Handle, std::uint32_t Index, SteamUGCDetails_t* Details) = 0;
    // Bounds IndexTag in the two calls below, for the same result Index.
    virtual std::uint32_t GetQueryUGCNumTags(UGCQueryHandle_t Handle, std::uint32_t Index) = 0;
    virtual bool GetQueryUGCTag(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t IndexTag, char* Value,
                                std::uint32_t ValueSize) = 0;
    virtual bool GetQueryUGCTagDisplayName(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t IndexTag,
                                           char* Value, std::uint32_t ValueSize) = 0;
    virtual bool GetQueryUGCPreviewURL(UGCQueryHandle_t Handle, std::uint32_t Index, char* URL,
                                       std::uint32_t URLSize) = 0;
    virtual bool GetQueryUGCMetadata(UGCQueryHandle_t Handle, std::uint32_t Index, char* Metadata,
                                     std::uint32_t MetadataSize) = 0;
    // Writes at most MaxEntries child ids.
    virtual bool GetQueryUGCChildren(UGCQueryHandle_t Handle, std::uint32_t Index, PublishedFileId_t* Children,
                                     std::uint32_t MaxEntries) = 0;
    virtual bool GetQueryUGCStatistic(UGCQueryHandle_t Handle, std::uint32_t Index, EItemStatistic StatType,
                                      std::uint64_t* StatValue) = 0;
    virtual std::uint32_t GetQueryUGCNumAdditionalPreviews(UGCQueryHandle_t Handle, std::uint32_t Index) = 0;
    // PreviewType tells how to read URLOrVideoID: a web address for an image, a video id for a
    // YouTube video.
    virtual bool GetQueryUGCAdditionalPreview(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t PreviewIndex,
                                              char* URLOrVideoID, std::uint32_t URLSize, char* OriginalFileName,
                                              std::uint32_t OriginalFileNameSize, EItemPreviewType* PreviewType) = 0;
    virtual std::uint32_t GetQueryUGCNumKeyValueTags(UGCQueryHandle_t Handle, std::uint32_t Index) = 0;
    virtual bool GetQueryUGCKeyValueTag(UGCQueryHandle_t Handle, std::uint32_t Index, std::uint32_t KeyValueTagIndex,
                                        char* Key, std::uint32_t KeySize, char* Value, std::uint32_t ValueSize) = 0;
    // Due once for each query created, including one that was never sent or whose send failed;
    // copy out what is needed first.
    virtual bool ReleaseQueryUGCRequest(UGCQueryHandle_t Handle) = 0;

    // Query options, before the query is sent.
    virtual bool AddRequiredTag(UGCQueryHandle_t Handle, const char* TagName) = 0;
    // Takes one group per call, despite the plural name. An item passes with at least one of the
    // group's tags, and each further group must be met as well.
    virtual bool AddRequiredTagGroup(UGCQueryHandle_t Handle, const SteamParamStringArray_t* TagGroups) = 0;
    virtual bool AddExcludedTag(UGCQueryHandle_t Handle, const char* TagName) = 0;
    virtual bool AddRequiredKeyValueTag(UGCQueryHandle_t Handle, const char* Key, const char* Value) = 0;
    virtual bool SetReturnOnlyIDs(UGCQueryHandle_t Handle, bool bReturnOnlyIDs) = 0;
    // The SetReturn options decide what the answer carries. Without this one, the key-value tag
    // getters find nothing, even on an item that has such tags.
    virtual bool SetReturnKeyValueTags(UGCQueryHandle_t Handle, bool bReturnKeyValueTags) = 0;
    virtual bool SetReturnLongDescription(UGCQueryHandle_t Handle, bool bReturnLongDescription) = 0;
    virtual bool SetReturnMetadata(UGCQueryHandle_t Handle, bool bReturnMetadata) = 0;
    virtual bool SetReturnChildren(UGCQueryHandle_t Handle, bool bReturnChildren) = 0;
    virtual bool SetReturnAdditionalPreviews(UGCQueryHandle_t Handle, bool bReturnAdditionalPreviews) = 0;
    // Leaves just the number of matches in the completion record, with no results to read by
    // index.
    virtual bool SetReturnTotalOnly(UGCQueryHandle_t Handle, bool bReturnTotalOnly) = 0;
    virtual bool SetReturnPlaytimeStats(UGCQueryHandle_t Handle, std::uint32_t Days) = 0;
    virtual bool SetLanguage(UGCQueryHandle_t Handle, const char* Language) = 0;
    virtual bool SetAllowCachedResponse(UGCQueryHandle_t Handle, std::uint32_t MaxAgeSeconds) = 0;
    virtual bool SetCloudFileNameFilter(UGCQueryHandle_t Handle, const char* MatchCloudFileName) = 0;
    // Switches required tags from all to any: with two tags required, an item carrying one of them
    // passes only when this is true.
    virtual bool SetMatchAnyTag(UGCQueryHandle_t Handle, bool bMatchAnyTag) = 0;
    virtual bool SetSearchText(UGCQueryHandle_t Handle, const char* SearchText) = 0;
    virtual bool SetRankedByTrendDays(UGCQueryHandle_t Handle, std::uint32_t Days) = 0;

    // Publishing: CreateItem gives a new item's id (CreateItemResult_t); StartItemUpdate opens an
    // update on an item whose changes the setters record and SubmitItemUpdate sends
    // (SubmitItemUpdateResult_t); DeleteItem removes an item (DeleteItemResult_t).
    virtual SteamAPICall_t CreateItem(AppId_t ConsumerAppID, EWorkshopFileType FileType) = 0;
    // A new item's id comes from CreateItem's result, so that call must complete first. Fields no
    // setter touches keep their published values.
    virtual UGCUpdateHandle_t StartItemUpdate(AppId_t ConsumerAppID, PublishedFileId_t PublishedFileID) = 0;
    virtual bool SetItemTitle(UGCUpdateHandle_t Handle, const char* Title) = 0;
    virtual bool SetItemDescription(UGCUpdateHandle_t Handle, const char* Description) = 0;
    // Names the language that this update's title and description are written in.
    virtual bool SetItemUpdateLanguage(UGCUpdateHandle_t Handle, const char* Language) = 0;
    virtual bool SetItemMetadata(UGCUpdateHandle_t Handle, const char* MetaData) = 0;
    virtual bool SetItemVisibility(UGCUpdateHandle_t Handle, ERemoteStoragePublishedFileVisibility Visibility) = 0;
    virtual bool SetItemTags(UGCUpdateHandle_t Handle, const SteamParamStringArray_t* Tags) = 0;
    // A folder, not a file. Its contents are read while the submitted update uploads, so they must
    // stay in place until the submit result arrives.
    virtual bool SetItemContent(UGCUpdateHandle_t Handle, const char* ContentFolder) = 0;
    virtual bool SetItemPreview(UGCUpdateHandle_t Handle, const char* PreviewFile) = 0;
    virtual bool SetAllowLegacyUpload(UGCUpdateHandle_t Handle, bool bAllowLegacyUpload) = 0;
    virtual bool RemoveItemKeyValueTags(UGCUpdateHandle_t Handle, const char* Key) = 0;
    // Adds to the key's values instead of replacing them; to change a value, call
    // RemoveItemKeyValueTags for the key first.
    virtual bool AddItemKeyValueTag(UGCUpdateHandle_t Handle, const char* Key, const char* Value) = 0;
    virtual bool AddItemPreviewFile(UGCUpdateHandle_t Handle, const char* PreviewFile, EItemPreviewType Type) = 0;
    virtual bool AddItemPreviewVideo(UGCUpdateHandle_t Handle, const char* VideoID) = 0;
    // Index is the preview's position among the item's additional previews, as counted by
    // GetQueryUGCNumAdditionalPreviews.
    virtual bool UpdateItemPreviewFile(UGCUpdateHandle_t Handle, std::uint32_t Index, const char* PreviewFile) = 0;
    virtual bool UpdateItemPreviewVideo(UGCUpdateHandle_t Handle, std::uint32_t Index, const char* VideoID) = 0;
    virtual bool RemoveItemPreview(UGCUpdateHandle_t Handle, std::uint32_t Index) = 0;
    virtual SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t Handle, const char* ChangeNote) = 0;
    // Takes the same update handle after submission. BytesTotal can be 0 while a stage has no size
    // yet, so check it before dividing for a percentage.
    virtual EItemUpdateStatus GetItemUpdateProgress(UGCUpdateHandle_t Handle, std::uint64_t* BytesProcessed,
                                                    std::uint64_t* BytesTotal) = 0;
    virtual SteamAPICall_t DeleteItem(PublishedFileId_t PublishedFileID) = 0;

    // The user's side of items. Subscribing and unsubscribing answer with remote storage's
    // records (RemoteStorageSubscribePublishedFileResult_t, RemoteStorageUnsubscribePublishedFileResult_t),
    // which Steam also posts as callbacks. A download reports by callback only
    // (DownloadItemResult_t, then ItemInstalled_t once the item is on disk), from the pump that
    // finishes it; the download's own answer says only whether it was started.
    virtual SteamAPICall_t SubscribeItem(PublishedFileId_t PublishedFileID) = 0;
    virtual SteamAPICall_t UnsubscribeItem(PublishedFileId_t PublishedFileID) = 0;
    // Sizes the array for GetSubscribedItems. The list may change between the two calls, so loop
    // over the count that call returns.
    virtual std::uint32_t GetNumSubscribedItems() = 0;
    // Writes at most MaxEntries ids; answers how many it wrote.
    virtual std::uint32_t GetSubscribedItems(PublishedFileId_t* PublishedFileIDs, std::uint32_t MaxEntries) = 0;
    // Test single bits with &. A result of 13 is 1 + 4 + 8: subscribed, installed and needing an
    // update.
    virtual std::uint32_t GetItemState(PublishedFileId_t PublishedFileID) = 0;  // EItemState bits
    virtual bool GetItemInstallInfo(PublishedFileId_t PublishedFileID, std::uint64_t* SizeOnDisk, char* Folder,
                                    std::uint32_t FolderSize, std::uint32_t* TimeStamp) = 0;
    virtual bool GetItemDownloadInfo(PublishedFileId_t PublishedFileID, std::uint64_t* BytesDownloaded,
                                     std::uint64_t* BytesTotal) = 0;
    virtual bool DownloadItem(PublishedFileId_t PublishedFileID, bool bHighPriority) = 0;
    virtual bool BInitWorkshopForGameServer(DepotId_t WorkshopDepotID, const char* Folder) = 0;
    virtual void SuspendDownloads(bool bSuspend) = 0;

    // Favourites (UserFavoriteItemsListChanged_t) and votes (SetUserItemVoteResult_t,
    // GetUserItemVoteResult_t).
    virtual SteamAPICall_t AddItemToFavorites(AppId_t AppID, PublishedFileId_t PublishedFileID) = 0;
    virtual SteamAPICall_t RemoveItemFromFavorites(AppId_t AppID, PublishedFileId_t PublishedFileID) = 0;
    // False casts a vote against the item; it does not withdraw an earlier vote.
    virtual SteamAPICall_t SetUserItemVote(PublishedFileId_t PublishedFileID, bool bVoteUp) = 0;
    virtual SteamAPICall_t GetUserItemVote(PublishedFileId_t PublishedFileID) = 0;

    // Dependencies on other items (AddUGCDependencyResult_t, RemoveUGCDependencyResult_t) and on
    // apps (AddAppDependencyResult_t, RemoveAppDependencyResult_t, GetAppDependenciesResult_t).
    virtual SteamAPICall_t AddDependency(PublishedFileId_t ParentPublishedFileID,
                                         PublishedFileId_t ChildPublishedFileID) = 0;
    // Parent and child have the same type, so swapping them compiles and names the opposite link.
    virtual SteamAPICall_t RemoveDependency(PublishedFileId_t ParentPublishedFileID,
                                            PublishedFileId_t ChildPublishedFileID) = 0;
    // The item comes first here, while the favourites calls take the app first; swapped integers
    // convert silently.
    virtual SteamAPICall_t AddAppDependency(PublishedFileId_t PublishedFileID, AppId_t AppID) = 0;
    virtual SteamAPICall_t RemoveAppDependency(PublishedFileId_t PublishedFileID, AppId_t AppID) = 0;
    virtual SteamAPICall_t GetAppDependencies(PublishedFileId_t PublishedFileID) = 0;

    // Playtime (StartPlaytimeTrackingResult_t, StopPlaytimeTrackingResult_t).
    virtual SteamAPICall_t StartPlaytimeTracking(PublishedFileId_t* PublishedFileIDs,
                                                 std::uint32_t NumPublishedFileIDs) = 0;
    virtual SteamAPICall_t StopPlaytimeTracking(PublishedFileId_t* PublishedFileIDs,
                                                std::uint32_t NumPublishedFileIDs) = 0;
    // Needs no list of ids, which suits shutdown, when the caller may no longer know what it
    // started.
    virtual SteamAPICall_t StopPlaytimeTrackingForAllItems() = 0;

protected:
    // Protected and non-virtual: callers cannot delete the interface, which they do not own, and
    // the destructor takes no slot in the virtual table.
    ~ISteamUGC() = default;
};

inline ISteamUGC* SteamUGC() { return SteamUserInterface<ISteamUGC>(); }
