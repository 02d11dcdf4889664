/*
 * Simulates Steam's cloud files in memory: named byte buffers with a timestamp, a persisted flag
 * and sync platforms, under a shared quota. Direct writes, asynchronous writes and closed write
 * streams all end in WriteSimCloudFile, so its name, size and quota checks hold for each of them.
 * Asynchronous reads copy the bytes when started and keep them under the call handle until
 * FileReadAsyncComplete collects them. Streams gather chunks apart from the files, which change
 * only when the stream is closed.
 */
#include "SimRemoteStorage.h"
#include "SimFriendsLookup.h"
#include "SimRemoteStorageLookup.h"
#include "SteamRemoteStorageRecords.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

namespace
{
// Summed afresh on each call, so writes and deletes have no running total to keep in step. Open
// streams and waiting asynchronous reads do not count.
std::uint64_t UsedBytes(const FSteamSimRemoteStorageState& Cloud)
{
    std::uint64_t Used = 0;
    for (const auto& [Name, File] : Cloud.Files)
        Used += File.Bytes.size();
    return Used;
}

std::uint64_t AvailableBytes(const FSteamSimRemoteStorageState& Cloud)
{
    const std::uint64_t Used = UsedBytes(Cloud);
    // The subtraction is unsigned and would wrap to a huge number if the files outgrew the quota:
    // with 100 bytes in total and 120 used, this gives 0.
    return Cloud.TotalBytes > Used ? Cloud.TotalBytes - Used : 0;
}

FSteamSimRemoteStorageState& Cloud(FSteamSimCore& Core) { return Core.State.RemoteStorage; }

// What a write hands over, as the log shows it.
FSimBytes LoggedBytes(const void* Data, std::int64_t Size)
{
    // A size that is negative or does not fit an int is logged as no bytes. The callers log the
    // size as an argument of its own, so the real number still appears.
    return {Data, Size > 0 && Size <= INT32_MAX ? static_cast<int>(Size) : 0};
}

// The record's own call handle is known only once the call is started.
SteamAPICall_t StartAsyncRead(FSteamSimCore& Core, RemoteStorageFileReadAsyncComplete_t Record,
                              std::vector<std::uint8_t> Bytes)
{
    // The call is started with an unfinished record to obtain its handle. The handle then goes
    // into the record, and the stored copy is replaced, so that the result the game receives names
    // its own call.
    const SteamAPICall_t Call = Core.Calls.Start(Record);
    Record.FileReadAsync = Call;
    Core.Calls.Find(Call)->Record = SimBytes(&Record, static_cast<int>(sizeof(Record)));
    // Kept under the same handle, which is how FileReadAsyncComplete finds them. Failed reads
    // store an empty buffer here too.
    Cloud(Core).AsyncReads[Call] = std::move(Bytes);
    return Call;
}
}

// Null means no such file, and a null name is answered the same way because it cannot be used as a
// key. The pointer leads into the state, so changes through it are kept.
FSteamSimCloudFile* FindSimCloudFile(FSteamSimRemoteStorageState& Cloud, const char* File)
{
    if (!File)
        return nullptr;
    auto Found = Cloud.Files.find(File);
    return Found == Cloud.Files.end() ? nullptr : &Found->second;
}

bool WriteSimCloudFile(FSteamSimRemoteStorageState& Cloud, const char* File, const void* Data, std::int64_t Size)
{
    // Zero bytes are allowed, even with null Data, and make an empty file. A null or empty name, a
    // negative size, or bytes promised without Data are refused.
    if (!File || !*File || Size < 0 || (Size > 0 && !Data))
        return false;
    const FSteamSimCloudFile* Old = FindSimCloudFile(Cloud, File);
    // The write replaces the old contents, so their size counts as free. With a quota of 100, 90
    // used and an old file of 30, up to 10 + 30 = 40 bytes fit.
    const std::uint64_t Freed = Old ? Old->Bytes.size() : 0;
    if (static_cast<std::uint64_t>(Size) > AvailableBytes(Cloud) + Freed)
        return false;
    // Creates the entry if it is new, and only after the checks, so a refused write leaves neither
    // an empty file nor a changed one. An existing file keeps its sync platforms.
    FSteamSimCloudFile& Written = Cloud.Files[File];
    const auto* Bytes = static_cast<const std::uint8_t*>(Data);
    Written.Bytes.assign(Bytes, Bytes + Size);
    Written.Timestamp = Cloud.Now;
    // Writing also undoes an earlier FileForget.
    Written.bPersisted = true;
    return true;
}

std::int32_t CopySimBytes(const std::vector<std::uint8_t>& Bytes, std::uint64_t Offset, void* Dest,
                          std::int64_t Count)
{
    // An offset at or past the end copies nothing. This also keeps the subtraction below from
    // wrapping.
    if (!Dest || Count <= 0 || Offset >= Bytes.size())
        return 0;
    // The shorter of what is left and what is wanted: 10 bytes from offset 8 with a Count of 5
    // gives 2. The return value tells the caller how many arrived.
    const size_t Copied = std::min(Bytes.size() - static_cast<size_t>(Offset), static_cast<size_t>(Count));
    std::memcpy(Dest, Bytes.data() + Offset, Copied);
    return static_cast<std::int32_t>(Copied);
}

bool FSimRemoteStorage::FileWrite(const char* File, const void* Data, std::int32_t DataSize)
{
    // The size is widened to 64 bits on the way, so a negative DataSize stays negative and is
    // refused by WriteSimCloudFile.
    return Answer<bool>(
        "FileWrite", [&](FSteamSimCore& Core) { return WriteSimCloudFile(Cloud(Core), File, Data, DataSize); }, File,
        LoggedBytes(Data, DataSize), DataSize);
}

std::int32_t FSimRemoteStorage::FileRead(const char* File, void* Data, std::int32_t DataToRead)
{
    return FileAnswer<std::int32_t>(
        "FileRead", File, 0, [&](FSteamSimCloudFile& Found) { return CopySimBytes(Found.Bytes, 0, Data, DataToRead); },
        Data, DataToRead);
}

SteamAPICall_t FSimRemoteStorage::FileWriteAsync(const char* File, const void* Data, std::uint32_t DataSize)
{
    return Answer<SteamAPICall_t>(
        "FileWriteAsync",
        [&](FSteamSimCore& Core) {
            // The file is written at once and only the outcome travels through the call result, so
            // a read straight after this call already sees the new bytes. A refused write still
            // returns a call, whose record carries k_EResultFail.
            const bool bWritten = WriteSimCloudFile(Cloud(Core), File, Data, DataSize);
            return Core.Calls.Start(RemoteStorageFileWriteAsyncComplete_t{bWritten ? k_EResultOK : k_EResultFail});
        },
        File, LoggedBytes(Data, DataSize), DataSize);
}

// The bytes are taken now; FileReadAsyncComplete hands them over once the call has completed.
SteamAPICall_t FSimRemoteStorage::FileReadAsync(const char* File, std::uint32_t Offset, std::uint32_t ToRead)
{
    return Answer<SteamAPICall_t>(
        "FileReadAsync",
        [&](FSteamSimCore& Core) {
            const FSteamSimCloudFile* Found = FindSimCloudFile(Cloud(Core), File);
            if (!Found)
                return StartAsyncRead(Core, {0, k_EResultFileNotFound, Offset, 0}, {});
            // An offset equal to the size is still valid and reads zero bytes; only one beyond it
            // is an error. The first field of each record is a placeholder 0 that StartAsyncRead
            // fills in.
            if (Offset > Found->Bytes.size())
                return StartAsyncRead(Core, {0, k_EResultInvalidParam, Offset, 0}, {});
            // The buffer is cut to what exists: a 10-byte file read from offset 4 with ToRead 100
            // gives 6 bytes. A later write or delete does not alter this copy.
            std::vector<std::uint8_t> Bytes(std::min<size_t>(ToRead, Found->Bytes.size() - Offset));
            CopySimBytes(Found->Bytes, Offset, Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
            // Taken before Bytes is moved from, since the record needs the length.
            const auto Read = static_cast<std::uint32_t>(Bytes.size());
            return StartAsyncRead(Core, {0, k_EResultOK, Offset, Read}, std::move(Bytes));
        },
        File, Offset, ToRead);
}

bool FSimRemoteStorage::FileReadAsyncComplete(SteamAPICall_t ReadCall, void* Buffer, std::uint32_t ToRead)
{
    return Answer<bool>(
        "FileReadAsyncComplete",
        [&](FSteamSimCore& Core) {
            auto& Reads = Cloud(Core).AsyncReads;
            auto Found = Reads.find(ReadCall);
            // A null Buffer is refused without erasing the entry, so the caller can try again with
            // a real one.
            if (Found == Reads.end() || !Buffer)
                return false;
            CopySimBytes(Found->second, 0, Buffer, ToRead);
            // The bytes can be collected once; a second call with the same handle returns false.
            Reads.erase(Found);
            return true;
        },
        ReadCall, Buffer, ToRead);
}

bool FSimRemoteStorage::FileForget(const char* File)
{
    return FileAnswer<bool>("FileForget", File, false, [](FSteamSimCloudFile& Found) {
        // The contents stay readable and still count towards the quota; only the persisted flag is
        // cleared.
        Found.bPersisted = false;
        return true;
    });
}

bool FSimRemoteStorage::FileDelete(const char* File)
{
    // The null test comes first because File is used as a key. Erasing gives the file's bytes back
    // to the quota, as UsedBytes sums what remains.
    return Answer<bool>(
        "FileDelete", [&](FSteamSimCore& Core) { return File && Cloud(Core).Files.erase(File) > 0; }, File);
}

bool FSimRemoteStorage::SetSyncPlatforms(const char* File, ERemoteStoragePlatform Platforms)
{
    return FileAnswer<bool>(
        "SetSyncPlatforms", File, false,
        [&](FSteamSimCloudFile& Found) {
            Found.SyncPlatforms = Platforms;
            return true;
        },
        Platforms);
}

UGCFileWriteStreamHandle_t FSimRemoteStorage::FileWriteStreamOpen(const char* File)
{
    return Answer<UGCFileWriteStreamHandle_t>(
        "FileWriteStreamOpen",
        [&](FSteamSimCore& Core) {
            if (!File || !*File)
                return k_UGCFileStreamHandleInvalid;
            const UGCFileWriteStreamHandle_t Stream = Cloud(Core).NextStream++;
            // The target file is neither created nor changed yet. Several streams may name the
            // same file, and the one closed last then decides its contents.
            Cloud(Core).Streams[Stream] = {File, {}};
            return Stream;
        },
        File);
}

bool FSimRemoteStorage::FileWriteStreamWriteChunk(UGCFileWriteStreamHandle_t Stream, const void* Data,
                                                  std::int32_t DataSize)
{
    return Answer<bool>(
        "FileWriteStreamWriteChunk",
        [&](FSteamSimCore& Core) {
            auto Found = Cloud(Core).Streams.find(Stream);
            // A refused chunk leaves the earlier ones in place and the stream open. The quota is
            // not tested until the stream is closed.
            if (Found == Cloud(Core).Streams.end() || DataSize < 0 || (DataSize > 0 && !Data))
                return false;
            const auto* Bytes = static_cast<const std::uint8_t*>(Data);
            Found->second.Bytes.insert(Found->second.Bytes.end(), Bytes, Bytes + DataSize);
            return true;
        },
        Stream, LoggedBytes(Data, DataSize), DataSize);
}

bool FSimRemoteStorage::FileWriteStreamClose(UGCFileWriteStreamHandle_t Stream)
{
    return Answer<bool>(
        "FileWriteStreamClose",
        [&](FSteamSimCore& Core) {
            auto Found = Cloud(Core).Streams.find(Stream);
            if (Found == Cloud(Core).Streams.end())
                return false;
            // The stream is taken out and erased before the write, so its handle is finished even
            // when WriteSimCloudFile refuses the data, for example over quota. The gathered chunks
            // are then lost.
            const FSteamSimWriteStream Closed = std::move(Found->second);
            Cloud(Core).Streams.erase(Found);
            return WriteSimCloudFile(Cloud(Core), Closed.File.c_str(), Closed.Bytes.data(),
                                     static_cast<std::int64_t>(Closed.Bytes.size()));
        },
        Stream);
}

bool FSimRemoteStorage::FileWriteStreamCancel(UGCFileWriteStreamHandle_t Stream)
{
    // Drops the gathered chunks and leaves the files alone. An unknown or already closed stream
    // gives false.
    return Answer<bool>(
        "FileWriteStreamCancel", [&](FSteamSimCore& Core) { return Cloud(Core).Streams.erase(Stream) > 0; }, Stream);
}

bool FSimRemoteStorage::FileExists(const char* File)
{
    return FileAnswer<bool>("FileExists", File, false, [](FSteamSimCloudFile&) { return true; });
}

bool FSimRemoteStorage::FilePersisted(const char* File)
{
    // False covers both a missing file and one that was forgotten; FileExists tells the two apart.
    return FileAnswer<bool>("FilePersisted", File, false, [](FSteamSimCloudFile& Found) { return Found.bPersisted; });
}

std::int32_t FSimRemoteStorage::GetFileSize(const char* File)
{
    return FileAnswer<std::int32_t>("GetFileSize", File, 0, [](FSteamSimCloudFile& Found) {
        return static_cast<std::int32_t>(Found.Bytes.size());
    });
}

std::int64_t FSimRemoteStorage::GetFileTimestamp(const char* File)
{
    return FileAnswer<std::int64_t>("GetFileTimestamp", File, std::int64_t(0),
                                    [](FSteamSimCloudFile& Found) { return Found.Timestamp; });
}

ERemoteStoragePlatform FSimRemoteStorage::GetSyncPlatforms(const char* File)
{
    return FileAnswer<ERemoteStoragePlatform>("GetSyncPlatforms", File, std::uint32_t(k_ERemoteStoragePlatformNone),
                                              [](FSteamSimCloudFile& Found) { return Found.SyncPlatforms; });
}

std::int32_t FSimRemoteStorage::GetFileCount()
{
    return Answer<std::int32_t>("GetFileCount", [](FSteamSimCore& Core) { return SimCount(Cloud(Core).Files); });
}

const char* FSimRemoteStorage::GetFileNameAndSize(int File, std::int32_t* FileSizeInBytes)
{
    return Answer<const char*>(
        "GetFileNameAndSize",
        [&](FSteamSimCore& Core) -> std::optional<std::string> {
            const auto& Files = Cloud(Core).Files;
            if (File < 0 || File >= SimCount(Files))
                return std::nullopt;
            // The index follows the iteration order of Files, so adding or deleting a file can
            // shift the later ones. With an index out of range the size output is not written.
            const auto& [Name, Found] = *std::next(Files.begin(), File);
            SimWrite(FileSizeInBytes, Found.Bytes.size());
            return Name;
        },
        File, FileSizeInBytes);
}

bool FSimRemoteStorage::GetQuota(std::uint64_t* TotalBytes, std::uint64_t* AvailableBytes)
{
    return Answer<bool>(
        "GetQuota",
        [&](FSteamSimCore& Core) {
            SimWrite(TotalBytes, Cloud(Core).TotalBytes);
            // The parameter AvailableBytes hides the helper function of the same name, so the
            // leading :: is needed to reach it.
            SimWrite(AvailableBytes, ::AvailableBytes(Cloud(Core)));
            return true;
        },
        TotalBytes, AvailableBytes);
}

bool FSimRemoteStorage::IsCloudEnabledForAccount()
{
    return Answer<bool>("IsCloudEnabledForAccount",
                        [](FSteamSimCore& Core) { return Cloud(Core).bCloudEnabledForAccount; });
}

bool FSimRemoteStorage::IsCloudEnabledForApp()
{
    return Answer<bool>("IsCloudEnabledForApp", [](FSteamSimCore& Core) { return Cloud(Core).bCloudEnabledForApp; });
}

void FSimRemoteStorage::SetCloudEnabledForApp(bool bEnabled)
{
    // Changes the flag alone: the stored files stay, and IsCloudEnabledForAccount reads a separate
    // flag.
    Act(
        "SetCloudEnabledForApp", [&](FSteamSimCore& Core) { Cloud(Core).bCloudEnabledForApp = bEnabled; }, bEnabled);
}
