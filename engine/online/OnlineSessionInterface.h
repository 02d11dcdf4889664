#pragma once
// The engine's session interface: host, start, update and end named sessions and search for
// others. A request that returns true completes later, on the game thread, through the matching
// completion event; a refused request returns false and raises no event.
#include "core/Delegate.h"
#include "online/OnlineSessionSettings.h"

using FOnCreateSessionCompleteDelegate = TDelegate<void(FName SessionName, bool bWasSuccessful)>;
using FOnStartSessionCompleteDelegate = TDelegate<void(FName SessionName, bool bWasSuccessful)>;
using FOnUpdateSessionCompleteDelegate = TDelegate<void(FName SessionName, bool bWasSuccessful)>;
using FOnDestroySessionCompleteDelegate = TDelegate<void(FName SessionName, bool bWasSuccessful)>;
using FOnFindSessionsCompleteDelegate = TDelegate<void(bool bWasSuccessful)>;

class IOnlineSession
{
public:
    virtual ~IOnlineSession() = default;

    virtual bool CreateSession(int32 HostingPlayerNum, FName SessionName, const FOnlineSessionSettings& Settings) = 0;
    virtual bool StartSession(FName SessionName) = 0;
    // Settings replace the session's; bShouldRefreshOnlineData also re-advertises them.
    virtual bool UpdateSession(FName SessionName, FOnlineSessionSettings& Settings, bool bShouldRefreshOnlineData = true) = 0;
    // CompletionDelegate, when bound, runs once after the destroy-complete event.
    virtual bool DestroySession(FName SessionName,
                                const FOnDestroySessionCompleteDelegate& CompletionDelegate = FOnDestroySessionCompleteDelegate()) = 0;
    virtual bool FindSessions(int32 SearchingPlayerNum, const std::shared_ptr<FOnlineSessionSearch>& SearchSettings) = 0;

    virtual FNamedOnlineSession* GetNamedSession(FName SessionName) = 0;
    virtual int32 GetNumSessions() = 0;
    // The live settings of a named session (edits change the session), or null.
    virtual FOnlineSessionSettings* GetSessionSettings(FName SessionName) = 0;
    virtual bool IsPlayerInSession(FName SessionName, const FUniqueNetIdRepl& UniqueId) = 0;

    FDelegateHandle AddOnCreateSessionCompleteDelegate_Handle(const FOnCreateSessionCompleteDelegate& D) { return OnCreateSessionComplete.Add(D); }
    void ClearOnCreateSessionCompleteDelegate_Handle(FDelegateHandle& Handle) { Clear(OnCreateSessionComplete, Handle); }
    FDelegateHandle AddOnStartSessionCompleteDelegate_Handle(const FOnStartSessionCompleteDelegate& D) { return OnStartSessionComplete.Add(D); }
    void ClearOnStartSessionCompleteDelegate_Handle(FDelegateHandle& Handle) { Clear(OnStartSessionComplete, Handle); }
    FDelegateHandle AddOnUpdateSessionCompleteDelegate_Handle(const FOnUpdateSessionCompleteDelegate& D) { return OnUpdateSessionComplete.Add(D); }
    void ClearOnUpdateSessionCompleteDelegate_Handle(FDelegateHandle& Handle) { Clear(OnUpdateSessionComplete, Handle); }
    FDelegateHandle AddOnDestroySessionCompleteDelegate_Handle(const FOnDestroySessionCompleteDelegate& D) { return OnDestroySessionComplete.Add(D); }
    void ClearOnDestroySessionCompleteDelegate_Handle(FDelegateHandle& Handle) { Clear(OnDestroySessionComplete, Handle); }
    FDelegateHandle AddOnFindSessionsCompleteDelegate_Handle(const FOnFindSessionsCompleteDelegate& D) { return OnFindSessionsComplete.Add(D); }
    void ClearOnFindSessionsCompleteDelegate_Handle(FDelegateHandle& Handle) { Clear(OnFindSessionsComplete, Handle); }

    TMulticastDelegate<void(FName, bool)> OnCreateSessionComplete;
    TMulticastDelegate<void(FName, bool)> OnStartSessionComplete;
    TMulticastDelegate<void(FName, bool)> OnUpdateSessionComplete;
    TMulticastDelegate<void(FName, bool)> OnDestroySessionComplete;
    TMulticastDelegate<void(bool)> OnFindSessionsComplete;

private:
    template <typename TEvent>
    static void Clear(TEvent& Event, FDelegateHandle& Handle)
    {
        Event.Remove(Handle);
        Handle.Reset();
    }
};

using IOnlineSessionPtr = std::shared_ptr<IOnlineSession>;
