/*
 * Script nodes that create, destroy and update the one engine session, NAME_GameSession. A static
 * factory makes the node, Activate subscribes to the engine's completion delegate and starts the
 * operation, and the completion handler unsubscribes through the stored handle before the script's
 * events are broadcast. The name a script supplies is only an advertised setting and does not
 * select a session. The update node differs in that its factory already edits the live settings,
 * leaving Activate to send them.
 */
#include "SessionAsyncActions.h"
#include "SessionInterfaceAccess.h"

VCLASS_REFLECT(UQuillonCreateSession, "/Script/Quillon")
{
    B.Property("OnSuccess", &UQuillonCreateSession::OnSuccess, CPF_BlueprintAssignable);
    B.Property("OnFailure", &UQuillonCreateSession::OnFailure, CPF_BlueprintAssignable);
    B.Function("CreateQuillonSession", &UQuillonCreateSession::CreateQuillonSession,
               {"WorldContextObject", "SessionSettings", "SessionName", "MaxPlayers", "bUseLAN", "bAllowInvites",
                "bUsesPresence", "bAllowJoinViaPresence", "bAllowJoinViaPresenceFriendsOnly", "bAntiCheatProtected",
                "bUsesStats", "bShouldAdvertise", "bUseLobbiesVoiceChatIfAvailable", "Timeout"});
}

VCLASS_REFLECT(UQuillonDestroySession, "/Script/Quillon")
{
    B.Property("OnSuccess", &UQuillonDestroySession::OnSuccess, CPF_BlueprintAssignable);
    B.Property("OnFailure", &UQuillonDestroySession::OnFailure, CPF_BlueprintAssignable);
    B.Function("DestroyQuillonSession", &UQuillonDestroySession::DestroyQuillonSession,
               {"WorldContextObject", "Timeout"});
    B.Function("OnCompleted", &UQuillonDestroySession::OnCompleted, {"sessionName", "bWasSuccessful"});
}

VCLASS_REFLECT(UQuillonUpdateSession, "/Script/Quillon")
{
    B.Property("OnCallback", &UQuillonUpdateSession::OnCallback, CPF_BlueprintAssignable);
    B.Function("UpdateQuillonSession", &UQuillonUpdateSession::UpdateQuillonSession,
               {"WorldContextObject", "Settings", "SessionName", "MaxPlayers"});
    B.Function("OnCompleted", &UQuillonUpdateSession::OnCompleted, {"SessionName", "bWasSuccessful"});
}

namespace
{
// The setting that names who hosts: the script's session name, never the engine session's name.
void WriteOwningName(FOnlineSessionSettings& Settings, const FString& SessionName)
{
    // Advertised through the online service so that searching players receive it;
    // UQuillonFindSession::TakeResult reads the same key to fill in the owner's name.
    Settings.Set(QuillonSession::OwningNameKey, SessionName, EOnlineDataAdvertisementType::ViaOnlineService);
}
}  // namespace

// Only fills the node's settings; the engine hears of the session when Activate runs. The result
// is null when no node could be made, so a caller has to test it.
UQuillonCreateSession* UQuillonCreateSession::CreateQuillonSession(
    UObject* WorldContextObject, const FSteamSessionSettingsMap& SessionSettings, const FString& SessionName,
    int32 MaxPlayers, bool bUseLAN, bool bAllowInvites, bool bUsesPresence, bool bAllowJoinViaPresence,
    bool bAllowJoinViaPresenceFriendsOnly, bool bAntiCheatProtected, bool bUsesStats, bool bShouldAdvertise,
    bool bUseLobbiesVoiceChatIfAvailable, float /*Timeout*/)
{
    UQuillonCreateSession* Node = NewRegisteredNode<UQuillonCreateSession>(WorldContextObject);
    if (!Node)
        return nullptr;
    FOnlineSessionSettings& Settings = Node->SessionSettings;
    Settings.NumPublicConnections = MaxPlayers;
    // The whole of MaxPlayers goes to public places, so with 8 players there are 8 public and 0
    // private connections.
    Settings.NumPrivateConnections = 0;
    Settings.bShouldAdvertise = bShouldAdvertise;
    Settings.bAllowJoinInProgress = true;
    Settings.bIsLANMatch = bUseLAN;
    Settings.bIsDedicated = false;
    Settings.bUsesStats = bUsesStats;
    Settings.bAllowInvites = bAllowInvites;
    Settings.bUsesPresence = bUsesPresence;
    Settings.bAllowJoinViaPresence = bAllowJoinViaPresence;
    Settings.bAllowJoinViaPresenceFriendsOnly = bAllowJoinViaPresenceFriendsOnly;
    Settings.bAntiCheatProtected = bAntiCheatProtected;
    // Lobby use has no parameter of its own and follows presence: a presence session asks for a
    // lobby, and one without presence does not.
    Settings.bUseLobbiesIfAvailable = bUsesPresence;
    Settings.bUseLobbiesVoiceChatIfAvailable = bUseLobbiesVoiceChatIfAvailable;
    QuillonSession::WriteSettings(Settings, SessionSettings);
    // Written after the script's map, so SessionName replaces an entry that the map holds under
    // the same key.
    WriteOwningName(Settings, SessionName);
    return Node;
}

void UQuillonCreateSession::Activate()
{
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    if (Sessions)
    {
        // Subscribing comes before the request, because the engine may complete it inside
        // CreateSession and that completion would otherwise be missed.
        CreateCompleteHandle = Sessions->AddOnCreateSessionCompleteDelegate_Handle(
            FOnCreateSessionCompleteDelegate::CreateUObject(this, &UQuillonCreateSession::HandleCreateCompleted));
        // An accepted request leaves the outcome to the delegate. A missing interface or a refused
        // request falls through to the handler with false, so the script still gets OnFailure.
        if (Sessions->CreateSession(0, NAME_GameSession, SessionSettings))
            return;
    }
    HandleCreateCompleted(NAME_GameSession, false);
}

// Reached from the engine's delegate or directly from Activate. The interface is fetched again
// because it may be gone by now, and without it even a successful creation ends in OnFailure.
void UQuillonCreateSession::HandleCreateCompleted(FName /*SessionName*/, bool bWasSuccessful)
{
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    bool bStarted = false;
    if (Sessions && bWasSuccessful)
    {
        // OnSuccess means that the session was created and its start was requested; it does not
        // wait for the start to complete.
        Sessions->StartSession(NAME_GameSession);
        bStarted = true;
    }
    // Unsubscribing precedes the broadcast, so a script that creates another session from its
    // event does not call this node again.
    if (Sessions)
        Sessions->ClearOnCreateSessionCompleteDelegate_Handle(CreateCompleteHandle);
    (bStarted ? OnSuccess : OnFailure).Broadcast();
    // Comes last because the node must still be alive while its events run.
    SetReadyToDestroy();
}

// The node needs no settings: Activate works on NAME_GameSession, whatever name the script gave
// when it created the session.
UQuillonDestroySession* UQuillonDestroySession::DestroyQuillonSession(UObject* WorldContextObject, float /*Timeout*/)
{
    return NewRegisteredNode<UQuillonDestroySession>(WorldContextObject);
}

void UQuillonDestroySession::Activate()
{
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    if (!Sessions)
    {
        OnFailure.Broadcast();
        return;
    }
    // The handle is stored before DestroySession is called, so OnCompleted can unsubscribe even if
    // the engine completes within that call.
    DestroyCompleteHandle = Sessions->AddOnDestroySessionCompleteDelegate_Handle(
        FOnDestroySessionCompleteDelegate::CreateUObject(this, &UQuillonDestroySession::OnCompleted));
    Sessions->DestroySession(NAME_GameSession);
}

void UQuillonDestroySession::OnCompleted(FName /*sessionName*/, bool bWasSuccessful)
{
    if (const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface())
        Sessions->ClearOnDestroySessionCompleteDelegate_Handle(DestroyCompleteHandle);
    // The lambda captures the flag by value and receives the node as its argument, so it does not
    // rely on this call's locals. The downcast holds as long as PostBroadcast passes the node it
    // was called on.
    PostBroadcast([bWasSuccessful](UQuillonAsyncAction& Node) {
        auto& Destroy = static_cast<UQuillonDestroySession&>(Node);
        (bWasSuccessful ? Destroy.OnSuccess : Destroy.OnFailure).Broadcast();
    });
}

// Applies the new values at once to the settings the engine holds. Without a running session
// nothing is written, but a node is still returned.
UQuillonUpdateSession* UQuillonUpdateSession::UpdateQuillonSession(UObject* WorldContextObject,
                                                                   const FSteamSessionSettingsMap& Settings,
                                                                   const FString& SessionName, int32 MaxPlayers)
{
    UQuillonUpdateSession* Node = NewRegisteredNode<UQuillonUpdateSession>(WorldContextObject);
    if (!Node)
        return nullptr;
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    // Live points into the session owned by the interface, so these writes change it in place.
    // Keys absent from the script's map keep their old values, whereas MaxPlayers always replaces
    // the public count.
    if (FOnlineSessionSettings* Live = Sessions ? Sessions->GetSessionSettings(NAME_GameSession) : nullptr)
    {
        QuillonSession::WriteSettings(*Live, Settings);
        WriteOwningName(*Live, SessionName);
        Live->NumPublicConnections = MaxPlayers;
    }
    return Node;
}

void UQuillonUpdateSession::Activate()
{
    if (!IOnlineSubsystem::Get())
        return;
    const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface();
    // The whole && expression is the condition of the ?:, so a missing interface or an empty
    // session list both give null.
    FOnlineSessionSettings* Live =
        Sessions && Sessions->GetNumSessions() > 0 ? Sessions->GetSessionSettings(NAME_GameSession) : nullptr;
    if (!Live)
        return;
    UpdateCompleteHandle = Sessions->AddOnUpdateSessionCompleteDelegate_Handle(
        FOnUpdateSessionCompleteDelegate::CreateUObject(this, &UQuillonUpdateSession::OnCompleted));
    // The final true asks the engine to refresh the data held by the online service, not just the
    // local copy. A refused update goes straight to OnCompleted, which removes the subscription
    // and tells the script.
    if (!Sessions->UpdateSession(NAME_GameSession, *Live, true))
        OnCompleted(NAME_GameSession, false);
}

// Success and failure look the same to the script, since OnCallback carries no result.
void UQuillonUpdateSession::OnCompleted(FName /*SessionName*/, bool /*bWasSuccessful*/)
{
    if (const IOnlineSessionPtr Sessions = QuillonSession::GetSessionInterface())
        Sessions->ClearOnUpdateSessionCompleteDelegate_Handle(UpdateCompleteHandle);
    OnCallback.Broadcast();
    SetReadyToDestroy();
}
