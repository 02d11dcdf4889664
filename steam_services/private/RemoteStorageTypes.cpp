/*
 * Converts Steam's remote storage records into engine structs and registers the structs, enums and
 * delegates that scripts see. The FromRecord functions pass result codes through ToSteamResult,
 * wrap handles and IDs in engine types, and copy text into strings of their own. Five delegates at
 * the end answer single asynchronous requests, while the other four announce subscription changes.
 */
#include "RemoteStorageTypes.h"
#include "QuillonSteamCall.h"
#include "QuillonText.h"

FRemoteStorageFileReadAsyncComplete
FRemoteStorageFileReadAsyncComplete::FromRecord(const RemoteStorageFileReadAsyncComplete_t& Record)
{
    // The values are given by position, so they must stay in the order the struct expects. The
    // last one is the call handle that URemoteStorage::FileReadAsyncComplete needs to fetch the
    // data; this struct itself carries only the offset and count, not the bytes.
    return {ToSteamResult(Record.Result), static_cast<int32>(Record.Offset), static_cast<int32>(Record.Read),
            Record.FileReadAsync};
}

FRemoteStorageFileWriteAsyncComplete
FRemoteStorageFileWriteAsyncComplete::FromRecord(const RemoteStorageFileWriteAsyncComplete_t& Record)
{
    // A write reports nothing but its result code.
    return {ToSteamResult(Record.Result)};
}

FRemoteStorageFileShareResult FRemoteStorageFileShareResult::FromRecord(const RemoteStorageFileShareResult_t& Record)
{
    // The name is widened byte by byte, not decoded as UTF-8: the bytes C3 A9 become two
    // characters here, while FromSteamBuffer, used for downloads, makes them one. The array size
    // limits the scan if there is no terminating zero.
    return {ToSteamResult(Record.Result), FSteamUGCHandle(Record.File),
            QuillonText::WidenLatin1(Record.Filename, sizeof(Record.Filename))};
}

FRemoteStorageDownloadUGCResult
FRemoteStorageDownloadUGCResult::FromRecord(const RemoteStorageDownloadUGCResult_t& Record)
{
    // Unlike the share result, this also names the owning app and user and the size, so a script
    // can identify the content without calling GetUGCDetails.
    return {ToSteamResult(Record.Result),
            FSteamUGCHandle(Record.File),
            static_cast<int32>(Record.AppID),
            Record.SizeInBytes,
            QuillonSteam::FromSteamBuffer(Record.FileName),
            FSteamID(Record.SteamIDOwner)};
}

FRemoteStorageSubscribePublishedFileResult
FRemoteStorageSubscribePublishedFileResult::FromRecord(const RemoteStorageSubscribePublishedFileResult_t& Record)
{
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId)};
}

// Puts an unsubscribe record into the subscribe struct, which works because both are built from
// the same two values. It has its own name so that the call shows which event the data came from.
FRemoteStorageSubscribePublishedFileResult FRemoteStorageSubscribePublishedFileResult::FromUnsubscribeRecord(
    const RemoteStorageUnsubscribePublishedFileResult_t& Record)
{
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId)};
}

// The same record as above, delivered in the struct made for unsubscribing.
FRemoteStorageUnsubscribePublishedFileResult
FRemoteStorageUnsubscribePublishedFileResult::FromRecord(const RemoteStorageUnsubscribePublishedFileResult_t& Record)
{
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId)};
}

VENUM_REFLECT(ESteamRemoteStoragePlatform, "/Script/Quillon")
{
    B.Value("None", ESteamRemoteStoragePlatform::None);
    B.Value("Windows", ESteamRemoteStoragePlatform::Windows);
    B.Value("OSX", ESteamRemoteStoragePlatform::OSX);
    B.Value("PS3", ESteamRemoteStoragePlatform::PS3);
    B.Value("Linux", ESteamRemoteStoragePlatform::Linux);
    B.Value("Reserved2", ESteamRemoteStoragePlatform::Reserved2);
    // All is a value of its own, and not the union of the entries above: it lacks the Windows bit,
    // which is why ToSteamPlatforms translates it before it goes to Steam.
    B.Value("All", ESteamRemoteStoragePlatform::All);
}

// The registered names keep the k_EUGCRead_ prefix of the C++ enumerators, so lookups by name must
// include it.
VENUM_REFLECT(ESteamUGCReadAction, "/Script/Quillon")
{
    B.Value("k_EUGCRead_ContinueReadingUntilFinished", ESteamUGCReadAction::k_EUGCRead_ContinueReadingUntilFinished);
    B.Value("k_EUGCRead_ContinueReading", ESteamUGCReadAction::k_EUGCRead_ContinueReading);
    B.Value("k_EUGCRead_Close", ESteamUGCReadAction::k_EUGCRead_Close);
}

// The call handle is not registered, so scripts cannot read it through reflection; they pass the
// whole struct to FileReadAsyncComplete instead.
VSTRUCT_REFLECT(FRemoteStorageFileReadAsyncComplete, "/Script/Quillon")
{
    B.Property("Result", &FRemoteStorageFileReadAsyncComplete::Result);
    B.Property("Offset", &FRemoteStorageFileReadAsyncComplete::Offset);
    B.Property("Read", &FRemoteStorageFileReadAsyncComplete::Read);
}

VSTRUCT_REFLECT(FRemoteStorageFileWriteAsyncComplete, "/Script/Quillon")
{
    B.Property("Result", &FRemoteStorageFileWriteAsyncComplete::Result);
}

VSTRUCT_REFLECT(FRemoteStorageFileShareResult, "/Script/Quillon")
{
    B.Property("Result", &FRemoteStorageFileShareResult::Result);
    B.Property("File", &FRemoteStorageFileShareResult::File);
    B.Property("Filename", &FRemoteStorageFileShareResult::Filename);
}

VSTRUCT_REFLECT(FRemoteStorageDownloadUGCResult, "/Script/Quillon")
{
    B.Property("Result", &FRemoteStorageDownloadUGCResult::Result);
    // The content handle is called FileHandle here but File in the share result; both have the
    // type FSteamUGCHandle.
    B.Property("FileHandle", &FRemoteStorageDownloadUGCResult::FileHandle);
    B.Property("AppID", &FRemoteStorageDownloadUGCResult::AppID);
    B.Property("SizeInBytes", &FRemoteStorageDownloadUGCResult::SizeInBytes);
    B.Property("Filename", &FRemoteStorageDownloadUGCResult::Filename);
    B.Property("SteamIDOwner", &FRemoteStorageDownloadUGCResult::SteamIDOwner);
}

VSTRUCT_REFLECT(FRemoteStorageSubscribePublishedFileResult, "/Script/Quillon")
{
    B.Property("Result", &FRemoteStorageSubscribePublishedFileResult::Result);
    // This name ends in "ID", whereas the unsubscribe struct below uses "PublishedFileId". Scripts
    // and saved data that refer to properties by name depend on each spelling.
    B.Property("PublishedFileID", &FRemoteStorageSubscribePublishedFileResult::PublishedFileID);
}

VSTRUCT_REFLECT(FRemoteStorageUnsubscribePublishedFileResult, "/Script/Quillon")
{
    B.Property("Result", &FRemoteStorageUnsubscribePublishedFileResult::Result);
    B.Property("PublishedFileId", &FRemoteStorageUnsubscribePublishedFileResult::PublishedFileId);
}

// This event and the one after it carry the app along with the published file, but no result code,
// since they announce a change rather than answer a request.
VSTRUCT_REFLECT(FRemoteStoragePublishedFileSubscribed, "/Script/Quillon")
{
    B.Property("PublishedFileId", &FRemoteStoragePublishedFileSubscribed::PublishedFileId);
    B.Property("AppID", &FRemoteStoragePublishedFileSubscribed::AppID);
}

VSTRUCT_REFLECT(FRemoteStoragePublishedFileUnsubscribed, "/Script/Quillon")
{
    B.Property("PublishedFileId", &FRemoteStoragePublishedFileUnsubscribed::PublishedFileId);
    B.Property("AppID", &FRemoteStoragePublishedFileUnsubscribed::AppID);
}

// The first four types belong to the assignable properties of URemoteStorage; the last five are
// the Callback parameters of its queued methods.
IMPLEMENT_DYNAMIC_DELEGATE(FOnRemoteStorageUnsubscribePublishedFileResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRemoteStorageSubscribePublishedFileResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRemoteStoragePublishedFileUnsubscribed, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRemoteStoragePublishedFileSubscribed, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnFileReadAsync, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnFileWriteAsync, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnFileShareAsync, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUGCDownloadAsync, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUGCDownloadToLocationAsync, "/Script/Quillon")
