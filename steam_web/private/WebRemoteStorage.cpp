/*
 * Wraps the remote storage web calls, from listing and reading published files to subscribing, as
 * callback methods and as async factories. The two forms of a call share one endpoint row and pass
 * the same values in the same order, so a change to a row's fields has to reach both. The
 * published file detail query shapes its input first, turning one id into a count and a one-entry
 * list with the two local helpers. It and the collection query take no key, matching rows marked
 * NotSent.
 */
#include "WebRemoteStorage.h"
#include "WebRemoteStorageEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebRemoteStorageEndpoints;

namespace
{
// GetPublishedFileDetails takes one identifier but the service reads a list of them: the one
// entry always travels, counted only when it holds an identifier.
int32 ItemCount(const FString& PublishedFileId)
{
    // Tests for emptiness alone: "" gives 0, while "123" and "abc" both give 1.
    return PublishedFileId.empty() ? 0 : 1;
}

// Keeps an empty id as an entry: "" gives a list of size 1 although ItemCount gives 0, which is
// why the count cannot be taken from the list.
std::vector<FString> OneItem(const FString& PublishedFileId)
{
    return {PublishedFileId};
}
}

void UWebRemoteStorage::EnumerateUserPublishedFiles(FOnQuillonWebCallback Callback, const FString& Key,
                                                    const FString& SteamId, int32 AppId)
{
    // SteamId and AppId follow the key in the row's order. The account id is text because a 64-bit
    // SteamID does not fit the int32 used for AppId.
    SendWebRequest<Rows::EnumerateUserPublishedFiles>(this, Callback, Key, SteamId, AppId);
}

// Same query shape as EnumerateUserPublishedFiles plus ListType, which is forwarded without a
// range check.
void UWebRemoteStorage::EnumerateUserSubscribedFiles(FOnQuillonWebCallback Callback, const FString& Key,
                                                     const FString& SteamId, int32 AppId, int32 ListType)
{
    SendWebRequest<Rows::EnumerateUserSubscribedFiles>(this, Callback, Key, SteamId, AppId, ListType);
}

void UWebRemoteStorage::GetCollectionDetails(FOnQuillonWebCallback Callback, const std::vector<FString>& PublishedFileIds)
{
    // No key and no count are passed: the row does not send a key and derives collectioncount from
    // the list, so three ids give 3. An empty list is forwarded too, with no early return.
    SendWebRequest<Rows::GetCollectionDetails>(this, Callback, PublishedFileIds);
}

// Despite its plural name, PublishedFileIds is one id. A string such as "1,2" is not split; it
// counts as one item.
void UWebRemoteStorage::GetPublishedFileDetails(FOnQuillonWebCallback Callback, const FString& PublishedFileIds)
{
    // The count goes first, to match itemcount before publishedfileids in the row. OneItem's
    // vector is a temporary that ends with this statement, so it has to be copied inside the call
    // if it is needed later.
    SendWebRequest<Rows::GetPublishedFileDetails>(this, Callback, ItemCount(PublishedFileIds), OneItem(PublishedFileIds));
}

// Unlike the other two calls on the Public host, this one takes a key, as its row is marked Sent.
void UWebRemoteStorage::GetUGCFileDetails(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                          const FString& UGCID, int32 AppId)
{
    // SteamId and UGCID are both strings, so swapping them would still compile and send each under
    // the other's field name.
    SendWebRequest<Rows::GetUGCFileDetails>(this, Callback, Key, SteamId, UGCID, AppId);
}

void UWebRemoteStorage::SetUGCUsedByGC(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                       const FString& UGCID, int32 AppId, bool bUsed)
{
    // AppId comes after UGCID here, while the subscribe calls put AppId before the file id; follow
    // the row, not a neighbouring method.
    SendWebRequest<Rows::SetUGCUsedByGC>(this, Callback, Key, SteamId, UGCID, AppId, bUsed);
}

// Handles one item: the row has a single publishedfileid field, with neither list nor count, so
// several items take several calls.
void UWebRemoteStorage::SubscribePublishedFile(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                               int32 AppId, const FString& PublishedFileIds)
{
    SendWebRequest<Rows::SubscribePublishedFile>(this, Callback, Key, SteamId, AppId, PublishedFileIds);
}

// Takes the same values as SubscribePublishedFile in the same order, so the row named in the body
// is what makes it the opposite action.
void UWebRemoteStorage::UnsubscribePublishedFile(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                                 int32 AppId, const FString& PublishedFileIds)
{
    SendWebRequest<Rows::UnsubscribePublishedFile>(this, Callback, Key, SteamId, AppId, PublishedFileIds);
}

UQuillonWebAsyncActionEnumerateUserPublishedFiles* UQuillonWebAsyncActionEnumerateUserPublishedFiles::
    EnumerateUserPublishedFilesAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId)
{
    // The two template arguments name the action class to create and the row that describes its
    // request; they have to belong to the same operation.
    return CreateWebNode<UQuillonWebAsyncActionEnumerateUserPublishedFiles, Rows::EnumerateUserPublishedFiles>(
        WorldContextObject, Key, SteamId, AppId);
}

UQuillonWebAsyncActionEnumerateUserSubscribedFiles* UQuillonWebAsyncActionEnumerateUserSubscribedFiles::
    EnumerateUserSubscribedFilesAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId,
                                      int32 ListType)
{
    return CreateWebNode<UQuillonWebAsyncActionEnumerateUserSubscribedFiles, Rows::EnumerateUserSubscribedFiles>(
        WorldContextObject, Key, SteamId, AppId, ListType);
}

UQuillonWebAsyncActionGetCollectionDetails* UQuillonWebAsyncActionGetCollectionDetails::GetCollectionDetailsAsync(
    UObject* WorldContextObject, const std::vector<FString>& PublishedFileIds)
{
    return CreateWebNode<UQuillonWebAsyncActionGetCollectionDetails, Rows::GetCollectionDetails>(WorldContextObject,
                                                                                                 PublishedFileIds);
}

UQuillonWebAsyncActionGetPublishedFileDetails* UQuillonWebAsyncActionGetPublishedFileDetails::GetPublishedFileDetailsAsync(
    UObject* WorldContextObject, const FString& PublishedFileIds)
{
    // Repeats the count and list pair of the callback form, so an empty id gives 0 and {""} in
    // both. A change to one form must be made in the other.
    return CreateWebNode<UQuillonWebAsyncActionGetPublishedFileDetails, Rows::GetPublishedFileDetails>(
        WorldContextObject, ItemCount(PublishedFileIds), OneItem(PublishedFileIds));
}

UQuillonWebAsyncActionGetUGCFileDetails* UQuillonWebAsyncActionGetUGCFileDetails::GetUGCFileDetailsAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, const FString& UGCID, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionGetUGCFileDetails, Rows::GetUGCFileDetails>(WorldContextObject, Key, SteamId,
                                                                                           UGCID, AppId);
}

UQuillonWebAsyncActionSetUGCUsedByGC* UQuillonWebAsyncActionSetUGCUsedByGC::SetUGCUsedByGCAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, const FString& UGCID, int32 AppId, bool bUsed)
{
    return CreateWebNode<UQuillonWebAsyncActionSetUGCUsedByGC, Rows::SetUGCUsedByGC>(WorldContextObject, Key, SteamId, UGCID,
                                                                                     AppId, bUsed);
}

UQuillonWebAsyncActionSubscribePublishedFile* UQuillonWebAsyncActionSubscribePublishedFile::SubscribePublishedFileAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, const FString& PublishedFileIds)
{
    return CreateWebNode<UQuillonWebAsyncActionSubscribePublishedFile, Rows::SubscribePublishedFile>(
        WorldContextObject, Key, SteamId, AppId, PublishedFileIds);
}

UQuillonWebAsyncActionUnsubscribePublishedFile* UQuillonWebAsyncActionUnsubscribePublishedFile::
    UnsubscribePublishedFileAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId,
                                  const FString& PublishedFileIds)
{
    return CreateWebNode<UQuillonWebAsyncActionUnsubscribePublishedFile, Rows::UnsubscribePublishedFile>(
        WorldContextObject, Key, SteamId, AppId, PublishedFileIds);
}

// Registers the eight callback methods on one class; the async factories below are registered one
// per action class.
VCLASS_REFLECT(UWebRemoteStorage, "/Script/QuillonWeb")
{
    B.Function("EnumerateUserPublishedFiles", &UWebRemoteStorage::EnumerateUserPublishedFiles,
               {"Callback", "Key", "SteamId", "AppId"});
    B.Function("EnumerateUserSubscribedFiles", &UWebRemoteStorage::EnumerateUserSubscribedFiles,
               {"Callback", "Key", "SteamId", "AppId", "ListType"});
    // Key is absent because the method has none. The names are written by hand since a function
    // pointer carries parameter types but no names.
    B.Function("GetCollectionDetails", &UWebRemoteStorage::GetCollectionDetails, {"Callback", "PublishedFileIds"});
    B.Function("GetPublishedFileDetails", &UWebRemoteStorage::GetPublishedFileDetails, {"Callback", "PublishedFileIds"});
    B.Function("GetUGCFileDetails", &UWebRemoteStorage::GetUGCFileDetails, {"Callback", "Key", "SteamId", "UGCID", "AppId"});
    B.Function("SetUGCUsedByGC", &UWebRemoteStorage::SetUGCUsedByGC,
               {"Callback", "Key", "SteamId", "UGCID", "AppId", "bUsed"});
    B.Function("SubscribePublishedFile", &UWebRemoteStorage::SubscribePublishedFile,
               {"Callback", "Key", "SteamId", "AppId", "PublishedFileIds"});
    B.Function("UnsubscribePublishedFile", &UWebRemoteStorage::UnsubscribePublishedFile,
               {"Callback", "Key", "SteamId", "AppId", "PublishedFileIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionEnumerateUserPublishedFiles, "/Script/QuillonWeb")
{
    B.Function("EnumerateUserPublishedFilesAsync",
               &UQuillonWebAsyncActionEnumerateUserPublishedFiles::EnumerateUserPublishedFilesAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionEnumerateUserSubscribedFiles, "/Script/QuillonWeb")
{
    B.Function("EnumerateUserSubscribedFilesAsync",
               &UQuillonWebAsyncActionEnumerateUserSubscribedFiles::EnumerateUserSubscribedFilesAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "ListType"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetCollectionDetails, "/Script/QuillonWeb")
{
    B.Function("GetCollectionDetailsAsync", &UQuillonWebAsyncActionGetCollectionDetails::GetCollectionDetailsAsync,
               {"WorldContextObject", "PublishedFileIds"});
}

// The item count is worked out inside the factory, so it is not listed as a parameter.
VCLASS_REFLECT(UQuillonWebAsyncActionGetPublishedFileDetails, "/Script/QuillonWeb")
{
    B.Function("GetPublishedFileDetailsAsync", &UQuillonWebAsyncActionGetPublishedFileDetails::GetPublishedFileDetailsAsync,
               {"WorldContextObject", "PublishedFileIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetUGCFileDetails, "/Script/QuillonWeb")
{
    B.Function("GetUGCFileDetailsAsync", &UQuillonWebAsyncActionGetUGCFileDetails::GetUGCFileDetailsAsync,
               {"WorldContextObject", "Key", "SteamId", "UGCID", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionSetUGCUsedByGC, "/Script/QuillonWeb")
{
    B.Function("SetUGCUsedByGCAsync", &UQuillonWebAsyncActionSetUGCUsedByGC::SetUGCUsedByGCAsync,
               {"WorldContextObject", "Key", "SteamId", "UGCID", "AppId", "bUsed"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionSubscribePublishedFile, "/Script/QuillonWeb")
{
    B.Function("SubscribePublishedFileAsync", &UQuillonWebAsyncActionSubscribePublishedFile::SubscribePublishedFileAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "PublishedFileIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionUnsubscribePublishedFile, "/Script/QuillonWeb")
{
    B.Function("UnsubscribePublishedFileAsync",
               &UQuillonWebAsyncActionUnsubscribePublishedFile::UnsubscribePublishedFileAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "PublishedFileIds"});
}
