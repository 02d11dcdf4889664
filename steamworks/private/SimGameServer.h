#pragma once
// The simulated game server: ISteamGameServer over State.GameServer (log-on, the rules and
// identity it advertises, players, tickets and auth sessions shared with the user through
// SimAuthTickets.h), and ISteamGameServerStats over the players' stats the server loads. Its
// callbacks go to the game server's pump.
#include "ISteamGameServer.h"
#include "ISteamGameServerStats.h"
#include "SimInterface.h"
#include <string>

class FSimGameServer final : public ISteamGameServer, private FSimInterface
{
public:
    FSimGameServer() : FSimInterface("ISteamGameServer") {}

    void SetProduct(const char* Product) override;
    void SetGameDescription(const char* GameDescription) override;
    void SetModDir(const char* ModDir) override;
    void SetDedicatedServer(bool bDedicated) override;

    void LogOn(const char* Token) override;
    void LogOnAnonymous() override;
    void LogOff() override;
    bool BLoggedOn() override;
    bool BSecure() override;
    CSteamID GetSteamID() override;
    bool WasRestartRequested() override;

    void SetMaxPlayerCount(int PlayersMax) override;
    void SetBotPlayerCount(int BotPlayers) override;
    void SetServerName(const char* ServerName) override;
    void SetMapName(const char* MapName) override;
    void SetPasswordProtected(bool bPasswordProtected) override;
    void SetSpectatorPort(std::uint16_t SpectatorPort) override;
    void SetSpectatorServerName(const char* SpectatorServerName) override;
    void ClearAllKeyValues() override;
    void SetKeyValue(const char* Key, const char* Value) override;
    void SetGameTags(const char* GameTags) override;
    void SetGameData(const char* GameData) override;
    void SetRegion(const char* Region) override;
    void SetAdvertiseServerActive(bool bActive) override;

    HAuthTicket GetAuthSessionTicket(void* Ticket, int MaxTicket, std::uint32_t* TicketSize,
                                     const SteamNetworkingIdentity* Identity) override;
    EBeginAuthSessionResult BeginAuthSession(const void* Ticket, int TicketSize, CSteamID SteamID) override;
    void EndAuthSession(CSteamID SteamID) override;
    void CancelAuthTicket(HAuthTicket Ticket) override;
    bool RequestUserGroupStatus(CSteamID SteamIDUser, CSteamID SteamIDGroup) override;
    SteamIPAddress_t GetPublicIP() override;
    CSteamID CreateUnauthenticatedUserConnection() override;
    bool BUpdateUserData(CSteamID SteamIDUser, const char* PlayerName, std::uint32_t Score) override;

    SteamAPICall_t AssociateWithClan(CSteamID SteamIDClan) override;
    SteamAPICall_t ComputeNewPlayerCompatibility(CSteamID SteamIDNewPlayer) override;

private:
    // Sets one text the server advertises.
    void SetText(const char* Method, std::string FSteamSimGameServer::*Member, const char* Text);
    template <class T, class TValue>
    void SetValue(const char* Method, T FSteamSimGameServer::*Member, TValue Value);
    void LogOnAs(const char* Method, bool bAnonymous, const char* Token);
};

class FSimGameServerStats final : public ISteamGameServerStats, private FSimInterface
{
public:
    FSimGameServerStats() : FSimInterface("ISteamGameServerStats") {}

    SteamAPICall_t RequestUserStats(CSteamID SteamIDUser) override;
    bool GetUserStat(CSteamID SteamIDUser, const char* Name, std::int32_t* Data) override;
    bool GetUserStat(CSteamID SteamIDUser, const char* Name, float* Data) override;
    bool GetUserAchievement(CSteamID SteamIDUser, const char* Name, bool* bAchieved) override;
    bool SetUserStat(CSteamID SteamIDUser, const char* Name, std::int32_t Data) override;
    bool SetUserStat(CSteamID SteamIDUser, const char* Name, float Data) override;
    bool UpdateUserAvgRateStat(CSteamID SteamIDUser, const char* Name, float CountThisSession,
                               double SessionLength) override;
    bool SetUserAchievement(CSteamID SteamIDUser, const char* Name) override;
    bool ClearUserAchievement(CSteamID SteamIDUser, const char* Name) override;
    SteamAPICall_t StoreUserStats(CSteamID SteamIDUser) override;

private:
    // One answer about a player whose stats the server has loaded; false for any other.
    template <class FUse, class... TArgs>
    bool LoadedAnswer(const char* Method, CSteamID SteamIDUser, const char* Name, FUse&& Use, const TArgs&... Values);
};
