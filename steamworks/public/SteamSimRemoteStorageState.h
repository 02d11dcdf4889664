#pragma once
// What the simulated Steam keeps of the user's cloud: files, quota and switches, open write
// streams, asynchronous reads waiting to be collected, and shared content. Tests read and change
// it through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamRemoteStorage.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FSteamSimCloudFile
{
    std::vector<std::uint8_t> Bytes;
    std::int64_t Timestamp = 0;  // Unix seconds of the last write
    bool bPersisted = true;      // false once forgotten: kept here, no longer synced
    std::uint32_t SyncPlatforms = k_ERemoteStoragePlatformAll;
};

struct FSteamSimWriteStream
{
    std::string File;
    std::vector<std::uint8_t> Bytes;  // written so far; the file changes only on close
};

struct FSteamSimContent
{
    AppId_t AppID = 0;
    std::string Name;  // UTF-8
    CSteamID Owner;
    std::vector<std::uint8_t> Bytes;
    std::int32_t BytesDownloaded = 0;  // equal to the size once downloaded
    std::string Location;              // where UGCDownloadToLocation put it; empty otherwise
};

struct FSteamSimRemoteStorageState
{
    std::map<std::string, FSteamSimCloudFile> Files;  // by name; GetFileNameAndSize counts in this order
    std::uint64_t TotalBytes = 1ull << 30;             // available = total less the files' bytes
    bool bCloudEnabledForAccount = true;
    bool bCloudEnabledForApp = true;
    std::int64_t Now = 1700000000;  // the time stamped on every write

    std::map<UGCFileWriteStreamHandle_t, FSteamSimWriteStream> Streams;
    UGCFileWriteStreamHandle_t NextStream = 1;
    // The bytes of each FileReadAsync by its call handle, until FileReadAsyncComplete takes them.
    std::map<SteamAPICall_t, std::vector<std::uint8_t>> AsyncReads;

    std::map<UGCHandle_t, FSteamSimContent> Content;  // shared files, by UGC handle
    UGCHandle_t NextContent = 9001;
    std::vector<UGCHandle_t> Cached;  // downloaded content, in download order
};
