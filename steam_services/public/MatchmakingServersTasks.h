#pragma once
// The server browser's tasks. Each issues one Steam request on the task thread and is itself the
// response object Steam answers, server by server, on the thread that pumps Steam's callbacks.
// Answers are passed on at once, posted to the game thread; none is passed on once the task has
// been cancelled. One task of each kind is its owner's current one (UQuillonSubsystem's slots).
//
// Steam may be inside an answer while the game thread cancels, finalises or deletes the task: one
// lock per task guards the answers, the cancellation and the request handle, and the request is
// ended with Steam (which waits for an answer in progress) before the task can go.
#include "ISteamMatchmakingServers.h"
#include "MatchmakingServersTypes.h"
#include "OnlineAsyncTaskQuillon.h"
#include "object/WeakObjectPtr.h"
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class UServerFilter;

class FOnlineAsyncTaskQuillonServerBrowser : public FOnlineAsyncTaskQuillon
{
public:
    // Which of the owner's slots a task of this kind takes.
    using FSlot = FOnlineAsyncTaskQuillon* UQuillonSubsystem::*;

    FOnlineAsyncTaskQuillonServerBrowser(UQuillonSubsystem* InOwner, FSlot InSlot, float InTimeout);
    // Clears the owner's slot if it still names this task; the owner is reached weakly, since the
    // manager may delete the task after its subsystem has gone.
    ~FOnlineAsyncTaskQuillonServerBrowser() override;

    // Game thread: this becomes the owner's current task of its kind, the one before is cancelled.
    void MakeCurrent();
    // Game thread: the owner's current task of that kind, if any, is cancelled.
    static void CancelCurrent(UQuillonSubsystem* Owner, FSlot Slot);

    // Game thread. Fails the task unless it is complete, then ends its Steam request. Nothing it
    // has posted runs after this, and no answer from Steam is taken.
    void Cancel();

protected:
    // Runs Work on the game thread unless the task has been cancelled by then. Any thread.
    void PostUnlessCancelled(std::function<void()> Work);
    // Under Lock: whether an answer from Steam is still wanted.
    bool TakesAnswers() const { return !IsDone(); }
    // Under Lock.
    void MarkSucceeded();
    // Under Lock: the time-out and the utilities test of every tick; false when the task is done.
    bool TickChecks();
    // Ends the Steam request this task issued, if it still holds one: taken under Lock, ended
    // with Steam outside it (Steam waits there for an answer in progress, which needs Lock).
    // Every path that lets go of the task runs it; the most derived destructor too.
    void EndRequest();
    // Under Lock: the task's handle, taken (the task holds it no more), as the Steam calls that
    // end its request; empty when it holds none.
    using FEndRequest = std::function<void(ISteamMatchmakingServers& Steam)>;
    virtual FEndRequest TakeRequest() = 0;

    mutable std::mutex Lock;
    // The interface the request went to: the request ends there, whatever the accessor says later.
    ISteamMatchmakingServers* Steam = nullptr;

private:
    std::shared_ptr<std::atomic<bool>> bCancelled = std::make_shared<std::atomic<bool>>(false);
    TWeakObjectPtr<UQuillonSubsystem> WeakOwner;
    FSlot Slot;
};

// The kinds of server list, with the numbers the task keeps.
enum class EQuillonServerList : uint8
{
    Favorites = 0,
    Friends = 1,
    History = 2,
    Internet = 3,
    LAN = 4,
    Spectator = 5,
};

class FOnlineAsyncTaskQuillonMatchmakingServersServerList final : public FOnlineAsyncTaskQuillonServerBrowser,
                                                                  public ISteamMatchmakingServerListResponse
{
public:
    struct FRequest
    {
        EQuillonServerList List = EQuillonServerList::Internet;
        uint32 AppId = 0;
        int32 MaxResults = 0;
        bool bIgnoreNonResponsive = false;
        UServerFilter* Filter = nullptr;
    };

    FOnlineAsyncTaskQuillonMatchmakingServersServerList(UQuillonSubsystem* InOwner, float InTimeout,
                                                        const FRequest& Request,
                                                        const FOnGameServerItemCallback& InServerDelegate,
                                                        const FOnServerListFinished& InListFinished = {});
    ~FOnlineAsyncTaskQuillonMatchmakingServersServerList() override;

    FString GetTaskName() const override { return "FOnlineAsyncTaskQuillonMatchmakingServersServerList"; }
    // Game thread, as the task leaves the queue: reads the filter and lets it leave the root set.
    void Initialize() override;
    void Tick() override;
    // The request ends here; its answers have all gone out through the response object.
    void Finalize() override;

    void ServerResponded(HServerListRequest Request, int Server) override;
    void ServerFailedToRespond(HServerListRequest Request, int Server) override;
    void RefreshComplete(HServerListRequest Request, EMatchMakingServerResponse Response) override;

private:
    // Under Lock.
    void IssueRequest();
    void PassOn(HServerListRequest Request, int Server);
    FEndRequest TakeRequest() override;

    FRequest Params;
    TWeakObjectPtr<UServerFilter> Filter;
    // Steam is handed a copy, taken on the game thread, never the script's object.
    std::vector<MatchMakingKeyValuePair_t> Filters;
    int32 Delivered = 0;
    bool bRefreshComplete = false;
    HServerListRequest Handle = nullptr;
    FOnGameServerItemCallback ServerDelegate;
    FOnServerListFinished ListFinished;
};

// The ping and rules tasks: one server, named by dotted IPv4 text and port.
class FOnlineAsyncTaskQuillonServerQuery : public FOnlineAsyncTaskQuillonServerBrowser
{
public:
    FOnlineAsyncTaskQuillonServerQuery(UQuillonSubsystem* InOwner, FSlot InSlot, float InTimeout, const FString& InIP,
                                       int32 InPort);
    void Tick() override;

protected:
    // Under Lock: the Steam call for the query; HSERVERQUERY_INVALID when it made none.
    virtual HServerQuery IssueQuery(ISteamMatchmakingServers& Steam, uint32 Address, uint16 Port) = 0;
    // The answer that completes the task, unless it is done already: MakeDelivery (run under
    // Lock) gives what is posted for the game thread. The query ends with it.
    template <typename FMakeDelivery>
    void Complete(bool bSucceeded, FMakeDelivery&& MakeDelivery)
    {
        {
            std::lock_guard Guard(Lock);
            if (!TakesAnswers())
                return;
            if (bSucceeded)
                MarkSucceeded();
            else
                MarkFailed();
            PostUnlessCancelled(MakeDelivery());
        }
        EndRequest();
    }
    FEndRequest TakeRequest() override;

    FString IP;
    int32 Port = 0;
    HServerQuery Handle = HSERVERQUERY_INVALID;
};

class FOnlineAsyncTaskQuillonMatchmakingServersPingServer final : public FOnlineAsyncTaskQuillonServerQuery,
                                                                  public ISteamMatchmakingPingResponse
{
public:
    FOnlineAsyncTaskQuillonMatchmakingServersPingServer(UQuillonSubsystem* InOwner, float InTimeout,
                                                        const FString& InIP, int32 InPort,
                                                        const FOnPingServerCallback& InDelegate);
    ~FOnlineAsyncTaskQuillonMatchmakingServersPingServer() override;

    FString GetTaskName() const override { return "FOnlineAsyncTaskQuillonMatchmakingServersPingServer"; }

    void ServerResponded(gameserveritem_t& Server) override;
    void ServerFailedToRespond() override;

private:
    HServerQuery IssueQuery(ISteamMatchmakingServers& Steam, uint32 Address, uint16 Port) override;

    FOnPingServerCallback Delegate;
};

class FOnlineAsyncTaskQuillonMatchmakingServersServerRules final : public FOnlineAsyncTaskQuillonServerQuery,
                                                                   public ISteamMatchmakingRulesResponse
{
public:
    FOnlineAsyncTaskQuillonMatchmakingServersServerRules(UQuillonSubsystem* InOwner, float InTimeout,
                                                         const FString& InIP, int32 InPort,
                                                         const FOnServerRulesCallback& InDelegate);
    ~FOnlineAsyncTaskQuillonMatchmakingServersServerRules() override;

    FString GetTaskName() const override { return "FOnlineAsyncTaskQuillonMatchmakingServersServerRules"; }

    void RulesResponded(const char* Rule, const char* Value) override;
    // The task then ends by its time-out, without an answer.
    void RulesFailedToRespond() override {}
    void RulesRefreshComplete() override;

private:
    HServerQuery IssueQuery(ISteamMatchmakingServers& Steam, uint32 Address, uint16 Port) override;

    std::vector<FGameServerRule> Rules;
    FOnServerRulesCallback Delegate;
};
