/*
 * Runs server browser requests as queued tasks that are also the objects Steam calls back. Tick
 * issues the request once and watches for its end; the callbacks check each answer under Lock and
 * post the user's delegate to the game thread. Each task kind has a slot in the owning subsystem
 * for its current task, so that a newer one can cancel it. Whichever way a task ends, EndRequest
 * gives the Steam handle back exactly once, and this must happen before the object is destroyed,
 * since Steam holds a pointer to it.
 */
#include "MatchmakingServersTasks.h"
#include "ISteamUtils.h"
#include "QuillonSteamCall.h"
#include "QuillonSubsystem.h"
#include "QuillonText.h"
#include "ServerFilter.h"
#include "framework/GameThreadTasks.h"
#include <utility>

FOnlineAsyncTaskQuillonServerBrowser::FOnlineAsyncTaskQuillonServerBrowser(UQuillonSubsystem* InOwner, FSlot InSlot,
                                                                           float InTimeout)
    : FOnlineAsyncTaskQuillon(InOwner), WeakOwner(InOwner), Slot(InSlot)
{
    // Timeout is a member of the base class, so it cannot stand in the initializer list.
    Timeout = InTimeout;
}

FOnlineAsyncTaskQuillonServerBrowser::~FOnlineAsyncTaskQuillonServerBrowser()
{
    // The request has been ended by now; an answer that was already inside the task finishes first.
    {
        std::lock_guard Guard(Lock);
    }
    UQuillonSubsystem* Current = WeakOwner.Get();
    // The slot is cleared only if it still names this task. If task A was replaced by B, A's
    // destructor finds B there and must leave it, or B could no longer be cancelled.
    if (Current && Current->*Slot == this)
        Current->*Slot = nullptr;
}

void FOnlineAsyncTaskQuillonServerBrowser::MakeCurrent()
{
    UQuillonSubsystem* Current = WeakOwner.Get();
    if (!Current)
        return;
    // The previous task is told to stop but not deleted; it leaves by way of its own queue. If the
    // owner is gone there is no slot to take, and the task simply runs without being current.
    CancelCurrent(Current, Slot);
    Current->*Slot = this;
}

// Leaves the slot as it is. The cancelled task stays in it until it is replaced or destroyed, and
// cancelling it again is harmless.
void FOnlineAsyncTaskQuillonServerBrowser::CancelCurrent(UQuillonSubsystem* Owner, FSlot Slot)
{
    // Only the server browser's tasks ever take these slots.
    if (Owner && Owner->*Slot)
        static_cast<FOnlineAsyncTaskQuillonServerBrowser*>(Owner->*Slot)->Cancel();
}

void FOnlineAsyncTaskQuillonServerBrowser::Cancel()
{
    // The flag comes first, so that deliveries already waiting on the game thread are dropped as
    // well, not just later ones.
    bCancelled->store(true);
    {
        std::lock_guard Guard(Lock);
        // A task that has finished keeps its result; only an unfinished one becomes a failure.
        if (!IsDone())
            MarkFailed();
    }
    // Must stay outside the block above, because EndRequest takes Lock itself.
    EndRequest();
}

void FOnlineAsyncTaskQuillonServerBrowser::PostUnlessCancelled(std::function<void()> Work)
{
    // The lambda holds the flag's own pointer and not the task, so it can still be checked after
    // the task has been destroyed. The check is made when the work runs, not when it is posted.
    AsyncTask(ENamedThreads::GameThread, [Cancelled = bCancelled, Work = std::move(Work)] {
        if (!Cancelled->load())
            Work();
    });
}

void FOnlineAsyncTaskQuillonServerBrowser::MarkSucceeded()
{
    // Success is written before completion: a thread that sees the task complete must not read the
    // old, unsuccessful result.
    bWasSuccessful.exchange(1);
    bIsComplete.exchange(1);
}

// Returns true only if the task should go on. A time-out may end it here, and so does the loss of
// Steam; callers hold Lock.
bool FOnlineAsyncTaskQuillonServerBrowser::TickChecks()
{
    TickTimeout();
    if (IsDone())
        return false;
    if (!SteamUtils())
    {
        MarkFailed();
        return false;
    }
    return true;
}

void FOnlineAsyncTaskQuillonServerBrowser::EndRequest()
{
    FEndRequest End;
    ISteamMatchmakingServers* Issuer = nullptr;
    {
        // The handle is taken under Lock, so of several callers only one gets something to end;
        // the others receive an empty function. Steam is called after the lock is released, so
        // that ending a request never holds up a callback waiting for it.
        std::lock_guard Guard(Lock);
        End = TakeRequest();
        Issuer = Steam;
    }
    if (End && Issuer)
        End(*Issuer);
}

// Server lists

FOnlineAsyncTaskQuillonMatchmakingServersServerList::FOnlineAsyncTaskQuillonMatchmakingServersServerList(
    UQuillonSubsystem* InOwner, float InTimeout, const FRequest& Request,
    const FOnGameServerItemCallback& InServerDelegate, const FOnServerListFinished& InListFinished)
    : FOnlineAsyncTaskQuillonServerBrowser(InOwner, &UQuillonSubsystem::CurrentServerListTask, InTimeout),
      Params(Request), Filter(Request.Filter), ServerDelegate(InServerDelegate), ListFinished(InListFinished)
{
    // Filter now refers to the object in a way that notices its destruction, so the raw pointer is
    // dropped to keep anyone from using it.
    Params.Filter = nullptr;
}

FOnlineAsyncTaskQuillonMatchmakingServersServerList::~FOnlineAsyncTaskQuillonMatchmakingServersServerList()
{
    // Done here and not in the base destructor, because by then this class's TakeRequest and its
    // response interface would be gone.
    EndRequest();
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::Initialize()
{
    // Read here, on the game thread, where the collector cannot run meanwhile.
    UServerFilter* Alive = Filter.Get();
    Filter.Reset();
    if (!Alive || IsDone())
        return;
    // The pairs are copied so that Tick needs no access to the filter object. Without a filter the
    // array stays empty and the list is requested unfiltered.
    Filters.assign(Alive->GetPairs(), Alive->GetPairs() + Alive->GetCount());
    // Only after the copy may the collector have the filter.
    Alive->RemoveFromRoot();
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::Tick()
{
    std::lock_guard Guard(Lock);
    if (!TickChecks())
        return;
    // The request is made on the first tick that passes the checks, and the same tick goes on to
    // test for the end. With MaxResults 0 the list therefore succeeds at once with no servers.
    if (!bCallMade)
        IssueRequest();
    if (IsDone())
        return;
    // A list with fewer servers than asked for ends with Steam's refresh, not at its time-out.
    if (bRefreshComplete || Delivered >= Params.MaxResults)
        MarkSucceeded();
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::IssueRequest()
{
    // Set before anything can fail, so a failed request is not tried again. Lock is held by Tick
    // throughout, so an answer arriving on another thread waits until Handle is set and can be
    // compared with it.
    bCallMade = true;
    Steam = SteamMatchmakingServers();
    if (!Steam)
        return MarkFailed();
    MatchMakingKeyValuePair_t* Pairs = Filters.empty() ? nullptr : Filters.data();
    const uint32 Count = static_cast<uint32>(Filters.size());
    const AppId_t App = Params.AppId;
    switch (Params.List)
    {
    case EQuillonServerList::Favorites:
        Handle = Steam->RequestFavoritesServerList(App, &Pairs, Count, this);
        break;
    case EQuillonServerList::Friends:
        Handle = Steam->RequestFriendsServerList(App, &Pairs, Count, this);
        break;
    case EQuillonServerList::History:
        Handle = Steam->RequestHistoryServerList(App, &Pairs, Count, this);
        break;
    case EQuillonServerList::Internet:
        Handle = Steam->RequestInternetServerList(App, &Pairs, Count, this);
        break;
    case EQuillonServerList::LAN:
        // Steam's LAN request takes no filters, so the pairs have no effect on this kind.
        Handle = Steam->RequestLANServerList(App, this);
        break;
    case EQuillonServerList::Spectator:
        Handle = Steam->RequestSpectatorServerList(App, &Pairs, Count, this);
        break;
    }
    if (!Handle)
        MarkFailed();
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::Finalize()
{
    // Tick only marks the list as done, as it holds Lock; the handle is given back here.
    EndRequest();
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::ServerResponded(HServerListRequest Request, int Server)
{
    PassOn(Request, Server);
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::ServerFailedToRespond(HServerListRequest Request, int Server)
{
    // A silent server is passed on like any other and counts towards MaxResults too.
    if (!Params.bIgnoreNonResponsive)
        PassOn(Request, Server);
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::PassOn(HServerListRequest Request, int Server)
{
    std::lock_guard Guard(Lock);
    // Servers beyond MaxResults would arrive between the count reaching it and the next tick.
    if (!TakesAnswers() || !Handle || Request != Handle || Delivered >= Params.MaxResults)
        return;
    const gameserveritem_t* Details = Steam->GetServerDetails(Request, Server);
    // Servers of another app are skipped without being counted.
    if (!Details || Details->AppID != Params.AppId)
        return;
    ++Delivered;
    // Steam's record is turned into an item right away, as Details need not stay valid until the
    // game thread runs the delegate.
    PostUnlessCancelled([Delegate = ServerDelegate, Item = FGameServerItem::FromRecord(*Details)] {
        Delegate.ExecuteIfBound(Item);
    });
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerList::RefreshComplete(HServerListRequest Request,
                                                                          EMatchMakingServerResponse Response)
{
    std::lock_guard Guard(Lock);
    if (!TakesAnswers() || !Handle || Request != Handle)
        return;
    bRefreshComplete = true;
    // Posted from here and not from Tick, so it reports the end of Steam's refresh and not that
    // the count was reached. Response is not examined.
    PostUnlessCancelled([Finished = ListFinished] { Finished.ExecuteIfBound(); });
}

FOnlineAsyncTaskQuillonServerBrowser::FEndRequest FOnlineAsyncTaskQuillonMatchmakingServersServerList::TakeRequest()
{
    HServerListRequest Taken = std::exchange(Handle, nullptr);
    if (!Taken)
        return {};
    return [Taken](ISteamMatchmakingServers& Issuer) {
        // The query is stopped first, since the handle is no longer valid once released.
        Issuer.CancelQuery(Taken);
        Issuer.ReleaseRequest(Taken);
    };
}

// Single servers

FOnlineAsyncTaskQuillonServerQuery::FOnlineAsyncTaskQuillonServerQuery(UQuillonSubsystem* InOwner, FSlot InSlot,
                                                                       float InTimeout, const FString& InIP,
                                                                       int32 InPort)
    : FOnlineAsyncTaskQuillonServerBrowser(InOwner, InSlot, InTimeout), IP(InIP), Port(InPort)
{
}

void FOnlineAsyncTaskQuillonServerQuery::Tick()
{
    {
        std::lock_guard Guard(Lock);
        // The block ends before EndRequest below, which takes Lock again.
        if (TickChecks() && !bCallMade)
        {
            bCallMade = true;
            Steam = SteamMatchmakingServers();
            // The cast keeps the low 16 bits of the port: 70000 would become 4464. If the
            // interface is missing, Handle keeps its invalid starting value, so the test below
            // catches both failures.
            if (Steam)
                Handle = IssueQuery(*Steam, QuillonText::ToIPv4(IP), static_cast<uint16>(Port));
            if (Handle == HSERVERQUERY_INVALID)
                MarkFailed();
        }
    }
    // A query is ended as soon as its task is, whatever ended it.
    if (IsDone())
        EndRequest();
}

FOnlineAsyncTaskQuillonServerBrowser::FEndRequest FOnlineAsyncTaskQuillonServerQuery::TakeRequest()
{
    const HServerQuery Taken = std::exchange(Handle, HSERVERQUERY_INVALID);
    if (Taken == HSERVERQUERY_INVALID)
        return {};
    return [Taken](ISteamMatchmakingServers& Issuer) { Issuer.CancelServerQuery(Taken); };
}

FOnlineAsyncTaskQuillonMatchmakingServersPingServer::FOnlineAsyncTaskQuillonMatchmakingServersPingServer(
    UQuillonSubsystem* InOwner, float InTimeout, const FString& InIP, int32 InPort,
    const FOnPingServerCallback& InDelegate)
    : FOnlineAsyncTaskQuillonServerQuery(InOwner, &UQuillonSubsystem::CurrentPingTask, InTimeout, InIP, InPort),
      Delegate(InDelegate)
{
}

FOnlineAsyncTaskQuillonMatchmakingServersPingServer::~FOnlineAsyncTaskQuillonMatchmakingServersPingServer()
{
    // Steam was given this object as the receiver of the answer, so the query must end while
    // Delegate and the response interface still exist.
    EndRequest();
}

HServerQuery FOnlineAsyncTaskQuillonMatchmakingServersPingServer::IssueQuery(ISteamMatchmakingServers& Issuer,
                                                                             uint32 Address, uint16 QueryPort)
{
    return Issuer.PingServer(Address, QueryPort, this);
}

void FOnlineAsyncTaskQuillonMatchmakingServersPingServer::ServerResponded(gameserveritem_t& Server)
{
    Complete(true, [&] {
        // The outer lambda refers to Server and is good only during this call; the one it returns
        // carries copies for the game thread.
        return [Callback = Delegate, Item = FGameServerItem::FromRecord(Server)] { Callback.ExecuteIfBound(Item, true); };
    });
}

void FOnlineAsyncTaskQuillonMatchmakingServersPingServer::ServerFailedToRespond()
{
    // Listeners get an empty item, so they must look at the flag before using it.
    Complete(false, [&] { return [Callback = Delegate] { Callback.ExecuteIfBound(FGameServerItem(), false); }; });
}

FOnlineAsyncTaskQuillonMatchmakingServersServerRules::FOnlineAsyncTaskQuillonMatchmakingServersServerRules(
    UQuillonSubsystem* InOwner, float InTimeout, const FString& InIP, int32 InPort,
    const FOnServerRulesCallback& InDelegate)
    : FOnlineAsyncTaskQuillonServerQuery(InOwner, &UQuillonSubsystem::CurrentRulesTask, InTimeout, InIP, InPort),
      Delegate(InDelegate)
{
}

FOnlineAsyncTaskQuillonMatchmakingServersServerRules::~FOnlineAsyncTaskQuillonMatchmakingServersServerRules()
{
    EndRequest();
}

HServerQuery FOnlineAsyncTaskQuillonMatchmakingServersServerRules::IssueQuery(ISteamMatchmakingServers& Issuer,
                                                                              uint32 Address, uint16 QueryPort)
{
    return Issuer.ServerRules(Address, QueryPort, this);
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerRules::RulesResponded(const char* Rule, const char* Value)
{
    std::lock_guard Guard(Lock);
    // Rules arrive one at a time and are only collected here; Lock guards the array against the
    // other threads.
    if (TakesAnswers())
        Rules.push_back({QuillonSteam::FromSteamText(Rule), QuillonSteam::FromSteamText(Value)});
}

void FOnlineAsyncTaskQuillonMatchmakingServersServerRules::RulesRefreshComplete()
{
    // The whole collection is handed over at once, as a copy that does not depend on the task's
    // lifetime. A server without rules gives an empty array with true.
    Complete(true, [&] { return [Callback = Delegate, Collected = Rules] { Callback.ExecuteIfBound(Collected, true); }; });
}
