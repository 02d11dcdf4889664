/*
 * Publishes the asynchronous workshop nodes to script and implements the factory of the download
 * node. Each reflection block first passes its builder to BindQuillonNode, for what the nodes have
 * in common, and then binds the one factory function of its class under a script name, with the
 * names of its parameters. DownloadItemAsync shows the path from there: it gives LaunchNode a
 * lambda that builds the task, and the task receives the node, a callback made from that node and
 * the timeout.
 */
#include "UGCAsyncActions.h"
#include "UGCDownloadItemTask.h"

VCLASS_REFLECT(UQuillonUGCAsyncActionSendQueryUGCRequest, "/Script/Quillon")
{
    BindQuillonNode(B);
    // The script name and the parameter names are plain strings, so the compiler can't tell when
    // they drift from the C++ function; a renamed, added or reordered parameter has to be repeated
    // here by hand.
    B.Function("SendQueryUGCRequestAsync", &UQuillonUGCAsyncActionSendQueryUGCRequest::SendQueryUGCRequestAsync,
               {"WorldContextObject", "Handle", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionCreateItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("CreateItemAsync", &UQuillonUGCAsyncActionCreateItem::CreateItemAsync,
               {"WorldContextObject", "ConsumerAppID", "FileType", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionSubmitItemUpdate, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("SubmitItemUpdateAsync", &UQuillonUGCAsyncActionSubmitItemUpdate::SubmitItemUpdateAsync,
               {"WorldContextObject", "Handle", "ChangeNote", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionDeleteItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("DeleteItemAsync", &UQuillonUGCAsyncActionDeleteItem::DeleteItemAsync,
               {"WorldContextObject", "PublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionSubscribeItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("SubscribeItemAsync", &UQuillonUGCAsyncActionSubscribeItem::SubscribeItemAsync,
               {"WorldContextObject", "PublishedFileIDs", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionUnsubscribeItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("UnsubscribeItemAsync", &UQuillonUGCAsyncActionUnsubscribeItem::UnsubscribeItemAsync,
               {"WorldContextObject", "PublishedFileIDs", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionAddItemToFavorites, "/Script/Quillon")
{
    BindQuillonNode(B);
    // The app comes before the item here and in RemoveItemFromFavoritesAsync, while the app
    // dependency nodes further down name the item first. Keep the two orders apart when copying a
    // block.
    B.Function("AddItemToFavoritesAsync", &UQuillonUGCAsyncActionAddItemToFavorites::AddItemToFavoritesAsync,
               {"WorldContextObject", "AppId", "PublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionRemoveItemFromFavorites, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RemoveItemFromFavoritesAsync",
               &UQuillonUGCAsyncActionRemoveItemFromFavorites::RemoveItemFromFavoritesAsync,
               {"WorldContextObject", "AppId", "PublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionSetUserItemVote, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("SetUserItemVoteAsync", &UQuillonUGCAsyncActionSetUserItemVote::SetUserItemVoteAsync,
               {"WorldContextObject", "PublishedFileID", "bVoteUp", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionGetUserItemVote, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("GetUserItemVoteAsync", &UQuillonUGCAsyncActionGetUserItemVote::GetUserItemVoteAsync,
               {"WorldContextObject", "PublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionAddUGCDependency, "/Script/Quillon")
{
    BindQuillonNode(B);
    // The script name leaves out the "UGC" of the class name. This node links an item to a child
    // item; the link from an item to an app has its own node, AddAppDependencyAsync.
    B.Function("AddDependencyAsync", &UQuillonUGCAsyncActionAddUGCDependency::AddDependencyAsync,
               {"WorldContextObject", "PublishedFileID", "ChildPublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionRemoveUGCDependency, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RemoveDependencyAsync", &UQuillonUGCAsyncActionRemoveUGCDependency::RemoveDependencyAsync,
               {"WorldContextObject", "PublishedFileID", "ChildPublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionAddAppDependency, "/Script/Quillon")
{
    BindQuillonNode(B);
    // Item first, then app: the reverse of the favorites nodes.
    B.Function("AddAppDependencyAsync", &UQuillonUGCAsyncActionAddAppDependency::AddAppDependencyAsync,
               {"WorldContextObject", "PublishedFileID", "AppId", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionRemoveAppDependency, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RemoveAppDependencyAsync", &UQuillonUGCAsyncActionRemoveAppDependency::RemoveAppDependencyAsync,
               {"WorldContextObject", "PublishedFileID", "AppId", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionGetAppDependencies, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("GetAppDependenciesAsync", &UQuillonUGCAsyncActionGetAppDependencies::GetAppDependenciesAsync,
               {"WorldContextObject", "PublishedFileID", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionStartPlaytimeTracking, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("StartPlaytimeTrackingAsync", &UQuillonUGCAsyncActionStartPlaytimeTracking::StartPlaytimeTrackingAsync,
               {"WorldContextObject", "PublishedFileIDs", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionStopPlaytimeTracking, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("StopPlaytimeTrackingAsync", &UQuillonUGCAsyncActionStopPlaytimeTracking::StopPlaytimeTrackingAsync,
               {"WorldContextObject", "PublishedFileIDs", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionStopPlaytimeTrackingForAllItems, "/Script/Quillon")
{
    BindQuillonNode(B);
    // The only node here without an item or query parameter: besides the context object it takes
    // just the timeout.
    B.Function("StopPlaytimeTrackingForAllItemsAsync",
               &UQuillonUGCAsyncActionStopPlaytimeTrackingForAllItems::StopPlaytimeTrackingForAllItemsAsync,
               {"WorldContextObject", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionDownloadItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    // These names follow the parameter order of DownloadItemAsync below, so a change to that
    // signature has to be made in both places.
    B.Function("DownloadItemAsync", &UQuillonUGCAsyncActionDownloadItem::DownloadItemAsync,
               {"WorldContextObject", "PublishedFileID", "bHighPriority", "Timeout"});
}

UQuillonUGCAsyncActionDownloadItem*
UQuillonUGCAsyncActionDownloadItem::DownloadItemAsync(UObject* WorldContextObject, FPublishedFileID PublishedFileID,
                                                      bool bHighPriority, float Timeout)
{
    // The lambda captures the parameters by reference, so LaunchNode has to run it before this
    // function returns; stored and run later, it would read Timeout, PublishedFileID and
    // bHighPriority after their lifetime had ended.
    return LaunchNode<UQuillonUGCAsyncActionDownloadItem>(
        WorldContextObject, [&](UQuillonSubsystem* Subsystem, UQuillonUGCAsyncActionDownloadItem* Node) {
            // The node reaches the task twice: as the task's Node, and wrapped by NodeCallback as
            // the delegate that TriggerDelegates later executes. The new task is returned as a raw
            // pointer and no copy is kept here, so LaunchNode takes it over.
            return new FOnlineAsyncTaskQuillonUGCDownloadItem(Subsystem, Timeout, Node, NodeCallback(Node),
                                                              PublishedFileID, bHighPriority);
        });
}
