#pragma once
// The live side of the simulated server browser: the requests and queries in progress with their
// response objects, and the answers Steam still owes them. Answers are never given inside the
// request call: the client's callback pump delivers them, one at a time, in the order they were
// queued (a list's servers, then its refresh-complete). Not locked itself: the simulation's lock
// guards it, except DeliveryLock.
#include "ISteamMatchmakingServers.h"
#include "SteamSimMatchmakingServersState.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class FSteamSimCore;

struct FSimServerAnswer
{
    enum class EKind : std::uint8_t
    {
        ServerResponded,
        ServerFailed,
        RefreshComplete,
        PingResponded,
        PingFailed,
        Rule,
        RulesFailed,
        RulesComplete,
    };
    EKind Kind = EKind::RefreshComplete;
    std::uint64_t List = 0;     // the list request answered, or 0
    HServerQuery Query = 0;     // the server query answered, or 0
    int Server = 0;             // the server's index in its list
    FSteamSimServerRule Rule;
};

class FSimServerBrowser
{
public:
    // Held while a response object runs; the calls that end a request or query take it first, so
    // they wait for an answer in progress and no answer starts once they have returned.
    // Recursive: a response object may end its own request. Taken before the simulation's lock.
    std::recursive_mutex DeliveryLock;

    // Under the simulation's lock. A list's answers are queued at once: its servers, then the end.
    std::uint64_t AddList(ISteamMatchmakingServerListResponse* Response, const std::vector<FSteamSimServer>& Servers);
    // Null for an unknown request or index; valid until the request is released.
    gameserveritem_t* Details(std::uint64_t List, int Server);
    void CancelList(std::uint64_t List);
    void ReleaseList(std::uint64_t List);
    // The server is null when none is at that address.
    HServerQuery AddPing(ISteamMatchmakingPingResponse* Response, const FSteamSimServer* Server);
    HServerQuery AddRules(ISteamMatchmakingRulesResponse* Response, const FSteamSimServer* Server);
    void CancelServerQuery(HServerQuery Query);
    void Clear();

    // Delivery controls (under the simulation's lock): while held, the pump delivers only the
    // answers let through since.
    void Hold(bool bInHold);
    void LetThrough(int Count);
    int NumPending() const { return static_cast<int>(Answers.size()); }

    // The next answer the pump may deliver, as the call of its response object; empty when there
    // is none. Under the simulation's lock.
    std::function<void()> TakeNext();

private:
    struct FList
    {
        ISteamMatchmakingServerListResponse* Response = nullptr;
        std::vector<gameserveritem_t> Servers;
        bool bCancelled = false;
    };
    struct FQuery
    {
        ISteamMatchmakingPingResponse* Ping = nullptr;
        ISteamMatchmakingRulesResponse* Rules = nullptr;
        gameserveritem_t Server{};
    };

    std::function<void()> CallFor(const FSimServerAnswer& Answer);
    std::function<void()> CallList(const FSimServerAnswer& Answer);
    std::function<void()> CallQuery(const FSimServerAnswer& Answer);
    void Queue(FSimServerAnswer::EKind Kind, std::uint64_t List, HServerQuery Query, int Server = 0,
               FSteamSimServerRule Rule = {});

    std::deque<FSimServerAnswer> Answers;
    std::map<std::uint64_t, FList> Lists;
    std::map<HServerQuery, FQuery> Queries;
    std::uint64_t NextList = 1;
    HServerQuery NextQuery = 1;
    bool bHold = false;
    int LetThroughCount = 0;
};

// A server's details as the browser hands them over.
gameserveritem_t ToSimServerItem(const FSteamSimServer& Server);

// The client's pump: delivers the answers due, each on the calling thread.
void DeliverSimServerAnswers(FSteamSimCore& Core);
