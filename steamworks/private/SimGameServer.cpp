#include "SimGameServer.h"
#include "SimAuthTickets.h"
#include "SimFriendsLookup.h"
#include "SimUserStats.h"
#include "SteamGameServerRecords.h"

namespace
{
std::string Text(const char* Value) { return Value ? std::string(Value) : std::string(); }

FSteamSimGameServer& Server(FSteamSimCore& Core) { return Core.State.GameServer; }

constexpr bool ToServerPump = true;
}

void FSimGameServer::SetText(const char* Method, std::string FSteamSimGameServer::*Member, const char* Value)
{
    Act(Method, [&](FSteamSimCore& Core) { Server(Core).*Member = Text(Value); }, Value);
}

template <class T, class TValue>
void FSimGameServer::SetValue(const char* Method, T FSteamSimGameServer::*Member, TValue Value)
{
    Act(Method, [&](FSteamSimCore& Core) { Server(Core).*Member = static_cast<T>(Value); }, Value);
}

void FSimGameServer::SetProduct(const char* Product) { SetText("SetProduct", &FSteamSimGameServer::Product, Product); }

void FSimGameServer::SetGameDescription(const char* GameDescription)
{
    SetText("SetGameDescription", &FSteamSimGameServer::GameDescription, GameDescription);
}

void FSimGameServer::SetModDir(const char* ModDir) { SetText("SetModDir", &FSteamSimGameServer::ModDir, ModDir); }

void FSimGameServer::SetDedicatedServer(bool bDedicated)
{
    SetValue("SetDedicatedServer", &FSteamSimGameServer::bDedicated, bDedicated);
}

// Steam answers a log-on with the server's policy: whether VAC secures it.
void FSimGameServer::LogOnAs(const char* Method, bool bAnonymous, const char* Token)
{
    auto LogOnNow = [&](FSteamSimCore& Core) {
        FSteamSimGameServer& GameServer = Server(Core);
        GameServer.bLoggedOn = true;
        GameServer.bAnonymous = bAnonymous;
        GameServer.Token = Text(Token);
        Core.Post(GSPolicyResponse_t{static_cast<std::uint8_t>(GameServer.bSecure ? 1 : 0)}, ToServerPump);
    };
    if (bAnonymous)
        Act(Method, LogOnNow);
    else
        Act(Method, LogOnNow, Token);
}

void FSimGameServer::LogOn(const char* Token) { LogOnAs("LogOn", false, Token); }
void FSimGameServer::LogOnAnonymous() { LogOnAs("LogOnAnonymous", true, nullptr); }

void FSimGameServer::LogOff()
{
    Act("LogOff", [](FSteamSimCore& Core) { Server(Core).bLoggedOn = false; });
}

bool FSimGameServer::BLoggedOn()
{
    return Answer<bool>("BLoggedOn", [](FSteamSimCore& Core) { return Server(Core).bLoggedOn; });
}

bool FSimGameServer::BSecure()
{
    return Answer<bool>("BSecure", [](FSteamSimCore& Core) { return Server(Core).bLoggedOn && Server(Core).bSecure; });
}

CSteamID FSimGameServer::GetSteamID()
{
    return Answer<CSteamID>("GetSteamID", [](FSteamSimCore& Core) { return Server(Core).SteamID; });
}

bool FSimGameServer::WasRestartRequested()
{
    return Answer<bool>("WasRestartRequested", [](FSteamSimCore& Core) { return Server(Core).bRestartRequested; });
}

void FSimGameServer::SetMaxPlayerCount(int PlayersMax)
{
    SetValue("SetMaxPlayerCount", &FSteamSimGameServer::MaxPlayers, PlayersMax);
}

void FSimGameServer::SetBotPlayerCount(int BotPlayers)
{
    SetValue("SetBotPlayerCount", &FSteamSimGameServer::BotPlayers, BotPlayers);
}

void FSimGameServer::SetServerName(const char* ServerName)
{
    SetText("SetServerName", &FSteamSimGameServer::ServerName, ServerName);
}

void FSimGameServer::SetMapName(const char* MapName) { SetText("SetMapName", &FSteamSimGameServer::MapName, MapName); }

void FSimGameServer::SetPasswordProtected(bool bPasswordProtected)
{
    SetValue("SetPasswordProtected", &FSteamSimGameServer::bPasswordProtected, bPasswordProtected);
}

void FSimGameServer::SetSpectatorPort(std::uint16_t SpectatorPort)
{
    SetValue("SetSpectatorPort", &FSteamSimGameServer::SpectatorPort, SpectatorPort);
}

void FSimGameServer::SetSpectatorServerName(const char* SpectatorServerName)
{
    SetText("SetSpectatorServerName", &FSteamSimGameServer::SpectatorServerName, SpectatorServerName);
}

void FSimGameServer::ClearAllKeyValues()
{
    Act("ClearAllKeyValues", [](FSteamSimCore& Core) { Server(Core).Rules.clear(); });
}

void FSimGameServer::SetKeyValue(const char* Key, const char* Value)
{
    Act("SetKeyValue", [&](FSteamSimCore& Core) { Server(Core).Rules[Text(Key)] = Text(Value); }, Key, Value);
}

void FSimGameServer::SetGameTags(const char* GameTags)
{
    SetText("SetGameTags", &FSteamSimGameServer::GameTags, GameTags);
}

void FSimGameServer::SetGameData(const char* GameData)
{
    SetText("SetGameData", &FSteamSimGameServer::GameData, GameData);
}

void FSimGameServer::SetRegion(const char* Region) { SetText("SetRegion", &FSteamSimGameServer::Region, Region); }

void FSimGameServer::SetAdvertiseServerActive(bool bActive)
{
    SetValue("SetAdvertiseServerActive", &FSteamSimGameServer::bAdvertising, bActive);
}

HAuthTicket FSimGameServer::GetAuthSessionTicket(void* Ticket, int MaxTicket, std::uint32_t* TicketSize,
                                                 const SteamNetworkingIdentity* Identity)
{
    return Answer<HAuthTicket>(
        "GetAuthSessionTicket",
        [&](FSteamSimCore& Core) {
            return SimIssueTicket(Core, ESteamSimSide::GameServer, Server(Core).SteamID, Ticket, MaxTicket, TicketSize);
        },
        Ticket, MaxTicket, TicketSize, Identity);
}

EBeginAuthSessionResult FSimGameServer::BeginAuthSession(const void* Ticket, int TicketSize, CSteamID SteamID)
{
    return Answer<EBeginAuthSessionResult>(
        "BeginAuthSession",
        [&](FSteamSimCore& Core) {
            return SimBeginAuthSession(Core, ESteamSimSide::GameServer, Ticket, TicketSize, SteamID);
        },
        FSimBytes{Ticket, TicketSize}, TicketSize, SteamID);
}

void FSimGameServer::EndAuthSession(CSteamID SteamID)
{
    Act("EndAuthSession", [&](FSteamSimCore& Core) { SimEndAuthSession(Core, ESteamSimSide::GameServer, SteamID); },
        SteamID);
}

void FSimGameServer::CancelAuthTicket(HAuthTicket Ticket)
{
    Act("CancelAuthTicket", [&](FSteamSimCore& Core) { SimCancelTicket(Core, Ticket); }, Ticket);
}

// Membership as the clans of the simulated Steam have it; the answer follows as a callback.
bool FSimGameServer::RequestUserGroupStatus(CSteamID SteamIDUser, CSteamID SteamIDGroup)
{
    return Answer<bool>(
        "RequestUserGroupStatus",
        [&](FSteamSimCore& Core) {
            GSClientGroupStatus_t Status{SteamIDUser, SteamIDGroup, 0, 0};
            for (const FSteamSimClan& Clan : Core.State.Friends.Clans)
                if (Clan.SteamID == SteamIDGroup)
                {
                    Status.bMember = SimContains(Clan.Members, SteamIDUser) ? 1 : 0;
                    Status.bOfficer = SimContains(Clan.Officers, SteamIDUser) ? 1 : 0;
                }
            Core.Post(Status, ToServerPump);
            return true;
        },
        SteamIDUser, SteamIDGroup);
}

SteamIPAddress_t FSimGameServer::GetPublicIP()
{
    return Answer<SteamIPAddress_t>("GetPublicIP", [](FSteamSimCore& Core) { return Server(Core).PublicIP; });
}

CSteamID FSimGameServer::CreateUnauthenticatedUserConnection()
{
    return Answer<CSteamID>("CreateUnauthenticatedUserConnection", [](FSteamSimCore& Core) {
        return CSteamID(Server(Core).NextUnauthenticated++, 0, k_EAccountTypeAnonUser, k_EUniversePublic);
    });
}

bool FSimGameServer::BUpdateUserData(CSteamID SteamIDUser, const char* PlayerName, std::uint32_t Score)
{
    return Answer<bool>(
        "BUpdateUserData",
        [&](FSteamSimCore& Core) {
            Server(Core).Players[SteamIDUser.ToUint64()] = {Text(PlayerName), Score};
            return true;
        },
        SteamIDUser, PlayerName, Score);
}

SteamAPICall_t FSimGameServer::AssociateWithClan(CSteamID SteamIDClan)
{
    return Answer<SteamAPICall_t>(
        "AssociateWithClan",
        [&](FSteamSimCore& Core) {
            bool bKnown = false;
            for (const FSteamSimClan& Clan : Core.State.Friends.Clans)
                bKnown = bKnown || Clan.SteamID == SteamIDClan;
            return Core.Calls.Start(AssociateWithClanResult_t{bKnown ? k_EResultOK : k_EResultFail});
        },
        SteamIDClan);
}

// Nobody on the server minds the candidate.
SteamAPICall_t FSimGameServer::ComputeNewPlayerCompatibility(CSteamID SteamIDNewPlayer)
{
    return Answer<SteamAPICall_t>(
        "ComputeNewPlayerCompatibility",
        [&](FSteamSimCore& Core) {
            return Core.Calls.Start(ComputeNewPlayerCompatibilityResult_t{k_EResultOK, 0, 0, 0, SteamIDNewPlayer});
        },
        SteamIDNewPlayer);
}
