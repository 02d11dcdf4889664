#pragma once
// Steam's interface to cloud files, reached through the client user's handle: the user's files
// (whole or streamed writes, synchronous and asynchronous reads), quota and cloud switches,
// per-file sync platforms, and shared files as user-generated content (UGC) that others download
// and read by handle.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include <cstdint>

using UGCHandle_t = std::uint64_t;
using PublishedFileId_t = std::uint64_t;
using UGCFileWriteStreamHandle_t = std::uint64_t;

// File names in records: a fixed field, zero-terminated when shorter. Remote storage's records and
// the Workshop's both use it.
inline constexpr int k_cchFilenameMax = 260;

inline constexpr UGCHandle_t k_UGCHandleInvalid = 0xFFFFFFFFFFFFFFFFull;
inline constexpr UGCFileWriteStreamHandle_t k_UGCFileStreamHandleInvalid = 0xFFFFFFFFFFFFFFFFull;

// Bits of a file's sync-platform set.
enum ERemoteStoragePlatform : std::uint32_t
{
    k_ERemoteStoragePlatformNone = 0,
    k_ERemoteStoragePlatformWindows = 1u << 0,
    k_ERemoteStoragePlatformOSX = 1u << 1,
    k_ERemoteStoragePlatformPS3 = 1u << 2,
    k_ERemoteStoragePlatformLinux = 1u << 3,
    k_ERemoteStoragePlatformSwitch = 1u << 4,
    k_ERemoteStoragePlatformAndroid = 1u << 5,
    k_ERemoteStoragePlatformIOS = 1u << 6,
    k_ERemoteStoragePlatformAll = 0xFFFFFFFFu,
};

enum EUGCReadAction : std::int32_t
{
    // Keeps the content open until the last byte has been read.
    k_EUGCRead_ContinueReadingUntilFinished = 0,
    k_EUGCRead_ContinueReading = 1,
    k_EUGCRead_Close = 2,
};

class ISteamRemoteStorage
{
public:
    static constexpr const char* Version = "STEAMREMOTESTORAGE_INTERFACE_VERSION016";

    // Whole files.
    virtual bool FileWrite(const char* File, const void* Data, std::int32_t DataSize) = 0;
    // Copies at most DataToRead bytes; answers the count copied (0 for an unknown file).
    virtual std::int32_t FileRead(const char* File, void* Data, std::int32_t DataToRead) = 0;
    virtual SteamAPICall_t FileWriteAsync(const char* File, const void* Data, std::uint32_t DataSize) = 0;  // 1331
    virtual SteamAPICall_t FileReadAsync(const char* File, std::uint32_t Offset, std::uint32_t ToRead) = 0;  // 1332
    // The bytes of a completed FileReadAsync, once; false for a read Steam does not hold.
    virtual bool FileReadAsyncComplete(SteamAPICall_t ReadCall, void* Buffer, std::uint32_t ToRead) = 0;
    virtual bool FileForget(const char* File) = 0;
    virtual bool FileDelete(const char* File) = 0;
    virtual SteamAPICall_t FileShare(const char* File) = 0;  // 1307
    virtual bool SetSyncPlatforms(const char* File, ERemoteStoragePlatform Platforms) = 0;

    // Streamed writes: the file is replaced when the stream closes, untouched when it is cancelled.
    virtual UGCFileWriteStreamHandle_t FileWriteStreamOpen(const char* File) = 0;
    virtual bool FileWriteStreamWriteChunk(UGCFileWriteStreamHandle_t Stream, const void* Data,
                                           std::int32_t DataSize) = 0;
    virtual bool FileWriteStreamClose(UGCFileWriteStreamHandle_t Stream) = 0;
    virtual bool FileWriteStreamCancel(UGCFileWriteStreamHandle_t Stream) = 0;

    // What the cloud holds.
    virtual bool FileExists(const char* File) = 0;
    virtual bool FilePersisted(const char* File) = 0;
    virtual std::int32_t GetFileSize(const char* File) = 0;
    virtual std::int64_t GetFileTimestamp(const char* File) = 0;  // Unix seconds
    virtual ERemoteStoragePlatform GetSyncPlatforms(const char* File) = 0;
    virtual std::int32_t GetFileCount() = 0;
    // Null for an index out of range.
    virtual const char* GetFileNameAndSize(int File, std::int32_t* FileSizeInBytes) = 0;
    virtual bool GetQuota(std::uint64_t* TotalBytes, std::uint64_t* AvailableBytes) = 0;
    virtual bool IsCloudEnabledForAccount() = 0;
    virtual bool IsCloudEnabledForApp() = 0;
    virtual void SetCloudEnabledForApp(bool bEnabled) = 0;

    // Shared content.
    virtual SteamAPICall_t UGCDownload(UGCHandle_t Content, std::uint32_t Priority) = 0;  // 1317
    virtual bool GetUGCDownloadProgress(UGCHandle_t Content, std::int32_t* BytesDownloaded,
                                        std::int32_t* BytesExpected) = 0;
    // The name stays Steam's: it lives as long as the process and is only read.
    virtual bool GetUGCDetails(UGCHandle_t Content, AppId_t* AppID, char** Name, std::int32_t* FileSizeInBytes,
                               CSteamID* SteamIDOwner) = 0;
    virtual std::int32_t UGCRead(UGCHandle_t Content, void* Data, std::int32_t DataToRead, std::uint32_t Offset,
                                 EUGCReadAction Action) = 0;
    virtual std::int32_t GetCachedUGCCount() = 0;
    virtual UGCHandle_t GetCachedUGCHandle(std::int32_t CachedContent) = 0;
    virtual SteamAPICall_t UGCDownloadToLocation(UGCHandle_t Content, const char* Location,
                                                 std::uint32_t Priority) = 0;  // 1317

protected:
    ~ISteamRemoteStorage() = default;
};

inline ISteamRemoteStorage* SteamRemoteStorage() { return SteamUserInterface<ISteamRemoteStorage>(); }
