/*
 * Runs one workshop download as an online task. Tick starts the download once and watches for the
 * timeout, while the result arrives through a registered Steam callback, possibly on another
 * thread. Both ends go through Claim, so either the result or the failure completes the task, and
 * TriggerDelegates then reports Record.
 */
#include "UGCDownloadItemTask.h"
#include "ISteamUtils.h"
#include <cstring>
#include <thread>

FOnlineAsyncTaskQuillonUGCDownloadItem::FOnlineAsyncTaskQuillonUGCDownloadItem(
    UQuillonSubsystem* InOwner, float InTimeout, UQuillonAsyncAction* InNode,
    const FOnDownloadItemResultCallback& InDelegate, FPublishedFileID InPublishedFileID, bool bInHighPriority)
    : FOnlineAsyncTaskQuillon(InOwner), Delegate(InDelegate), PublishedFileID(InPublishedFileID),
      bHighPriority(bInHighPriority)
{
    Timeout = InTimeout;
    Node = InNode;
    // TriggerDelegates converts Record even when no result arrived, so it must not hold
    // indeterminate bytes.
    std::memset(static_cast<void*>(&Record), 0, sizeof(Record));
    DownloadItemResultCallback.Register(this, &FOnlineAsyncTaskQuillonUGCDownloadItem::OnDownloadItemResult);
}

FOnlineAsyncTaskQuillonUGCDownloadItem::~FOnlineAsyncTaskQuillonUGCDownloadItem()
{
    DownloadItemResultCallback.Unregister();
}

void FOnlineAsyncTaskQuillonUGCDownloadItem::Tick()
{
    if (bIsComplete.load() != 0)
        return;
    ISteamUGC* UGC = SteamUGC();
    if (HasTimedOut() || !SteamUtils() || !UGC)
        return Fail();
    if (!bCallMade)
    {
        UGC->DownloadItem(PublishedFileID.Value, bHighPriority);
        bCallMade = true;
    }
}

void FOnlineAsyncTaskQuillonUGCDownloadItem::OnDownloadItemResult(DownloadItemResult_t* Result)
{
    // Steam broadcasts this callback for other downloads too, so the ID is compared before Claim;
    // a foreign result must not use up the claim.
    if (Result->PublishedFileId != PublishedFileID.Value || !Claim())
        return;
    Record = *Result;
    bWasSuccessful.exchange(Record.Result == k_EResultOK ? 1 : 0);
    // Set last: whoever sees the task complete may read Record and the success flag.
    bIsComplete.exchange(1);
}

void FOnlineAsyncTaskQuillonUGCDownloadItem::Fail()
{
    if (Claim())
        MarkFailed();
}

// A result that has claimed the task is being copied in on Steam's thread: the task is done as
// soon as that ends.
void FOnlineAsyncTaskQuillonUGCDownloadItem::FailUnrun()
{
    Fail();
    while (bIsComplete.load() == 0)
        std::this_thread::yield();
}

void FOnlineAsyncTaskQuillonUGCDownloadItem::TriggerDelegates()
{
    Delegate.ExecuteIfBound(FDownloadItemResult::FromRecord(Record), WasSuccessful());
}
