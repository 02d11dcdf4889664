// The functions of URemoteStorage that adapt what scripts give or Steam answers rather than
// forward it.
#include "OnlineAsyncTaskQuillonCall.h"
#include "QuillonBuffers.h"
#include "RemoteStorage.h"

using QuillonSteam::Call;
using QuillonSteam::FromSteam;

namespace
{
// Size zero bytes for Steam to fill, Size bounded first.
std::vector<uint8> ZeroFilledBytes(int32 Size)
{
    // The bound keeps a script's size request from causing an unlimited allocation, and the zeros
    // mean that bytes Steam does not write have a known value.
    return QuillonBuffers::ZeroFilled<uint8>(Size, QuillonBuffers::MaxBytes);
}

// Meant for buffers from ZeroFilledBytes, whose size began as an int32, so the cast loses nothing.
int32 SizeOf(const std::vector<uint8>& Bytes) { return static_cast<int32>(Bytes.size()); }

// Scripts keep All at 254, which leaves out bit 0, Windows: sent as it stands it would switch
// syncing off on the very platform the game runs on.
ERemoteStoragePlatform ToSteamPlatforms(ESteamRemoteStoragePlatform Platform)
{
    if (Platform == ESteamRemoteStoragePlatform::All)
        return k_ERemoteStoragePlatformAll;
    // Every other value keeps its bits, so a single platform is sent just as the script chose it.
    return static_cast<ERemoteStoragePlatform>(Platform);
}
}  // namespace

int32 URemoteStorage::FileRead(const FString& File, std::vector<uint8>& Buffer, int32 DataToRead)
{
    Buffer.clear();
    // Without the Steam interface the method leaves before allocating, and the caller gets an
    // empty Buffer and 0.
    if (!SteamRemoteStorage())
        return 0;
    Buffer = ZeroFilledBytes(DataToRead);
    // Steam is given the buffer's real size, not DataToRead, so a reduced request cannot be
    // overrun. Buffer is not trimmed: if 100 bytes arrive in a buffer of 4096, the return value is
    // 100 and the rest stays zero.
    return Call<int32>(&ISteamRemoteStorage::FileRead, File, static_cast<void*>(Buffer.data()), SizeOf(Buffer));
}

bool URemoteStorage::FileWrite(const FString& File, const std::vector<uint8>& Data)
{
    // ToSteamBytes supplies the pointer and size as a pair, so both describe the same data; Bytes
    // must not outlive Data.
    const QuillonBuffers::FSteamBytes Bytes = QuillonBuffers::ToSteamBytes(Data);
    return Call<bool>(&ISteamRemoteStorage::FileWrite, File, Bytes.Data, Bytes.Size);
}

bool URemoteStorage::FileWriteStreamWriteChunk(FUGCFileWriteStreamHandle Handle, const std::vector<uint8>& Data)
{
    const QuillonBuffers::FSteamBytes Bytes = QuillonBuffers::ToSteamBytes(Data);
    return Call<bool>(&ISteamRemoteStorage::FileWriteStreamWriteChunk, Handle, Bytes.Data, Bytes.Size);
}

// Call this with the struct received from FileReadAsync; its ReadCallHandle tells Steam which
// finished read to copy from. BytesToRead should be the amount that was requested.
bool URemoteStorage::FileReadAsyncComplete(const FRemoteStorageFileReadAsyncComplete& ReadCall,
                                           std::vector<uint8>& Buffer, int32 BytesToRead)
{
    Buffer.clear();
    if (!SteamRemoteStorage())
        return false;
    Buffer = ZeroFilledBytes(BytesToRead);
    return Call<bool>(&ISteamRemoteStorage::FileReadAsyncComplete, ReadCall.ReadCallHandle,
                      static_cast<void*>(Buffer.data()), SizeOf(Buffer));
}

// File is an index below GetFileCount, not a name. The size is cleared first, so it is 0 if the
// call writes nothing.
FString URemoteStorage::GetFileNameAndSize(int32 File, int32& FileSizeInBytes)
{
    FileSizeInBytes = 0;
    return Call<FString>(&ISteamRemoteStorage::GetFileNameAndSize, File, FileSizeInBytes);
}

int32 URemoteStorage::GetFileTimestamp(const FString& File)
{
    return Call<int32>(&ISteamRemoteStorage::GetFileTimestamp, File);
}

bool URemoteStorage::GetQuota(int32& TotalBytes, int32& AvailableBytes)
{
    TotalBytes = AvailableBytes = 0;
    return Call<bool>(&ISteamRemoteStorage::GetQuota, TotalBytes, AvailableBytes);
}

ESteamRemoteStoragePlatform URemoteStorage::GetSyncPlatforms(const FString& File)
{
    return Call<ESteamRemoteStoragePlatform>(&ISteamRemoteStorage::GetSyncPlatforms, File);
}

bool URemoteStorage::SetSyncPlatforms(const FString& File, ESteamRemoteStoragePlatform RemoteStoragePlatform)
{
    // The mask is translated on the way in, because the script's All and Steam's All have
    // different bits.
    return Call<bool>(&ISteamRemoteStorage::SetSyncPlatforms, File, ToSteamPlatforms(RemoteStoragePlatform));
}

bool URemoteStorage::GetUGCDetails(FSteamUGCHandle Handle, int32& AppID, FString& Name, int32& FileSizeInBytes,
                                   FSteamID& SteamIDOwner)
{
    Name.clear();
    FileSizeInBytes = 0;
    SteamIDOwner = FSteamID();
    AppId_t SteamAppID = 0;
    // Steam sets this to text of its own; it is copied into Name below and never freed here.
    char* SteamName = nullptr;
    int32 Size = 0;
    CSteamID Owner;
    // Steam writes into locals of its own types, and they are converted only after success, so a
    // failed call passes no half-filled values on.
    if (!Call<bool>(&ISteamRemoteStorage::GetUGCDetails, Handle, SteamAppID, SteamName, Size, Owner))
        return false;
    AppID = FromSteam<int32>(SteamAppID);
    FileSizeInBytes = Size;
    SteamIDOwner = FSteamID(Owner);
    Name = QuillonSteam::FromSteamText(SteamName);
    return true;
}

// The content must have been downloaded first. To read a large item in pieces, raise Offset by the
// bytes returned each time; Action tells Steam whether to keep the file open for the next piece.
int32 URemoteStorage::UGCRead(FSteamUGCHandle Content, std::vector<uint8>& OutData, int32 DataToRead, int32 Offset,
                              ESteamUGCReadAction Action)
{
    OutData = ZeroFilledBytes(DataToRead);
    return Call<int32>(&ISteamRemoteStorage::UGCRead, Content, static_cast<void*>(OutData.data()), SizeOf(OutData),
                       Offset, Action);
}

void URemoteStorage::FileReadAsync(const FOnFileReadAsync& Callback, const FString& File, int32 Offset,
                                   int32 BytesToRead)
{
    // The count is bounded before queueing, just as the buffer size is bounded later in
    // FileReadAsyncComplete.
    QueueQuillonCall<RemoteStorageCalls::FileReadAsync>(this, Callback, File, Offset,
                                                        QuillonBuffers::BoundBytes(BytesToRead));
}
