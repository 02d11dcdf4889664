/*
 * Puts Steam's ISteamGameServer interface within reach of Blueprint. Most methods forward their
 * arguments through CallServer, whose template argument, where given, names the type the Steam
 * result comes back as. Auth tickets go through the QuillonAuthTickets templates instead, and the
 * two calls that take a Callback are queued and answer through it later. The methods shown here
 * keep no state of their own: server settings, logon and sessions live in Steam, so the order in
 * which a caller makes these calls matters, above all around logon.
 */
#include "SteamGameServer.h"
#include "AuthTickets.h"
#include "OnlineAsyncTaskQuillonCall.h"
#include "QuillonText.h"

using QuillonSteam::CallServer;
using QuillonSteam::CallServerOr;
using QuillonSteam::ESteamSide;

// The strings are the names Blueprint graphs refer to, so changing one breaks graphs that use it,
// even if the C++ method keeps its name. The braces list parameter names in the order of the C++
// parameters and must be kept in step with the signature.
VCLASS_REFLECT(USteamGameServer, "/Script/Quillon")
{
    B.Function("BLoggedOn", &USteamGameServer::BLoggedOn);
    B.Function("BSecure", &USteamGameServer::BSecure);
    B.Function("CancelAuthTicket", &USteamGameServer::CancelAuthTicket, {"TicketHandle"});
    B.Function("ClearAllKeyValues", &USteamGameServer::ClearAllKeyValues);
    B.Function("CreateUnauthenticatedUserConnection", &USteamGameServer::CreateUnauthenticatedUserConnection);
    B.Function("EndAuthSession", &USteamGameServer::EndAuthSession, {"SteamID"});
    B.Function("LogOff", &USteamGameServer::LogOff);
    B.Function("LogOn", &USteamGameServer::LogOn, {"Token"});
    B.Function("LogOnAnonymous", &USteamGameServer::LogOnAnonymous);
    B.Function("RequestUserGroupStatus", &USteamGameServer::RequestUserGroupStatus, {"SteamIDUser", "SteamIDGroup"});
    B.Function("SetBotPlayerCount", &USteamGameServer::SetBotPlayerCount, {"Botplayers"});
    B.Function("SetDedicatedServer", &USteamGameServer::SetDedicatedServer, {"bDedicated"});
    B.Function("SetGameData", &USteamGameServer::SetGameData, {"GameData"});
    B.Function("SetGameDescription", &USteamGameServer::SetGameDescription, {"GameDescription"});
    B.Function("SetGameTags", &USteamGameServer::SetGameTags, {"GameTags"});
    B.Function("SetMapName", &USteamGameServer::SetMapName, {"MapName"});
    B.Function("SetMaxPlayerCount", &USteamGameServer::SetMaxPlayerCount, {"PlayersMax"});
    B.Function("SetModDir", &USteamGameServer::SetModDir, {"ModDir"});
    B.Function("SetPasswordProtected", &USteamGameServer::SetPasswordProtected, {"bPasswordProtected"});
    B.Function("SetProduct", &USteamGameServer::SetProduct, {"Product"});
    B.Function("SetRegion", &USteamGameServer::SetRegion, {"Region"});
    B.Function("SetServerName", &USteamGameServer::SetServerName, {"ServerName"});
    B.Function("SetSpectatorServerName", &USteamGameServer::SetSpectatorServerName, {"SpectatorServerName"});
    B.Function("WasRestartRequested", &USteamGameServer::WasRestartRequested);
    B.Function("GetServerSteamID", &USteamGameServer::GetServerSteamID);
    // The pure variants carry FUNC_BlueprintPure, which makes nodes without execution pins. Such
    // nodes are evaluated when their output is needed, possibly more than once, so they suit
    // getters but not calls that change the server.
    B.Function("GetServerSteamID_Pure", &USteamGameServer::GetServerSteamID_Pure, FUNC_BlueprintPure);
    B.Function("GetServerSteamID_PureCompact", &USteamGameServer::GetServerSteamID_PureCompact, FUNC_BlueprintPure);

    B.Function("EnableHeartbeats", &USteamGameServer::EnableHeartbeats, {"bActive"});
    B.Function("SetAdvertiseServerActive", &USteamGameServer::SetAdvertiseServerActive, {"bActive"});
    B.Function("ForceHeartbeat", &USteamGameServer::ForceHeartbeat);
    B.Function("SetHeartbeatInterval", &USteamGameServer::SetHeartbeatInterval, {"HeartbeatInterval"});
    B.Function("SetSpectatorPort", &USteamGameServer::SetSpectatorPort, {"SpectatorPort"});
    B.Function("SetKeyValue", &USteamGameServer::SetKeyValue, {"Key", "Value"});
    B.Function("BUpdateUserData", &USteamGameServer::BUpdateUserData, {"SteamIDUser", "PlayerName", "Score"});
    B.Function("BeginAuthSession", &USteamGameServer::BeginAuthSession, {"Ticket", "SteamID"});
    B.Function("GetAuthSessionTicket", &USteamGameServer::GetAuthSessionTicket, {"Ticket"});
    B.Function("GetServerPublicIP", &USteamGameServer::GetServerPublicIP);
    B.Function("GetServerPublicIP_Pure", &USteamGameServer::GetServerPublicIP_Pure, FUNC_BlueprintPure);
    B.Function("GetServerPublicIP_PureCompact", &USteamGameServer::GetServerPublicIP_PureCompact, FUNC_BlueprintPure);

    // These two take the Callback as their first parameter because their answer arrives after the
    // call has returned.
    B.Function("AssociateWithClan", &USteamGameServer::AssociateWithClan, {"Callback", "SteamIDClan"});
    B.Function("ComputeNewPlayerCompatibility", &USteamGameServer::ComputeNewPlayerCompatibility,
               {"Callback", "SteamIDNewPlayer"});

    // CPF_BlueprintAssignable lets graphs bind their own events to these delegates. They report
    // what Steam sends unasked or later, in contrast to the per-call Callback of the two functions
    // above.
    B.Property("GSPolicyResponse", &USteamGameServer::GSPolicyResponse, CPF_BlueprintAssignable);
    B.Property("GSClientGroupStatus", &USteamGameServer::GSClientGroupStatus, CPF_BlueprintAssignable);
    B.Property("GSValidateAuthTicketResponse", &USteamGameServer::GSValidateAuthTicketResponse,
               CPF_BlueprintAssignable);
    B.Property("GSClientApprove", &USteamGameServer::GSClientApprove, CPF_BlueprintAssignable);
    B.Property("GSClientDeny", &USteamGameServer::GSClientDeny, CPF_BlueprintAssignable);
}

// Logon finishes some time after LogOn or LogOnAnonymous returns, so poll this or wait for Steam's
// callback before relying on being connected.
bool USteamGameServer::BLoggedOn() { return CallServer<bool>(&ISteamGameServer::BLoggedOn); }
bool USteamGameServer::BSecure() { return CallServer<bool>(&ISteamGameServer::BSecure); }

// TicketHandle is the value GetAuthSessionTicket returned for the ticket. Cancel it once the other
// side no longer needs the ticket.
void USteamGameServer::CancelAuthTicket(FSteamTicketHandle TicketHandle)
{
    CallServer(&ISteamGameServer::CancelAuthTicket, TicketHandle);
}

// Drops the whole set of rules published with SetKeyValue. As SetKeyValue ignores empty values, a
// single key cannot be blanked through it; clear all and set the wanted ones again.
void USteamGameServer::ClearAllKeyValues() { CallServer(&ISteamGameServer::ClearAllKeyValues); }

// Steam makes up an ID for a player it cannot authenticate, such as a bot. Keep the returned ID,
// since BUpdateUserData needs it to name that player.
FSteamID USteamGameServer::CreateUnauthenticatedUserConnection()
{
    return CallServer<FSteamID>(&ISteamGameServer::CreateUnauthenticatedUserConnection);
}

// Closes a session opened by BeginAuthSession for the same SteamID. Each session that was begun
// needs this when the player leaves.
void USteamGameServer::EndAuthSession(FSteamID SteamID) { CallServer(&ISteamGameServer::EndAuthSession, SteamID); }
void USteamGameServer::LogOff() { CallServer(&ISteamGameServer::LogOff); }
// Token is the login token of a persistent game server account; LogOnAnonymous is the way in
// without one. Product, description, mod directory and the dedicated flag have to be set before
// either call, as Steam takes them as fixed from logon on.
void USteamGameServer::LogOn(const FString& Token) { CallServer(&ISteamGameServer::LogOn, Token); }
void USteamGameServer::LogOnAnonymous() { CallServer(&ISteamGameServer::LogOnAnonymous); }

// The returned bool only tells whether the request went out. The membership itself comes later
// through the GSClientGroupStatus delegate.
bool USteamGameServer::RequestUserGroupStatus(FSteamID SteamIDUser, FSteamID SteamIDGroup)
{
    return CallServer<bool>(&ISteamGameServer::RequestUserGroupStatus, SteamIDUser, SteamIDGroup);
}

void USteamGameServer::SetBotPlayerCount(int32 Botplayers)
{
    CallServer(&ISteamGameServer::SetBotPlayerCount, Botplayers);
}

// Call this before LogOn or LogOnAnonymous, like SetProduct, SetModDir and SetGameDescription.
void USteamGameServer::SetDedicatedServer(bool bDedicated)
{
    CallServer(&ISteamGameServer::SetDedicatedServer, bDedicated);
}

void USteamGameServer::SetGameData(const FString& GameData) { CallServer(&ISteamGameServer::SetGameData, GameData); }

void USteamGameServer::SetGameDescription(const FString& GameDescription)
{
    CallServer(&ISteamGameServer::SetGameDescription, GameDescription);
}

void USteamGameServer::SetGameTags(const FString& GameTags) { CallServer(&ISteamGameServer::SetGameTags, GameTags); }
void USteamGameServer::SetMapName(const FString& MapName) { CallServer(&ISteamGameServer::SetMapName, MapName); }

// Unlike the product and mod directory, the player limit may be changed while the server is
// running, as may the map name, server name, bot count and password flag.
void USteamGameServer::SetMaxPlayerCount(int32 PlayersMax)
{
    CallServer(&ISteamGameServer::SetMaxPlayerCount, PlayersMax);
}

void USteamGameServer::SetModDir(const FString& ModDir) { CallServer(&ISteamGameServer::SetModDir, ModDir); }

void USteamGameServer::SetPasswordProtected(bool bPasswordProtected)
{
    CallServer(&ISteamGameServer::SetPasswordProtected, bPasswordProtected);
}

void USteamGameServer::SetProduct(const FString& Product) { CallServer(&ISteamGameServer::SetProduct, Product); }
void USteamGameServer::SetRegion(const FString& Region) { CallServer(&ISteamGameServer::SetRegion, Region); }

void USteamGameServer::SetServerName(const FString& ServerName)
{
    CallServer(&ISteamGameServer::SetServerName, ServerName);
}

void USteamGameServer::SetSpectatorServerName(const FString& SpectatorServerName)
{
    CallServer(&ISteamGameServer::SetSpectatorServerName, SpectatorServerName);
}

bool USteamGameServer::WasRestartRequested() { return CallServer<bool>(&ISteamGameServer::WasRestartRequested); }
FSteamID USteamGameServer::GetServerSteamID() { return CallServer<FSteamID>(&ISteamGameServer::GetSteamID); }

// A second name for SetAdvertiseServerActive. Both change the same Steam setting, so whichever is
// called last decides.
void USteamGameServer::EnableHeartbeats(bool bActive) { SetAdvertiseServerActive(bActive); }

void USteamGameServer::SetAdvertiseServerActive(bool bActive)
{
    CallServer(&ISteamGameServer::SetAdvertiseServerActive, bActive);
}

void USteamGameServer::SetSpectatorPort(int32 SpectatorPort)
{
    CallServer(&ISteamGameServer::SetSpectatorPort, SpectatorPort);
}

void USteamGameServer::SetKeyValue(const FString& Key, const FString& Value)
{
    // A pair with an empty key or an empty value is dropped before it reaches Steam, and the
    // caller gets no sign of it. An earlier value under the same key stays in place.
    if (Key.empty() || Value.empty())
        return;
    CallServer(&ISteamGameServer::SetKeyValue, Key, Value);
}

bool USteamGameServer::BUpdateUserData(FSteamID SteamIDUser, const FString& PlayerName, int32 Score)
{
    // Steam takes the score as an unsigned number, so the cast keeps the bits: 25 stays 25, while
    // -1 arrives as 4294967295.
    return CallServer<bool>(&ISteamGameServer::BUpdateUserData, SteamIDUser, PlayerName, static_cast<uint32>(Score));
}

// The ticket logic is a shared template; the interface type and ESteamSide::GameServer select the
// server's end of it. The returned value covers only the immediate check of the ticket. Steam's
// final word comes through GSValidateAuthTicketResponse, so a player let in on this result may
// still have to be removed.
ESteamBeginAuthSessionResult USteamGameServer::BeginAuthSession(const std::vector<uint8>& Ticket, FSteamID SteamID)
{
    return QuillonAuthTickets::BeginSession<ISteamGameServer, ESteamSide::GameServer>(Ticket, SteamID);
}

// Ticket is an output: it receives the bytes to send to the other side, while the returned handle
// stays here for CancelAuthTicket.
FSteamTicketHandle USteamGameServer::GetAuthSessionTicket(std::vector<uint8>& Ticket)
{
    return QuillonAuthTickets::GetTicket<ISteamGameServer, ESteamSide::GameServer>(Ticket);
}

FString USteamGameServer::GetServerPublicIP()
{
    // The interface is fetched by hand because the result needs a further step, from Steam's
    // address structure to text. Without an interface the caller gets the word INVALID rather than
    // empty text, so compare with that before using the result as an address. Only the IPv4 member
    // is read.
    ISteamGameServer* GameServer = SteamGameServer();
    return GameServer ? QuillonText::FromIPv4(GameServer->GetPublicIP().IPv4) : FString("INVALID");
}

void USteamGameServer::AssociateWithClan(const FOnAssociateWithClan& Callback, FSteamID SteamIDClan)
{
    // GameServerCalls::AssociateWithClan selects which Steam call the task makes. Passing this
    // ties the task to the object that asked, and Callback travels with it to receive the result.
    QueueQuillonCall<GameServerCalls::AssociateWithClan>(this, Callback, SteamIDClan);
}

// Follows the same queued path as AssociateWithClan. The compatibility is worked out by Steam and
// reaches the caller through Callback, so the player cannot be accepted or refused on it in the
// same call.
void USteamGameServer::ComputeNewPlayerCompatibility(const FOnComputeNewPlayerCompatibility& Callback,
                                                     FSteamID SteamIDNewPlayer)
{
    QueueQuillonCall<GameServerCalls::ComputeNewPlayerCompatibility>(this, Callback, SteamIDNewPlayer);
}
