#pragma once
// Steam cloud storage for scripts: the user's cloud files (whole, streamed and asynchronous reads
// and writes, sharing, deleting), quota and cloud switches, per-file sync platforms, and shared
// content downloaded and read by its UGC handle. Functions answer their zero value when Steam's
// remote-storage interface is not there, and the asynchronous ones then queue nothing.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "RemoteStorageCalls.h"
#include <vector>

class URemoteStorage : public UQuillonSubsystem
{
    VCLASS(URemoteStorage, UQuillonSubsystem)
public:
    URemoteStorage() : UQuillonSubsystem(ESteamSubsystem::RemoteStorage) {}

    // Forwarded to the ISteamRemoteStorage method of the same name (RemoteStorage.cpp).
    bool FileDelete(const FString& File);
    bool FileExists(const FString& File);
    bool FileForget(const FString& File);
    bool FilePersisted(const FString& File);
    int32 GetFileSize(const FString& File);
    int32 GetFileCount();
    // 0 without the interface, rather than Steam's invalid handle.
    FUGCFileWriteStreamHandle FileWriteStreamOpen(const FString& File);
    bool FileWriteStreamClose(FUGCFileWriteStreamHandle Handle);
    bool FileWriteStreamCancel(FUGCFileWriteStreamHandle Handle);
    int32 GetCachedUGCCount();
    FSteamUGCHandle GetCachedUGCHandle(int32 ICachedContent);
    // Both counts are 0 unless Steam reports them.
    bool GetUGCDownloadProgress(FSteamUGCHandle Handle, int32& BytesDownloaded, int32& BytesExpected);
    bool IsCloudEnabledForAccount();
    bool IsCloudEnabledForApp();
    void SetCloudEnabledForApp(bool bEnabled);

    // Adapted from or to Steam's form (RemoteStorageAdapted.cpp). Sizes asked for by scripts count
    // as 0 below zero and are bounded before any buffer is made.
    // Buffer ends DataToRead bytes long whatever the count read (empty without the interface).
    int32 FileRead(const FString& File, std::vector<uint8>& Buffer, int32 DataToRead);
    bool FileWrite(const FString& File, const std::vector<uint8>& Data);
    bool FileWriteStreamWriteChunk(FUGCFileWriteStreamHandle Handle, const std::vector<uint8>& Data);
    // Collects the bytes of the read that ReadCall reports, as FileReadAsync's callback received it.
    bool FileReadAsyncComplete(const FRemoteStorageFileReadAsyncComplete& ReadCall, std::vector<uint8>& Buffer,
                               int32 BytesToRead);
    // File is the file's index; an empty name when Steam has none.
    FString GetFileNameAndSize(int32 File, int32& FileSizeInBytes);
    // The low 32 bits of Steam's Unix time.
    int32 GetFileTimestamp(const FString& File);
    // Each count is the low 32 bits of Steam's, written also when Steam answers false.
    bool GetQuota(int32& TotalBytes, int32& AvailableBytes);
    // The low 8 bits of Steam's platform set: a file synced everywhere reads 255.
    ESteamRemoteStoragePlatform GetSyncPlatforms(const FString& File);
    // All asks Steam for every platform; every other value is passed as Steam's platform set.
    bool SetSyncPlatforms(const FString& File, ESteamRemoteStoragePlatform RemoteStoragePlatform);
    // Name, size and owner are empty or 0 unless Steam answers true; AppID then changes too.
    bool GetUGCDetails(FSteamUGCHandle Handle, int32& AppID, FString& Name, int32& FileSizeInBytes,
                       FSteamID& SteamIDOwner);
    // OutData ends DataToRead bytes long; the bytes beyond the count read are zero.
    int32 UGCRead(FSteamUGCHandle Content, std::vector<uint8>& OutData, int32 DataToRead, int32 Offset,
                  ESteamUGCReadAction Action);

    // Callback-delegate forms of the call results (RemoteStorageCalls.h); arguments are copied now.
    void FileReadAsync(const FOnFileReadAsync& Callback, const FString& File, int32 Offset, int32 BytesToRead);
    void FileWriteAsync(const FOnFileWriteAsync& Callback, const FString& File, const std::vector<uint8>& Data);
    void FileShare(const FOnFileShareAsync& Callback, const FString& File);
    void UGCDownload(const FOnUGCDownloadAsync& Callback, FSteamUGCHandle Content, int32 Priority);
    void UGCDownloadToLocation(const FOnUGCDownloadToLocationAsync& Callback, FSteamUGCHandle Content,
                               const FString& Location, int32 Priority);

    // The events. Steam feeds the first two; the last two are never broadcast.
    FOnRemoteStorageUnsubscribePublishedFileResult RemoteStorageUnsubscribePublishedFileResult;
    FOnRemoteStorageSubscribePublishedFileResult RemoteStorageSubscribePublishedFileResult;
    FOnRemoteStoragePublishedFileUnsubscribed RemoteStoragePublishedFileUnsubscribed;
    FOnRemoteStoragePublishedFileSubscribed RemoteStoragePublishedFileSubscribed;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<RemoteStorageUnsubscribePublishedFileResult_t> UnsubscribePublishedFileResultCallback{
        this, RemoteStorageUnsubscribePublishedFileResult, &FRemoteStorageUnsubscribePublishedFileResult::FromRecord};
    TQuillonEvent<RemoteStorageSubscribePublishedFileResult_t> SubscribePublishedFileResultCallback{
        this, RemoteStorageSubscribePublishedFileResult, &FRemoteStorageSubscribePublishedFileResult::FromRecord};
};
