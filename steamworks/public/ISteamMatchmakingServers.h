#pragma once
// Steam's interface to the server browser, reached through the client user's handle. A request
// names a response object that Steam calls back, server by server, from its callback pump; the
// object must stay alive until its request is released (lists) or cancelled (single servers).
#include "SteamApiInternal.h"
#include "SteamMatchmakingServersRecords.h"
#include <cstdint>

using HServerListRequest = void*;
using HServerQuery = std::int32_t;

inline constexpr HServerQuery HSERVERQUERY_INVALID = -1;

enum EMatchMakingServerResponse : std::int32_t
{
    eServerResponded = 0,
    eServerFailedToRespond = 1,
    eNoServersListedOnMasterServer = 2,
};

// The answers to one server-list request.
class ISteamMatchmakingServerListResponse
{
public:
    virtual void ServerResponded(HServerListRequest Request, int Server) = 0;
    virtual void ServerFailedToRespond(HServerListRequest Request, int Server) = 0;
    // After the last server of the request.
    virtual void RefreshComplete(HServerListRequest Request, EMatchMakingServerResponse Response) = 0;

protected:
    ~ISteamMatchmakingServerListResponse() = default;
};

// The answer to pinging one server.
class ISteamMatchmakingPingResponse
{
public:
    virtual void ServerResponded(gameserveritem_t& Server) = 0;
    virtual void ServerFailedToRespond() = 0;

protected:
    ~ISteamMatchmakingPingResponse() = default;
};

// The answers to asking one server for its rules: one call per rule, then the end.
class ISteamMatchmakingRulesResponse
{
public:
    virtual void RulesResponded(const char* Rule, const char* Value) = 0;
    virtual void RulesFailedToRespond() = 0;
    virtual void RulesRefreshComplete() = 0;

protected:
    ~ISteamMatchmakingRulesResponse() = default;
};

class ISteamMatchmakingServers
{
public:
    static constexpr const char* Version = "SteamMatchMakingServers002";

    // Filters is the address of a pointer to FilterCount pairs; Steam reads them during the call.
    virtual HServerListRequest RequestInternetServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                         std::uint32_t FilterCount,
                                                         ISteamMatchmakingServerListResponse* Response) = 0;
    virtual HServerListRequest RequestLANServerList(AppId_t App, ISteamMatchmakingServerListResponse* Response) = 0;
    virtual HServerListRequest RequestFriendsServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                        std::uint32_t FilterCount,
                                                        ISteamMatchmakingServerListResponse* Response) = 0;
    virtual HServerListRequest RequestFavoritesServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                          std::uint32_t FilterCount,
                                                          ISteamMatchmakingServerListResponse* Response) = 0;
    virtual HServerListRequest RequestHistoryServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                        std::uint32_t FilterCount,
                                                        ISteamMatchmakingServerListResponse* Response) = 0;
    virtual HServerListRequest RequestSpectatorServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                          std::uint32_t FilterCount,
                                                          ISteamMatchmakingServerListResponse* Response) = 0;
    // Frees the request and its server details; its response object is not called again.
    virtual void ReleaseRequest(HServerListRequest Request) = 0;
    // Valid until the request is released; null for an unknown request or index.
    virtual gameserveritem_t* GetServerDetails(HServerListRequest Request, int Server) = 0;
    // Stops the request's answers; its details stay readable until it is released.
    virtual void CancelQuery(HServerListRequest Request) = 0;

    virtual HServerQuery PingServer(std::uint32_t IP, std::uint16_t Port, ISteamMatchmakingPingResponse* Response) = 0;
    virtual HServerQuery ServerRules(std::uint32_t IP, std::uint16_t Port,
                                     ISteamMatchmakingRulesResponse* Response) = 0;
    // Its response object is not called again.
    virtual void CancelServerQuery(HServerQuery Query) = 0;

protected:
    ~ISteamMatchmakingServers() = default;
};

inline ISteamMatchmakingServers* SteamMatchmakingServers() { return SteamUserInterface<ISteamMatchmakingServers>(); }
