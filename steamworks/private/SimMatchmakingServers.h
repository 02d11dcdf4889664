/*
 * Declares the simulated server browser behind ISteamMatchmakingServers. Each of the six list
 * calls returns an HServerListRequest, and the caller hands that handle back to read a server,
 * cancel the query or release the request. Pings and rules queries address one server by IP and
 * port instead and are tracked by a separate HServerQuery handle, which CancelServerQuery takes.
 * Results reach the game through the response object passed with each request.
 */
#pragma once
// The simulated ISteamMatchmakingServers over the servers of each list (SteamSimMatchmakingServersState.h).
// Requests copy what they need and queue their answers (SimServerBrowser.h); the calls that end a
// request wait for an answer in progress.
#include "ISteamMatchmakingServers.h"
#include "SimInterface.h"

// The simulation base is inherited privately, so holders of this class see the Steam interface
// alone and can't reach the FSimInterface helpers through it.
class FSimMatchmakingServers final : public ISteamMatchmakingServers, private FSimInterface
{
public:
    FSimMatchmakingServers() : FSimInterface("ISteamMatchmakingServers") {}

    HServerListRequest RequestInternetServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                 std::uint32_t FilterCount,
                                                 ISteamMatchmakingServerListResponse* Response) override;
    // The one list request without filters, so it has none to pass on.
    HServerListRequest RequestLANServerList(AppId_t App, ISteamMatchmakingServerListResponse* Response) override;
    HServerListRequest RequestFriendsServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                std::uint32_t FilterCount,
                                                ISteamMatchmakingServerListResponse* Response) override;
    HServerListRequest RequestFavoritesServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                  std::uint32_t FilterCount,
                                                  ISteamMatchmakingServerListResponse* Response) override;
    HServerListRequest RequestHistoryServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                std::uint32_t FilterCount,
                                                ISteamMatchmakingServerListResponse* Response) override;
    HServerListRequest RequestSpectatorServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                  std::uint32_t FilterCount,
                                                  ISteamMatchmakingServerListResponse* Response) override;
    void ReleaseRequest(HServerListRequest Request) override;
    gameserveritem_t* GetServerDetails(HServerListRequest Request, int Server) override;
    void CancelQuery(HServerListRequest Request) override;

    HServerQuery PingServer(std::uint32_t IP, std::uint16_t Port, ISteamMatchmakingPingResponse* Response) override;
    HServerQuery ServerRules(std::uint32_t IP, std::uint16_t Port, ISteamMatchmakingRulesResponse* Response) override;
    void CancelServerQuery(HServerQuery Query) override;

private:
    // Takes what differs between the list calls: the Steam method name, the list to read and the
    // filters. A list added to ESteamSimServerList needs its own value here, not another request
    // path.
    HServerListRequest RequestList(const char* Method, ESteamSimServerList List, AppId_t App,
                                   MatchMakingKeyValuePair_t** Filters, std::uint32_t FilterCount,
                                   ISteamMatchmakingServerListResponse* Response);
};
