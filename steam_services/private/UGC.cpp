/*
 * Exposes Steam's Workshop interface to reflection in two styles. Methods that Steam answers at
 * once forward their arguments through Call to the matching ISteamUGC member; the ones with a
 * Callback parameter pass it to QueueQuillonCall and return nothing, so the outcome can't be read
 * from the call itself. Handles tie the calls together: a query handle is configured, sent, read
 * by item index and released, while an update handle comes from StartItemUpdate, collects edits
 * and ends with SubmitItemUpdate. The methods store no handle, so the caller has to keep it
 * between steps.
 */
#include "UGC.h"
#include "OnlineAsyncTaskQuillonCall.h"

using QuillonSteam::Call;

// Methods are bound by member pointer, and the list beside each one names its parameters by
// position, so a parameter added, removed or reordered in the C++ signature needs the same change
// here. For AddItemToFavorites the names Callback, AppId and PublishedFileID line up one to one
// with its three parameters. An overload of a bound method would leave its &UUGC:: expression
// ambiguous without a cast.
VCLASS_REFLECT(UUGC, "/Script/Quillon")
{
    B.Function("AddExcludedTag", &UUGC::AddExcludedTag, {"Handle", "TagName"});
    B.Function("AddRequiredTag", &UUGC::AddRequiredTag, {"Handle", "TagName"});
    B.Function("ReleaseQueryUGCRequest", &UUGC::ReleaseQueryUGCRequest, {"Handle"});
    B.Function("SetAllowCachedResponse", &UUGC::SetAllowCachedResponse, {"Handle", "MaxAgeSeconds"});
    B.Function("SetCloudFileNameFilter", &UUGC::SetCloudFileNameFilter, {"Handle", "MatchCloudFileName"});
    B.Function("SetLanguage", &UUGC::SetLanguage, {"Handle", "Language"});
    B.Function("SetMatchAnyTag", &UUGC::SetMatchAnyTag, {"Handle", "bMatchAnyTag"});
    B.Function("SetRankedByTrendDays", &UUGC::SetRankedByTrendDays, {"Handle", "Days"});
    B.Function("SetReturnAdditionalPreviews", &UUGC::SetReturnAdditionalPreviews,
               {"Handle", "bReturnAdditionalPreviews"});
    B.Function("SetReturnChildren", &UUGC::SetReturnChildren, {"Handle", "bReturnChildren"});
    B.Function("SetReturnKeyValueTags", &UUGC::SetReturnKeyValueTags, {"Handle", "bReturnKeyValueTags"});
    B.Function("SetReturnLongDescription", &UUGC::SetReturnLongDescription, {"Handle", "bReturnLongDescription"});
    B.Function("SetReturnMetadata", &UUGC::SetReturnMetadata, {"Handle", "bReturnMetadata"});
    B.Function("SetReturnOnlyIDs", &UUGC::SetReturnOnlyIDs, {"Handle", "bReturnOnlyIDs"});
    B.Function("SetReturnPlaytimeStats", &UUGC::SetReturnPlaytimeStats, {"Handle", "Days"});
    B.Function("SetReturnTotalOnly", &UUGC::SetReturnTotalOnly, {"Handle", "bReturnTotalOnly"});
    B.Function("SetSearchText", &UUGC::SetSearchText, {"Handle", "SearchText"});
    B.Function("GetQueryUGCNumTags", &UUGC::GetQueryUGCNumTags, {"Handle", "Index"});
    B.Function("GetQueryUGCNumKeyValueTags", &UUGC::GetQueryUGCNumKeyValueTags, {"Handle", "Index"});
    B.Function("GetQueryUGCNumAdditionalPreviews", &UUGC::GetQueryUGCNumAdditionalPreviews, {"Handle", "Index"});
    B.Function("CreateQueryUserUGCRequest", &UUGC::CreateQueryUserUGCRequest,
               {"SteamID", "ListType", "MatchingUGCType", "SortOrder", "CreatorAppID", "ConsumerAppID", "Page"});
    B.Function("CreateQueryAllUGCRequest", &UUGC::CreateQueryAllUGCRequest,
               {"QueryType", "FileType", "CreatorAppID", "ConsumerAppID", "Page"});
    B.Function("CreateQueryUGCDetailsRequest", &UUGC::CreateQueryUGCDetailsRequest, {"PublishedFileIDs"});
    B.Function("AddRequiredTagGroup", &UUGC::AddRequiredTagGroup, {"Handle", "TagGroups"});
    B.Function("AddRequiredKeyValueTag", &UUGC::AddRequiredKeyValueTag, {"Handle", "Key", "Value"});
    B.Function("GetQueryUGCResult", &UUGC::GetQueryUGCResult, {"Handle", "Index", "Details"});
    B.Function("GetQueryUGCPreviewURL", &UUGC::GetQueryUGCPreviewURL, {"Handle", "Index", "URL"});
    B.Function("GetQueryUGCMetadata", &UUGC::GetQueryUGCMetadata, {"Handle", "Index", "MetaData", "MetadataSize"});
    B.Function("GetQueryUGCChildren", &UUGC::GetQueryUGCChildren,
               {"Handle", "Index", "PublishedFileIDs", "MaxEntries"});
    B.Function("GetQueryUGCStatistic", &UUGC::GetQueryUGCStatistic, {"Handle", "Index", "StatType", "StatValue"});
    B.Function("GetQueryUGCAdditionalPreview", &UUGC::GetQueryUGCAdditionalPreview,
               {"Handle", "Index", "PreviewIndex", "URLOrVideoID", "OriginalFileName", "PreviewType"});
    B.Function("GetQueryUGCKeyValueTag", &UUGC::GetQueryUGCKeyValueTag,
               {"Handle", "Index", "KeyValueTagIndex", "Key", "Value"});
    B.Function("GetQueryUGCTag", &UUGC::GetQueryUGCTag, {"Handle", "Index", "IndexTag", "Value"});
    B.Function("GetQueryUGCTagDisplayName", &UUGC::GetQueryUGCTagDisplayName, {"Handle", "Index", "IndexTag", "Value"});
    B.Function("StartItemUpdate", &UUGC::StartItemUpdate, {"ConsumerAppID", "PublishedFileID"});
    B.Function("SetItemTitle", &UUGC::SetItemTitle, {"Handle", "Title"});
    B.Function("SetItemDescription", &UUGC::SetItemDescription, {"Handle", "Description"});
    B.Function("SetItemUpdateLanguage", &UUGC::SetItemUpdateLanguage, {"Handle", "Language"});
    B.Function("SetItemMetadata", &UUGC::SetItemMetadata, {"Handle", "MetaData"});
    B.Function("SetItemVisibility", &UUGC::SetItemVisibility, {"Handle", "Visibility"});
    B.Function("SetItemContent", &UUGC::SetItemContent, {"Handle", "ContentFolder"});
    B.Function("SetItemPreview", &UUGC::SetItemPreview, {"Handle", "PreviewFile"});
    B.Function("SetAllowLegacyUpload", &UUGC::SetAllowLegacyUpload, {"Handle", "bAllowLegacyUpload"});
    B.Function("RemoveItemKeyValueTags", &UUGC::RemoveItemKeyValueTags, {"Handle", "Key"});
    B.Function("AddItemPreviewFile", &UUGC::AddItemPreviewFile, {"Handle", "PreviewFile", "Type"});
    B.Function("AddItemPreviewVideo", &UUGC::AddItemPreviewVideo, {"Handle", "VideoID"});
    B.Function("UpdateItemPreviewFile", &UUGC::UpdateItemPreviewFile, {"Handle", "index", "PreviewFile"});
    B.Function("UpdateItemPreviewVideo", &UUGC::UpdateItemPreviewVideo, {"Handle", "Index", "PreviewVideo"});
    B.Function("RemoveItemPreview", &UUGC::RemoveItemPreview, {"Handle", "Index"});
    B.Function("SetItemTags", &UUGC::SetItemTags, {"Handle", "Tags"});
    B.Function("AddItemKeyValueTag", &UUGC::AddItemKeyValueTag, {"Handle", "Key", "Value"});
    B.Function("GetItemUpdateProgress", &UUGC::GetItemUpdateProgress, {"Handle", "BytesProcessed", "BytesTotal"});
    B.Function("SendQueryUGCRequest", &UUGC::SendQueryUGCRequest, {"Callback", "Handle"});
    B.Function("CreateItem", &UUGC::CreateItem, {"Callback", "ConsumerAppID", "FileType"});
    B.Function("SubmitItemUpdate", &UUGC::SubmitItemUpdate, {"Callback", "Handle", "ChangeNote"});
    B.Function("DeleteItem", &UUGC::DeleteItem, {"Callback", "PublishedFileID"});
    // Has no name list because the method takes no parameters.
    B.Function("GetNumSubscribedItems", &UUGC::GetNumSubscribedItems);
    B.Function("DownloadItem", &UUGC::DownloadItem, {"PublishedFileID", "bHighPriority"});
    B.Function("SuspendDownloads", &UUGC::SuspendDownloads, {"bSuspend"});
    B.Function("BInitWorkshopForGameServer", &UUGC::BInitWorkshopForGameServer, {"WorkshopDepotID", "Folder"});
    B.Function("GetSubscribedItems", &UUGC::GetSubscribedItems, {"PublishedFileIDs", "MaxEntries"});
    B.Function("GetItemState", &UUGC::GetItemState, {"PublishedFileID", "States"});
    B.Function("GetItemInstallInfo", &UUGC::GetItemInstallInfo,
               {"PublishedFileID", "SizeOnDisk", "Folder", "TimeStamp"});
    B.Function("GetItemDownloadInfo", &UUGC::GetItemDownloadInfo,
               {"PublishedFileID", "BytesDownloaded", "BytesTotal"});
    B.Function("SubscribeItem", &UUGC::SubscribeItem, {"Callback", "PublishedFileID"});
    B.Function("UnsubscribeItem", &UUGC::UnsubscribeItem, {"Callback", "PublishedFileID"});
    B.Function("AddItemToFavorites", &UUGC::AddItemToFavorites, {"Callback", "AppId", "PublishedFileID"});
    B.Function("RemoveItemFromFavorites", &UUGC::RemoveItemFromFavorites, {"Callback", "AppId", "PublishedFileID"});
    B.Function("SetUserItemVote", &UUGC::SetUserItemVote, {"Callback", "PublishedFileID", "bVoteUp"});
    B.Function("GetUserItemVote", &UUGC::GetUserItemVote, {"Callback", "PublishedFileID"});
    B.Function("AddDependency", &UUGC::AddDependency, {"Callback", "PublishedFileID", "ChildPublishedFileID"});
    B.Function("RemoveDependency", &UUGC::RemoveDependency,
               {"Callback", "ParentPublishedFileID", "ChildPublishedFileID"});
    B.Function("AddAppDependency", &UUGC::AddAppDependency, {"Callback", "PublishedFileID", "AppId"});
    B.Function("RemoveAppDependency", &UUGC::RemoveAppDependency, {"Callback", "PublishedFileID", "AppId"});
    B.Function("GetAppDependencies", &UUGC::GetAppDependencies, {"Callback", "PublishedFileID"});
    B.Function("StartPlaytimeTracking", &UUGC::StartPlaytimeTracking, {"Callback", "PublishedFileID"});
    B.Function("StopPlaytimeTracking", &UUGC::StopPlaytimeTracking, {"Callback", "PublishedFileIDs"});
    B.Function("StopPlaytimeTrackingForAllItems", &UUGC::StopPlaytimeTrackingForAllItems, {"Callback"});

    // Unlike the Callback parameters, which belong to one request, these three delegates are
    // members that Blueprint code can bind to and keep.
    B.Property("ItemInstalled", &UUGC::ItemInstalled, CPF_BlueprintAssignable);
    B.Property("DownloadItemResult", &UUGC::DownloadItemResult, CPF_BlueprintAssignable);
    B.Property("UserSubscribedItemsListChanged", &UUGC::UserSubscribedItemsListChanged, CPF_BlueprintAssignable);
}

// The count is a snapshot that changes with each subscribe or unsubscribe, so fetch it again just
// before using it to size a list.
int32 UUGC::GetNumSubscribedItems()
{
    return Call<int32>(&ISteamUGC::GetNumSubscribedItems);
}

// True means only that Steam accepted the request. The download goes on in the background and
// Steam reports its end separately, so don't read the item's files on the strength of this result.
bool UUGC::DownloadItem(FPublishedFileID PublishedFileID, bool bHighPriority)
{
    return Call<bool>(&ISteamUGC::DownloadItem, PublishedFileID, bHighPriority);
}

// Call has no result type here because the Steam function returns void. The switch covers Workshop
// downloads as a whole, not one item, and a suspend stays in force during the session until a call
// with false.
void UUGC::SuspendDownloads(bool bSuspend)
{
    Call(&ISteamUGC::SuspendDownloads, bSuspend);
}

// Meant for game servers, which call it before downloading items. Steam takes the folder as a
// const char* while an FString is passed on here, so the conversion is left to Call, as it is for
// the other string arguments below.
bool UUGC::BInitWorkshopForGameServer(int32 WorkshopDepotID, const FString& Folder)
{
    return Call<bool>(&ISteamUGC::BInitWorkshopForGameServer, WorkshopDepotID, Folder);
}

// Leaves out items that carry the tag. Like the other query options, it must be applied after the
// handle is created and before SendQueryUGCRequest; false means Steam didn't apply it, for example
// because the handle is invalid.
bool UUGC::AddExcludedTag(FUGCQueryHandle Handle, const FString& TagName)
{
    return Call<bool>(&ISteamUGC::AddExcludedTag, Handle, TagName);
}

// Repeated calls add further tags to the same query, and SetMatchAnyTag decides whether an item
// needs all of them or just one.
bool UUGC::AddRequiredTag(FUGCQueryHandle Handle, const FString& TagName)
{
    return Call<bool>(&ISteamUGC::AddRequiredTag, Handle, TagName);
}

// Frees the results Steam holds for the query. Call it once per handle, after the last GetQueryUGC
// read, since those reads depend on the handle; a query that failed or was never sent needs
// releasing too.
bool UUGC::ReleaseQueryUGCRequest(FUGCQueryHandle Handle)
{
    return Call<bool>(&ISteamUGC::ReleaseQueryUGCRequest, Handle);
}

// Lets Steam reuse a stored reply that is young enough. With MaxAgeSeconds at 300, a reply fetched
// 200 seconds ago may be served again, while one from 400 seconds ago may not.
bool UUGC::SetAllowCachedResponse(FUGCQueryHandle Handle, int32 MaxAgeSeconds)
{
    return Call<bool>(&ISteamUGC::SetAllowCachedResponse, Handle, MaxAgeSeconds);
}

// Steam accepts this filter only on queries for a single user's items, the kind
// CreateQueryUserUGCRequest makes.
bool UUGC::SetCloudFileNameFilter(FUGCQueryHandle Handle, const FString& MatchCloudFileName)
{
    return Call<bool>(&ISteamUGC::SetCloudFileNameFilter, Handle, MatchCloudFileName);
}

// Picks the language in which titles and descriptions come back. SetItemUpdateLanguage is the
// counterpart for writing them and takes an update handle instead.
bool UUGC::SetLanguage(FUGCQueryHandle Handle, const FString& Language)
{
    return Call<bool>(&ISteamUGC::SetLanguage, Handle, Language);
}

// Loosens the required tags from all to any. With Map and Coop both required, an item tagged only
// Map is left out when the flag is false and kept when it is true.
bool UUGC::SetMatchAnyTag(FUGCQueryHandle Handle, bool bMatchAnyTag)
{
    return Call<bool>(&ISteamUGC::SetMatchAnyTag, Handle, bMatchAnyTag);
}

// Matters only for queries ranked by trend, where it sets the period that is weighed: 7 ranks
// items by the past week.
bool UUGC::SetRankedByTrendDays(FUGCQueryHandle Handle, int32 Days)
{
    return Call<bool>(&ISteamUGC::SetRankedByTrendDays, Handle, Days);
}

// Without this flag the reply carries no extra images or videos, so
// GetQueryUGCNumAdditionalPreviews has nothing to count. It can't be added to a query that was
// already sent.
bool UUGC::SetReturnAdditionalPreviews(FUGCQueryHandle Handle, bool bReturnAdditionalPreviews)
{
    return Call<bool>(&ISteamUGC::SetReturnAdditionalPreviews, Handle, bReturnAdditionalPreviews);
}

bool UUGC::SetReturnChildren(FUGCQueryHandle Handle, bool bReturnChildren)
{
    return Call<bool>(&ISteamUGC::SetReturnChildren, Handle, bReturnChildren);
}

// Has to be on before sending if GetQueryUGCNumKeyValueTags and GetQueryUGCKeyValueTag are to find
// data in the results.
bool UUGC::SetReturnKeyValueTags(FUGCQueryHandle Handle, bool bReturnKeyValueTags)
{
    return Call<bool>(&ISteamUGC::SetReturnKeyValueTags, Handle, bReturnKeyValueTags);
}

// When this is off, results carry a shortened description in place of the full text.
bool UUGC::SetReturnLongDescription(FUGCQueryHandle Handle, bool bReturnLongDescription)
{
    return Call<bool>(&ISteamUGC::SetReturnLongDescription, Handle, bReturnLongDescription);
}

bool UUGC::SetReturnMetadata(FUGCQueryHandle Handle, bool bReturnMetadata)
{
    return Call<bool>(&ISteamUGC::SetReturnMetadata, Handle, bReturnMetadata);
}

bool UUGC::SetReturnOnlyIDs(FUGCQueryHandle Handle, bool bReturnOnlyIDs)
{
    return Call<bool>(&ISteamUGC::SetReturnOnlyIDs, Handle, bReturnOnlyIDs);
}

// Takes a number of days where its neighbours take a bool: 30 asks for playtime figures from the
// last 30 days.
bool UUGC::SetReturnPlaytimeStats(FUGCQueryHandle Handle, int32 Days)
{
    return Call<bool>(&ISteamUGC::SetReturnPlaytimeStats, Handle, Days);
}

// The reply then holds just the number of matches, so there are no items for the index-based
// getters to read.
bool UUGC::SetReturnTotalOnly(FUGCQueryHandle Handle, bool bReturnTotalOnly)
{
    return Call<bool>(&ISteamUGC::SetReturnTotalOnly, Handle, bReturnTotalOnly);
}

bool UUGC::SetSearchText(FUGCQueryHandle Handle, const FString& SearchText)
{
    return Call<bool>(&ISteamUGC::SetSearchText, Handle, SearchText);
}

// Works between the query's completion and its release. Index picks the result, counted from 0, so
// three results use 0 to 2. The returned count bounds the next index in the same way: 4 tags are
// read with IndexTag 0 to 3.
int32 UUGC::GetQueryUGCNumTags(FUGCQueryHandle Handle, int32 Index)
{
    return Call<int32>(&ISteamUGC::GetQueryUGCNumTags, Handle, Index);
}

int32 UUGC::GetQueryUGCNumKeyValueTags(FUGCQueryHandle Handle, int32 Index)
{
    return Call<int32>(&ISteamUGC::GetQueryUGCNumKeyValueTags, Handle, Index);
}

int32 UUGC::GetQueryUGCNumAdditionalPreviews(FUGCQueryHandle Handle, int32 Index)
{
    return Call<int32>(&ISteamUGC::GetQueryUGCNumAdditionalPreviews, Handle, Index);
}

// Opens a set of edits on an existing item; for a new one, use the ID that Steam reports when
// CreateItem completes. The setters that take this handle only record changes, and nothing is
// published before SubmitItemUpdate.
FUGCUpdateHandle UUGC::StartItemUpdate(int32 ConsumerAppID, FPublishedFileID PublishedFileID)
{
    return Call<FUGCUpdateHandle>(&ISteamUGC::StartItemUpdate, ConsumerAppID, PublishedFileID);
}

bool UUGC::SetItemTitle(FUGCUpdateHandle Handle, const FString& Title)
{
    return Call<bool>(&ISteamUGC::SetItemTitle, Handle, Title);
}

bool UUGC::SetItemDescription(FUGCUpdateHandle Handle, const FString& Description)
{
    return Call<bool>(&ISteamUGC::SetItemDescription, Handle, Description);
}

// States which language the title and description in this update are written in. One handle covers
// one language, so English and French texts take two full rounds from StartItemUpdate to
// SubmitItemUpdate.
bool UUGC::SetItemUpdateLanguage(FUGCUpdateHandle Handle, const FString& Language)
{
    return Call<bool>(&ISteamUGC::SetItemUpdateLanguage, Handle, Language);
}

bool UUGC::SetItemMetadata(FUGCUpdateHandle Handle, const FString& MetaData)
{
    return Call<bool>(&ISteamUGC::SetItemMetadata, Handle, MetaData);
}

// The enum goes to Call without a cast, unlike FileType in CreateItem, so turning it into Steam's
// own visibility type is left to Call.
bool UUGC::SetItemVisibility(FUGCUpdateHandle Handle, ESteamRemoteStoragePublishedFileVisibility Visibility)
{
    return Call<bool>(&ISteamUGC::SetItemVisibility, Handle, Visibility);
}

// Expects a folder rather than a single file. Steam reads it while the submitted update is
// processed, so leave the files in place and unchanged until SubmitItemUpdate has reported its
// result.
bool UUGC::SetItemContent(FUGCUpdateHandle Handle, const FString& ContentFolder)
{
    return Call<bool>(&ISteamUGC::SetItemContent, Handle, ContentFolder);
}

// Sets the one main preview image; further images are added with AddItemPreviewFile.
bool UUGC::SetItemPreview(FUGCUpdateHandle Handle, const FString& PreviewFile)
{
    return Call<bool>(&ISteamUGC::SetItemPreview, Handle, PreviewFile);
}

bool UUGC::SetAllowLegacyUpload(FUGCUpdateHandle Handle, bool bAllowLegacyUpload)
{
    return Call<bool>(&ISteamUGC::SetAllowLegacyUpload, Handle, bAllowLegacyUpload);
}

// Removal works by key alone: a key can hold several values, and all of them go.
bool UUGC::RemoveItemKeyValueTags(FUGCUpdateHandle Handle, const FString& Key)
{
    return Call<bool>(&ISteamUGC::RemoveItemKeyValueTags, Handle, Key);
}

bool UUGC::AddItemPreviewFile(FUGCUpdateHandle Handle, const FString& PreviewFile, ESteamItemPreviewType Type)
{
    return Call<bool>(&ISteamUGC::AddItemPreviewFile, Handle, PreviewFile, Type);
}

// Takes the ID of a hosted video, not a path, so no file is read from disk.
bool UUGC::AddItemPreviewVideo(FUGCUpdateHandle Handle, const FString& VideoID)
{
    return Call<bool>(&ISteamUGC::AddItemPreviewVideo, Handle, VideoID);
}

// Index points at a preview the item already has, counted from 0. Use AddItemPreviewFile to add a
// new one.
bool UUGC::UpdateItemPreviewFile(FUGCUpdateHandle Handle, int32 Index, const FString& PreviewFile)
{
    return Call<bool>(&ISteamUGC::UpdateItemPreviewFile, Handle, Index, PreviewFile);
}

bool UUGC::UpdateItemPreviewVideo(FUGCUpdateHandle Handle, int32 Index, const FString& PreviewVideo)
{
    return Call<bool>(&ISteamUGC::UpdateItemPreviewVideo, Handle, Index, PreviewVideo);
}

bool UUGC::RemoveItemPreview(FUGCUpdateHandle Handle, int32 Index)
{
    return Call<bool>(&ISteamUGC::RemoveItemPreview, Handle, Index);
}

// Keep the handle unreleased until the query has completed and its results are read, because the
// getters look them up through that same handle.
void UUGC::SendQueryUGCRequest(const FOnSteamUGCQueryCompletedCallback& Callback, FUGCQueryHandle Handle)
{
    QueueQuillonCall<UGCCalls::SendQueryUGCRequest>(this, Callback, Handle);
}

void UUGC::CreateItem(const FOnCreateItemResultCallback& Callback, int32 ConsumerAppID, ESteamWorkshopFileType FileType)
{
    // The cast carries the number over unchanged, so ESteamWorkshopFileType must keep the same
    // values as Steam's EWorkshopFileType. A mismatch would still compile and create an item of
    // another type.
    QueueQuillonCall<UGCCalls::CreateItem>(this, Callback, ConsumerAppID, static_cast<EWorkshopFileType>(FileType));
}

// Closes the update and starts the upload of what was set on Handle, so the setters must all come
// before it. A later change needs a new handle from StartItemUpdate.
void UUGC::SubmitItemUpdate(const FOnSubmitItemUpdateResultCallback& Callback, FUGCUpdateHandle Handle,
                            const FString& ChangeNote)
{
    QueueQuillonCall<UGCCalls::SubmitItemUpdate>(this, Callback, Handle, ChangeNote);
}

// Asks for no confirmation, so a caller that wants one has to get it from the user first.
void UUGC::DeleteItem(const FOnUGCDeleteItemResultCallback& Callback, FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::DeleteItem>(this, Callback, PublishedFileID);
}

void UUGC::SubscribeItem(const FOnRemoteStorageSubscribePublishedFileResultCallback& Callback,
                         FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::SubscribeItem>(this, Callback, PublishedFileID);
}

// Uses the same callback type as SubscribeItem, so the delegate's type doesn't tell a shared
// handler which of the two was requested.
void UUGC::UnsubscribeItem(const FOnRemoteStorageSubscribePublishedFileResultCallback& Callback,
                           FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::UnsubscribeItem>(this, Callback, PublishedFileID);
}

void UUGC::AddItemToFavorites(const FOnUserFavoriteItemsListChangedCallback& Callback, int32 AppId,
                              FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::AddItemToFavorites>(this, Callback, AppId, PublishedFileID);
}

// Shares its callback type with AddItemToFavorites, which lets one handler serve both.
void UUGC::RemoveItemFromFavorites(const FOnUserFavoriteItemsListChangedCallback& Callback, int32 AppId,
                                   FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::RemoveItemFromFavorites>(this, Callback, AppId, PublishedFileID);
}

void UUGC::SetUserItemVote(const FOnSetUserItemVoteResultCallback& Callback, FPublishedFileID PublishedFileID,
                           bool bVoteUp)
{
    // The vote flag goes ahead of the file ID here, the reverse of this method's own parameters,
    // so don't reorder the arguments to match the signature.
    QueueQuillonCall<UGCCalls::SetUserItemVote>(this, Callback, bVoteUp, PublishedFileID);
}

void UUGC::GetUserItemVote(const FOnGetUserItemVoteResultCallback& Callback, FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::GetUserItemVote>(this, Callback, PublishedFileID);
}

// PublishedFileID is the parent, the role RemoveDependency spells out as ParentPublishedFileID.
// Both IDs have the same type, so swapping them compiles and links the items the wrong way round.
void UUGC::AddDependency(const FOnAddUGCDependencyResultCallback& Callback, FPublishedFileID PublishedFileID,
                         FPublishedFileID ChildPublishedFileID)
{
    QueueQuillonCall<UGCCalls::AddUGCDependency>(this, Callback, PublishedFileID, ChildPublishedFileID);
}

void UUGC::RemoveDependency(const FOnRemoveUGCDependencyResultCallback& Callback,
                            FPublishedFileID ParentPublishedFileID, FPublishedFileID ChildPublishedFileID)
{
    QueueQuillonCall<UGCCalls::RemoveUGCDependency>(this, Callback, ParentPublishedFileID, ChildPublishedFileID);
}

// Links an item to an app rather than to another item, which is why the second ID is an int32 and
// not an FPublishedFileID.
void UUGC::AddAppDependency(const FOnAddAppDependencyResultCallback& Callback, FPublishedFileID PublishedFileID,
                            int32 AppId)
{
    QueueQuillonCall<UGCCalls::AddAppDependency>(this, Callback, PublishedFileID, AppId);
}

void UUGC::RemoveAppDependency(const FOnRemoveAppDependencyResultCallback& Callback, FPublishedFileID PublishedFileID,
                               int32 AppId)
{
    QueueQuillonCall<UGCCalls::RemoveAppDependency>(this, Callback, PublishedFileID, AppId);
}

void UUGC::GetAppDependencies(const FOnGetAppDependenciesResultCallback& Callback, FPublishedFileID PublishedFileID)
{
    QueueQuillonCall<UGCCalls::GetAppDependencies>(this, Callback, PublishedFileID);
}

// PublishedFileID is a list despite its singular name, so one call can start tracking several
// items.
void UUGC::StartPlaytimeTracking(const FOnStartPlaytimeTrackingResultCallback& Callback,
                                 const std::vector<FPublishedFileID>& PublishedFileID)
{
    QueueQuillonCall<UGCCalls::StartPlaytimeTracking>(this, Callback, PublishedFileID);
}

void UUGC::StopPlaytimeTracking(const FOnStopPlaytimeTrackingResultCallback& Callback,
                                const std::vector<FPublishedFileID>& PublishedFileIDs)
{
    QueueQuillonCall<UGCCalls::StopPlaytimeTracking>(this, Callback, PublishedFileIDs);
}

// Needs no IDs, which suits a caller that no longer knows what it started. It reports through the
// same callback type as StopPlaytimeTracking.
void UUGC::StopPlaytimeTrackingForAllItems(const FOnStopPlaytimeTrackingResultCallback& Callback)
{
    QueueQuillonCall<UGCCalls::StopPlaytimeTrackingForAllItems>(this, Callback);
}
