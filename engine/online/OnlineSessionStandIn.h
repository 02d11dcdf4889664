#pragma once
// The stand-in's sessions: hosted sessions kept by name, and searches that find the advertised
// ones (matching the search's LAN flag, at most its maximum) unless a test scripted the results.
// Completions go to the game thread's next drain, or wait for a test while held.
#include "online/OnlineSessionInterface.h"
#include <deque>
#include <functional>
#include <optional>

class FOnlineIdentityStandIn;

enum class EOnlineSessionRequest : uint8
{
    Create,
    Start,
    Update,
    Destroy,
    Find,
};

class FOnlineSessionStandIn : public IOnlineSession, public std::enable_shared_from_this<FOnlineSessionStandIn>
{
public:
    explicit FOnlineSessionStandIn(std::shared_ptr<FOnlineIdentityStandIn> InIdentity);

    bool CreateSession(int32 HostingPlayerNum, FName SessionName, const FOnlineSessionSettings& Settings) override;
    bool StartSession(FName SessionName) override;
    bool UpdateSession(FName SessionName, FOnlineSessionSettings& Settings, bool bShouldRefreshOnlineData = true) override;
    bool DestroySession(FName SessionName, const FOnDestroySessionCompleteDelegate& CompletionDelegate =
                                               FOnDestroySessionCompleteDelegate()) override;
    bool FindSessions(int32 SearchingPlayerNum, const std::shared_ptr<FOnlineSessionSearch>& SearchSettings) override;

    FNamedOnlineSession* GetNamedSession(FName SessionName) override;
    int32 GetNumSessions() override { return static_cast<int32>(Sessions.size()); }
    FOnlineSessionSettings* GetSessionSettings(FName SessionName) override;
    bool IsPlayerInSession(FName SessionName, const FUniqueNetIdRepl& UniqueId) override;

    // Test controls.
    // Requests of that kind return false until allowed again.
    void SetRefused(EOnlineSessionRequest Request, bool bRefused);
    // While held, accepted requests wait for CompleteHeld instead of completing at the next drain.
    void SetHoldCompletions(bool bHold) { bHoldCompletions = bHold; }
    int32 NumHeld() const { return static_cast<int32>(Held.size()); }
    // Posts the oldest held request's completion with that outcome; false when none is held.
    bool CompleteHeld(bool bWasSuccessful);
    // What every later search finds, in place of the advertised sessions.
    void SetScriptedSearchResults(std::vector<FOnlineSessionSearchResult> Results);
    void ClearScriptedSearchResults() { ScriptedResults.reset(); }

private:
    using FCompletion = std::function<void(FOnlineSessionStandIn& Self, bool bWasSuccessful)>;

    bool IsRefused(EOnlineSessionRequest Request) const;
    // Accepts a request: its completion runs on the game thread, successful unless a test says.
    bool Accept(FCompletion Completion);
    void Post(FCompletion Completion, bool bWasSuccessful);

    void FinishCreate(FName SessionName, int32 HostingPlayerNum, const FOnlineSessionSettings& Settings);
    std::vector<FOnlineSessionSearchResult> AdvertisedSessions(const FOnlineSessionSearch& Search) const;

    std::shared_ptr<FOnlineIdentityStandIn> Identity;
    std::vector<std::unique_ptr<FNamedOnlineSession>> Sessions;
    std::vector<EOnlineSessionRequest> Refused;
    std::deque<FCompletion> Held;
    std::optional<std::vector<FOnlineSessionSearchResult>> ScriptedResults;
    bool bHoldCompletions = false;
    bool bSearching = false;
    int32 SessionsMade = 0;
};
