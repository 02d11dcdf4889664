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

class UQuillonMatchmakingServersAsyncActionPingServer : public UQuillonAsyncAction
{
    VCLASS(UQuillonMatchmakingServersAsyncActionPingServer, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingServersAsyncActionPingServer* PingServerAsync(UObject* WorldContextObject,
                                                                            const FString& IP, int32 Port,
                                                                            float Timeout);
    static void CancelPingQueries(UObject* WorldContextObject);

    void HandleCallback(const FGameServerItem& Data, bool bWasSuccessful);

    FOnPingServerAsyncCallback OnCallback;
};

class UQuillonMatchmakingServersAsyncActionServerRules : public UQuillonAsyncAction
{
    VCLASS(UQuillonMatchmakingServersAsyncActionServerRules, UQuillonAsyncAction)
public:
    static UQuillonMatchmakingServersAsyncActionServerRules* ServerRulesAsync(UObject* WorldContextObject,
                                                                              const FString& Ip, int32 QueryPort,
                                                                              float Timeout);
    static void CancelServerRulesQueries(UObject* WorldContextObject);

    void HandleCallback(const std::vector<FGameServerRule>& Data, bool bWasSuccessful);

    FOnServerRulesAsyncCallback OnCallback;
};
