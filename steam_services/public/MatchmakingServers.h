#pragma once
// Steam's server browser for scripts, callback-delegate forms: server lists of six kinds, pinging
// one server and reading one server's rules. Each query runs as a task (MatchmakingServersTasks.h)
// and passes Steam's answers on as they come, on the game thread; a new query of a kind cancels
// this subsystem's current one. Nothing is queued, and no callback runs, without Steam's
// server-browser interface. The latent nodes are in MatchmakingServersAsyncActions.h.
#include "MatchmakingServersTasks.h"
#include "QuillonSubsystem.h"

class UServerFilter;

class UMatchmakingServers : public UQuillonSubsystem
{
    VCLASS(UMatchmakingServers, UQuillonSubsystem)
public:
    UMatchmakingServers() : UQuillonSubsystem(ESteamSubsystem::MatchmakingServers) {}

    // The filter may be none; a LAN request never uses it.
    void RequestInternetServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId, float Timeout,
                                   int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    void RequestLANServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId, float Timeout,
                              int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    void RequestFriendsServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId, float Timeout,
                                  int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    void RequestFavoritesServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId, float Timeout,
                                    int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    void RequestHistoryServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId, float Timeout,
                                  int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    void RequestSpectatorServerList(const FOnGameServerItemCallback& ServerCallback, int32 AppId, float Timeout,
                                    int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    // Ip is dotted IPv4 text; text that is not one pings address 0.
    void PingServer(const FOnPingServerCallback& Callback, const FString& Ip, int32 QueryPort);
    void ServerRules(const FOnServerRulesCallback& Callback, const FString& Ip, int32 QueryPort);

private:
    void RequestServerList(EQuillonServerList List, const FOnGameServerItemCallback& ServerCallback, int32 AppId,
                           float Timeout, int32 MaxResults, bool bIgnoreNonResponsive, UServerFilter* ServerFilter);
    void Launch(FOnlineAsyncTaskQuillonServerBrowser* Task);
};
