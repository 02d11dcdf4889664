#pragma once
// The script types of the remote-storage interface: its enumerations, the structs its events and
// call results deliver (each made from Steam's record by FromRecord), and their delegates.
#include "SteamHandles.h"
#include "SteamID.h"
#include "SteamRemoteStorageRecords.h"
#include "SteamResult.h"

// Steam's platform bits, except All: scripts and stored values know it as 254.
enum class ESteamRemoteStoragePlatform : uint8
{
    None = 0,
    Windows = 1,
    OSX = 2,
    PS3 = 4,
    Linux = 8,
    Reserved2 = 16,
    All = 254,
};
VENUM(ESteamRemoteStoragePlatform)

enum class ESteamUGCReadAction : uint8
{
    k_EUGCRead_ContinueReadingUntilFinished = 0,
    k_EUGCRead_ContinueReading = 1,
    k_EUGCRead_Close = 2,
};
VENUM(ESteamUGCReadAction)

struct FRemoteStorageFileReadAsyncComplete
{
    VSTRUCT(FRemoteStorageFileReadAsyncComplete)
    ESteamResult Result = ESteamResult::None;
    int32 Offset = 0;
    int32 Read = 0;
    // The read's call handle, which FileReadAsyncComplete hands back to Steam. Scripts do not see
    // it, but every copy a script makes of the struct carries it.
    uint64 ReadCallHandle = 0;
    static FRemoteStorageFileReadAsyncComplete FromRecord(const RemoteStorageFileReadAsyncComplete_t& Record);
    bool operator==(const FRemoteStorageFileReadAsyncComplete&) const = default;
};

struct FRemoteStorageFileWriteAsyncComplete
{
    VSTRUCT(FRemoteStorageFileWriteAsyncComplete)
    ESteamResult Result = ESteamResult::None;
    static FRemoteStorageFileWriteAsyncComplete FromRecord(const RemoteStorageFileWriteAsyncComplete_t& Record);
    bool operator==(const FRemoteStorageFileWriteAsyncComplete&) const = default;
};

struct FRemoteStorageFileShareResult
{
    VSTRUCT(FRemoteStorageFileShareResult)
    ESteamResult Result = ESteamResult::None;
    FSteamUGCHandle File;
    FString Filename;  // one character per byte of Steam's name
    static FRemoteStorageFileShareResult FromRecord(const RemoteStorageFileShareResult_t& Record);
    bool operator==(const FRemoteStorageFileShareResult&) const = default;
};

struct FRemoteStorageDownloadUGCResult
{
    VSTRUCT(FRemoteStorageDownloadUGCResult)
    ESteamResult Result = ESteamResult::None;
    FSteamUGCHandle FileHandle;
    int32 AppID = 0;
    int32 SizeInBytes = 0;
    FString Filename;
    FSteamID SteamIDOwner;
    static FRemoteStorageDownloadUGCResult FromRecord(const RemoteStorageDownloadUGCResult_t& Record);
    bool operator==(const FRemoteStorageDownloadUGCResult&) const = default;
};

struct FRemoteStorageSubscribePublishedFileResult
{
    VSTRUCT(FRemoteStorageSubscribePublishedFileResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileID;
    static FRemoteStorageSubscribePublishedFileResult
    FromRecord(const RemoteStorageSubscribePublishedFileResult_t& Record);
    // The Workshop's unsubscribe call answers in this struct too.
    static FRemoteStorageSubscribePublishedFileResult
    FromUnsubscribeRecord(const RemoteStorageUnsubscribePublishedFileResult_t& Record);
    bool operator==(const FRemoteStorageSubscribePublishedFileResult&) const = default;
};

struct FRemoteStorageUnsubscribePublishedFileResult
{
    VSTRUCT(FRemoteStorageUnsubscribePublishedFileResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileId;
    static FRemoteStorageUnsubscribePublishedFileResult
    FromRecord(const RemoteStorageUnsubscribePublishedFileResult_t& Record);
    bool operator==(const FRemoteStorageUnsubscribePublishedFileResult&) const = default;
};

// The payloads of Steam's callbacks 1321 and 1322; no callback is registered for them.
struct FRemoteStoragePublishedFileSubscribed
{
    VSTRUCT(FRemoteStoragePublishedFileSubscribed)
    FPublishedFileID PublishedFileId;
    int32 AppID = 0;
};

struct FRemoteStoragePublishedFileUnsubscribed
{
    VSTRUCT(FRemoteStoragePublishedFileUnsubscribed)
    FPublishedFileID PublishedFileId;
    int32 AppID = 0;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRemoteStorageUnsubscribePublishedFileResult,
                                            const FRemoteStorageUnsubscribePublishedFileResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRemoteStorageSubscribePublishedFileResult,
                                            const FRemoteStorageSubscribePublishedFileResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRemoteStoragePublishedFileUnsubscribed,
                                            const FRemoteStoragePublishedFileUnsubscribed&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRemoteStoragePublishedFileSubscribed,
                                            const FRemoteStoragePublishedFileSubscribed&, Data);

// The callbacks of the asynchronous functions. The two downloads share their struct, so their
// tasks are given the delegate type each time.
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnFileReadAsync, const FRemoteStorageFileReadAsyncComplete&, Data, bool,
                                   bWasSuccessful);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnFileWriteAsync, const FRemoteStorageFileWriteAsyncComplete&, Data, bool,
                                   bWasSuccessful);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnFileShareAsync, const FRemoteStorageFileShareResult&, Data, bool,
                                   bWasSuccessful);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnUGCDownloadAsync, const FRemoteStorageDownloadUGCResult&, Data, bool,
                                   bWasSuccessful);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnUGCDownloadToLocationAsync, const FRemoteStorageDownloadUGCResult&, Data, bool,
                                   bWasSuccessful);
