#include "SimMatchmakingServers.h"
#include <algorithm>
#include <climits>
#include <cstring>

// A filter pair in the call log: "key=value".
std::string SimText(const MatchMakingKeyValuePair_t& Pair)
{
    return std::string(Pair.Key, strnlen(Pair.Key, sizeof(Pair.Key))) + "=" +
           std::string(Pair.Value, strnlen(Pair.Value, sizeof(Pair.Value)));
}

namespace
{
using EList = ESteamSimServerList;

std::uint64_t ToList(HServerListRequest Request)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Request));
}

// The caller's pairs, read during the call as Steam does; never beyond a field's 256 bytes.
std::vector<FSteamSimServerRule> CopyFilters(const MatchMakingKeyValuePair_t* Pairs, int Count)
{
    std::vector<FSteamSimServerRule> Filters;
    for (int Index = 0; Pairs && Index < Count; ++Index)
    {
        const MatchMakingKeyValuePair_t& Pair = Pairs[Index];
        Filters.emplace_back(std::string(Pair.Key, strnlen(Pair.Key, sizeof(Pair.Key))),
                             std::string(Pair.Value, strnlen(Pair.Value, sizeof(Pair.Value))));
    }
    return Filters;
}

// The first server of any list with that address and query port.
const FSteamSimServer* FindServer(const FSteamSimMatchmakingServersState& Servers, std::uint32_t IP,
                                  std::uint16_t QueryPort)
{
    for (const std::vector<FSteamSimServer>& List : Servers.Lists)
        for (const FSteamSimServer& Server : List)
            if (Server.IP == IP && Server.QueryPort == QueryPort)
                return &Server;
    return nullptr;
}

template <class FChange>
void ChangeRequest(FSteamSimState& State, std::uint64_t Handle, FChange&& Change)
{
    for (FSteamSimServerListRequest& Request : State.MatchmakingServers.Requests)
        if (Request.Handle == Handle)
            Change(Request);
}
}  // namespace

HServerListRequest FSimMatchmakingServers::RequestList(const char* Method, EList List, AppId_t App,
                                                       MatchMakingKeyValuePair_t** Filters, std::uint32_t FilterCount,
                                                       ISteamMatchmakingServerListResponse* Response)
{
    const MatchMakingKeyValuePair_t* Pairs = Filters ? *Filters : nullptr;
    const int Count = Pairs ? static_cast<int>(std::min<std::uint32_t>(FilterCount, INT_MAX)) : 0;
    const auto Handle = Answer<std::uintptr_t>(
        Method,
        [&](FSteamSimCore& Core) {
            FSteamSimServerListRequest Made;
            Made.List = List;
            Made.AppID = App;
            Made.Filters = CopyFilters(Pairs, Count);
            Made.Handle = Core.ServerBrowser.AddList(Response, Core.State.MatchmakingServers.List(List));
            Core.State.MatchmakingServers.Requests.push_back(Made);
            return static_cast<std::uintptr_t>(Made.Handle);
        },
        App, FSimArray<MatchMakingKeyValuePair_t>{Pairs, Count}, FilterCount, Response);
    return reinterpret_cast<HServerListRequest>(Handle);
}

HServerListRequest FSimMatchmakingServers::RequestInternetServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                                     std::uint32_t FilterCount,
                                                                     ISteamMatchmakingServerListResponse* Response)
{
    return RequestList("RequestInternetServerList", EList::Internet, App, Filters, FilterCount, Response);
}

HServerListRequest FSimMatchmakingServers::RequestLANServerList(AppId_t App,
                                                                ISteamMatchmakingServerListResponse* Response)
{
    const auto Handle = Answer<std::uintptr_t>(
        "RequestLANServerList",
        [&](FSteamSimCore& Core) {
            FSteamSimServerListRequest Made;
            Made.List = EList::LAN;
            Made.AppID = App;
            Made.Handle = Core.ServerBrowser.AddList(Response, Core.State.MatchmakingServers.List(EList::LAN));
            Core.State.MatchmakingServers.Requests.push_back(Made);
            return static_cast<std::uintptr_t>(Made.Handle);
        },
        App, Response);
    return reinterpret_cast<HServerListRequest>(Handle);
}

HServerListRequest FSimMatchmakingServers::RequestFriendsServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                                    std::uint32_t FilterCount,
                                                                    ISteamMatchmakingServerListResponse* Response)
{
    return RequestList("RequestFriendsServerList", EList::Friends, App, Filters, FilterCount, Response);
}

HServerListRequest FSimMatchmakingServers::RequestFavoritesServerList(AppId_t App,
                                                                      MatchMakingKeyValuePair_t** Filters,
                                                                      std::uint32_t FilterCount,
                                                                      ISteamMatchmakingServerListResponse* Response)
{
    return RequestList("RequestFavoritesServerList", EList::Favorites, App, Filters, FilterCount, Response);
}

HServerListRequest FSimMatchmakingServers::RequestHistoryServerList(AppId_t App, MatchMakingKeyValuePair_t** Filters,
                                                                    std::uint32_t FilterCount,
                                                                    ISteamMatchmakingServerListResponse* Response)
{
    return RequestList("RequestHistoryServerList", EList::History, App, Filters, FilterCount, Response);
}

HServerListRequest FSimMatchmakingServers::RequestSpectatorServerList(AppId_t App,
                                                                      MatchMakingKeyValuePair_t** Filters,
                                                                      std::uint32_t FilterCount,
                                                                      ISteamMatchmakingServerListResponse* Response)
{
    return RequestList("RequestSpectatorServerList", EList::Spectator, App, Filters, FilterCount, Response);
}

void FSimMatchmakingServers::ReleaseRequest(HServerListRequest Request)
{
    std::lock_guard Delivery(FSteamSimCore::Get().ServerBrowser.DeliveryLock);
    Act(
        "ReleaseRequest",
        [&](FSteamSimCore& Core) {
            Core.ServerBrowser.ReleaseList(ToList(Request));
            ChangeRequest(Core.State, ToList(Request), [](FSteamSimServerListRequest& Made) { Made.bReleased = true; });
        },
        ToList(Request));
}

gameserveritem_t* FSimMatchmakingServers::GetServerDetails(HServerListRequest Request, int Server)
{
    return Act(
        "GetServerDetails",
        [&](FSteamSimCore& Core) { return Core.ServerBrowser.Details(ToList(Request), Server); }, ToList(Request),
        Server);
}

void FSimMatchmakingServers::CancelQuery(HServerListRequest Request)
{
    std::lock_guard Delivery(FSteamSimCore::Get().ServerBrowser.DeliveryLock);
    Act(
        "CancelQuery",
        [&](FSteamSimCore& Core) {
            Core.ServerBrowser.CancelList(ToList(Request));
            ChangeRequest(Core.State, ToList(Request), [](FSteamSimServerListRequest& Made) { Made.bCancelled = true; });
        },
        ToList(Request));
}

HServerQuery FSimMatchmakingServers::PingServer(std::uint32_t IP, std::uint16_t Port,
                                                ISteamMatchmakingPingResponse* Response)
{
    return Answer<HServerQuery>(
        "PingServer",
        [&](FSteamSimCore& Core) {
            return Core.ServerBrowser.AddPing(Response, FindServer(Core.State.MatchmakingServers, IP, Port));
        },
        IP, Port, Response);
}

HServerQuery FSimMatchmakingServers::ServerRules(std::uint32_t IP, std::uint16_t Port,
                                                 ISteamMatchmakingRulesResponse* Response)
{
    return Answer<HServerQuery>(
        "ServerRules",
        [&](FSteamSimCore& Core) {
            return Core.ServerBrowser.AddRules(Response, FindServer(Core.State.MatchmakingServers, IP, Port));
        },
        IP, Port, Response);
}

void FSimMatchmakingServers::CancelServerQuery(HServerQuery Query)
{
    std::lock_guard Delivery(FSteamSimCore::Get().ServerBrowser.DeliveryLock);
    Act("CancelServerQuery", [&](FSteamSimCore& Core) { Core.ServerBrowser.CancelServerQuery(Query); }, Query);
}
