/*
 * Offers server browser requests that report to a callback: server lists of several kinds, a ping
 * of one server and a query for its rules. The list functions all lead to RequestServerList, which
 * packs the arguments into a request and makes a task for it; ping and rules make their own tasks.
 * Launch then makes the task the current one of its kind, which cancels the one before, and hands
 * it to the queue. Answers reach the callback later, from the task and not from these functions.
 */
#include "MatchmakingServers.h"
#include "OnlineAsyncTaskQuillonCall.h"
#include "ServerFilter.h"

VCLASS_REFLECT(UMatchmakingServers, "/Script/Quillon")
{
    // One list of names serves the six list functions because they share one signature. The names
    // are matched by position, so a parameter added or moved in one function means this list can
    // no longer be shared.
    const std::initializer_list<const char*> ListParams = {"ServerCallback", "AppId",      "Timeout",
                                                           "MaxResults",     "bIgnoreNonResponsive", "ServerFilter"};
    B.Function("RequestInternetServerList", &UMatchmakingServers::RequestInternetServerList, ListParams);
    B.Function("RequestLANServerList", &UMatchmakingServers::RequestLANServerList, ListParams);
    B.Function("RequestFriendsServerList", &UMatchmakingServers::RequestFriendsServerList, ListParams);
    B.Function("RequestFavoritesServerList", &UMatchmakingServers::RequestFavoritesServerList, ListParams);
    B.Function("RequestHistoryServerList", &UMatchmakingServers::RequestHistoryServerList, ListParams);
    B.Function("RequestSpectatorServerList", &UMatchmakingServers::RequestSpectatorServerList, ListParams);
    B.Function("PingServer", &UMatchmakingServers::PingServer, {"Callback", "Ip", "QueryPort"});
    B.Function("ServerRules", &UMatchmakingServers::ServerRules, {"Callback", "Ip", "QueryPort"});
}

// The six list functions differ only in the EQuillonServerList value they pass on. They also share
// one current task, so asking for the LAN list while an Internet list is still running on this
// object cancels the Internet list.
void UMatchmakingServers::RequestInternetServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                                                    float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                                    UServerFilter* ServerFilter)
{
    RequestServerList(EQuillonServerList::Internet, ServerCallback, AppId, Timeout, MaxResults, bIgnoreNonResponsive,
                      ServerFilter);
}

void UMatchmakingServers::RequestLANServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                                               float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                               UServerFilter* ServerFilter)
{
    RequestServerList(EQuillonServerList::LAN, ServerCallback, AppId, Timeout, MaxResults, bIgnoreNonResponsive,
                      ServerFilter);
}

void UMatchmakingServers::RequestFriendsServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                                                   float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                                   UServerFilter* ServerFilter)
{
    RequestServerList(EQuillonServerList::Friends, ServerCallback, AppId, Timeout, MaxResults, bIgnoreNonResponsive,
                      ServerFilter);
}

void UMatchmakingServers::RequestFavoritesServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                                                     float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                                     UServerFilter* ServerFilter)
{
    RequestServerList(EQuillonServerList::Favorites, ServerCallback, AppId, Timeout, MaxResults, bIgnoreNonResponsive,
                      ServerFilter);
}

void UMatchmakingServers::RequestHistoryServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                                                   float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                                   UServerFilter* ServerFilter)
{
    RequestServerList(EQuillonServerList::History, ServerCallback, AppId, Timeout, MaxResults, bIgnoreNonResponsive,
                      ServerFilter);
}

void UMatchmakingServers::RequestSpectatorServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                                                     float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                                     UServerFilter* ServerFilter)
{
    RequestServerList(EQuillonServerList::Spectator, ServerCallback, AppId, Timeout, MaxResults, bIgnoreNonResponsive,
                      ServerFilter);
}

void UMatchmakingServers::PingServer(const FOnPingServerCallback& Callback, const FString& Ip, int32 QueryPort)
{
    // Without Steam's server interface no task is made, so Callback is not called at all, not even
    // with a failure. The time-out is a fixed constant here, whereas the list functions take
    // theirs from the caller.
    if (SteamMatchmakingServers())
        Launch(new FOnlineAsyncTaskQuillonMatchmakingServersPingServer(this, QuillonCalls::CallbackTimeoutSeconds, Ip,
                                                                      QueryPort, Callback));
}

void UMatchmakingServers::ServerRules(const FOnServerRulesCallback& Callback, const FString& Ip, int32 QueryPort)
{
    // The rules query has a slot of its own, so it does not cancel a ping or a list that is
    // running. As with a ping, nothing is started or reported when the interface is absent.
    if (SteamMatchmakingServers())
        Launch(new FOnlineAsyncTaskQuillonMatchmakingServersServerRules(this, QuillonCalls::CallbackTimeoutSeconds, Ip,
                                                                       QueryPort, Callback));
}

void UMatchmakingServers::RequestServerList(EQuillonServerList List, const FOnGameServerItemCallback& ServerCallback,
                                            int32 AppId, float Timeout, int32 MaxResults, bool bIgnoreNonResponsive,
                                            UServerFilter* ServerFilter)
{
    // Checked before anything is allocated; the caller gets no callback in this case.
    if (!SteamMatchmakingServers())
        return;
    // The cast keeps the bits of AppId, so -1 would become 4294967295. ServerFilter travels as a
    // raw pointer only as far as the task's constructor, which keeps its own reference and clears
    // this one.
    const FOnlineAsyncTaskQuillonMatchmakingServersServerList::FRequest Request{
        List, static_cast<uint32>(AppId), MaxResults, bIgnoreNonResponsive, ServerFilter};
    // Only the per-server callback is given. The task's second delegate, for the end of the
    // refresh, is left at its default, so callers of these functions hear of servers but not of
    // the list being finished.
    Launch(new FOnlineAsyncTaskQuillonMatchmakingServersServerList(this, Timeout, Request, ServerCallback));
}

// Takes over a freshly made task; the callers keep no pointer to it afterwards.
void UMatchmakingServers::Launch(FOnlineAsyncTaskQuillonServerBrowser* Task)
{
    // This has to come before queueing. It cancels the previous task of the same kind and stores
    // this one in the slot, and once the task is in the queue its lifetime is no longer in the
    // hands of this function.
    Task->MakeCurrent();
    QueueAsyncTask(Task);
}
