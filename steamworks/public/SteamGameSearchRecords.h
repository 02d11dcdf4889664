/*
 * Payload layouts for the progress and results of a game search, from the searching player's side
 * and from the side that requests players. As with other records, a TSteamCallback selects one by
 * its k_iCallback and casts the payload to it. Two alignments mix here: the plain 64-bit numbers
 * need 8-byte boundaries while CSteamID needs only 4, so the order of the fields decides where
 * padding falls.
 */
#pragma once
// The callbacks of ISteamGameSearch. Each record carries its callback id; the sizes are fixed so
// that a record copied byte for byte keeps its meaning. Search and game ids are plain 64-bit
// numbers, flags are bytes read non-zero as true.
#include "CSteamID.h"
#include "ISteamGameSearch.h"
#include "SteamApiTypes.h"
#include <cstddef>
#include <cstdint>

inline constexpr int k_iSteamGameSearchCallbacks = 5200;

struct SearchForGameProgressCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 1;
    std::uint64_t SearchID;
    EResult Result;
    CSteamID LobbyID;
    CSteamID SteamIDEndedSearch;
    std::int32_t SecondsRemainingEstimate;
    std::int32_t PlayersSearching;
};
// LobbyID follows Result at 8 + 4 = 12 without a gap. The fields end at 36, and the 8-byte
// alignment of SearchID rounds the record up to 40.
static_assert(sizeof(SearchForGameProgressCallback_t) == 40 && offsetof(SearchForGameProgressCallback_t, LobbyID) == 12);

struct SearchForGameResultCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 2;
    std::uint64_t SearchID;
    EResult Result;
    std::int32_t CountPlayersInGame;
    std::int32_t CountAcceptedGame;
    CSteamID SteamIDHost;
    std::uint8_t bFinalCallback;
};
// Three 4-byte fields after SearchID put the host's id at 20; the flag is at 28, and padding fills
// the record to 32.
static_assert(sizeof(SearchForGameResultCallback_t) == 32 && offsetof(SearchForGameResultCallback_t, SteamIDHost) == 20);

struct RequestPlayersForGameProgressCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 11;
    EResult Result;
    // Unlike a CSteamID, this cannot start at offset 4: four bytes of padding after Result move it
    // to 8.
    std::uint64_t SearchID;
};
static_assert(sizeof(RequestPlayersForGameProgressCallback_t) == 16);

struct RequestPlayersForGameResultCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 12;
    EResult Result;
    std::uint64_t SearchID;
    CSteamID SteamIDPlayerFound;
    CSteamID SteamIDLobby;
    PlayerAcceptState_t PlayerAcceptState;
    std::int32_t PlayerIndex;
    std::int32_t TotalPlayersFound;
    std::int32_t TotalPlayersAcceptedGame;
    std::int32_t SuggestedTeamIndex;
    std::uint64_t UniqueGameID;
};
// SuggestedTeamIndex ends at 52, so four bytes of padding put UniqueGameID at 56; its offset is
// checked because the total alone would not show a shifted field.
static_assert(sizeof(RequestPlayersForGameResultCallback_t) == 64 &&
              offsetof(RequestPlayersForGameResultCallback_t, UniqueGameID) == 56);

struct RequestPlayersForGameFinalResultCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 13;
    EResult Result;
    std::uint64_t SearchID;
    std::uint64_t UniqueGameID;
};
static_assert(sizeof(RequestPlayersForGameFinalResultCallback_t) == 24);

struct SubmitPlayerResultResultCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 14;
    EResult Result;
    std::uint64_t UniqueGameID;
    CSteamID SteamIDPlayer;
};
static_assert(sizeof(SubmitPlayerResultResultCallback_t) == 24);

struct EndGameResultCallback_t
{
    static constexpr int k_iCallback = k_iSteamGameSearchCallbacks + 15;
    EResult Result;
    std::uint64_t UniqueGameID;
};
static_assert(sizeof(EndGameResultCallback_t) == 16);
