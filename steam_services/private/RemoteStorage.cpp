/*
 * Gives scripts access to Steam Cloud files and shared user content. Simple queries and commands
 * go straight through QuillonSteam::Call and return at once, while the methods that take a
 * Callback queue a RemoteStorageCalls operation and deliver the outcome later. The methods that
 * handle byte buffers, platform masks or several outputs are registered here too, but are defined
 * in RemoteStorageAdapted.cpp. Some calls form sequences: a write stream is opened, fed in chunks
 * and then closed or cancelled, and an asynchronous read is finished with FileReadAsyncComplete.
 */
#include "RemoteStorage.h"
#include "OnlineAsyncTaskQuillonCall.h"

using QuillonSteam::Call;

// Each name list follows the order of the C++ parameters, outputs included; keep the two in step
// when a signature changes.
VCLASS_REFLECT(URemoteStorage, "/Script/Quillon")
{
    B.Function("FileDelete", &URemoteStorage::FileDelete, {"File"});
    B.Function("FileExists", &URemoteStorage::FileExists, {"File"});
    B.Function("FileForget", &URemoteStorage::FileForget, {"File"});
    B.Function("FilePersisted", &URemoteStorage::FilePersisted, {"File"});
    B.Function("GetFileSize", &URemoteStorage::GetFileSize, {"File"});
    B.Function("GetFileCount", &URemoteStorage::GetFileCount);
    B.Function("FileWriteStreamOpen", &URemoteStorage::FileWriteStreamOpen, {"File"});
    B.Function("FileWriteStreamClose", &URemoteStorage::FileWriteStreamClose, {"Handle"});
    B.Function("FileWriteStreamCancel", &URemoteStorage::FileWriteStreamCancel, {"Handle"});
    B.Function("GetCachedUGCCount", &URemoteStorage::GetCachedUGCCount);
    B.Function("GetCachedUGCHandle", &URemoteStorage::GetCachedUGCHandle, {"ICachedContent"});
    B.Function("GetUGCDownloadProgress", &URemoteStorage::GetUGCDownloadProgress,
               {"Handle", "BytesDownloaded", "BytesExpected"});
    B.Function("IsCloudEnabledForAccount", &URemoteStorage::IsCloudEnabledForAccount);
    B.Function("IsCloudEnabledForApp", &URemoteStorage::IsCloudEnabledForApp);
    B.Function("SetCloudEnabledForApp", &URemoteStorage::SetCloudEnabledForApp, {"bEnabled"});

    B.Function("FileRead", &URemoteStorage::FileRead, {"File", "Buffer", "DataToRead"});
    B.Function("FileWrite", &URemoteStorage::FileWrite, {"File", "Data"});
    B.Function("FileWriteStreamWriteChunk", &URemoteStorage::FileWriteStreamWriteChunk, {"Handle", "Data"});
    // This is the second half of FileReadAsync: it takes the struct that the read's callback
    // delivered and copies out the bytes.
    B.Function("FileReadAsyncComplete", &URemoteStorage::FileReadAsyncComplete, {"ReadCall", "Buffer", "BytesToRead"});
    B.Function("GetFileNameAndSize", &URemoteStorage::GetFileNameAndSize, {"File", "FileSizeInBytes"});
    B.Function("GetFileTimestamp", &URemoteStorage::GetFileTimestamp, {"File"});
    B.Function("GetQuota", &URemoteStorage::GetQuota, {"TotalBytes", "AvailableBytes"});
    B.Function("GetSyncPlatforms", &URemoteStorage::GetSyncPlatforms, {"File"});
    B.Function("SetSyncPlatforms", &URemoteStorage::SetSyncPlatforms, {"File", "RemoteStoragePlatform"});
    B.Function("GetUGCDetails", &URemoteStorage::GetUGCDetails,
               {"Handle", "AppID", "Name", "FileSizeInBytes", "SteamIDOwner"});
    B.Function("UGCRead", &URemoteStorage::UGCRead, {"Content", "OutData", "DataToRead", "Offset", "Action"});

    // The queued operations take the callback as their first parameter and return nothing
    // themselves.
    B.Function("FileReadAsync", &URemoteStorage::FileReadAsync, {"Callback", "File", "Offset", "BytesToRead"});
    B.Function("FileWriteAsync", &URemoteStorage::FileWriteAsync, {"Callback", "File", "Data"});
    B.Function("FileShare", &URemoteStorage::FileShare, {"Callback", "File"});
    B.Function("UGCDownload", &URemoteStorage::UGCDownload, {"Callback", "Content", "Priority"});
    B.Function("UGCDownloadToLocation", &URemoteStorage::UGCDownloadToLocation,
               {"Callback", "Content", "Location", "Priority"});

    // These four are standing events to bind to, unlike the callbacks above, which belong to a
    // single request.
    B.Property("RemoteStorageUnsubscribePublishedFileResult",
               &URemoteStorage::RemoteStorageUnsubscribePublishedFileResult, CPF_BlueprintAssignable);
    B.Property("RemoteStorageSubscribePublishedFileResult", &URemoteStorage::RemoteStorageSubscribePublishedFileResult,
               CPF_BlueprintAssignable);
    B.Property("RemoteStoragePublishedFileUnsubscribed", &URemoteStorage::RemoteStoragePublishedFileUnsubscribed,
               CPF_BlueprintAssignable);
    B.Property("RemoteStoragePublishedFileSubscribed", &URemoteStorage::RemoteStoragePublishedFileSubscribed,
               CPF_BlueprintAssignable);
}

// Deletes the file locally and from the cloud; FileForget below gives up only the cloud copy and
// leaves the local file.
bool URemoteStorage::FileDelete(const FString& File) { return Call<bool>(&ISteamRemoteStorage::FileDelete, File); }

bool URemoteStorage::FileExists(const FString& File) { return Call<bool>(&ISteamRemoteStorage::FileExists, File); }

bool URemoteStorage::FileForget(const FString& File) { return Call<bool>(&ISteamRemoteStorage::FileForget, File); }

// Asks whether the file is kept in the cloud, which is a different question from FileExists: a
// forgotten file can still exist locally.
bool URemoteStorage::FilePersisted(const FString& File)
{
    return Call<bool>(&ISteamRemoteStorage::FilePersisted, File);
}

int32 URemoteStorage::GetFileSize(const FString& File) { return Call<int32>(&ISteamRemoteStorage::GetFileSize, File); }

int32 URemoteStorage::GetFileCount() { return Call<int32>(&ISteamRemoteStorage::GetFileCount); }

// The returned handle identifies the stream in the later write, close and cancel calls. Steam
// returns an invalid handle on failure, so check it before writing.
FUGCFileWriteStreamHandle URemoteStorage::FileWriteStreamOpen(const FString& File)
{
    return Call<FUGCFileWriteStreamHandle>(&ISteamRemoteStorage::FileWriteStreamOpen, File);
}

// Closing is what commits the written chunks as the file's content; before that, the chunks are
// not visible as the file.
bool URemoteStorage::FileWriteStreamClose(FUGCFileWriteStreamHandle Handle)
{
    return Call<bool>(&ISteamRemoteStorage::FileWriteStreamClose, Handle);
}

// Ends the stream and discards the chunks written so far. It is used instead of
// FileWriteStreamClose, not after it.
bool URemoteStorage::FileWriteStreamCancel(FUGCFileWriteStreamHandle Handle)
{
    return Call<bool>(&ISteamRemoteStorage::FileWriteStreamCancel, Handle);
}

int32 URemoteStorage::GetCachedUGCCount() { return Call<int32>(&ISteamRemoteStorage::GetCachedUGCCount); }

// ICachedContent is an index from 0 up to, but not including, GetCachedUGCCount.
FSteamUGCHandle URemoteStorage::GetCachedUGCHandle(int32 ICachedContent)
{
    return Call<FSteamUGCHandle>(&ISteamRemoteStorage::GetCachedUGCHandle, ICachedContent);
}

bool URemoteStorage::GetUGCDownloadProgress(FSteamUGCHandle Handle, int32& BytesDownloaded, int32& BytesExpected)
{
    // Both counters start at 0, so a failed query does not leave the caller's earlier progress in
    // them.
    BytesDownloaded = BytesExpected = 0;
    return Call<bool>(&ISteamRemoteStorage::GetUGCDownloadProgress, Handle, BytesDownloaded, BytesExpected);
}

bool URemoteStorage::IsCloudEnabledForAccount() { return Call<bool>(&ISteamRemoteStorage::IsCloudEnabledForAccount); }

bool URemoteStorage::IsCloudEnabledForApp() { return Call<bool>(&ISteamRemoteStorage::IsCloudEnabledForApp); }

void URemoteStorage::SetCloudEnabledForApp(bool bEnabled)
{
    // No result type is given because Steam's function returns nothing; read the setting back with
    // IsCloudEnabledForApp.
    Call(&ISteamRemoteStorage::SetCloudEnabledForApp, bEnabled);
}

void URemoteStorage::FileWriteAsync(const FOnFileWriteAsync& Callback, const FString& File,
                                    const std::vector<uint8>& Data)
{
    // The template argument picks the operation, and the remaining arguments must match what that
    // operation expects. Passing this ties the request to the object it came from.
    QueueQuillonCall<RemoteStorageCalls::FileWriteAsync>(this, Callback, File, Data);
}

// Sharing yields a content handle, which arrives in the callback's FRemoteStorageFileShareResult
// and not as a return value.
void URemoteStorage::FileShare(const FOnFileShareAsync& Callback, const FString& File)
{
    QueueQuillonCall<RemoteStorageCalls::FileShare>(this, Callback, File);
}

// A lower Priority value is served earlier, and 0 asks for the download at once. The content can
// be read with UGCRead after the download has completed.
void URemoteStorage::UGCDownload(const FOnUGCDownloadAsync& Callback, FSteamUGCHandle Content, int32 Priority)
{
    QueueQuillonCall<RemoteStorageCalls::UGCDownload>(this, Callback, Content, Priority);
}

// Differs from UGCDownload in that Steam writes the content to Location on disk, so Location goes
// between the handle and the priority.
void URemoteStorage::UGCDownloadToLocation(const FOnUGCDownloadToLocationAsync& Callback, FSteamUGCHandle Content,
                                           const FString& Location, int32 Priority)
{
    QueueQuillonCall<RemoteStorageCalls::UGCDownloadToLocation>(this, Callback, Content, Location, Priority);
}
