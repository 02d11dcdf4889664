// The script types of the Workshop's user side: the event payloads and call results made from
// Steam's records, and their reflection.
#include "UGCTypes.h"
#include <algorithm>

namespace
{
// Adding and removing a dependency answer in records of one shape each.
template <typename TData, typename TRecord>
TData ItemDependency(const TRecord& Record)
{
    // The braces fill TData by position, so TData must declare result, parent item and child item
    // in that order. Both ids are built as the same type, so swapping them would still compile and
    // report the child as the parent.
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId),
            FPublishedFileID(Record.ChildPublishedFileId)};
}

// TData appears only as the return type and has to be named by the caller, while TRecord is
// deduced from the argument. A record type fits as long as it has the fields read here.
template <typename TData, typename TRecord>
TData AppDependency(const TRecord& Record)
{
    // Steam's app ids are unsigned 32-bit numbers and the script side holds int32, so the cast is
    // explicit: narrowing inside braces would not compile without it. App 480 stays 480, while an
    // id above 2147483647 would come out negative.
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId),
            static_cast<int32>(Record.AppID)};
}
}  // namespace

FItemInstalled FItemInstalled::FromRecord(const ItemInstalled_t& Record)
{
    return {static_cast<int32>(Record.AppID), FPublishedFileID(Record.PublishedFileId)};
}

FDownloadItemResult FDownloadItemResult::FromRecord(const DownloadItemResult_t& Record)
{
    // The ids are copied whatever Result holds, so a failed download still says which item failed.
    // A handler must read Result before it uses the item's content.
    return {static_cast<int32>(Record.AppID), FPublishedFileID(Record.PublishedFileId), ToSteamResult(Record.Result)};
}

FUserSubscribedItemsListChanged
FUserSubscribedItemsListChanged::FromRecord(const UserSubscribedItemsListChanged_t& Record)
{
    return {static_cast<int32>(Record.AppID)};
}

FUserFavoriteItemsListChanged FUserFavoriteItemsListChanged::FromRecord(const UserFavoriteItemsListChanged_t& Record)
{
    // Comparing with zero gives a strict bool whether the record stores its flag as a bool or as
    // an integer. True stands for an added favourite and false for a removed one.
    return {FPublishedFileID(Record.PublishedFileId), ToSteamResult(Record.Result), Record.bWasAddRequest != 0};
}

FSetUserItemVoteResult FSetUserItemVoteResult::FromRecord(const SetUserItemVoteResult_t& Record)
{
    return {FPublishedFileID(Record.PublishedFileId), ToSteamResult(Record.Result), Record.bVoteUp != 0};
}

FGetUserItemVoteResult FGetUserItemVoteResult::FromRecord(const GetUserItemVoteResult_t& Record)
{
    // Three flags of one type sit side by side in the braces, so a changed order would compile and
    // misreport the vote. A record with the three at zero yields three false values, which is a
    // different answer from a skipped vote.
    return {FPublishedFileID(Record.PublishedFileId), ToSteamResult(Record.Result), Record.bVotedUp != 0,
            Record.bVotedDown != 0, Record.bVoteSkipped != 0};
}

FAddUGCDependencyResult FAddUGCDependencyResult::FromRecord(const AddUGCDependencyResult_t& Record)
{
    return ItemDependency<FAddUGCDependencyResult>(Record);
}

FRemoveUGCDependencyResult FRemoveUGCDependencyResult::FromRecord(const RemoveUGCDependencyResult_t& Record)
{
    return ItemDependency<FRemoveUGCDependencyResult>(Record);
}

FAddAppDependencyResult FAddAppDependencyResult::FromRecord(const AddAppDependencyResult_t& Record)
{
    return AppDependency<FAddAppDependencyResult>(Record);
}

FRemoveAppDependencyResult FRemoveAppDependencyResult::FromRecord(const RemoveAppDependencyResult_t& Record)
{
    return AppDependency<FRemoveAppDependencyResult>(Record);
}

// Every slot, whatever the count says: scripts read the count themselves.
FGetAppDependenciesResult FGetAppDependenciesResult::FromRecord(const GetAppDependenciesResult_t& Record)
{
    FGetAppDependenciesResult Data;
    Data.Result = ToSteamResult(Record.Result);
    Data.PublishedFileID = FPublishedFileID(Record.PublishedFileId);
    // The resize has to come before the transform, which writes through begin() and doesn't grow
    // the vector; on an empty one it would write out of bounds.
    Data.AppIDs.resize(std::size(Record.AppIDs));
    std::transform(std::begin(Record.AppIDs), std::end(Record.AppIDs), Data.AppIDs.begin(),
                   [](AppId_t App) { return static_cast<int32>(App); });
    // With 32 slots in the record and a count of 3, AppIDs is 32 long and indices 0 to 2 hold the
    // answer; the rest are filler that a script must not read as dependencies.
    Data.NumAppDependencies = static_cast<int32>(Record.NumAppDependencies);
    // The total can be larger than the count in this record, which tells a script that it has got
    // part of the list.
    Data.TotalNumAppDependencies = static_cast<int32>(Record.TotalNumAppDependencies);
    return Data;
}

FStartPlaytimeTrackingResult FStartPlaytimeTrackingResult::FromRecord(const StartPlaytimeTrackingResult_t& Record)
{
    return {ToSteamResult(Record.Result)};
}

FStopPlaytimeTrackingResult FStopPlaytimeTrackingResult::FromRecord(const StopPlaytimeTrackingResult_t& Record)
{
    return {ToSteamResult(Record.Result)};
}

// Steam's item state is a bit mask, so several of these can hold at once: Subscribed is 1 and
// Installed is 4, and an item with both reads as 5. None is the mask with no bit set.
VENUM_REFLECT(ESteamItemState, "/Script/Quillon")
{
    // The strings are the names scripts see. They are separate from the C++ enumerators, so
    // renaming an enumerator leaves scripts working as long as its string stays.
    B.Value("None", ESteamItemState::None);
    B.Value("Subscribed", ESteamItemState::Subscribed);
    B.Value("LegacyItem", ESteamItemState::LegacyItem);
    B.Value("Installed", ESteamItemState::Installed);
    B.Value("NeedsUpdate", ESteamItemState::NeedsUpdate);
    B.Value("Downloading", ESteamItemState::Downloading);
    B.Value("DownloadPending", ESteamItemState::DownloadPending);
}

VSTRUCT_REFLECT(FUserFavoriteItemsListChanged, "/Script/Quillon")
{
    B.Property("PublishedFileID", &FUserFavoriteItemsListChanged::PublishedFileID);
    B.Property("Result", &FUserFavoriteItemsListChanged::Result);
    B.Property("bWasAddRequest", &FUserFavoriteItemsListChanged::bWasAddRequest);
}

VSTRUCT_REFLECT(FSetUserItemVoteResult, "/Script/Quillon")
{
    B.Property("PublishedFileID", &FSetUserItemVoteResult::PublishedFileID);
    B.Property("Result", &FSetUserItemVoteResult::Result);
    B.Property("bVoteUp", &FSetUserItemVoteResult::bVoteUp);
}

VSTRUCT_REFLECT(FGetUserItemVoteResult, "/Script/Quillon")
{
    B.Property("PublishedFileID", &FGetUserItemVoteResult::PublishedFileID);
    B.Property("Result", &FGetUserItemVoteResult::Result);
    B.Property("bVotedUp", &FGetUserItemVoteResult::bVotedUp);
    B.Property("bVotedDown", &FGetUserItemVoteResult::bVotedDown);
    B.Property("bVoteSkipped", &FGetUserItemVoteResult::bVoteSkipped);
}

// The pairs of add and remove results share their fields.
template <typename TData, typename TBinder>
void BindItemDependency(TBinder& B)
{
    // These names end in Id where the app pair below uses ID. The member pointers have to match
    // the struct's own spelling, and the strings are part of what scripts refer to.
    B.Property("Result", &TData::Result);
    B.Property("PublishedFileId", &TData::PublishedFileId);
    B.Property("ChildPublishedFileId", &TData::ChildPublishedFileId);
}

template <typename TData, typename TBinder>
void BindAppDependency(TBinder& B)
{
    B.Property("Result", &TData::Result);
    B.Property("PublishedFileID", &TData::PublishedFileID);
    B.Property("AppID", &TData::AppID);
}

VSTRUCT_REFLECT(FAddUGCDependencyResult, "/Script/Quillon")
{
    BindItemDependency<FAddUGCDependencyResult>(B);
}

VSTRUCT_REFLECT(FRemoveUGCDependencyResult, "/Script/Quillon")
{
    BindItemDependency<FRemoveUGCDependencyResult>(B);
}

VSTRUCT_REFLECT(FAddAppDependencyResult, "/Script/Quillon")
{
    BindAppDependency<FAddAppDependencyResult>(B);
}

VSTRUCT_REFLECT(FRemoveAppDependencyResult, "/Script/Quillon")
{
    BindAppDependency<FRemoveAppDependencyResult>(B);
}

VSTRUCT_REFLECT(FGetAppDependenciesResult, "/Script/Quillon")
{
    B.Property("Result", &FGetAppDependenciesResult::Result);
    B.Property("PublishedFileID", &FGetAppDependenciesResult::PublishedFileID);
    // The array is bound together with both counts because its length is the number of slots and
    // says nothing about how many apps were returned.
    B.Property("AppIDs", &FGetAppDependenciesResult::AppIDs);
    B.Property("NumAppDependencies", &FGetAppDependenciesResult::NumAppDependencies);
    B.Property("TotalNumAppDependencies", &FGetAppDependenciesResult::TotalNumAppDependencies);
}

VSTRUCT_REFLECT(FStartPlaytimeTrackingResult, "/Script/Quillon")
{
    B.Property("Result", &FStartPlaytimeTrackingResult::Result);
}

VSTRUCT_REFLECT(FStopPlaytimeTrackingResult, "/Script/Quillon")
{
    B.Property("Result", &FStopPlaytimeTrackingResult::Result);
}

// Delegate types come in pairs, the plain one first and its Async counterpart second, under one
// package path.
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnRemoteStorageSubscribePublishedFileResultCallback,
                                        FOnRemoteStorageSubscribePublishedFileResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnUserFavoriteItemsListChangedCallback,
                                        FOnUserFavoriteItemsListChangedAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSetUserItemVoteResultCallback, FOnSetUserItemVoteResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnGetUserItemVoteResultCallback, FOnGetUserItemVoteResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnAddUGCDependencyResultCallback, FOnAddUGCDependencyResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnRemoveUGCDependencyResultCallback,
                                        FOnRemoveUGCDependencyResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnAddAppDependencyResultCallback, FOnAddAppDependencyResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnRemoveAppDependencyResultCallback,
                                        FOnRemoveAppDependencyResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnGetAppDependenciesResultCallback, FOnGetAppDependenciesResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnStartPlaytimeTrackingResultCallback,
                                        FOnStartPlaytimeTrackingResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnStopPlaytimeTrackingResultCallback,
                                        FOnStopPlaytimeTrackingResultAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnDownloadItemResultCallback, FOnDownloadItemResultAsyncCallback,
                                        "/Script/Quillon")
