#pragma once
// The download node's task. Its first tick asks Steam to download the item; Steam's answer to that
// is not looked at. The task completes on the first DownloadItemResult_t that names its item,
// delivered by its own callback holder on the thread that pumps Steam's callbacks, and succeeds
// only when that result is OK; otherwise its time-out ends it, with zero data.
#include "ISteamUGC.h"
#include "OnlineAsyncTaskQuillon.h"
#include "SteamApiCallback.h"
#include "UGCTypes.h"
#include <atomic>

class FOnlineAsyncTaskQuillonUGCDownloadItem final : public FOnlineAsyncTaskQuillon
{
public:
    // Game thread. Listens to Steam's download results from here on.
    FOnlineAsyncTaskQuillonUGCDownloadItem(UQuillonSubsystem* InOwner, float InTimeout, UQuillonAsyncAction* InNode,
                                           const FOnDownloadItemResultCallback& InDelegate,
                                           FPublishedFileID InPublishedFileID, bool bInHighPriority);
    // Stops listening before anything else goes: a result being handled is waited for, and none
    // reaches the task afterwards.
    ~FOnlineAsyncTaskQuillonUGCDownloadItem() override;

    FString GetTaskName() const override { return "FOnlineAsyncTaskQuillonUGCDownloadItem"; }
    void Tick() override;
    void TriggerDelegates() override;
    void FailUnrun() override;

private:
    // Steam's callback thread.
    void OnDownloadItemResult(DownloadItemResult_t* Result);
    // The result and the task's own failures race to end the task: only the first to claim it
    // writes anything, so a result that comes later leaves the task as it is.
    bool Claim() { return !bClaimed.exchange(true); }
    void Fail();

    FOnDownloadItemResultCallback Delegate;
    FPublishedFileID PublishedFileID;
    bool bHighPriority = false;
    std::atomic<bool> bClaimed{false};
    // Zero until the claiming result is copied in; read once the task is complete.
    DownloadItemResult_t Record;
    TSteamCallback<FOnlineAsyncTaskQuillonUGCDownloadItem, DownloadItemResult_t> DownloadItemResultCallback;
};
