// Shared files: a shared cloud file becomes content with a UGC handle, which anyone may download
// and then read.
#include "SimFriendsLookup.h"
#include "SimRemoteStorage.h"
#include "SimRemoteStorageLookup.h"
#include "SteamRemoteStorageRecords.h"
#include <algorithm>

namespace
{
// The pointer leads to the stored entry itself, which lets Download change it in place. An unknown
// handle gives null.
FSteamSimContent* FindContent(FSteamSimCore& Core, UGCHandle_t Content)
{
    // A reference, because a copy of the map would leave the returned pointer dangling.
    auto& All = Core.State.RemoteStorage.Content;
    auto Found = All.find(Content);
    return Found == All.end() ? nullptr : &Found->second;
}

bool IsDownloaded(const FSteamSimContent& Content)
{
    // FileShare starts the count at 0, so 5 bytes of content fail this test until Download sets
    // the count to 5. Empty content passes from the start, since 0 equals 0.
    return Content.BytesDownloaded == static_cast<std::int32_t>(Content.Bytes.size());
}

// Downloads complete at once; the call result reports it.
SteamAPICall_t Download(FSteamSimCore& Core, UGCHandle_t Handle, const char* Location)
{
    // Zeroed first, so the record for an unknown handle carries just that handle and the error.
    RemoteStorageDownloadUGCResult_t Record{};
    Record.File = Handle;
    FSteamSimContent* Content = FindContent(Core, Handle);
    if (!Content)
    {
        // An unknown handle still starts a call. The caller learns of the failure from the record,
        // not from the returned call handle.
        Record.Result = k_EResultFileNotFound;
        return Core.Calls.Start(Record);
    }
    // Taking the full size in one step is what makes IsDownloaded true for later reads.
    Content->BytesDownloaded = static_cast<std::int32_t>(Content->Bytes.size());
    // The location is only recorded here. UGCDownload passes null, so a plain download after one
    // to a location resets it to empty.
    Content->Location = Location ? Location : "";
    std::vector<UGCHandle_t>& Cached = Core.State.RemoteStorage.Cached;
    // A repeated download must not add the handle again: the list gives both the cached count and
    // the index order, which is that of first download.
    if (!SimContains(Cached, Handle))
        Cached.push_back(Handle);
    Record.Result = k_EResultOK;
    Record.AppID = Content->AppID;
    // Relies on BytesDownloaded having been set above; before that it could still be 0.
    Record.SizeInBytes = Content->BytesDownloaded;
    CopySimText(Content->Name, Record.FileName, sizeof(Record.FileName));
    Record.SteamIDOwner = Content->Owner;
    return Core.Calls.Start(Record);
}
}

SteamAPICall_t FSimRemoteStorage::FileShare(const char* File)
{
    return Answer<SteamAPICall_t>(
        "FileShare",
        [&](FSteamSimCore& Core) {
            FSteamSimRemoteStorageState& Cloud = Core.State.RemoteStorage;
            // Starts out as the failure answer, so a missing file needs no branch of its own.
            RemoteStorageFileShareResult_t Record{k_EResultFileNotFound, k_UGCHandleInvalid, {}};
            CopySimText(File ? File : "", Record.Filename, sizeof(Record.Filename));
            if (const FSteamSimCloudFile* Shared = FindSimCloudFile(Cloud, File))
            {
                Record.Result = k_EResultOK;
                // Sharing the same file twice gives two contents: with NextContent at 7, the first
                // share gets handle 7 and the second 8.
                Record.File = Cloud.NextContent++;
                // The bytes are copied, so later writes to the cloud file leave shared content
                // unchanged. File cannot be null here, because the lookup found it. The 0 marks
                // the content as not yet downloaded.
                Cloud.Content[Record.File] = {Core.State.AppID, File, Core.State.User.SteamID, Shared->Bytes, 0, ""};
            }
            return Core.Calls.Start(Record);
        },
        File);
}

SteamAPICall_t FSimRemoteStorage::UGCDownload(UGCHandle_t Content, std::uint32_t Priority)
{
    return Answer<SteamAPICall_t>(
        "UGCDownload", [&](FSteamSimCore& Core) { return Download(Core, Content, nullptr); }, Content, Priority);
}

SteamAPICall_t FSimRemoteStorage::UGCDownloadToLocation(UGCHandle_t Content, const char* Location,
                                                        std::uint32_t Priority)
{
    // A null Location makes this behave just like UGCDownload.
    return Answer<SteamAPICall_t>(
        "UGCDownloadToLocation", [&](FSteamSimCore& Core) { return Download(Core, Content, Location); }, Content,
        Location, Priority);
}

bool FSimRemoteStorage::GetUGCDownloadProgress(UGCHandle_t Content, std::int32_t* BytesDownloaded,
                                               std::int32_t* BytesExpected)
{
    return Answer<bool>(
        "GetUGCDownloadProgress",
        [&](FSteamSimCore& Core) {
            // Known content is enough here, downloaded or not: 5 fresh bytes report 0 of 5.
            const FSteamSimContent* Found = FindContent(Core, Content);
            if (!Found)
                return false;
            SimWrite(BytesDownloaded, Found->BytesDownloaded);
            SimWrite(BytesExpected, Found->Bytes.size());
            return true;
        },
        Content, BytesDownloaded, BytesExpected);
}

// Steam knows the details of content once it has it.
bool FSimRemoteStorage::GetUGCDetails(UGCHandle_t Content, AppId_t* AppID, char** Name,
                                      std::int32_t* FileSizeInBytes, CSteamID* SteamIDOwner)
{
    return Answer<bool>(
        "GetUGCDetails",
        [&](FSteamSimCore& Core) {
            const FSteamSimContent* Found = FindContent(Core, Content);
            // On failure the method returns before any output is written, so the caller's
            // variables keep their old values.
            if (!Found || !IsDownloaded(*Found))
                return false;
            SimWrite(AppID, Found->AppID);
            // The cast only fits the interface's char** parameter; callers must not write through
            // the pointer.
            SimWrite(Name, const_cast<char*>(Core.Intern(Found->Name)));
            SimWrite(FileSizeInBytes, Found->Bytes.size());
            SimWrite(SteamIDOwner, Found->Owner);
            return true;
        },
        Content, AppID, Name, FileSizeInBytes, SteamIDOwner);
}

std::int32_t FSimRemoteStorage::UGCRead(UGCHandle_t Content, void* Data, std::int32_t DataToRead,
                                        std::uint32_t Offset, EUGCReadAction Action)
{
    return Answer<std::int32_t>(
        "UGCRead",
        [&](FSteamSimCore& Core) {
            const FSteamSimContent* Found = FindContent(Core, Content);
            // Unknown content and content not yet downloaded both answer 0. With 10 bytes stored,
            // a request for 4 from offset 8 copies 2.
            return Found && IsDownloaded(*Found) ? CopySimBytes(Found->Bytes, Offset, Data, DataToRead) : 0;
        },
        Content, Data, DataToRead, Offset, Action);
}

std::int32_t FSimRemoteStorage::GetCachedUGCCount()
{
    return Answer<std::int32_t>("GetCachedUGCCount",
                                [](FSteamSimCore& Core) { return SimCount(Core.State.RemoteStorage.Cached); });
}

UGCHandle_t FSimRemoteStorage::GetCachedUGCHandle(std::int32_t CachedContent)
{
    return Answer<UGCHandle_t>(
        "GetCachedUGCHandle",
        [&](FSteamSimCore& Core) {
            // k_UGCHandleInvalid is the answer for an index outside the list.
            return SimItemAt(Core.State.RemoteStorage.Cached, CachedContent, k_UGCHandleInvalid);
        },
        CachedContent);
}
