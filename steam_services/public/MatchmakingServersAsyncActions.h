#pragma once
// The latent nodes of the server browser. A list node reports every server and stays until its
// list's refresh completes; ping and rules nodes report once. A node's factory cancels the
// current task of its kind of the base Quillon subsystem first (each kind has one at a time), and
// a node whose task is cancelled hears nothing more.
#include "MatchmakingServersTasks.h"
#include "QuillonAsyncAction.h"

class UServerFilter;

class UQuillonMatchmakingServersAsyncActionRequestServerList : public UQuillonAsyncAction
{
    VCLASS(UQuillonMatchmakingServersAsyncActionRequestServerList, UQuillonAsyncAction)
public:
    using ThisNode = UQuillonMatchmakingServersAsyncActionRequestServerList;

    static ThisNode* RequestInternetServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                    int32 MaxResults, bool bIgnoreNonResponsive,
                                                    UServerFilter* ServerFilter);
    static ThisNode* RequestLANServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                               int32 MaxResults, bool bIgnoreNonResponsive,
                                               UServerFilter* ServerFilter);
    static ThisNode* RequestFriendsServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                   int32 MaxResults, bool bIgnoreNonResponsive,
                                                   UServerFilter* ServerFilter);
    static ThisNode* RequestFavoritesServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                     int32 MaxResults, bool bIgnoreNonResponsive,
                                                     UServerFilter* ServerFilter);
    static ThisNode* RequestHistoryServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                   int32 MaxResults, bool bIgnoreNonResponsive,
                                                   UServerFilter* ServerFilter);
    static ThisNode* RequestSpectatorServerListAsync(UObject* WorldContextObject, int32 AppID, float Timeout,
                                                     int32 MaxResults, bool bIgnoreNonResponsive,
                                                     UServerFilter* ServerFilter);
    static void CancelServerListQueries(UObject* WorldContextObject);

    // Game thread, once per server: the node stays for the next.
    void HandleCallback(const FGameServerItem& Data);
    // Game thread, at the list's end: the node is released after the broadcast.
    void HandleServerListFinished();

    FOnGameServerItemAsyncCallback OnCallback;
    FOnServerListRefreshCompleted OnRefreshCompleted;

private:
    static ThisNode* Launch(EQuillonServerList List, UObject* WorldContextObject, int32 AppID, float Timeout,
                            int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
};

// A ping's and a rules query's answers reach their nodes as a call result's struct does, so
// those nodes report through the same (Data, bWasSuccessful) base as the call-result nodes.
template <>
struct TQuillonDelegates<FGameServerItem>
{
    using FCallback = FOnPingServerCallback;
    using FAsyncCallback = FOnPingServerAsyncCallback;
};
template <>
struct TQuillonDelegates<std::vector<FGameServerRule>>
{
    using FCallback = FOnServerRulesCallback;
    using FAsyncCallback = FOnServerRulesAsyncCallback;
};

class UQuillonMatchmakingServersAsyncActionPingServer
    : public TQuillonDataAsyncAction<UQuillonMatchmakingServersAsyncActionPingServer, FGameServerItem>
{
    VCLASS(UQuillonMatchmakingServersAsyncActionPingServer, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingServersAsyncActionPingServer* PingServerAsync(UObject* WorldContextObject,
                                                                            const FString& IP, int32 Port,
                                                                            float Timeout);
    static void CancelPingQueries(UObject* WorldContextObject);
};

class UQuillonMatchmakingServersAsyncActionServerRules
    : public TQuillonDataAsyncAction<UQuillonMatchmakingServersAsyncActionServerRules, std::vector<FGameServerRule>>
{
    VCLASS(UQuillonMatchmakingServersAsyncActionServerRules, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingServersAsyncActionServerRules* ServerRulesAsync(UObject* WorldContextObject,
                                                                              const FString& Ip, int32 QueryPort,
                                                                              float Timeout);
    static void CancelServerRulesQueries(UObject* WorldContextObject);
};
