#pragma once
// The call results of the Workshop interface, one row each (QuillonCallResult.h). Their nodes are
// in UGCAsyncActions.h; their callback-delegate forms are functions of UUGC. Each task checks the
// Workshop interface up front, besides Steam's utilities.
#include "ISteamUGC.h"
#include "QuillonSteamCall.h"
#include "UGCTypes.h"

namespace UGCCalls
{
inline constexpr auto SendQueryUGCRequest = QuillonCallResult<SteamUGCQueryCompleted_t>(
    "FOnlineAsyncTaskQuillonUGCSendQueryUGCRequest", &SteamUGC,
    [](ISteamUGC& UGC, const FUGCQueryHandle& Handle) { return UGC.SendQueryUGCRequest(Handle.Value); },
    QuillonSuccess::ResultOK, &FSteamUGCQueryCompleted::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto CreateItem = QuillonCallResult<CreateItemResult_t>(
    "FOnlineAsyncTaskQuillonUGCCreateItem", &SteamUGC,
    [](ISteamUGC& UGC, int32 ConsumerAppID, EWorkshopFileType FileType) {
        return UGC.CreateItem(static_cast<AppId_t>(ConsumerAppID), FileType);
    },
    QuillonSuccess::ResultOK, &FCreateItemResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// The note is the task's own copy; an empty one goes as an empty text.
inline constexpr auto SubmitItemUpdate = QuillonCallResult<SubmitItemUpdateResult_t>(
    "FOnlineAsyncTaskQuillonUGCSubmitItemUpdate", &SteamUGC,
    [](ISteamUGC& UGC, const FUGCUpdateHandle& Handle, const FString& ChangeNote) {
        return UGC.SubmitItemUpdate(Handle.Value, ChangeNote.c_str());
    },
    QuillonSuccess::ResultOK, &FSubmitItemUpdateResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto DeleteItem = QuillonCallResult<DeleteItemResult_t>(
    "FOnlineAsyncTaskQuillonUGCDeleteItem", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID) { return UGC.DeleteItem(PublishedFileID.Value); },
    QuillonSuccess::ResultOK, &FUGCDeleteItemResult::FromRecord, EQuillonInterfaceCheck::UpFront);
}  // namespace UGCCalls
