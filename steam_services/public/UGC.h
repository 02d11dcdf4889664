#pragma once
// Steam's Workshop for scripts: building, sending and reading item queries; creating items and
// updating them through Steam's update handles; the user's side (subscriptions, installed items,
// downloads, favourites, votes, dependencies, playtime); and the download and subscription events.
// Handles and the state behind them are Steam's: the subsystem keeps none of its own. Functions
// answer their zero value (false, 0, the zero handle) when Steam's Workshop interface is not there.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "UGCCalls.h"

class UUGC : public UQuillonSubsystem
{
    VCLASS(UUGC, UQuillonSubsystem)
public:
    UUGC() : UQuillonSubsystem(ESteamSubsystem::UGC) {}

    // Query options and counts, forwarded to the ISteamUGC method of the same name (UGC.cpp).
    bool AddExcludedTag(FUGCQueryHandle Handle, const FString& TagName);
    bool AddRequiredTag(FUGCQueryHandle Handle, const FString& TagName);
    bool ReleaseQueryUGCRequest(FUGCQueryHandle Handle);
    bool SetAllowCachedResponse(FUGCQueryHandle Handle, int32 MaxAgeSeconds);
    bool SetCloudFileNameFilter(FUGCQueryHandle Handle, const FString& MatchCloudFileName);
    bool SetLanguage(FUGCQueryHandle Handle, const FString& Language);
    bool SetMatchAnyTag(FUGCQueryHandle Handle, bool bMatchAnyTag);
    bool SetRankedByTrendDays(FUGCQueryHandle Handle, int32 Days);
    bool SetReturnAdditionalPreviews(FUGCQueryHandle Handle, bool bReturnAdditionalPreviews);
    bool SetReturnChildren(FUGCQueryHandle Handle, bool bReturnChildren);
    bool SetReturnKeyValueTags(FUGCQueryHandle Handle, bool bReturnKeyValueTags);
    bool SetReturnLongDescription(FUGCQueryHandle Handle, bool bReturnLongDescription);
    bool SetReturnMetadata(FUGCQueryHandle Handle, bool bReturnMetadata);
    bool SetReturnOnlyIDs(FUGCQueryHandle Handle, bool bReturnOnlyIDs);
    bool SetReturnPlaytimeStats(FUGCQueryHandle Handle, int32 Days);
    bool SetReturnTotalOnly(FUGCQueryHandle Handle, bool bReturnTotalOnly);
    bool SetSearchText(FUGCQueryHandle Handle, const FString& SearchText);
    int32 GetQueryUGCNumTags(FUGCQueryHandle Handle, int32 Index);
    int32 GetQueryUGCNumKeyValueTags(FUGCQueryHandle Handle, int32 Index);
    int32 GetQueryUGCNumAdditionalPreviews(FUGCQueryHandle Handle, int32 Index);

    // Queries that convert, guard or buffer (UGCQueries.cpp). Every out is reset before Steam is
    // asked and set from Steam's answer only when Steam answers true, unless noted.
    // Steam takes an account id: the low 32 bits of SteamID.
    FUGCQueryHandle CreateQueryUserUGCRequest(FSteamID SteamID, ESteamUserUGCList ListType,
                                              ESteamUGCMatchingUGCType MatchingUGCType,
                                              ESteamUserUGCListSortOrder SortOrder, int32 CreatorAppID,
                                              int32 ConsumerAppID, int32 Page);
    FUGCQueryHandle CreateQueryAllUGCRequest(ESteamUGCQuery QueryType, ESteamUGCMatchingUGCType FileType,
                                             int32 CreatorAppID, int32 ConsumerAppID, int32 Page);
    FUGCQueryHandle CreateQueryUGCDetailsRequest(const std::vector<FPublishedFileID>& PublishedFileIDs);
    // Each group is cut to 255 bytes of UTF-8.
    bool AddRequiredTagGroup(FUGCQueryHandle Handle, const std::vector<FString>& TagGroups);
    // An empty key or value answers false without asking Steam.
    bool AddRequiredKeyValueTag(FUGCQueryHandle Handle, const FString& Key, const FString& Value);
    bool GetQueryUGCResult(FUGCQueryHandle Handle, int32 Index, FSteamUGCDetails& Details);
    bool GetQueryUGCPreviewURL(FUGCQueryHandle Handle, int32 Index, FString& URL);
    // A negative size answers false without asking Steam; a huge one is bounded first.
    bool GetQueryUGCMetadata(FUGCQueryHandle Handle, int32 Index, FString& MetaData, int32 MetadataSize);
    // On true, all MaxEntries slots, zero ids included. A negative count answers false without
    // asking Steam; a huge one is bounded first.
    bool GetQueryUGCChildren(FUGCQueryHandle Handle, int32 Index, std::vector<FPublishedFileID>& PublishedFileIDs,
                             int32 MaxEntries);
    // StatValue is always Steam's unsigned value as decimal text: "0" when the call fails.
    bool GetQueryUGCStatistic(FUGCQueryHandle Handle, int32 Index, ESteamItemStatistic StatType, FString& StatValue);
    // PreviewType is always written (Image when Steam wrote nothing).
    bool GetQueryUGCAdditionalPreview(FUGCQueryHandle Handle, int32 Index, int32 PreviewIndex, FString& URLOrVideoID,
                                      FString& OriginalFileName, ESteamItemPreviewType& PreviewType);
    bool GetQueryUGCKeyValueTag(FUGCQueryHandle Handle, int32 Index, int32 KeyValueTagIndex, FString& Key,
                                FString& Value);
    bool GetQueryUGCTag(FUGCQueryHandle Handle, int32 Index, int32 IndexTag, FString& Value);
    bool GetQueryUGCTagDisplayName(FUGCQueryHandle Handle, int32 Index, int32 IndexTag, FString& Value);

    // Item updates, forwarded to the ISteamUGC method of the same name (UGC.cpp).
    FUGCUpdateHandle StartItemUpdate(int32 ConsumerAppID, FPublishedFileID PublishedFileID);
    bool SetItemTitle(FUGCUpdateHandle Handle, const FString& Title);
    bool SetItemDescription(FUGCUpdateHandle Handle, const FString& Description);
    bool SetItemUpdateLanguage(FUGCUpdateHandle Handle, const FString& Language);
    bool SetItemMetadata(FUGCUpdateHandle Handle, const FString& MetaData);
    bool SetItemVisibility(FUGCUpdateHandle Handle, ESteamRemoteStoragePublishedFileVisibility Visibility);
    bool SetItemContent(FUGCUpdateHandle Handle, const FString& ContentFolder);
    bool SetItemPreview(FUGCUpdateHandle Handle, const FString& PreviewFile);
    bool SetAllowLegacyUpload(FUGCUpdateHandle Handle, bool bAllowLegacyUpload);
    bool RemoveItemKeyValueTags(FUGCUpdateHandle Handle, const FString& Key);
    bool AddItemPreviewFile(FUGCUpdateHandle Handle, const FString& PreviewFile, ESteamItemPreviewType Type);
    bool AddItemPreviewVideo(FUGCUpdateHandle Handle, const FString& VideoID);
    bool UpdateItemPreviewFile(FUGCUpdateHandle Handle, int32 Index, const FString& PreviewFile);
    bool UpdateItemPreviewVideo(FUGCUpdateHandle Handle, int32 Index, const FString& PreviewVideo);
    bool RemoveItemPreview(FUGCUpdateHandle Handle, int32 Index);

    // Item updates that convert, guard or buffer (UGCItems.cpp).
    // Each tag is cut to 254 bytes of UTF-8.
    bool SetItemTags(FUGCUpdateHandle Handle, const std::vector<FString>& Tags);
    // An empty key or value answers false without asking Steam.
    bool AddItemKeyValueTag(FUGCUpdateHandle Handle, const FString& Key, const FString& Value);
    // Each count as its low 32 bits.
    ESteamItemUpdateStatus GetItemUpdateProgress(FUGCUpdateHandle Handle, int32& BytesProcessed, int32& BytesTotal);

    // The user's side, forwarded to the ISteamUGC method of the same name (UGC.cpp).
    int32 GetNumSubscribedItems();
    // Steam's answer says only whether the download was started; the download node reports its end.
    bool DownloadItem(FPublishedFileID PublishedFileID, bool bHighPriority);
    void SuspendDownloads(bool bSuspend);
    bool BInitWorkshopForGameServer(int32 WorkshopDepotID, const FString& Folder);

    // The user's side that converts, guards or buffers (UGCSubscriptions.cpp).
    // Steam's count; PublishedFileIDs holds all MaxEntries slots, zero ids included. A negative
    // count asks nothing of Steam; a huge one is bounded first.
    int32 GetSubscribedItems(std::vector<FPublishedFileID>& PublishedFileIDs, int32 MaxEntries);
    // Steam's bits; States lists the set ones in the order Downloading, DownloadPending,
    // Installed, LegacyItem, NeedsUpdate, Subscribed.
    int32 GetItemState(FPublishedFileID PublishedFileID, std::vector<ESteamItemState>& States);
    // SizeOnDisk is the low 32 bits of Steam's size. Without the interface both numbers are 0 and
    // Folder is left as it was.
    bool GetItemInstallInfo(FPublishedFileID PublishedFileID, int32& SizeOnDisk, FString& Folder, int32& TimeStamp);
    // Each count as its low 32 bits.
    bool GetItemDownloadInfo(FPublishedFileID PublishedFileID, int32& BytesDownloaded, int32& BytesTotal);

    // Callback-delegate forms of the call results (UGCCalls.h).
    void SendQueryUGCRequest(const FOnSteamUGCQueryCompletedCallback& Callback, FUGCQueryHandle Handle);
    void CreateItem(const FOnCreateItemResultCallback& Callback, int32 ConsumerAppID, ESteamWorkshopFileType FileType);
    // The note is copied into the task.
    void SubmitItemUpdate(const FOnSubmitItemUpdateResultCallback& Callback, FUGCUpdateHandle Handle,
                          const FString& ChangeNote);
    void DeleteItem(const FOnUGCDeleteItemResultCallback& Callback, FPublishedFileID PublishedFileID);
    void SubscribeItem(const FOnRemoteStorageSubscribePublishedFileResultCallback& Callback,
                       FPublishedFileID PublishedFileID);
    void UnsubscribeItem(const FOnRemoteStorageSubscribePublishedFileResultCallback& Callback,
                         FPublishedFileID PublishedFileID);
    void AddItemToFavorites(const FOnUserFavoriteItemsListChangedCallback& Callback, int32 AppId,
                            FPublishedFileID PublishedFileID);
    void RemoveItemFromFavorites(const FOnUserFavoriteItemsListChangedCallback& Callback, int32 AppId,
                                 FPublishedFileID PublishedFileID);
    void SetUserItemVote(const FOnSetUserItemVoteResultCallback& Callback, FPublishedFileID PublishedFileID,
                         bool bVoteUp);
    void GetUserItemVote(const FOnGetUserItemVoteResultCallback& Callback, FPublishedFileID PublishedFileID);
    void AddDependency(const FOnAddUGCDependencyResultCallback& Callback, FPublishedFileID PublishedFileID,
                       FPublishedFileID ChildPublishedFileID);
    void RemoveDependency(const FOnRemoveUGCDependencyResultCallback& Callback, FPublishedFileID ParentPublishedFileID,
                          FPublishedFileID ChildPublishedFileID);
    void AddAppDependency(const FOnAddAppDependencyResultCallback& Callback, FPublishedFileID PublishedFileID,
                          int32 AppId);
    void RemoveAppDependency(const FOnRemoveAppDependencyResultCallback& Callback, FPublishedFileID PublishedFileID,
                             int32 AppId);
    void GetAppDependencies(const FOnGetAppDependenciesResultCallback& Callback, FPublishedFileID PublishedFileID);
    // The ids are copied into the task.
    void StartPlaytimeTracking(const FOnStartPlaytimeTrackingResultCallback& Callback,
                               const std::vector<FPublishedFileID>& PublishedFileID);
    void StopPlaytimeTracking(const FOnStopPlaytimeTrackingResultCallback& Callback,
                              const std::vector<FPublishedFileID>& PublishedFileIDs);
    void StopPlaytimeTrackingForAllItems(const FOnStopPlaytimeTrackingResultCallback& Callback);

    // The events.
    FOnItemInstalled ItemInstalled;
    FOnDownloadItemResult DownloadItemResult;
    FOnUserSubscribedItemsListChanged UserSubscribedItemsListChanged;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<DownloadItemResult_t> DownloadItemResultCallback{this, DownloadItemResult,
                                                                   &FDownloadItemResult::FromRecord};
    TQuillonEvent<ItemInstalled_t> ItemInstalledCallback{this, ItemInstalled, &FItemInstalled::FromRecord};
    TQuillonEvent<UserSubscribedItemsListChanged_t> UserSubscribedItemsListChangedCallback{
        this, UserSubscribedItemsListChanged, &FUserSubscribedItemsListChanged::FromRecord};
};
