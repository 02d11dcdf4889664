/*
 * Plain data layouts that report how cloud file writes, reads, shares and downloads and Workshop
 * subscriptions ended, with k_iCallback telling which struct a record's bytes hold and the asserts
 * stopping the build if a layout shifts.
 */
#pragma once
// The callbacks and call results of ISteamRemoteStorage. Each record carries its callback id; the
// sizes are fixed so that a record copied byte for byte keeps its meaning.
#include "CSteamID.h"
#include "ISteamRemoteStorage.h"
#include "SteamApiTypes.h"
#include <cstdint>

// Base of the ids below: the file share result, at offset 7, is 1307.
inline constexpr int k_iSteamRemoteStorageCallbacks = 1300;

struct RemoteStorageFileShareResult_t
{
    static constexpr int k_iCallback = k_iSteamRemoteStorageCallbacks + 7;
    EResult Result;
    UGCHandle_t File;
    char Filename[k_cchFilenameMax];
};
// Four bytes of padding align File to 8, and the 276 bytes used round up to 280.
static_assert(sizeof(RemoteStorageFileShareResult_t) == 280);

struct RemoteStorageSubscribePublishedFileResult_t
{
    static constexpr int k_iCallback = k_iSteamRemoteStorageCallbacks + 13;
    EResult Result;
    PublishedFileId_t PublishedFileId;
};
// 4 for Result, 4 of padding, 8 for the id.
static_assert(sizeof(RemoteStorageSubscribePublishedFileResult_t) == 16);

struct RemoteStorageUnsubscribePublishedFileResult_t
{
    static constexpr int k_iCallback = k_iSteamRemoteStorageCallbacks + 15;
    EResult Result;
    PublishedFileId_t PublishedFileId;
};
static_assert(sizeof(RemoteStorageUnsubscribePublishedFileResult_t) == 16);

struct RemoteStorageDownloadUGCResult_t
{
    static constexpr int k_iCallback = k_iSteamRemoteStorageCallbacks + 17;
    EResult Result;
    UGCHandle_t File;
    AppId_t AppID;
    std::int32_t SizeInBytes;
    char FileName[k_cchFilenameMax];  // UTF-8
    CSteamID SteamIDOwner;
};
static_assert(sizeof(RemoteStorageDownloadUGCResult_t) == 296);

struct RemoteStorageFileWriteAsyncComplete_t
{
    static constexpr int k_iCallback = k_iSteamRemoteStorageCallbacks + 31;
    EResult Result;
};
static_assert(sizeof(RemoteStorageFileWriteAsyncComplete_t) == 4);

// Holds no file bytes; they wait under the call handle until FileReadAsyncComplete takes them.
struct RemoteStorageFileReadAsyncComplete_t
{
    static constexpr int k_iCallback = k_iSteamRemoteStorageCallbacks + 32;
    SteamAPICall_t FileReadAsync;  // the read's own call handle, for FileReadAsyncComplete
    EResult Result;
    std::uint32_t Offset;
    std::uint32_t Read;
};
// The fields take 20 bytes; the 8-byte handle's alignment rounds that up to 24.
static_assert(sizeof(RemoteStorageFileReadAsyncComplete_t) == 24);
