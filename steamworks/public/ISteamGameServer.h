#pragma once
// Steam's interface to the game server's own Steam session, reached through the game server's
// handle: identity and rules advertised to the server browser, log-on, player authentication,
// clan association and player compatibility.
#include "CSteamID.h"
#include "ISteamUser.h"
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

enum ESteamIPType : std::int32_t
{
    k_ESteamIPTypeIPv4 = 0,
    k_ESteamIPTypeIPv6 = 1,
};

struct SteamIPAddress_t
{
    std::uint8_t IPv6[16];
    ESteamIPType Type;
    std::uint32_t IPv4;  // most significant byte first, when Type is IPv4
};

class ISteamGameServer
{
public:
    static constexpr const char* Version = "SteamGameServer015";

    virtual void SetProduct(const char* Product) = 0;
    virtual void SetGameDescription(const char* GameDescription) = 0;
    virtual void SetModDir(const char* ModDir) = 0;
    virtual void SetDedicatedServer(bool bDedicated) = 0;

    // The token is a secret of the server's account.
    virtual void LogOn(const char* Token) = 0;
    virtual void LogOnAnonymous() = 0;
    virtual void LogOff() = 0;
    virtual bool BLoggedOn() = 0;
    virtual bool BSecure() = 0;
    virtual CSteamID GetSteamID() = 0;
    virtual bool WasRestartRequested() = 0;

    virtual void SetMaxPlayerCount(int PlayersMax) = 0;
    virtual void SetBotPlayerCount(int BotPlayers) = 0;
    virtual void SetServerName(const char* ServerName) = 0;
    virtual void SetMapName(const char* MapName) = 0;
    virtual void SetPasswordProtected(bool bPasswordProtected) = 0;
    virtual void SetSpectatorPort(std::uint16_t SpectatorPort) = 0;
    virtual void SetSpectatorServerName(const char* SpectatorServerName) = 0;
    virtual void ClearAllKeyValues() = 0;
    virtual void SetKeyValue(const char* Key, const char* Value) = 0;
    virtual void SetGameTags(const char* GameTags) = 0;
    virtual void SetGameData(const char* GameData) = 0;
    virtual void SetRegion(const char* Region) = 0;
    virtual void SetAdvertiseServerActive(bool bActive) = 0;

    virtual HAuthTicket GetAuthSessionTicket(void* Ticket, int MaxTicket, std::uint32_t* TicketSize,
                                             const SteamNetworkingIdentity* Identity) = 0;
    virtual EBeginAuthSessionResult BeginAuthSession(const void* Ticket, int TicketSize, CSteamID SteamID) = 0;
    virtual void EndAuthSession(CSteamID SteamID) = 0;
    virtual void CancelAuthTicket(HAuthTicket Ticket) = 0;
    // The answer arrives as a GSClientGroupStatus_t.
    virtual bool RequestUserGroupStatus(CSteamID SteamIDUser, CSteamID SteamIDGroup) = 0;
    virtual SteamIPAddress_t GetPublicIP() = 0;
    virtual CSteamID CreateUnauthenticatedUserConnection() = 0;
    virtual bool BUpdateUserData(CSteamID SteamIDUser, const char* PlayerName, std::uint32_t Score) = 0;

    // Call results delivering AssociateWithClanResult_t and ComputeNewPlayerCompatibilityResult_t.
    virtual SteamAPICall_t AssociateWithClan(CSteamID SteamIDClan) = 0;
    virtual SteamAPICall_t ComputeNewPlayerCompatibility(CSteamID SteamIDNewPlayer) = 0;

protected:
    ~ISteamGameServer() = default;
};

inline ISteamGameServer* SteamGameServer() { return SteamGameServerInterface<ISteamGameServer>(); }
