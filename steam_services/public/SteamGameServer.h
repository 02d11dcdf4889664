#pragma once
// The game server's own Steam session for scripts: the identity and rules it advertises to the
// server browser, log-on, player authentication, clan association and player compatibility. The
// engine never creates it (it declines creation); an instance made by hand works as described.
// Without the game server's interface functions answer their zero value (BeginAuthSession
// InvalidTicket, GetServerPublicIP "INVALID"), setters do nothing and no task is made. The log-on
// token and tickets are secrets: nothing here logs or shows them.
#include "GameServerCalls.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include <vector>

class USteamGameServer : public UQuillonSubsystem
{
    VCLASS(USteamGameServer, UQuillonSubsystem)
public:
    USteamGameServer() : UQuillonSubsystem(ESteamSubsystem::GameServer) {}

    bool ShouldCreateSubsystem(UObject* Outer) const override { return false; }

    // Forwarded to the ISteamGameServer method of the same name (SteamGameServer.cpp).
    bool BLoggedOn();
    bool BSecure();
    void CancelAuthTicket(FSteamTicketHandle TicketHandle);
    void ClearAllKeyValues();
    FSteamID CreateUnauthenticatedUserConnection();
    void EndAuthSession(FSteamID SteamID);
    void LogOff();
    void LogOn(const FString& Token);
    void LogOnAnonymous();
    bool RequestUserGroupStatus(FSteamID SteamIDUser, FSteamID SteamIDGroup);
    void SetBotPlayerCount(int32 Botplayers);
    void SetDedicatedServer(bool bDedicated);
    void SetGameData(const FString& GameData);
    void SetGameDescription(const FString& GameDescription);
    void SetGameTags(const FString& GameTags);
    void SetMapName(const FString& MapName);
    void SetMaxPlayerCount(int32 PlayersMax);
    void SetModDir(const FString& ModDir);
    void SetPasswordProtected(bool bPasswordProtected);
    void SetProduct(const FString& Product);
    void SetRegion(const FString& Region);
    void SetServerName(const FString& ServerName);
    void SetSpectatorServerName(const FString& SpectatorServerName);
    bool WasRestartRequested();
    FSteamID GetServerSteamID();
    FSteamID GetServerSteamID_Pure() { return GetServerSteamID(); }
    FSteamID GetServerSteamID_PureCompact() { return GetServerSteamID(); }

    // Adapted (SteamGameServer.cpp).
    // Both ask Steam to advertise the server, or to stop.
    void EnableHeartbeats(bool bActive);
    void SetAdvertiseServerActive(bool bActive);
    // Steam sends heartbeats by itself: these do nothing.
    void ForceHeartbeat() {}
    void SetHeartbeatInterval(int32 HeartbeatInterval) {}
    // The low 16 bits go to Steam.
    void SetSpectatorPort(int32 SpectatorPort);
    // Only a rule with both a key and a value reaches Steam.
    void SetKeyValue(const FString& Key, const FString& Value);
    // The score goes to Steam as unsigned.
    bool BUpdateUserData(FSteamID SteamIDUser, const FString& PlayerName, int32 Score);
    ESteamBeginAuthSessionResult BeginAuthSession(const std::vector<uint8>& Ticket, FSteamID SteamID);
    // Ticket gets exactly the ticket's bytes (at most 8192).
    FSteamTicketHandle GetAuthSessionTicket(std::vector<uint8>& Ticket);
    // The IPv4 part of the address as dotted text, whatever its type says.
    FString GetServerPublicIP();
    FString GetServerPublicIP_Pure() { return GetServerPublicIP(); }
    FString GetServerPublicIP_PureCompact() { return GetServerPublicIP(); }

    // Callback-delegate forms of the call results (GameServerCalls.h).
    void AssociateWithClan(const FOnAssociateWithClan& Callback, FSteamID SteamIDClan);
    void ComputeNewPlayerCompatibility(const FOnComputeNewPlayerCompatibility& Callback, FSteamID SteamIDNewPlayer);

    // The events.
    FOnGSPolicyResponse GSPolicyResponse;
    FOnGSClientGroupStatus GSClientGroupStatus;
    FOnValidateAuthTicketResponse GSValidateAuthTicketResponse;
    FOnGSClientApprove GSClientApprove;
    FOnGSClientDeny GSClientDeny;

private:
    static constexpr auto Server = QuillonSteam::ESteamSide::GameServer;

    TQuillonEvent<GSPolicyResponse_t, Server> GSPolicyResponseCallback{this, GSPolicyResponse,
                                                                       &FGSPolicyResponse::FromRecord};
    TQuillonEvent<GSClientGroupStatus_t, Server> GSClientGroupStatusCallback{this, GSClientGroupStatus,
                                                                             &FGSClientGroupStatus::FromRecord};
    TQuillonEvent<ValidateAuthTicketResponse_t, Server> GSValidateAuthTicketResponseCallback{
        this, GSValidateAuthTicketResponse, &FValidateAuthTicketResponse::FromRecord};
    TQuillonEvent<GSClientApprove_t, Server> GSClientApproveCallback{this, GSClientApprove,
                                                                     &FGSClientApprove::FromRecord};
    TQuillonEvent<GSClientDeny_t, Server> GSClientDenyCallback{this, GSClientDeny, &FGSClientDeny::FromRecord};
};
