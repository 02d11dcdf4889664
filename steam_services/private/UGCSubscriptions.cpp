// The functions of UUGC's user side that convert, guard or buffer rather than forward.
#include "QuillonBuffers.h"
#include "UGC.h"
#include <array>

using QuillonSteam::Call;

namespace
{
// Steam writes an installed item's folder into a buffer of this size.
constexpr size_t FolderBufferSize = 256;

// The order in which GetItemState lists the set bits.
constexpr ESteamItemState ReportedStates[] = {ESteamItemState::Downloading, ESteamItemState::DownloadPending,
                                              ESteamItemState::Installed,   ESteamItemState::LegacyItem,
                                              ESteamItemState::NeedsUpdate, ESteamItemState::Subscribed};
}  // namespace

int32 UUGC::GetSubscribedItems(std::vector<FPublishedFileID>& PublishedFileIDs, int32 MaxEntries)
{
    PublishedFileIDs.clear();
    // With a negative limit or no Steam interface the list stays empty and the count is 0.
    if (MaxEntries < 0 || !SteamUGC())
        return 0;
    std::vector<PublishedFileId_t> IDs = QuillonBuffers::ZeroFilled<PublishedFileId_t>(MaxEntries);
    const int32 Count = Call<int32>(&ISteamUGC::GetSubscribedItems, IDs.data(), static_cast<uint32>(IDs.size()));
    // The list keeps the buffer's length, while Count is Steam's answer: with MaxEntries 10 and 3
    // subscriptions, it returns 3 and the last seven IDs are 0. Callers should go by the count.
    PublishedFileIDs = FromSteamPublishedFileIDs(IDs);
    return Count;
}

int32 UUGC::GetItemState(FPublishedFileID PublishedFileID, std::vector<ESteamItemState>& States)
{
    States.clear();
    const uint32 Bits = Call<uint32>(&ISteamUGC::GetItemState, PublishedFileID);
    // Tests one bit at a time in the order of ReportedStates, not in bit order. Steam's value 5,
    // subscribed (1) plus installed (4), gives Installed, then Subscribed.
    for (ESteamItemState State : ReportedStates)
        if (Bits & static_cast<uint32>(State))
            States.push_back(State);
    // The raw bits are returned as well, so a flag that ReportedStates doesn't list still reaches
    // the caller.
    return static_cast<int32>(Bits);
}

bool UUGC::GetItemInstallInfo(FPublishedFileID PublishedFileID, int32& SizeOnDisk, FString& Folder, int32& TimeStamp)
{
    SizeOnDisk = 0;
    TimeStamp = 0;
    if (!SteamUGC())
        return false;
    // Zero-filled, so Folder comes out empty if Steam writes no path.
    std::array<char, FolderBufferSize> Buffer{};
    const bool bInstalled = Call<bool>(&ISteamUGC::GetItemInstallInfo, PublishedFileID, SizeOnDisk, Buffer.data(),
                                       static_cast<uint32>(Buffer.size()), TimeStamp);
    Folder = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    return bInstalled;
}

bool UUGC::GetItemDownloadInfo(FPublishedFileID PublishedFileID, int32& BytesDownloaded, int32& BytesTotal)
{
    BytesDownloaded = 0;
    BytesTotal = 0;
    return Call<bool>(&ISteamUGC::GetItemDownloadInfo, PublishedFileID, BytesDownloaded, BytesTotal);
}
