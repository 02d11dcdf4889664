#pragma once
// What the simulated Steam knows of the user's tickets, auth sessions, voice and store sign-in,
// and of the game server this process may run. Tests read and change it through
// FSteamSimulation::EditState. Tickets, the store URL and the server's token are secrets: tests
// may read them here and in the call log, which nothing ever prints.
#include "CSteamID.h"
#include "ISteamGameServer.h"
#include "ISteamUser.h"
#include "SteamSimUserStatsState.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Which of Steam's two sides made a ticket or validates one.
enum class ESteamSimSide : std::uint8_t { Client, GameServer };

struct FSteamSimTicket
{
    HAuthTicket Handle = k_HAuthTicketInvalid;
    CSteamID Owner;  // the user or the game server that asked for it
    std::vector<std::uint8_t> Bytes;
};

// A ticket accepted by BeginAuthSession, until EndAuthSession.
struct FSteamSimAuthSession
{
    ESteamSimSide Side = ESteamSimSide::Client;
    CSteamID SteamID;  // whose ticket it is
    HAuthTicket Ticket = k_HAuthTicketInvalid;
};

struct FSteamSimUserState
{
    std::vector<FSteamSimTicket> Tickets;  // live tickets of either side
    HAuthTicket NextTicket = 1;
    // How long a new ticket is, in bytes; Steam reports this size even when the buffer is smaller.
    std::uint32_t TicketSize = 234;
    std::vector<FSteamSimAuthSession> Sessions;
    HAuthTicket NextWebApiTicket = 0x10000;

    bool bRecording = false;
    // Compressed voice captured and not yet fetched, oldest byte first.
    std::vector<std::uint8_t> Voice;
    // Each compressed byte decompresses to this many bytes of 16-bit PCM.
    std::uint64_t DecompressedPerByte = 4;
    std::uint32_t OptimalSampleRate = 24000;

    std::string StoreAuthURL = "https://store.localhost/login/?session=5f3a9c0e7d";
    bool bBehindNAT = false;
    bool bPhoneVerified = true;
    bool bTwoFactorEnabled = true;
    bool bPhoneIdentifying = false;
    bool bPhoneRequiringVerification = false;
    std::map<int, int> BadgeLevels;  // by series; foil badges are one level below
    std::vector<std::string> Advertised;  // "id ip port" of each AdvertiseGame
};

// The game server this process runs when the simulation's game-server switch is on.
struct FSteamSimGameServer
{
    bool bLoggedOn = false;  // until the server logs on
    bool bSecure = true;     // what the policy response says once logged on
    bool bAnonymous = false;
    std::string Token;       // the last log-on token
    CSteamID SteamID{400001, CSteamID::InstanceDesktop, k_EAccountTypeGameServer, k_EUniversePublic};
    bool bRestartRequested = false;

    std::string Product, GameDescription, ModDir, ServerName, MapName, SpectatorServerName;
    std::string GameTags, GameData, Region;
    bool bDedicated = false;
    bool bPasswordProtected = false;
    bool bAdvertising = false;
    int MaxPlayers = 0;
    int BotPlayers = 0;
    std::uint16_t SpectatorPort = 0;
    std::map<std::string, std::string> Rules;  // the key-value pairs advertised

    SteamIPAddress_t PublicIP{{}, k_ESteamIPTypeIPv4, 0xC0A80164};  // 192.168.1.100
    struct FPlayer
    {
        std::string Name;
        std::uint32_t Score = 0;
    };
    std::map<std::uint64_t, FPlayer> Players;  // by 64-bit Steam id
    std::uint32_t NextUnauthenticated = 1;

    // Players' stats as the server holds them: loaded by a request, written back by a store.
    std::map<std::uint64_t, FSteamSimUserStatsValues> UserStats;
};
