/*
 * Answers ISteamRemoteStorage calls from the shared simulation core instead of a real cloud.
 * Method bodies hand Answer a name, a lambda over the core and the call's arguments. User files
 * and shared content both live in Core.State.RemoteStorage, and FileShare is the bridge: it copies
 * a file's bytes into a content entry under a new handle. That content must be downloaded before
 * UGCRead or GetUGCDetails will give anything for it, unless it is empty.
 */
#pragma once
// The simulated ISteamRemoteStorage: the user's files in SimRemoteStorage.cpp, shared content in
// SimRemoteStorageContent.cpp.
#include "ISteamRemoteStorage.h"
#include "SimInterface.h"
#include "SimRemoteStorageLookup.h"

class FSimRemoteStorage final : public ISteamRemoteStorage, private FSimInterface
{
public:
    // The base gets the interface name once, so the Answer calls need to pass only their method
    // name.
    FSimRemoteStorage() : FSimInterface("ISteamRemoteStorage") {}

    // SimRemoteStorage.cpp
    bool FileWrite(const char* File, const void* Data, std::int32_t DataSize) override;
    std::int32_t FileRead(const char* File, void* Data, std::int32_t DataToRead) override;
    SteamAPICall_t FileWriteAsync(const char* File, const void* Data, std::uint32_t DataSize) override;
    SteamAPICall_t FileReadAsync(const char* File, std::uint32_t Offset, std::uint32_t ToRead) override;
    bool FileReadAsyncComplete(SteamAPICall_t ReadCall, void* Buffer, std::uint32_t ToRead) override;
    bool FileForget(const char* File) override;
    bool FileDelete(const char* File) override;
    bool SetSyncPlatforms(const char* File, ERemoteStoragePlatform Platforms) override;
    UGCFileWriteStreamHandle_t FileWriteStreamOpen(const char* File) override;
    bool FileWriteStreamWriteChunk(UGCFileWriteStreamHandle_t Stream, const void* Data,
                                   std::int32_t DataSize) override;
    bool FileWriteStreamClose(UGCFileWriteStreamHandle_t Stream) override;
    bool FileWriteStreamCancel(UGCFileWriteStreamHandle_t Stream) override;
    bool FileExists(const char* File) override;
    bool FilePersisted(const char* File) override;
    std::int32_t GetFileSize(const char* File) override;
    std::int64_t GetFileTimestamp(const char* File) override;
    ERemoteStoragePlatform GetSyncPlatforms(const char* File) override;
    std::int32_t GetFileCount() override;
    const char* GetFileNameAndSize(int File, std::int32_t* FileSizeInBytes) override;
    bool GetQuota(std::uint64_t* TotalBytes, std::uint64_t* AvailableBytes) override;
    bool IsCloudEnabledForAccount() override;
    bool IsCloudEnabledForApp() override;
    void SetCloudEnabledForApp(bool bEnabled) override;

    // SimRemoteStorageContent.cpp
    SteamAPICall_t FileShare(const char* File) override;
    // Priority has no effect on the download; it is only passed on to Answer with the other
    // arguments.
    SteamAPICall_t UGCDownload(UGCHandle_t Content, std::uint32_t Priority) override;
    bool GetUGCDownloadProgress(UGCHandle_t Content, std::int32_t* BytesDownloaded,
                                std::int32_t* BytesExpected) override;
    bool GetUGCDetails(UGCHandle_t Content, AppId_t* AppID, char** Name, std::int32_t* FileSizeInBytes,
                       CSteamID* SteamIDOwner) override;
    // Action is passed to Answer but does not change which bytes are read, so a read never closes
    // the content.
    std::int32_t UGCRead(UGCHandle_t Content, void* Data, std::int32_t DataToRead, std::uint32_t Offset,
                         EUGCReadAction Action) override;
    std::int32_t GetCachedUGCCount() override;
    UGCHandle_t GetCachedUGCHandle(std::int32_t CachedContent) override;
    SteamAPICall_t UGCDownloadToLocation(UGCHandle_t Content, const char* Location, std::uint32_t Priority) override;

private:
    // A method about one cloud file: Get(file), or Fallback when there is no such file.
    template <class T, class TFallback, class FGet, class... TArgs>
    T FileAnswer(const char* Method, const char* File, TFallback Fallback, FGet&& Get, const TArgs&... Extra)
    {
        // File goes ahead of Extra in the argument list, so callers pass only the parameters that
        // follow the file name.
        return Answer<T>(
            Method,
            [&](FSteamSimCore& Core) -> TFallback {
                // The lookup accepts a null name and finds nothing, so methods can forward File
                // unchecked.
                FSteamSimCloudFile* Found = FindSimCloudFile(Core.State.RemoteStorage, File);
                // Both branches have type TFallback, not T. A plain 0 as Fallback would send a
                // 64-bit result through int first, so a wide result needs an equally wide
                // fallback.
                return Found ? TFallback(Get(*Found)) : Fallback;
            },
            File, Extra...);
    }
};
