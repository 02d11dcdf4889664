#pragma once
// The session nodes: host, find, update and end the game's session through the engine's online
// session interface. A factory only makes and registers the node; the engine activates it, and
// the node waits for the interface's completion event. Nodes bind that event weakly, so a node
// collected before the completion is never called.
#include "QuillonAsyncAction.h"
#include "SessionTypes.h"
#include "core/Delegate.h"

class UQuillonCreateSession : public UQuillonAsyncAction
{
    VCLASS(UQuillonCreateSession, UQuillonAsyncAction)
public:
    static UQuillonCreateSession* CreateQuillonSession(
        UObject* WorldContextObject, const FSteamSessionSettingsMap& SessionSettings, const FString& SessionName,
        int32 MaxPlayers, bool bUseLAN, bool bAllowInvites, bool bUsesPresence, bool bAllowJoinViaPresence,
        bool bAllowJoinViaPresenceFriendsOnly, bool bAntiCheatProtected, bool bUsesStats, bool bShouldAdvertise,
        bool bUseLobbiesVoiceChatIfAvailable, float Timeout);

    void Activate() override;

    FOnQuillonSessionEvent OnSuccess;
    FOnQuillonSessionEvent OnFailure;

    // What the node asks the engine to host (filled by the factory).
    FOnlineSessionSettings SessionSettings;

private:
    void HandleCreateCompleted(FName SessionName, bool bWasSuccessful);

    FDelegateHandle CreateCompleteHandle;
};

class UQuillonFindSession : public UQuillonAsyncAction
{
    VCLASS(UQuillonFindSession, UQuillonAsyncAction)
public:
    static UQuillonFindSession* FindQuillonSessions(UObject* WorldContextObject,
                                                    const FSteamSessionSearchSettingsMap& SearchSettings,
                                                    int32 MaxResults, bool bUseLAN, ESteamSessionFindType ServerType,
                                                    bool bEmptyServersOnly, bool bSecureServersOnly, float Timeout);

    void Activate() override;
    // The find-complete event's handler (its outcome is not consulted: the search holds it).
    void OnCompleted(bool bSuccessful);

    FOnQuillonSessionsFound OnCallback;

    int32 MaxResults = 0;
    bool bUseLAN = false;
    ESteamSessionFindType ServerType = ESteamSessionFindType::Listen;
    bool bEmptyServersOnly = false;
    bool bSecureServersOnly = false;
    FSteamSessionSearchSettingsMap SearchSettings;
    // Shared with the engine while it searches.
    std::shared_ptr<FOnlineSessionSearch> SearchObject;
    std::vector<FOnlineSessionSearchResult> SessionSearchResults;

private:
    void FillQuery(FOnlineSearchSettings& Query) const;
    FSteamSessionResult TakeResult(const FOnlineSessionSearchResult& Found);

    FDelegateHandle FindCompleteHandle;
};

class UQuillonDestroySession : public UQuillonAsyncAction
{
    VCLASS(UQuillonDestroySession, UQuillonAsyncAction)
public:
    static UQuillonDestroySession* DestroyQuillonSession(UObject* WorldContextObject, float Timeout);

    void Activate() override;
    void OnCompleted(FName sessionName, bool bWasSuccessful);

    FOnQuillonSessionEvent OnSuccess;
    FOnQuillonSessionEvent OnFailure;

private:
    FDelegateHandle DestroyCompleteHandle;
};

class UQuillonUpdateSession : public UQuillonAsyncAction
{
    VCLASS(UQuillonUpdateSession, UQuillonAsyncAction)
public:
    static UQuillonUpdateSession* UpdateQuillonSession(UObject* WorldContextObject,
                                                       const FSteamSessionSettingsMap& Settings,
                                                       const FString& SessionName, int32 MaxPlayers);

    void Activate() override;
    void OnCompleted(FName SessionName, bool bWasSuccessful);

    FOnQuillonSessionEvent OnCallback;

private:
    FDelegateHandle UpdateCompleteHandle;
};
