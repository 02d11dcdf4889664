#include "SimFriendsLookup.h"
#include "SimUGC.h"
#include "SteamRemoteStorageRecords.h"
#include <algorithm>
#include <string>

namespace
{
FSteamSimUGCDownload* FindDownload(FSteamSimUGCState& Workshop, PublishedFileId_t ID)
{
    for (FSteamSimUGCDownload& Download : Workshop.Downloads)
        if (Download.Item == ID)
            return &Download;
    return nullptr;
}

std::uint32_t ItemState(FSteamSimUGCState& Workshop, PublishedFileId_t ID)
{
    std::uint32_t State = k_EItemStateNone;
    if (SimContains(Workshop.Subscriptions, ID))
        State |= k_EItemStateSubscribed;
    if (auto It = Workshop.Installed.find(ID); It != Workshop.Installed.end())
    {
        State |= k_EItemStateInstalled;
        State |= It->second.bNeedsUpdate ? k_EItemStateNeedsUpdate : k_EItemStateNone;
        State |= It->second.bLegacyItem ? k_EItemStateLegacyItem : k_EItemStateNone;
    }
    if (const FSteamSimUGCDownload* Download = FindDownload(Workshop, ID))
        State |= Download->bStarted ? k_EItemStateDownloading : k_EItemStateDownloadPending;
    return State;
}

// A finished download: the item is installed as it is now, then both callbacks are posted. An item
// removed from the Workshop meanwhile reports FileNotFound and installs nothing.
void FinishDownload(FSteamSimCore& Core, const FSteamSimUGCDownload& Download)
{
    FSteamSimUGCState& Workshop = Core.State.UGC;
    const FSteamSimUGCItem* Item = FindSimUGCItem(Workshop, Download.Item);
    if (!Item)
    {
        Core.Post(DownloadItemResult_t{Core.State.AppID, Download.Item, k_EResultFileNotFound});
        return;
    }
    Workshop.Installed[Item->ID] = {false, false, Download.BytesTotal,
                                    SimUGCInstallFolder(Item->ConsumerAppID, Item->ID), Item->TimeUpdated};
    Core.Post(ItemInstalled_t{Item->ConsumerAppID, Item->ID});
    Core.Post(DownloadItemResult_t{Item->ConsumerAppID, Item->ID, k_EResultOK});
}

// Subscribing and unsubscribing answer with remote storage's records, which Steam also posts.
template <class TRecord>
SteamAPICall_t ChangeSubscription(FSteamSimCore& Core, PublishedFileId_t ID, bool bSubscribe)
{
    FSteamSimUGCState& Workshop = Core.State.UGC;
    if (!FindSimUGCItem(Workshop, ID))
        return Core.StartAndPost(TRecord{k_EResultFileNotFound, ID});
    const bool bWasSubscribed = SimContains(Workshop.Subscriptions, ID);
    if (bSubscribe && !bWasSubscribed)
        Workshop.Subscriptions.push_back(ID);
    if (!bSubscribe)
        std::erase(Workshop.Subscriptions, ID);
    if (bSubscribe != bWasSubscribed)
        Core.Post(UserSubscribedItemsListChanged_t{Core.State.AppID});
    return Core.StartAndPost(TRecord{k_EResultOK, ID});
}
}  // namespace

SteamAPICall_t FSimUGC::SubscribeItem(PublishedFileId_t PublishedFileID)
{
    return Answer<SteamAPICall_t>(
        "SubscribeItem",
        [&](FSteamSimCore& Core) {
            return ChangeSubscription<RemoteStorageSubscribePublishedFileResult_t>(Core, PublishedFileID, true);
        },
        PublishedFileID);
}

SteamAPICall_t FSimUGC::UnsubscribeItem(PublishedFileId_t PublishedFileID)
{
    return Answer<SteamAPICall_t>(
        "UnsubscribeItem",
        [&](FSteamSimCore& Core) {
            return ChangeSubscription<RemoteStorageUnsubscribePublishedFileResult_t>(Core, PublishedFileID, false);
        },
        PublishedFileID);
}

std::uint32_t FSimUGC::GetNumSubscribedItems()
{
    return Answer<std::uint32_t>("GetNumSubscribedItems", [](FSteamSimCore& Core) {
        return static_cast<std::uint32_t>(Core.State.UGC.Subscriptions.size());
    });
}

std::uint32_t FSimUGC::GetSubscribedItems(PublishedFileId_t* PublishedFileIDs, std::uint32_t MaxEntries)
{
    return Answer<std::uint32_t>(
        "GetSubscribedItems",
        [&](FSteamSimCore& Core) {
            const std::vector<PublishedFileId_t>& Subscribed = Core.State.UGC.Subscriptions;
            if (!PublishedFileIDs)
                return 0u;
            const size_t Count = std::min<size_t>(Subscribed.size(), MaxEntries);
            std::copy_n(Subscribed.begin(), Count, PublishedFileIDs);
            return static_cast<std::uint32_t>(Count);
        },
        static_cast<const void*>(PublishedFileIDs), MaxEntries);
}

std::uint32_t FSimUGC::GetItemState(PublishedFileId_t PublishedFileID)
{
    return Answer<std::uint32_t>(
        "GetItemState", [&](FSteamSimCore& Core) { return ItemState(Core.State.UGC, PublishedFileID); },
        PublishedFileID);
}

bool FSimUGC::GetItemInstallInfo(PublishedFileId_t PublishedFileID, std::uint64_t* SizeOnDisk, char* Folder,
                                 std::uint32_t FolderSize, std::uint32_t* TimeStamp)
{
    return Answer<bool>(
        "GetItemInstallInfo",
        [&](FSteamSimCore& Core) {
            auto It = Core.State.UGC.Installed.find(PublishedFileID);
            if (It == Core.State.UGC.Installed.end())
                return false;
            SimWrite(SizeOnDisk, It->second.SizeOnDisk);
            CopySimText(It->second.Folder, Folder, static_cast<int>(std::min<std::uint32_t>(FolderSize, INT32_MAX)));
            SimWrite(TimeStamp, It->second.TimeStamp);
            return true;
        },
        PublishedFileID, static_cast<const void*>(SizeOnDisk), static_cast<const void*>(Folder), FolderSize,
        static_cast<const void*>(TimeStamp));
}

bool FSimUGC::GetItemDownloadInfo(PublishedFileId_t PublishedFileID, std::uint64_t* BytesDownloaded,
                                  std::uint64_t* BytesTotal)
{
    return Answer<bool>(
        "GetItemDownloadInfo",
        [&](FSteamSimCore& Core) {
            const FSteamSimUGCDownload* Download = FindDownload(Core.State.UGC, PublishedFileID);
            if (!Download)
                return false;
            SimWrite(BytesDownloaded, Download->BytesDownloaded);
            SimWrite(BytesTotal, Download->BytesTotal);
            return true;
        },
        PublishedFileID, static_cast<const void*>(BytesDownloaded), static_cast<const void*>(BytesTotal));
}

// Asking again for a running download only raises its priority.
bool FSimUGC::DownloadItem(PublishedFileId_t PublishedFileID, bool bHighPriority)
{
    return Answer<bool>(
        "DownloadItem",
        [&](FSteamSimCore& Core) {
            FSteamSimUGCState& Workshop = Core.State.UGC;
            const FSteamSimUGCItem* Item = FindSimUGCItem(Workshop, PublishedFileID);
            if (!Item)
                return false;
            if (FSteamSimUGCDownload* Running = FindDownload(Workshop, PublishedFileID))
                Running->bHighPriority = Running->bHighPriority || bHighPriority;
            else
                Workshop.Downloads.push_back({Item->ID, bHighPriority, false, 0, Item->ContentSize});
            return true;
        },
        PublishedFileID, bHighPriority);
}

bool FSimUGC::BInitWorkshopForGameServer(DepotId_t WorkshopDepotID, const char* Folder)
{
    return Answer<bool>(
        "BInitWorkshopForGameServer",
        [&](FSteamSimCore& Core) {
            if (!Folder)
                return false;
            Core.State.UGC.WorkshopDepot = WorkshopDepotID;
            Core.State.UGC.WorkshopFolder = Folder;
            return true;
        },
        WorkshopDepotID, Folder);
}

void FSimUGC::SuspendDownloads(bool bSuspend)
{
    Act("SuspendDownloads", [&](FSteamSimCore& Core) { Core.State.UGC.bDownloadsSuspended = bSuspend; }, bSuspend);
}

void PumpSimUGCDownloads()
{
    FSteamSimCore& Core = FSteamSimCore::Get();
    std::lock_guard Guard(Core.Lock);
    FSteamSimUGCState& Workshop = Core.State.UGC;
    if (Workshop.bDownloadsSuspended)
        return;
    std::vector<FSteamSimUGCDownload> Finished;
    for (FSteamSimUGCDownload& Download : Workshop.Downloads)
    {
        Download.bStarted = true;
        const std::uint64_t Left = Download.BytesTotal - std::min(Download.BytesDownloaded, Download.BytesTotal);
        Download.BytesDownloaded += std::min(Left, Workshop.DownloadBytesPerPump);
        if (Download.BytesDownloaded >= Download.BytesTotal)
            Finished.push_back(Download);
    }
    std::erase_if(Workshop.Downloads,
                  [](const FSteamSimUGCDownload& Download) { return Download.BytesDownloaded >= Download.BytesTotal; });
    for (const FSteamSimUGCDownload& Download : Finished)
        FinishDownload(Core, Download);
}
