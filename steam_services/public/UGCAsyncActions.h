/*
 * Lets a script start one Workshop request and receive its outcome from a node object. A factory
 * is a thin adapter: it takes script-side types, casts or reorders them where the row needs it,
 * and hands them to Launch, with the context object and Timeout ahead of the row's own arguments.
 * The row named as template argument supplies the Steam call, the success rule and the conversion
 * of the answer, so these nodes add no request logic and declare no fields. What follows Timeout
 * in a Launch call must match, in order and type, the row's lambda parameters after ISteamUGC. The
 * download node is the exception: it names a data type instead of a row.
 */
#pragma once
// The latent nodes of the Workshop interface: one per call-result row of UGCCalls.h, and the
// download node.
#include "QuillonAsyncAction.h"
#include "UGCCalls.h"
#include <vector>

// The node passes its own class to the template, which is how Launch can hand back this exact type
// and the factory can return it without a cast. The second argument picks the row, so pairing a
// node with the wrong row changes which Steam call it makes.
class UQuillonUGCAsyncActionSendQueryUGCRequest
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionSendQueryUGCRequest, UGCCalls::SendQueryUGCRequest>
{
    // The reflected parent is UQuillonAsyncAction, although the direct C++ base is a template
    // specialization. The other nodes follow the same pattern.
    VCLASS(UQuillonUGCAsyncActionSendQueryUGCRequest, UQuillonAsyncAction)
public:
    // Set the query's options before this call, since Steam reads them when the query is sent.
    // After completion the items are read by index through the same handle, for example with
    // UUGC::GetQueryUGCResult, and the handle is then given back with ReleaseQueryUGCRequest, also
    // when the query failed.
    static UQuillonUGCAsyncActionSendQueryUGCRequest* SendQueryUGCRequestAsync(UObject* WorldContextObject,
                                                                               FUGCQueryHandle Handle, float Timeout)
    {
        // Timeout comes last in the factory's signature but second here, so that everything after
        // it is exactly what the row's lambda receives.
        return Launch(WorldContextObject, Timeout, Handle);
    }
};

class UQuillonUGCAsyncActionCreateItem
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionCreateItem, UGCCalls::CreateItem>
{
    VCLASS(UQuillonUGCAsyncActionCreateItem, UQuillonAsyncAction)
public:
    // A created item has an id but no content yet. The id from the result goes to
    // UUGC::StartItemUpdate, the setters fill in the update, and the submit node sends it.
    static UQuillonUGCAsyncActionCreateItem* CreateItemAsync(UObject* WorldContextObject, int32 ConsumerAppID,
                                                             ESteamWorkshopFileType FileType, float Timeout)
    {
        // The row's lambda takes Steam's own EWorkshopFileType, so the script enum is cast here.
        // The cast checks nothing: the number passes through unchanged, and the two enums must
        // keep equal values for equal meanings.
        return Launch(WorldContextObject, Timeout, ConsumerAppID, static_cast<EWorkshopFileType>(FileType));
    }
};

class UQuillonUGCAsyncActionSubmitItemUpdate
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionSubmitItemUpdate, UGCCalls::SubmitItemUpdate>
{
    // Ends the sequence begun by UUGC::StartItemUpdate: the setters only collect changes under the
    // handle, and nothing reaches the Workshop before the submit. While it runs,
    // UUGC::GetItemUpdateProgress can be polled with the same handle. Further changes afterwards
    // need a new handle.
    VCLASS(UQuillonUGCAsyncActionSubmitItemUpdate, UQuillonAsyncAction)
public:
    // The note is copied into the task.
    static UQuillonUGCAsyncActionSubmitItemUpdate* SubmitItemUpdateAsync(UObject* WorldContextObject,
                                                                         FUGCUpdateHandle Handle,
                                                                         const FString& ChangeNote, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, Handle, ChangeNote);
    }
};

class UQuillonUGCAsyncActionDeleteItem
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionDeleteItem, UGCCalls::DeleteItem>
{
    VCLASS(UQuillonUGCAsyncActionDeleteItem, UQuillonAsyncAction)
public:
    // The request goes out without asking the user to confirm, so any such question belongs before
    // this call.
    static UQuillonUGCAsyncActionDeleteItem* DeleteItemAsync(UObject* WorldContextObject,
                                                             FPublishedFileID PublishedFileID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID);
    }
};

class UQuillonUGCAsyncActionSubscribeItem
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionSubscribeItem, UGCCalls::SubscribeItem>
{
    // Completion means that the subscription was recorded, not that the files are on disk. Steam
    // downloads the item afterwards; UUGC's ItemInstalled event or GetItemState tells when it can
    // be used.
    VCLASS(UQuillonUGCAsyncActionSubscribeItem, UQuillonAsyncAction)
public:
    // One item, whatever the parameter's name says.
    static UQuillonUGCAsyncActionSubscribeItem* SubscribeItemAsync(UObject* WorldContextObject,
                                                                   FPublishedFileID PublishedFileIDs, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileIDs);
    }
};

class UQuillonUGCAsyncActionUnsubscribeItem
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionUnsubscribeItem, UGCCalls::UnsubscribeItem>
{
    // Its result has the same script struct as the subscribe node's, so one handler can serve
    // both, although Steam answers with two different record types.
    VCLASS(UQuillonUGCAsyncActionUnsubscribeItem, UQuillonAsyncAction)
public:
    // One item, whatever the parameter's name says.
    static UQuillonUGCAsyncActionUnsubscribeItem* UnsubscribeItemAsync(UObject* WorldContextObject,
                                                                       FPublishedFileID PublishedFileIDs, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileIDs);
    }
};

class UQuillonUGCAsyncActionAddItemToFavorites
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionAddItemToFavorites, UGCCalls::AddItemToFavorites>
{
    VCLASS(UQuillonUGCAsyncActionAddItemToFavorites, UQuillonAsyncAction)
public:
    // The app id comes before the item id, as in Steam's call. The app dependency nodes further
    // down take the two in the opposite order.
    static UQuillonUGCAsyncActionAddItemToFavorites*
    AddItemToFavoritesAsync(UObject* WorldContextObject, int32 AppId, FPublishedFileID PublishedFileID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, AppId, PublishedFileID);
    }
};

class UQuillonUGCAsyncActionRemoveItemFromFavorites
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionRemoveItemFromFavorites, UGCCalls::RemoveItemFromFavorites>
{
    VCLASS(UQuillonUGCAsyncActionRemoveItemFromFavorites, UQuillonAsyncAction)
public:
    // The removal answers with the same record type as the addition, so a handler shared by both
    // nodes cannot tell them apart by type.
    static UQuillonUGCAsyncActionRemoveItemFromFavorites* RemoveItemFromFavoritesAsync(UObject* WorldContextObject,
                                                                                       int32 AppId,
                                                                                       FPublishedFileID PublishedFileID,
                                                                                       float Timeout)
    {
        return Launch(WorldContextObject, Timeout, AppId, PublishedFileID);
    }
};

class UQuillonUGCAsyncActionSetUserItemVote
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionSetUserItemVote, UGCCalls::SetUserItemVote>
{
    VCLASS(UQuillonUGCAsyncActionSetUserItemVote, UQuillonAsyncAction)
public:
    static UQuillonUGCAsyncActionSetUserItemVote*
    SetUserItemVoteAsync(UObject* WorldContextObject, FPublishedFileID PublishedFileID, bool bVoteUp, float Timeout)
    {
        // The two arguments swap places here because the row's lambda takes the flag first. Voting
        // item 77 up launches with (true, 77), and the row then calls Steam with (77, true).
        // Reordering only one of the two places would break the match.
        return Launch(WorldContextObject, Timeout, bVoteUp, PublishedFileID);
    }
};

class UQuillonUGCAsyncActionGetUserItemVote
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionGetUserItemVote, UGCCalls::GetUserItemVote>
{
    VCLASS(UQuillonUGCAsyncActionGetUserItemVote, UQuillonAsyncAction)
public:
    // Steam's record keeps voted up, voted down and skipped as separate flags, so an item that is
    // not voted up is not necessarily voted down.
    static UQuillonUGCAsyncActionGetUserItemVote* GetUserItemVoteAsync(UObject* WorldContextObject,
                                                                       FPublishedFileID PublishedFileID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID);
    }
};

class UQuillonUGCAsyncActionAddUGCDependency
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionAddUGCDependency, UGCCalls::AddUGCDependency>
{
    VCLASS(UQuillonUGCAsyncActionAddUGCDependency, UQuillonAsyncAction)
public:
    // PublishedFileID is the parent, the item that needs the other one; the row passes it to Steam
    // first. Exchanging the two ids would record the dependency in the wrong direction.
    static UQuillonUGCAsyncActionAddUGCDependency* AddDependencyAsync(UObject* WorldContextObject,
                                                                      FPublishedFileID PublishedFileID,
                                                                      FPublishedFileID ChildPublishedFileID,
                                                                      float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID, ChildPublishedFileID);
    }
};

class UQuillonUGCAsyncActionRemoveUGCDependency
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionRemoveUGCDependency, UGCCalls::RemoveUGCDependency>
{
    VCLASS(UQuillonUGCAsyncActionRemoveUGCDependency, UQuillonAsyncAction)
public:
    // The ids keep the roles they have when adding: parent first, child second. The same pair in
    // the same order therefore undoes an earlier addition.
    static UQuillonUGCAsyncActionRemoveUGCDependency* RemoveDependencyAsync(UObject* WorldContextObject,
                                                                            FPublishedFileID PublishedFileID,
                                                                            FPublishedFileID ChildPublishedFileID,
                                                                            float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID, ChildPublishedFileID);
    }
};

class UQuillonUGCAsyncActionAddAppDependency
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionAddAppDependency, UGCCalls::AddAppDependency>
{
    VCLASS(UQuillonUGCAsyncActionAddAppDependency, UQuillonAsyncAction)
public:
    // Links an item to an app rather than to another item, so the second id is an app id and the
    // item id leads.
    static UQuillonUGCAsyncActionAddAppDependency*
    AddAppDependencyAsync(UObject* WorldContextObject, FPublishedFileID PublishedFileID, int32 AppId, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID, AppId);
    }
};

class UQuillonUGCAsyncActionRemoveAppDependency
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionRemoveAppDependency, UGCCalls::RemoveAppDependency>
{
    VCLASS(UQuillonUGCAsyncActionRemoveAppDependency, UQuillonAsyncAction)
public:
    // Takes the same pair in the same order as the adding node, so the values used there can be
    // reused here unchanged.
    static UQuillonUGCAsyncActionRemoveAppDependency*
    RemoveAppDependencyAsync(UObject* WorldContextObject, FPublishedFileID PublishedFileID, int32 AppId, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID, AppId);
    }
};

class UQuillonUGCAsyncActionGetAppDependencies
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionGetAppDependencies, UGCCalls::GetAppDependencies>
{
    VCLASS(UQuillonUGCAsyncActionGetAppDependencies, UQuillonAsyncAction)
public:
    // Only the item is given; the app ids come back in the result. Steam's record has room for 32
    // of them beside a total count, so the total can be larger than the number of ids delivered.
    static UQuillonUGCAsyncActionGetAppDependencies*
    GetAppDependenciesAsync(UObject* WorldContextObject, FPublishedFileID PublishedFileID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, PublishedFileID);
    }
};

class UQuillonUGCAsyncActionStartPlaytimeTracking
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionStartPlaytimeTracking, UGCCalls::StartPlaytimeTracking>
{
    VCLASS(UQuillonUGCAsyncActionStartPlaytimeTracking, UQuillonAsyncAction)
public:
    // The ids are copied into the task.
    static UQuillonUGCAsyncActionStartPlaytimeTracking*
    StartPlaytimeTrackingAsync(UObject* WorldContextObject, const std::vector<FPublishedFileID>& PublishedFileIDs,
                               float Timeout)
    {
        // The whole list travels as one argument and makes one Steam call, so there is one result
        // for the list and not one per item.
        return Launch(WorldContextObject, Timeout, PublishedFileIDs);
    }
};

class UQuillonUGCAsyncActionStopPlaytimeTracking
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionStopPlaytimeTracking, UGCCalls::StopPlaytimeTracking>
{
    VCLASS(UQuillonUGCAsyncActionStopPlaytimeTracking, UQuillonAsyncAction)
public:
    // The ids are copied into the task.
    static UQuillonUGCAsyncActionStopPlaytimeTracking*
    StopPlaytimeTrackingAsync(UObject* WorldContextObject, const std::vector<FPublishedFileID>& PublishedFileIDs,
                              float Timeout)
    {
        // The ids given here are the ones to stop. Items started earlier but not listed are not
        // part of this request.
        return Launch(WorldContextObject, Timeout, PublishedFileIDs);
    }
};

class UQuillonUGCAsyncActionStopPlaytimeTrackingForAllItems
    : public TQuillonAsyncAction<UQuillonUGCAsyncActionStopPlaytimeTrackingForAllItems,
                                 UGCCalls::StopPlaytimeTrackingForAllItems>
{
    // Needs no ids, so a caller that kept no list of started items can still end the tracking. Its
    // result type is the one the stop node with a list uses.
    VCLASS(UQuillonUGCAsyncActionStopPlaytimeTrackingForAllItems, UQuillonAsyncAction)
public:
    static UQuillonUGCAsyncActionStopPlaytimeTrackingForAllItems*
    StopPlaytimeTrackingForAllItemsAsync(UObject* WorldContextObject, float Timeout)
    {
        // The row's lambda takes nothing besides the interface, so no argument follows Timeout.
        return Launch(WorldContextObject, Timeout);
    }
};

// Completed by Steam's download result for its item rather than by a call result
// (UGCDownloadItemTask.h).
class UQuillonUGCAsyncActionDownloadItem
    : public TQuillonDataAsyncAction<UQuillonUGCAsyncActionDownloadItem, FDownloadItemResult>
{
    // The template receives FDownloadItemResult, the struct that UUGC's DownloadItemResult event
    // also delivers. Steam sends that callback for downloads in general, so the result has to be
    // matched to the requested item before the node may complete.
    VCLASS(UQuillonUGCAsyncActionDownloadItem, UQuillonAsyncAction)
public:
    // Steam's immediate answer to a download request says only whether it was started, so the
    // node's outcome has to wait for the later callback.
    static UQuillonUGCAsyncActionDownloadItem*
    DownloadItemAsync(UObject* WorldContextObject, FPublishedFileID PublishedFileID, bool bHighPriority, float Timeout);
};
