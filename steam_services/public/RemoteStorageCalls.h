/*
 * Each constant describes one asynchronous Steam call: the record it is answered with, a task
 * name, the interface accessor, the function that starts it, the success rule and the converter to
 * the script struct. The starting functions turn script values into Steam's plain pointers and
 * unsigned numbers. When the answer arrives, its record goes through FromRecord to become what
 * scripts receive. All five calls use the ResultOK rule.
 */
#pragma once
// The call results of the remote-storage interface, one row each (QuillonCallResult.h). Their
// callback-delegate forms are functions of URemoteStorage; the interface has no nodes.
#include "ISteamRemoteStorage.h"
#include "QuillonBuffers.h"
#include "QuillonCallResult.h"
#include "QuillonSteamCall.h"
#include "RemoteStorageTypes.h"
#include <vector>

namespace RemoteStorageCalls
{
inline constexpr auto FileReadAsync = QuillonCallResult<RemoteStorageFileReadAsyncComplete_t>(
    "FOnlineAsyncTaskQuillonRemoteStorageFileReadAsync", &SteamRemoteStorage,
    [](ISteamRemoteStorage& Storage, const FString& File, int32 Offset, int32 BytesToRead) {
        // The casts do no range check: a negative number wraps, so an Offset of -1 reaches Steam
        // as 4294967295.
        return Storage.FileReadAsync(File.c_str(), static_cast<uint32>(Offset), static_cast<uint32>(BytesToRead));
    },
    QuillonSuccess::ResultOK, &FRemoteStorageFileReadAsyncComplete::FromRecord);

inline constexpr auto FileWriteAsync = QuillonCallResult<RemoteStorageFileWriteAsyncComplete_t>(
    "FOnlineAsyncTaskQuillonRemoteStorageFileWriteAsync", &SteamRemoteStorage,
    [](ISteamRemoteStorage& Storage, const FString& File, const std::vector<uint8>& Data) {
        // Pointer and size come from one conversion, so both describe the same bytes.
        const QuillonBuffers::FSteamBytes Bytes = QuillonBuffers::ToSteamBytes(Data);
        return Storage.FileWriteAsync(File.c_str(), Bytes.Data, static_cast<uint32>(Bytes.Size));
    },
    QuillonSuccess::ResultOK, &FRemoteStorageFileWriteAsyncComplete::FromRecord);

inline constexpr auto FileShare = QuillonCallResult<RemoteStorageFileShareResult_t>(
    "FOnlineAsyncTaskQuillonRemoteStorageFileShare", &SteamRemoteStorage,
    [](ISteamRemoteStorage& Storage, const FString& File) { return Storage.FileShare(File.c_str()); },
    QuillonSuccess::ResultOK, &FRemoteStorageFileShareResult::FromRecord);

inline constexpr auto UGCDownload = QuillonCallResult<RemoteStorageDownloadUGCResult_t>(
    "FOnlineAsyncTaskQuillonRemoteStorageUGCDownload", &SteamRemoteStorage,
    [](ISteamRemoteStorage& Storage, const FSteamUGCHandle& Content, int32 Priority) {
        return Storage.UGCDownload(Content.Value, static_cast<uint32>(Priority));
    },
    QuillonSuccess::ResultOK, &FRemoteStorageDownloadUGCResult::FromRecord);

// Shares its record and converter with UGCDownload, so a change to
// FRemoteStorageDownloadUGCResult::FromRecord affects both; only the task name and the request
// differ.
inline constexpr auto UGCDownloadToLocation = QuillonCallResult<RemoteStorageDownloadUGCResult_t>(
    "FOnlineAsyncTaskQuillonRemoteStorageUGCDownloadToLocation", &SteamRemoteStorage,
    [](ISteamRemoteStorage& Storage, const FSteamUGCHandle& Content, const FString& Location, int32 Priority) {
        return Storage.UGCDownloadToLocation(Content.Value, Location.c_str(), static_cast<uint32>(Priority));
    },
    QuillonSuccess::ResultOK, &FRemoteStorageDownloadUGCResult::FromRecord);
}  // namespace RemoteStorageCalls
