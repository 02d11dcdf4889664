/*
 * Provides the node versions of the server browser requests, for lists, pings and rules, each with
 * a function that cancels the running one. A launching function gives LaunchNode a maker built by
 * AsCurrentTask, which cancels the current task of that kind, creates the new one with delegates
 * bound to the node, and stores it in the subsystem's slot. The slots are the only link between a
 * launch and a later cancel, so a cancel function needs just a world context and not the node.
 * List results come back through two handlers of the node, which pass them to its events.
 */
#include "MatchmakingServersAsyncActions.h"
#include "ServerFilter.h"

using FListNode = UQuillonMatchmakingServersAsyncActionRequestServerList;
using FPingNode = UQuillonMatchmakingServersAsyncActionPingServer;
using FRulesNode = UQuillonMatchmakingServersAsyncActionServerRules;

VCLASS_REFLECT(UQuillonMatchmakingServersAsyncActionRequestServerList, "/Script/Quillon")
{
    const std::initializer_list<const char*> ListParams = {"WorldContextObject", "AppID", "Timeout", "MaxResults",
                                                           "bIgnoreNonResponsive", "ServerFilter"};
    // The list node binds its events itself instead of calling BindQuillonNode, since it has two
    // of them: one fired per server and one fired at the end of the refresh.
    B.Property("OnCallback", &FListNode::OnCallback, CPF_BlueprintAssignable);
    B.Property("OnRefreshCompleted", &FListNode::OnRefreshCompleted, CPF_BlueprintAssignable);
    B.Function("RequestInternetServerListAsync", &FListNode::RequestInternetServerListAsync, ListParams);
    B.Function("RequestLANServerListAsync", &FListNode::RequestLANServerListAsync, ListParams);
    B.Function("RequestFriendsServerListAsync", &FListNode::RequestFriendsServerListAsync, ListParams);
    B.Function("RequestFavoritesServerListAsync", &FListNode::RequestFavoritesServerListAsync, ListParams);
    B.Function("RequestHistoryServerListAsync", &FListNode::RequestHistoryServerListAsync, ListParams);
    B.Function("RequestSpectatorServerListAsync", &FListNode::RequestSpectatorServerListAsync, ListParams);
    B.Function("CancelServerListQueries", &FListNode::CancelServerListQueries, {"WorldContextObject"});
    // The two handlers are registered because the task's delegates find them by name through
    // BindUFunction. The names here must stay equal to the strings used in Launch; a mismatch
    // would compile and show only when results fail to arrive.
    B.Function("HandleCallback", &FListNode::HandleCallback, {"Data"});
    B.Function("HandleServerListFinished", &FListNode::HandleServerListFinished);
}

VCLASS_REFLECT(UQuillonMatchmakingServersAsyncActionPingServer, "/Script/Quillon")
{
    // The ping and rules nodes have one outcome each, so the shared binding is enough and only the
    // launching and cancelling functions are added.
    BindQuillonNode(B);
    B.Function("PingServerAsync", &FPingNode::PingServerAsync, {"WorldContextObject", "IP", "Port", "Timeout"});
    B.Function("CancelPingQueries", &FPingNode::CancelPingQueries, {"WorldContextObject"});
}

VCLASS_REFLECT(UQuillonMatchmakingServersAsyncActionServerRules, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("ServerRulesAsync", &FRulesNode::ServerRulesAsync, {"WorldContextObject", "Ip", "QueryPort", "Timeout"});
    B.Function("CancelServerRulesQueries", &FRulesNode::CancelServerRulesQueries, {"WorldContextObject"});
}

namespace
{
using FSlot = FOnlineAsyncTaskQuillonServerBrowser::FSlot;

// A node factory's task maker: the current task of the kind is cancelled, the node's task made
// (reporting to the node's handlers) and made current in its turn.
template <typename TNode, typename FMakeTask>
auto AsCurrentTask(FSlot Slot, FMakeTask MakeTask)
{
    // Slot and MakeTask are captured by value because the returned lambda outlives this call. The
    // return type is spelled out so that the server browser task is handed back as the base type
    // of the queue.
    return [Slot, MakeTask](UQuillonSubsystem* Subsystem, TNode* Node) -> FOnlineAsyncTaskQuillon* {
        // The old request is ended before the new task even exists. MakeCurrent below cancels the
        // slot's task once more, which then does nothing: the task is already done and its handle
        // has been taken.
        FOnlineAsyncTaskQuillonServerBrowser::CancelCurrent(Subsystem, Slot);
        FOnlineAsyncTaskQuillonServerBrowser* Task = MakeTask(Subsystem, Node);
        Task->MakeCurrent();
        return Task;
    };
}

// Builds a delegate of the wanted type that calls a reflected function of the node by its name.
// The function's parameters must fit TDelegate, which the compiler cannot check here.
template <typename TDelegate>
TDelegate BoundTo(UObject* Node, const char* Function)
{
    TDelegate Delegate;
    Delegate.BindUFunction(Node, Function);
    return Delegate;
}

// The cancel functions of the nodes.
void CancelCurrentOf(UObject* WorldContextObject, FSlot Slot)
{
    // The subsystem lookup may give null, for instance for a context without a world;
    // CancelCurrent checks for that, so no check is needed here.
    FOnlineAsyncTaskQuillonServerBrowser::CancelCurrent(UQuillonSubsystem::GetQuillonSubsystem(WorldContextObject),
                                                        Slot);
}
}  // namespace

// The common path of the six list functions. They use the same slot whatever the list kind, so
// launching a Friends list while a History list runs on the same subsystem cancels the History
// list.
FListNode* FListNode::Launch(EQuillonServerList List, UObject* WorldContextObject, int32 AppID, float Timeout,
                             int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter)
{
    // Built before the node and captured by reference below. The cast turns a negative AppID into
    // a large unsigned one, -1 into 4294967295.
    const FOnlineAsyncTaskQuillonMatchmakingServersServerList::FRequest Request{
        List, static_cast<uint32>(AppID), MaxResults, bIgnoreNonResponsive, ServerFilter};
    // The inner lambda captures by reference, so it sees Request and Timeout only while this
    // function is running. LaunchNode therefore has to call the maker before it returns and must
    // not store it for later.
    return LaunchNode<FListNode>(
        WorldContextObject, AsCurrentTask<FListNode>(&UQuillonSubsystem::CurrentServerListTask, [&](UQuillonSubsystem* Subsystem,
                                                                                                 FListNode* Node) {
            // Two delegates are bound here, unlike in a direct request on UMatchmakingServers, so
            // that the node learns of the end of the refresh as well as of each server.
            return new FOnlineAsyncTaskQuillonMatchmakingServersServerList(
                Subsystem, Timeout, Request, BoundTo<FOnGameServerItemCallback>(Node, "HandleCallback"),
                BoundTo<FOnServerListFinished>(Node, "HandleServerListFinished"));
        }));
}

FListNode* FListNode::RequestInternetServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                     int32 MaxResults, bool bIgnoreNonResponsive,
                                                     UServerFilter* ServerFilter)
{
    return Launch(EQuillonServerList::Internet, WorldContextObject, AppID, Timeout, MaxResults, bIgnoreNonResponsive,
                  ServerFilter);
}

FListNode* FListNode::RequestLANServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                int32 MaxResults, bool bIgnoreNonResponsive,
                                                UServerFilter* ServerFilter)
{
    return Launch(EQuillonServerList::LAN, WorldContextObject, AppID, Timeout, MaxResults, bIgnoreNonResponsive,
                  ServerFilter);
}

FListNode* FListNode::RequestFriendsServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                    int32 MaxResults, bool bIgnoreNonResponsive,
                                                    UServerFilter* ServerFilter)
{
    return Launch(EQuillonServerList::Friends, WorldContextObject, AppID, Timeout, MaxResults, bIgnoreNonResponsive,
                  ServerFilter);
}

FListNode* FListNode::RequestFavoritesServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                      int32 MaxResults, bool bIgnoreNonResponsive,
                                                      UServerFilter* ServerFilter)
{
    return Launch(EQuillonServerList::Favorites, WorldContextObject, AppID, Timeout, MaxResults, bIgnoreNonResponsive,
                  ServerFilter);
}

FListNode* FListNode::RequestHistoryServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                    int32 MaxResults, bool bIgnoreNonResponsive,
                                                    UServerFilter* ServerFilter)
{
    return Launch(EQuillonServerList::History, WorldContextObject, AppID, Timeout, MaxResults, bIgnoreNonResponsive,
                  ServerFilter);
}

FListNode* FListNode::RequestSpectatorServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                      int32 MaxResults, bool bIgnoreNonResponsive,
                                                      UServerFilter* ServerFilter)
{
    return Launch(EQuillonServerList::Spectator, WorldContextObject, AppID, Timeout, MaxResults, bIgnoreNonResponsive,
                  ServerFilter);
}

void FListNode::CancelServerListQueries(UObject* WorldContextObject)
{
    // Cancels whichever list is current on the subsystem, not the list of a particular node. With
    // nothing running the call has no effect. Results already posted to the game thread but not
    // yet delivered are dropped too.
    CancelCurrentOf(WorldContextObject, &UQuillonSubsystem::CurrentServerListTask);
}

// Runs once for each server the task passes on, so up to MaxResults times for one node.
void FListNode::HandleCallback(const FGameServerItem& Data)
{
    // The node must remain usable for the servers still to come, hence the staying form of the
    // broadcast. Data is copied into the lambda because the reference need not last until the
    // broadcast runs.
    PostBroadcastAndStay([Data](UQuillonAsyncAction& Node) { static_cast<FListNode&>(Node).OnCallback.Broadcast(Data); });
}

void FListNode::HandleServerListFinished()
{
    // Nothing more is expected once the refresh is over, so the plain form is used here in place
    // of the staying one. The event carries no data, and it also fires for a refresh that found no
    // servers.
    PostBroadcast([](UQuillonAsyncAction& Node) { static_cast<FListNode&>(Node).OnRefreshCompleted.Broadcast(); });
}

FPingNode* FPingNode::PingServerAsync(UObject* WorldContextObject, const FString& IP, int32 Port, float Timeout)
{
    // A second ping cancels the first, even when it is for another address: pinging server A and
    // then server B at once leaves only B's query running.
    return LaunchNode<FPingNode>(
        WorldContextObject,
        AsCurrentTask<FPingNode>(&UQuillonSubsystem::CurrentPingTask, [&](UQuillonSubsystem* Subsystem, FPingNode* Node) {
            // A ping gives one answer, so NodeCallback supplies the single delegate where the list
            // needs two handlers. IP and Port are captured by reference and copied by the task's
            // constructor.
            return new FOnlineAsyncTaskQuillonMatchmakingServersPingServer(
                Subsystem, Timeout, IP, Port, NodeCallback(Node));
        }));
}

void FPingNode::CancelPingQueries(UObject* WorldContextObject)
{
    // Touches the ping slot alone; a list or a rules query on the same subsystem goes on.
    CancelCurrentOf(WorldContextObject, &UQuillonSubsystem::CurrentPingTask);
}

FRulesNode* FRulesNode::ServerRulesAsync(UObject* WorldContextObject, const FString& Ip, int32 QueryPort,
                                         float Timeout)
{
    // Same scheme as the ping, with its own slot, so a node can ask for a server's rules while
    // another is pinging it without either being cancelled.
    return LaunchNode<FRulesNode>(
        WorldContextObject,
        AsCurrentTask<FRulesNode>(&UQuillonSubsystem::CurrentRulesTask, [&](UQuillonSubsystem* Subsystem, FRulesNode* Node) {
            return new FOnlineAsyncTaskQuillonMatchmakingServersServerRules(
                Subsystem, Timeout, Ip, QueryPort, NodeCallback(Node));
        }));
}

void FRulesNode::CancelServerRulesQueries(UObject* WorldContextObject)
{
    CancelCurrentOf(WorldContextObject, &UQuillonSubsystem::CurrentRulesTask);
}
