#pragma once
// What the simulated Steam keeps of game search: the player's search in progress and its
// parameters, and the host's parameters, connection details, player request and games.
// Tests read and change it through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamGameSearch.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FSteamSimPlayerResult
{
    std::uint64_t UniqueGameID = 0;
    CSteamID SteamIDPlayer;
    EPlayerResult_t Result = k_EPlayerResultCompleted;
};

struct FSteamSimGameSearchState
{
    // The player's side: at most one search at a time.
    bool bSearching = false;
    std::uint64_t SearchID = 0;  // of the search in progress
    std::uint64_t NextSearchID = 1;
    CSteamID SearchLobby;  // the invalid id for a solo search
    std::map<std::string, std::string> SearchParams;  // key -> its values, as one comma-separated text

    // The host's side.
    std::map<std::string, std::string> HostParams;
    std::map<CSteamID, std::vector<char>> ConnectionDetails;  // per host, the bytes as the host set them
    bool bRequestingPlayers = false;
    std::vector<std::uint64_t> ConfirmedGames;  // in the order confirmed
    std::vector<std::uint64_t> EndedGames;
    std::vector<FSteamSimPlayerResult> PlayerResults;
};
