/*
 * Describes how each asynchronous Workshop request is sent and how its answer is read, as
 * constants that the nodes take as template arguments. A row joins the Steam record type that
 * completes the call, a task name, the interface accessor, a lambda that makes the call, the
 * success rule and the converter to the script struct. Arguments held by the task go through the
 * lambda to ISteamUGC, and the returned call handle later leads to the record, which the converter
 * turns into script data. The record type must be the one Steam pairs with that method: the lambda
 * returns only a SteamAPICall_t, so the compiler cannot notice a mismatch.
 */
#pragma once
// The call results of the Workshop interface, one row each (QuillonCallResult.h). Their nodes are
// in UGCAsyncActions.h; their callback-delegate forms are functions of UUGC. The download node has
// no row: a Steam callback completes its task (UGCDownloadItemTask.h). Each task checks the
// Workshop interface up front, besides Steam's utilities.
#include "ISteamUGC.h"
#include "QuillonSteamCall.h"
#include "UGCTypes.h"
#include <vector>

namespace UGCCalls
{
// The lambda captures nothing, as in the other rows, so the row can be a compile-time constant and
// all request data must arrive as parameters. Being inline, the row is one object shared by every
// source file that includes the header.
inline constexpr auto SendQueryUGCRequest = QuillonCallResult<SteamUGCQueryCompleted_t>(
    "FOnlineAsyncTaskQuillonUGCSendQueryUGCRequest", &SteamUGC,
    [](ISteamUGC& UGC, const FUGCQueryHandle& Handle) { return UGC.SendQueryUGCRequest(Handle.Value); },
    QuillonSuccess::ResultOK, &FSteamUGCQueryCompleted::FromRecord, EQuillonInterfaceCheck::UpFront);

// The file type is already Steam's enum here, so callers convert the script enum before starting
// the task.
inline constexpr auto CreateItem = QuillonCallResult<CreateItemResult_t>(
    "FOnlineAsyncTaskQuillonUGCCreateItem", &SteamUGC,
    [](ISteamUGC& UGC, int32 ConsumerAppID, EWorkshopFileType FileType) {
        // AppId_t is unsigned while scripts hold ids as int32. The cast keeps the bits: 480 stays
        // 480, and -1 becomes 4294967295, so a negative id is not rejected here.
        return UGC.CreateItem(static_cast<AppId_t>(ConsumerAppID), FileType);
    },
    QuillonSuccess::ResultOK, &FCreateItemResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// The note is the task's own copy; an empty one goes as an empty text.
inline constexpr auto SubmitItemUpdate = QuillonCallResult<SubmitItemUpdateResult_t>(
    "FOnlineAsyncTaskQuillonUGCSubmitItemUpdate", &SteamUGC,
    [](ISteamUGC& UGC, const FUGCUpdateHandle& Handle, const FString& ChangeNote) {
        // The pointer refers to the text inside the task's own string, so it stays valid during
        // the call even if the script's string is gone by then.
        return UGC.SubmitItemUpdate(Handle.Value, ChangeNote.c_str());
    },
    QuillonSuccess::ResultOK, &FSubmitItemUpdateResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// The plain shape of a row: one id is unwrapped to Steam's number through Value, and the call
// handle is returned as it came.
inline constexpr auto DeleteItem = QuillonCallResult<DeleteItemResult_t>(
    "FOnlineAsyncTaskQuillonUGCDeleteItem", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID) { return UGC.DeleteItem(PublishedFileID.Value); },
    QuillonSuccess::ResultOK, &FUGCDeleteItemResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// The user's side. Subscribing and unsubscribing answer in remote storage's records.
inline constexpr auto SubscribeItem = QuillonCallResult<RemoteStorageSubscribePublishedFileResult_t>(
    "FOnlineAsyncTaskQuillonUGCSubscribeItem", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID) { return UGC.SubscribeItem(PublishedFileID.Value); },
    QuillonSuccess::ResultOK, &FRemoteStorageSubscribePublishedFileResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// Steam has a separate record type for unsubscribing, hence the different template argument and
// converter. FromUnsubscribeRecord fills the same script struct as the subscribe row, which lets
// both share one delegate type.
inline constexpr auto UnsubscribeItem = QuillonCallResult<RemoteStorageUnsubscribePublishedFileResult_t>(
    "FOnlineAsyncTaskQuillonUGCUnsubscribeItem", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID) { return UGC.UnsubscribeItem(PublishedFileID.Value); },
    QuillonSuccess::ResultOK, &FRemoteStorageSubscribePublishedFileResult::FromUnsubscribeRecord,
    EQuillonInterfaceCheck::UpFront);

// Shares its record and converter with the removal below. Steam's record itself carries a flag
// that says whether an addition or a removal was asked for.
inline constexpr auto AddItemToFavorites = QuillonCallResult<UserFavoriteItemsListChanged_t>(
    "FOnlineAsyncTaskQuillonUGCAddItemToFavorites", &SteamUGC,
    [](ISteamUGC& UGC, int32 AppId, const FPublishedFileID& PublishedFileID) {
        return UGC.AddItemToFavorites(static_cast<AppId_t>(AppId), PublishedFileID.Value);
    },
    QuillonSuccess::ResultOK, &FUserFavoriteItemsListChanged::FromRecord, EQuillonInterfaceCheck::UpFront);

// Differs from the addition only in the method called and the task name, so a change to the record
// handling of one normally belongs in both.
inline constexpr auto RemoveItemFromFavorites = QuillonCallResult<UserFavoriteItemsListChanged_t>(
    "FOnlineAsyncTaskQuillonUGCRemoveItemFromFavorites", &SteamUGC,
    [](ISteamUGC& UGC, int32 AppId, const FPublishedFileID& PublishedFileID) {
        return UGC.RemoveItemFromFavorites(static_cast<AppId_t>(AppId), PublishedFileID.Value);
    },
    QuillonSuccess::ResultOK, &FUserFavoriteItemsListChanged::FromRecord, EQuillonInterfaceCheck::UpFront);

// The task keeps the flag first and the id second; Steam takes them the other way round.
inline constexpr auto SetUserItemVote = QuillonCallResult<SetUserItemVoteResult_t>(
    "FOnlineAsyncTaskQuillonUGCSetUserItemVote", &SteamUGC,
    [](ISteamUGC& UGC, bool bVoteUp, const FPublishedFileID& PublishedFileID) {
        // Here the order is turned back to Steam's, id first. The node launches with the flag
        // first to fit this lambda, so the parameter order cannot be changed here alone.
        return UGC.SetUserItemVote(PublishedFileID.Value, bVoteUp);
    },
    QuillonSuccess::ResultOK, &FSetUserItemVoteResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// Reads the current user's vote; the signature has no user parameter, so another user's vote
// cannot be asked for.
inline constexpr auto GetUserItemVote = QuillonCallResult<GetUserItemVoteResult_t>(
    "FOnlineAsyncTaskQuillonUGCGetUserItemVote", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID) { return UGC.GetUserItemVote(PublishedFileID.Value); },
    QuillonSuccess::ResultOK, &FGetUserItemVoteResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto AddUGCDependency = QuillonCallResult<AddUGCDependencyResult_t>(
    "FOnlineAsyncTaskQuillonUGCAddUGCDependency", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& Parent, const FPublishedFileID& Child) {
        // Both ids have the same type, so the compiler would accept them exchanged. Parent before
        // child is a rule that only the order of the arguments keeps.
        return UGC.AddDependency(Parent.Value, Child.Value);
    },
    QuillonSuccess::ResultOK, &FAddUGCDependencyResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto RemoveUGCDependency = QuillonCallResult<RemoveUGCDependencyResult_t>(
    "FOnlineAsyncTaskQuillonUGCRemoveUGCDependency", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& Parent, const FPublishedFileID& Child) {
        // Uses the same parent and child order as the adding row, so the pair that created a link
        // also names it for removal.
        return UGC.RemoveDependency(Parent.Value, Child.Value);
    },
    QuillonSuccess::ResultOK, &FRemoveUGCDependencyResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto AddAppDependency = QuillonCallResult<AddAppDependencyResult_t>(
    "FOnlineAsyncTaskQuillonUGCAddAppDependency", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID, int32 AppId) {
        // The item id leads and the app id follows, the reverse of the favourites rows. The app id
        // is reinterpreted as unsigned in the same way.
        return UGC.AddAppDependency(PublishedFileID.Value, static_cast<AppId_t>(AppId));
    },
    QuillonSuccess::ResultOK, &FAddAppDependencyResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto RemoveAppDependency = QuillonCallResult<RemoveAppDependencyResult_t>(
    "FOnlineAsyncTaskQuillonUGCRemoveAppDependency", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID, int32 AppId) {
        // Has its own record type and converter, unlike the favourites rows, where adding and
        // removing share one.
        return UGC.RemoveAppDependency(PublishedFileID.Value, static_cast<AppId_t>(AppId));
    },
    QuillonSuccess::ResultOK, &FRemoveAppDependencyResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto GetAppDependencies = QuillonCallResult<GetAppDependenciesResult_t>(
    "FOnlineAsyncTaskQuillonUGCGetAppDependencies", &SteamUGC,
    [](ISteamUGC& UGC, const FPublishedFileID& PublishedFileID) {
        // The call passes only the item; Steam's record brings the list of app ids back by value,
        // so no output buffer has to outlive the call.
        return UGC.GetAppDependencies(PublishedFileID.Value);
    },
    QuillonSuccess::ResultOK, &FGetAppDependenciesResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// The playtime calls take the task's own copy of the ids, handed to Steam through a buffer of
// Steam's ids that lives only for the call.
SteamAPICall_t CallWithPublishedFileIDs(SteamAPICall_t (ISteamUGC::*Method)(PublishedFileId_t*, uint32),
                                        ISteamUGC& UGC, const std::vector<FPublishedFileID>& PublishedFileIDs);

inline constexpr auto StartPlaytimeTracking = QuillonCallResult<StartPlaytimeTrackingResult_t>(
    "FOnlineAsyncTaskQuillonUGCStartPlaytimeTracking", &SteamUGC,
    [](ISteamUGC& UGC, const std::vector<FPublishedFileID>& PublishedFileIDs) {
        // Starting and stopping have the same signature, so a member pointer selects the method
        // and one helper does the buffer work for both. Steam's methods want a non-const array of
        // plain ids, which the task's const list of FPublishedFileID cannot supply directly.
        return CallWithPublishedFileIDs(&ISteamUGC::StartPlaytimeTracking, UGC, PublishedFileIDs);
    },
    QuillonSuccess::ResultOK, &FStartPlaytimeTrackingResult::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto StopPlaytimeTracking = QuillonCallResult<StopPlaytimeTrackingResult_t>(
    "FOnlineAsyncTaskQuillonUGCStopPlaytimeTracking", &SteamUGC,
    [](ISteamUGC& UGC, const std::vector<FPublishedFileID>& PublishedFileIDs) {
        // The method named here must agree with the record type of the row. Both methods fit the
        // helper's pointer type, so naming the start method by mistake would still compile.
        return CallWithPublishedFileIDs(&ISteamUGC::StopPlaytimeTracking, UGC, PublishedFileIDs);
    },
    QuillonSuccess::ResultOK, &FStopPlaytimeTrackingResult::FromRecord, EQuillonInterfaceCheck::UpFront);

// Has its own Steam method but the record and converter of the row above, so both ways of stopping
// reach scripts as the same result type. With no ids to pass, it needs no buffer helper.
inline constexpr auto StopPlaytimeTrackingForAllItems = QuillonCallResult<StopPlaytimeTrackingResult_t>(
    "FOnlineAsyncTaskQuillonUGCStopPlaytimeTrackingForAllItems", &SteamUGC,
    [](ISteamUGC& UGC) { return UGC.StopPlaytimeTrackingForAllItems(); }, QuillonSuccess::ResultOK,
    &FStopPlaytimeTrackingResult::FromRecord, EQuillonInterfaceCheck::UpFront);
}  // namespace UGCCalls
