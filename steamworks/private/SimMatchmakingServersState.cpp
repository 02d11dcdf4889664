/*
 * Builds the default servers for the simulated browser. Arena fills in a complete server, and the
 * other builders copy it and change what sets them apart, so an edit to Arena reaches every server
 * that doesn't override the field. MakeDefaultSimServers then sorts the results into the five
 * lists it fills.
 */
#include "SteamSimMatchmakingServersState.h"

namespace
{
constexpr std::uint32_t IPv4(std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D)
{
    // Packs the first part into the highest byte, so 10, 0, 0, 5 gives 0x0A000005. Each part must
    // be 0 to 255, or it spills into its neighbour.
    return (A << 24) | (B << 16) | (C << 8) | D;
}

CSteamID GameServerID(std::uint32_t Account)
{
    return CSteamID(Account, 0, k_EAccountTypeGameServer, k_EUniversePublic);
}

FSteamSimServer Arena()
{
    FSteamSimServer Server;
    Server.IP = IPv4(10, 0, 0, 5);
    Server.Ping = 40;
    Server.Name = "Velmor Arena";
    Server.Map = "arena";
    Server.GameDir = "velmor";
    Server.GameDescription = "Velmor";
    Server.GameTags = "ctf,eu";
    Server.Players = 5;
    Server.MaxPlayers = 16;
    Server.BotPlayers = 1;
    Server.ServerVersion = 102;
    Server.bSecure = true;
    Server.SteamID = GameServerID(400101);
    Server.Rules = {{"mp_timelimit", "20"}, {"sv_gravity", "800"}};
    return Server;
}

FSteamSimServer Duel()
{
    FSteamSimServer Server = Arena();
    Server.IP = IPv4(10, 0, 0, 6);
    Server.Ping = 75;
    Server.Name = "Velmor Duel";
    Server.Map = "duel";
    Server.GameTags = "duel";
    Server.Players = 2;
    Server.MaxPlayers = 2;
    Server.BotPlayers = 0;
    Server.bPassword = true;
    Server.SteamID = GameServerID(400102);
    // Assignment replaces the whole rule set, so none of Arena's rules remain here.
    Server.Rules = {{"mp_fraglimit", "10"}};
    return Server;
}

FSteamSimServer Quiet()
{
    FSteamSimServer Server = Arena();
    Server.IP = IPv4(10, 0, 0, 7);
    // Stays in the list as a server that gives no answer, for the failure path.
    Server.bResponds = false;
    Server.Name = "Velmor Quiet";
    Server.Players = 0;
    Server.SteamID = GameServerID(400103);
    return Server;
}

FSteamSimServer OtherGame()
{
    FSteamSimServer Server = Arena();
    // Differs from the AppID the other servers keep, so a request can be tested for telling games
    // apart.
    Server.AppID = 570;
    Server.IP = IPv4(10, 0, 0, 8);
    Server.Name = "Another Game";
    Server.GameDir = "other";
    Server.SteamID = GameServerID(400104);
    return Server;
}

// Named by nobody: Steam reports its address instead.
FSteamSimServer Lan()
{
    FSteamSimServer Server = Arena();
    Server.IP = IPv4(192, 168, 1, 20);
    Server.Ping = 2;
    Server.Name = "";
    Server.Map = "lan_party";
    Server.SteamID = GameServerID(400105);
    return Server;
}

// The friend Birch plays here.
FSteamSimServer BirchServer()
{
    FSteamSimServer Server = Arena();
    Server.IP = IPv4(127, 0, 0, 1);
    Server.ConnectionPort = 7777;
    Server.QueryPort = 27015;
    Server.Name = "Birch's Server";
    Server.SteamID = GameServerID(400106);
    return Server;
}
}  // namespace

FSteamSimMatchmakingServersState MakeDefaultSimServers()
{
    using EList = ESteamSimServerList;
    FSteamSimMatchmakingServersState Servers;
    Servers.List(EList::Internet) = {Arena(), Duel(), Quiet(), OtherGame()};
    Servers.List(EList::LAN) = {Lan()};
    Servers.List(EList::Friends) = {BirchServer()};
    Servers.List(EList::Favorites) = {Arena()};
    // A copy, so the play time marks the history entry and leaves the Duel in the Internet list as
    // it was.
    FSteamSimServer Played = Duel();
    Played.TimeLastPlayed = 1700000000;
    Servers.List(EList::History) = {Played};
    return Servers;
}
