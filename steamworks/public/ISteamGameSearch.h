#pragma once
// Steam's interface to game search, reached through the client user's handle: players search for
// a game with key/value parameters, hosts ask for players, and both sides exchange connection
// details and results. Every method answers one of Steam's game-search error codes.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include <cstdint>

enum EGameSearchErrorCode_t : std::int32_t
{
    k_EGameSearchErrorCode_OK = 1,
    k_EGameSearchErrorCode_Failed_Search_Already_In_Progress = 2,
    k_EGameSearchErrorCode_Failed_No_Search_In_Progress = 3,
    k_EGameSearchErrorCode_Failed_Not_Lobby_Leader = 4,
    k_EGameSearchErrorCode_Failed_No_Host_Available = 5,
    k_EGameSearchErrorCode_Failed_Search_Params_Invalid = 6,
    k_EGameSearchErrorCode_Failed_Offline = 7,
    k_EGameSearchErrorCode_Failed_NotAuthorized = 8,
    k_EGameSearchErrorCode_Failed_Unknown_Error = 9,
};

enum EPlayerResult_t : std::int32_t
{
    k_EPlayerResultFailedToConnect = 1,
    k_EPlayerResultAbandoned = 2,
    k_EPlayerResultKicked = 3,
    k_EPlayerResultIncomplete = 4,
    k_EPlayerResultCompleted = 5,
};

enum PlayerAcceptState_t : std::int32_t
{
    k_EStateUnknown = 0,
    k_EStatePlayerAccepted = 1,
    k_EStatePlayerDeclined = 2,
};

class ISteamGameSearch
{
public:
    static constexpr const char* Version = "SteamMatchGameSearch001";

    // The player's side. Values are one text of comma-separated values.
    virtual EGameSearchErrorCode_t AddGameSearchParams(const char* KeyToFind, const char* ValuesToFind) = 0;
    virtual EGameSearchErrorCode_t SearchForGameWithLobby(CSteamID SteamIDLobby, int PlayerMin, int PlayerMax) = 0;
    virtual EGameSearchErrorCode_t SearchForGameSolo(int PlayerMin, int PlayerMax) = 0;
    virtual EGameSearchErrorCode_t AcceptGame() = 0;
    virtual EGameSearchErrorCode_t DeclineGame() = 0;
    // Copies the host's details into the buffer, at most ConnectionDetailsSize bytes.
    virtual EGameSearchErrorCode_t RetrieveConnectionDetails(CSteamID SteamIDHost, char* ConnectionDetails,
                                                             int ConnectionDetailsSize) = 0;
    virtual EGameSearchErrorCode_t EndGameSearch() = 0;

    // The host's side.
    virtual EGameSearchErrorCode_t SetGameHostParams(const char* Key, const char* Value) = 0;
    // The size counts the bytes of the text and its terminating zero byte, so players retrieve a
    // zero-terminated text.
    virtual EGameSearchErrorCode_t SetConnectionDetails(const char* ConnectionDetails, int ConnectionDetailsSize) = 0;
    virtual EGameSearchErrorCode_t RequestPlayersForGame(int PlayerMin, int PlayerMax, int MaxTeamSize) = 0;
    virtual EGameSearchErrorCode_t HostConfirmGameStart(std::uint64_t UniqueGameID) = 0;
    virtual EGameSearchErrorCode_t CancelRequestPlayersForGame() = 0;
    virtual EGameSearchErrorCode_t SubmitPlayerResult(std::uint64_t UniqueGameID, CSteamID SteamIDPlayer,
                                                      EPlayerResult_t PlayerResult) = 0;
    virtual EGameSearchErrorCode_t EndGame(std::uint64_t UniqueGameID) = 0;

protected:
    ~ISteamGameSearch() = default;
};

inline ISteamGameSearch* SteamGameSearch() { return SteamUserInterface<ISteamGameSearch>(); }
