/*
 * Turns server list, ping and rules requests into queued answers, and those into calls on the
 * response objects. The Add methods store a request and queue its answers at once; TakeNext later
 * pops them and looks the request up again. Ending a request therefore leaves its answers queued,
 * and they are dropped when their turn comes. DeliverSimServerAnswers takes an answer under the
 * simulation's lock but runs it under DeliveryLock alone.
 */
#include "SimServerBrowser.h"
#include "SimCore.h"
#include "SimFriendsLookup.h"
#include <utility>

namespace
{
using EKind = FSimServerAnswer::EKind;

// The handle is the list's number dressed as a pointer. It points at nothing and must not be
// dereferenced.
HServerListRequest AsRequest(std::uint64_t List)
{
    return reinterpret_cast<HServerListRequest>(static_cast<std::uintptr_t>(List));
}

bool IsRulesAnswer(EKind Kind)
{
    return Kind == EKind::Rule || Kind == EKind::RulesFailed || Kind == EKind::RulesComplete;
}

// The answers after which a single-server query is over.
bool EndsQuery(EKind Kind)
{
    return Kind != EKind::Rule;
}
}  // namespace

gameserveritem_t ToSimServerItem(const FSteamSimServer& Server)
{
    gameserveritem_t Item{};
    // The initialiser is positional: connection port, query port, then IP.
    Item.NetAdr = {Server.ConnectionPort, Server.QueryPort, Server.IP};
    Item.Ping = Server.Ping;
    Item.bHadSuccessfulResponse = Server.bResponds ? 1 : 0;
    Item.bDoNotRefresh = Server.bDoNotRefresh ? 1 : 0;
    CopySimText(Server.GameDir, Item.GameDir, sizeof(Item.GameDir));
    CopySimText(Server.Map, Item.Map, sizeof(Item.Map));
    CopySimText(Server.GameDescription, Item.GameDescription, sizeof(Item.GameDescription));
    Item.AppID = Server.AppID;
    Item.Players = Server.Players;
    Item.MaxPlayers = Server.MaxPlayers;
    Item.BotPlayers = Server.BotPlayers;
    Item.bPassword = Server.bPassword ? 1 : 0;
    Item.bSecure = Server.bSecure ? 1 : 0;
    Item.TimeLastPlayed = Server.TimeLastPlayed;
    Item.ServerVersion = Server.ServerVersion;
    CopySimText(Server.Name, Item.ServerName, sizeof(Item.ServerName));
    CopySimText(Server.GameTags, Item.GameTags, sizeof(Item.GameTags));
    Item.SteamID = Server.SteamID;
    return Item;
}

void FSimServerBrowser::Queue(EKind Kind, std::uint64_t List, HServerQuery Query, int Server, FSteamSimServerRule Rule)
{
    Answers.push_back({Kind, List, Query, Server, std::move(Rule)});
}

std::uint64_t FSimServerBrowser::AddList(ISteamMatchmakingServerListResponse* Response,
                                         const std::vector<FSteamSimServer>& Servers)
{
    // Numbers start at 1, because a List of 0 marks an answer as belonging to a single-server
    // query.
    const std::uint64_t Handle = NextList++;
    FList& List = Lists[Handle];
    List.Response = Response;
    for (const FSteamSimServer& Server : Servers)
    {
        // The index is the count before the push below, so the first server gets 0. Three servers
        // with a silent second one queue responded 0, failed 1, responded 2. Silent servers keep
        // their index, so Details works for them too.
        Queue(Server.bResponds ? EKind::ServerResponded : EKind::ServerFailed, Handle, 0, SimCount(List.Servers));
        // A snapshot: later changes to the simulated server do not reach this list.
        List.Servers.push_back(ToSimServerItem(Server));
    }
    // Queued even for an empty server list, whose only answer this is.
    Queue(EKind::RefreshComplete, Handle, 0);
    return Handle;
}

gameserveritem_t* FSimServerBrowser::Details(std::uint64_t List, int Server)
{
    auto Found = Lists.find(List);
    if (Found == Lists.end() || Server < 0 || static_cast<size_t>(Server) >= Found->second.Servers.size())
        return nullptr;
    // The pointer survives the adding of other lists, since map entries do not move and this
    // vector no longer grows after AddList.
    return &Found->second.Servers[static_cast<size_t>(Server)];
}

void FSimServerBrowser::CancelList(std::uint64_t List)
{
    // The list is only marked, not erased, so Details still answers after a cancel.
    if (auto Found = Lists.find(List); Found != Lists.end())
        Found->second.bCancelled = true;
}

void FSimServerBrowser::ReleaseList(std::uint64_t List)
{
    // This also ends the life of pointers handed out by Details.
    Lists.erase(List);
}

HServerQuery FSimServerBrowser::AddPing(ISteamMatchmakingPingResponse* Response, const FSteamSimServer* Server)
{
    const HServerQuery Handle = NextQuery++;
    FQuery& Query = Queries[Handle];
    Query.Ping = Response;
    // The details are copied now, so the later answer does not depend on the server still
    // existing.
    if (Server)
        Query.Server = ToSimServerItem(*Server);
    Queue(Server && Server->bResponds ? EKind::PingResponded : EKind::PingFailed, 0, Handle);
    return Handle;
}

HServerQuery FSimServerBrowser::AddRules(ISteamMatchmakingRulesResponse* Response, const FSteamSimServer* Server)
{
    const HServerQuery Handle = NextQuery++;
    Queries[Handle].Rules = Response;
    // A missing server and a silent one look alike to the client: a single failure and no rules.
    if (!Server || !Server->bResponds)
    {
        Queue(EKind::RulesFailed, 0, Handle);
        return Handle;
    }
    // Two rules queue three answers under one handle, so the query has to outlive the first two.
    for (const FSteamSimServerRule& Rule : Server->Rules)
        Queue(EKind::Rule, 0, Handle, 0, Rule);
    Queue(EKind::RulesComplete, 0, Handle);
    return Handle;
}

void FSimServerBrowser::CancelServerQuery(HServerQuery Query)
{
    Queries.erase(Query);
}

void FSimServerBrowser::Clear()
{
    // NextList and NextQuery are not reset, so a handle from before the clear cannot match a new
    // request.
    Answers.clear();
    Lists.clear();
    Queries.clear();
    bHold = false;
    LetThroughCount = 0;
}

void FSimServerBrowser::Hold(bool bInHold)
{
    bHold = bInHold;
    // Unused let-through answers are forgotten on each change, so a new hold starts fully closed.
    LetThroughCount = 0;
}

void FSimServerBrowser::LetThrough(int Count)
{
    // Calls add up, 2 then 1 allowing 3; zero and negative counts are ignored.
    LetThroughCount += Count > 0 ? Count : 0;
}

std::function<void()> FSimServerBrowser::TakeNext()
{
    // Answers to requests that have ended since they were queued are dropped on the way.
    while (!Answers.empty())
    {
        // Tested before the pop, so a held answer stays at the front of the queue.
        if (bHold && LetThroughCount == 0)
            return {};
        const FSimServerAnswer Answer = std::move(Answers.front());
        Answers.pop_front();
        std::function<void()> Call = CallFor(Answer);
        // A dropped answer uses up no allowance: with one let through and a cancelled answer in
        // front, the live one behind it is still delivered.
        if (!Call)
            continue;
        if (bHold)
            --LetThroughCount;
        return Call;
    }
    return {};
}

std::function<void()> FSimServerBrowser::CallFor(const FSimServerAnswer& Answer)
{
    return Answer.List ? CallList(Answer) : CallQuery(Answer);
}

std::function<void()> FSimServerBrowser::CallList(const FSimServerAnswer& Answer)
{
    auto Found = Lists.find(Answer.List);
    if (Found == Lists.end() || Found->second.bCancelled || !Found->second.Response)
        return {};
    // Copied into locals so that the returned call holds no reference to the list, which may be
    // released before it runs.
    ISteamMatchmakingServerListResponse* Response = Found->second.Response;
    const HServerListRequest Request = AsRequest(Answer.List);
    const int Server = Answer.Server;
    switch (Answer.Kind)
    {
    case EKind::ServerResponded:
        return [=] { Response->ServerResponded(Request, Server); };
    case EKind::ServerFailed:
        return [=] { Response->ServerFailedToRespond(Request, Server); };
    default:
        return [=] { Response->RefreshComplete(Request, eServerResponded); };
    }
}

std::function<void()> FSimServerBrowser::CallQuery(const FSimServerAnswer& Answer)
{
    auto Found = Queries.find(Answer.Query);
    if (Found == Queries.end())
        return {};
    // Copied before the erase below, which would otherwise destroy the response pointers and
    // server details used afterwards.
    const FQuery Query = Found->second;
    if (EndsQuery(Answer.Kind))
        Queries.erase(Found);
    if (IsRulesAnswer(Answer.Kind) ? !Query.Rules : !Query.Ping)
        return {};
    switch (Answer.Kind)
    {
    case EKind::PingResponded:
        // Mutable because the response object takes the server details by non-const reference; it
        // gets the call's own copy.
        return [Response = Query.Ping, Server = Query.Server]() mutable { Response->ServerResponded(Server); };
    case EKind::PingFailed:
        return [Response = Query.Ping] { Response->ServerFailedToRespond(); };
    case EKind::Rule:
        // The call owns the rule's strings, which keeps both c_str() pointers valid while it runs.
        return [Response = Query.Rules, Rule = Answer.Rule] {
            Response->RulesResponded(Rule.first.c_str(), Rule.second.c_str());
        };
    case EKind::RulesFailed:
        return [Response = Query.Rules] { Response->RulesFailedToRespond(); };
    default:
        return [Response = Query.Rules] { Response->RulesRefreshComplete(); };
    }
}

void DeliverSimServerAnswers(FSteamSimCore& Core)
{
    // Only what was queued before this pump began: an answer's own requests wait for the next.
    int Due = 0;
    {
        std::lock_guard Guard(Core.Lock);
        Due = Core.ServerBrowser.NumPending();
    }
    for (; Due > 0; --Due)
    {
        // Taken before the simulation's lock, as the calls that end requests do, and released
        // after each answer so that those calls can get in between.
        std::lock_guard Delivery(Core.ServerBrowser.DeliveryLock);
        std::function<void()> Call;
        {
            // This scope closes before Call runs, so the response object is not run under the
            // simulation's lock.
            std::lock_guard Guard(Core.Lock);
            Call = Core.ServerBrowser.TakeNext();
        }
        // Nothing can be delivered: the queue is held, or dropping stale answers emptied it.
        if (!Call)
            return;
        Call();
    }
}
