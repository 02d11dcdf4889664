/*
 * Runs session requests inside this process in two phases. A request is first checked and accepted
 * or turned down on the spot; the accepted work is packed into a completion that changes the
 * session list later, on the game thread, and then broadcasts the outcome. Because other
 * completions may run in between, each one looks its session up again by name instead of keeping a
 * pointer from the request. The refusal list, the hold queue and the scripted results let a test
 * steer these phases without touching the session code.
 */
#include "online/OnlineSessionStandIn.h"
#include "core/StringUtil.h"
#include "framework/GameThreadTasks.h"
#include "online/OnlineSubsystemStandIn.h"
#include <algorithm>

FOnlineSessionStandIn::FOnlineSessionStandIn(std::shared_ptr<FOnlineIdentityStandIn> InIdentity)
    : Identity(std::move(InIdentity))
{
}

bool FOnlineSessionStandIn::CreateSession(int32 HostingPlayerNum, FName SessionName,
                                          const FOnlineSessionSettings& Settings)
{
    if (IsRefused(EOnlineSessionRequest::Create) || GetNamedSession(SessionName))
        return false;
    // The settings are captured by value, so the caller may change or drop its own after this
    // returns. The name is checked again inside because two creates of one name can both be
    // accepted before either completes; the later one then leaves the first session as it is.
    return Accept([SessionName, HostingPlayerNum, Settings](FOnlineSessionStandIn& Self, bool bWasSuccessful) {
        if (bWasSuccessful && !Self.GetNamedSession(SessionName))
            Self.FinishCreate(SessionName, HostingPlayerNum, Settings);
        Self.OnCreateSessionComplete.Broadcast(SessionName, bWasSuccessful);
    });
}

void FOnlineSessionStandIn::FinishCreate(FName SessionName, int32 HostingPlayerNum,
                                         const FOnlineSessionSettings& Settings)
{
    auto Session = std::make_unique<FNamedOnlineSession>();
    Session->SessionName = SessionName;
    Session->HostingPlayerNum = HostingPlayerNum;
    Session->SessionSettings = Settings;
    Session->NumOpenPublicConnections = Settings.NumPublicConnections;
    Session->NumOpenPrivateConnections = Settings.NumPrivateConnections;
    // The counter only grows, so an id is not reused after its session is destroyed: the first
    // session gets "StandInSession-1", and one made after destroying it gets "StandInSession-2".
    Session->SessionInfo = std::make_shared<FOnlineSessionInfo>(Printf("StandInSession-%d", ++SessionsMade));
    Session->SessionState = EOnlineSessionState::Pending;
    Session->OwningUserId = Identity->GetUniquePlayerId(HostingPlayerNum);
    Session->OwningUserName = Identity->GetPlayerNickname(HostingPlayerNum);
    // With no player set under that number the id is invalid, and the session starts with nobody
    // registered.
    if (Session->OwningUserId.IsValid())
        Session->RegisteredPlayers.push_back(Session->OwningUserId);
    Sessions.push_back(std::move(Session));
}

bool FOnlineSessionStandIn::StartSession(FName SessionName)
{
    if (IsRefused(EOnlineSessionRequest::Start) || !GetNamedSession(SessionName))
        return false;
    return Accept([SessionName](FOnlineSessionStandIn& Self, bool bWasSuccessful) {
        FNamedOnlineSession* Session = Self.GetNamedSession(SessionName);
        if (bWasSuccessful && Session)
            Session->SessionState = EOnlineSessionState::InProgress;
        // A session destroyed between the request and this point is reported as a failure, even
        // when the completion itself was told to succeed.
        Self.OnStartSessionComplete.Broadcast(SessionName, bWasSuccessful && Session);
    });
}

bool FOnlineSessionStandIn::UpdateSession(FName SessionName, FOnlineSessionSettings& Settings,
                                          bool /*bShouldRefreshOnlineData*/)
{
    if (IsRefused(EOnlineSessionRequest::Update) || !GetNamedSession(SessionName))
        return false;
    return Accept([SessionName, Settings](FOnlineSessionStandIn& Self, bool bWasSuccessful) {
        FNamedOnlineSession* Session = Self.GetNamedSession(SessionName);
        if (bWasSuccessful && Session)
        {
            Session->SessionSettings = Settings;
            Session->NumOpenPublicConnections = Settings.NumPublicConnections;
        }
        Self.OnUpdateSessionComplete.Broadcast(SessionName, bWasSuccessful && Session);
    });
}

bool FOnlineSessionStandIn::DestroySession(FName SessionName, const FOnDestroySessionCompleteDelegate& CompletionDelegate)
{
    if (IsRefused(EOnlineSessionRequest::Destroy) || !GetNamedSession(SessionName))
        return false;
    return Accept([SessionName, CompletionDelegate](FOnlineSessionStandIn& Self, bool bWasSuccessful) {
        const size_t Before = Self.Sessions.size();
        if (bWasSuccessful)
            std::erase_if(Self.Sessions, [SessionName](const auto& S) { return S->SessionName == SessionName; });
        // Comparing sizes tells whether this completion removed anything. Of two destroys accepted
        // for one session, the first reports true and the second false. The session is already
        // gone when the listeners and then the caller's delegate run.
        const bool bDestroyed = Self.Sessions.size() < Before;
        Self.OnDestroySessionComplete.Broadcast(SessionName, bDestroyed);
        CompletionDelegate.ExecuteIfBound(SessionName, bDestroyed);
    });
}

bool FOnlineSessionStandIn::FindSessions(int32 /*SearchingPlayerNum*/, const std::shared_ptr<FOnlineSessionSearch>& Search)
{
    // One search runs at a time; a second request is turned down until the first one's completion
    // clears the flag.
    if (IsRefused(EOnlineSessionRequest::Find) || !Search || bSearching)
        return false;
    bSearching = true;
    Search->SearchState = EOnlineAsyncTaskState::InProgress;
    return Accept([Search](FOnlineSessionStandIn& Self, bool bWasSuccessful) {
        // Cleared before the broadcast, so that a listener can start the next search from inside
        // its handler.
        Self.bSearching = false;
        Search->SearchResults.clear();
        // Scripted results are copied as they are, without the LAN filter or the maximum. The
        // advertised sessions are gathered now, not when the search was requested, so a session
        // created in between can be found.
        if (bWasSuccessful)
            Search->SearchResults = Self.ScriptedResults ? *Self.ScriptedResults : Self.AdvertisedSessions(*Search);
        Search->SearchState = bWasSuccessful ? EOnlineAsyncTaskState::Done : EOnlineAsyncTaskState::Failed;
        Self.OnFindSessionsComplete.Broadcast(bWasSuccessful);
    });
}

std::vector<FOnlineSessionSearchResult> FOnlineSessionStandIn::AdvertisedSessions(const FOnlineSessionSearch& Search) const
{
    std::vector<FOnlineSessionSearchResult> Found;
    for (const auto& Session : Sessions)
    {
        // Tested before adding, so a maximum of zero or less finds nothing, and a maximum of 1
        // stops after the first match.
        if (static_cast<int32>(Found.size()) >= Search.MaxSearchResults)
            break;
        const FOnlineSessionSettings& Settings = Session->SessionSettings;
        // The cast copies only the base session, without the name, state or registered players.
        // The copy shares the hosted session's info object, so both give the same id.
        if (Settings.bShouldAdvertise && Settings.bIsLANMatch == Search.bIsLanQuery)
            Found.push_back({static_cast<const FOnlineSession&>(*Session), 0});
    }
    return Found;
}

// The pointer stays good while other sessions are added or removed, since the list holds owning
// pointers, but it dangles once this session's destroy completes.
FNamedOnlineSession* FOnlineSessionStandIn::GetNamedSession(FName SessionName)
{
    for (const auto& Session : Sessions)
        if (Session->SessionName == SessionName)
            return Session.get();
    return nullptr;
}

FOnlineSessionSettings* FOnlineSessionStandIn::GetSessionSettings(FName SessionName)
{
    FNamedOnlineSession* Session = GetNamedSession(SessionName);
    return Session ? &Session->SessionSettings : nullptr;
}

bool FOnlineSessionStandIn::IsPlayerInSession(FName SessionName, const FUniqueNetIdRepl& UniqueId)
{
    const FNamedOnlineSession* Session = GetNamedSession(SessionName);
    return Session && UniqueId.IsValid() &&
           std::ranges::find(Session->RegisteredPlayers, UniqueId) != Session->RegisteredPlayers.end();
}

void FOnlineSessionStandIn::SetRefused(EOnlineSessionRequest Request, bool bRefused)
{
    // Removing first keeps at most one entry per kind, so refusing twice is still undone by
    // allowing once.
    std::erase(Refused, Request);
    if (bRefused)
        Refused.push_back(Request);
}

bool FOnlineSessionStandIn::IsRefused(EOnlineSessionRequest Request) const
{
    return std::ranges::find(Refused, Request) != Refused.end();
}

bool FOnlineSessionStandIn::Accept(FCompletion Completion)
{
    if (bHoldCompletions)
        Held.push_back(std::move(Completion));
    else
        Post(std::move(Completion), true);
    return true;
}

bool FOnlineSessionStandIn::CompleteHeld(bool bWasSuccessful)
{
    if (Held.empty())
        return false;
    FCompletion Completion = std::move(Held.front());
    Held.pop_front();
    // Posted rather than run here, so the outcome still arrives through the game thread's queue,
    // as it does for a request that was never held.
    Post(std::move(Completion), bWasSuccessful);
    return true;
}

void FOnlineSessionStandIn::SetScriptedSearchResults(std::vector<FOnlineSessionSearchResult> Results)
{
    ScriptedResults = std::move(Results);
}

void FOnlineSessionStandIn::Post(FCompletion Completion, bool bWasSuccessful)
{
    AsyncTask(ENamedThreads::GameThread,
              [Weak = weak_from_this(), Completion = std::move(Completion), bWasSuccessful] {
                  if (std::shared_ptr<FOnlineSessionStandIn> Self = Weak.lock())
                      Completion(*Self, bWasSuccessful);
              });
}
