#pragma once
// What the simulated Steam keeps of lobbies and favourite servers. Tests read and change it
// through FSteamSimulation::EditState, and add remote members and their chat through the
// simulation's lobby controls.
#include "CSteamID.h"
#include "ISteamMatchmaking.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One chat entry as its sender sent it: Steam neither reads nor changes the bytes.
struct FSteamSimLobbyChatEntry
{
    CSteamID Sender;
    std::vector<std::uint8_t> Bytes;
    EChatEntryType Type = k_EChatEntryTypeChatMsg;
};

struct FSteamSimLobbyGameServer
{
    std::uint32_t IP = 0;  // host order
    std::uint16_t Port = 0;
    CSteamID SteamID;
};

struct FSteamSimLobby
{
    CSteamID SteamID;
    CSteamID Owner;
    ELobbyType Type = k_ELobbyTypePublic;
    bool bJoinable = true;
    int MemberLimit = 4;
    std::vector<CSteamID> Members;
    std::map<std::uint64_t, std::map<std::string, std::string>> MemberData;  // by member id
    std::vector<std::pair<std::string, std::string>> Data;  // in the order the keys were first set
    std::vector<FSteamSimLobbyChatEntry> Chat;               // the chat id is the index
    std::optional<FSteamSimLobbyGameServer> GameServer;
    CSteamID LinkedLobby;
};

struct FSteamSimFavorite
{
    AppId_t AppID = 0;
    std::uint32_t IP = 0;  // host order
    std::uint16_t ConnPort = 0;
    std::uint16_t QueryPort = 0;
    std::uint32_t Flags = 0;  // k_unFavoriteFlag... bits
    std::uint32_t TimeLastPlayedOnServer = 0;
};

struct FSteamSimMatchmakingState
{
    std::vector<FSteamSimLobby> Lobbies;
    // What RequestLobbyList finds: when set, exactly these lobbies; otherwise every joinable
    // public lobby. The filters added before the request are only logged.
    std::optional<std::vector<CSteamID>> ScriptedList;
    std::vector<CSteamID> LastList;  // what GetLobbyByIndex reads
    std::uint32_t NextLobbyAccount = 300100;
    std::vector<FSteamSimFavorite> Favorites;

    // Birch's public lobby (the one Birch's game names), with lobby data and one chat entry in
    // the game's chat form; one favourite server and one from the history.
    static FSteamSimMatchmakingState MakeDefault();
    // The id of a lobby whose account number is Account.
    static CSteamID LobbyID(std::uint32_t Account);
};
