/*
 * These types carry both directions of USteamGameSearch. Its functions answer at once with an
 * error code, while later outcomes arrive as Steam records that FromRecord turns into structs,
 * broadcast through the delegates at the end. The structs report an ESteamResult instead of the
 * error code, so the two are checked separately. Ids from an event are text that a script can hand
 * back to the functions.
 */
#pragma once
// The script types of the game-search interface: Steam's error codes, player results and accept
// states, and the structs its events deliver (each made from Steam's record by FromRecord), with
// search and game ids as the unsigned decimal text of their 64 bits.
#include "SteamGameSearchRecords.h"
#include "SteamID.h"
#include "SteamResult.h"

enum class ESteamGameSearchErrorCode : uint8
{
    // Success is 1, not 0, so compare with OK: a plain non-zero test would also accept the
    // failures 2 to 9.
    Invalid = 0,
    OK = 1,
    Failed_Search_Already_In_Progress = 2,
    Failed_No_Search_In_Progress = 3,
    Failed_Not_Lobby_Leader = 4,
    Failed_No_Host_Available = 5,
    Failed_Search_Params_Invalid = 6,
    Failed_Offline = 7,
    Failed_NotAuthorized = 8,
    // Also answered when the game-search interface is absent, so it does not prove that Steam was
    // asked.
    Failed_Unknown_Error = 9,
};
VENUM(ESteamGameSearchErrorCode)

enum class ESteamPlayerResult : uint8
{
    // Player results only travel towards Steam, through SubmitPlayerResult; no event struct here
    // carries one back.
    Invalid = 0,
    FailedToConnect = 1,
    Abandoned = 2,
    Kicked = 3,
    Incomplete = 4,
    Completed = 5,
};
VENUM(ESteamPlayerResult)

enum class ESteamPlayerAcceptState : uint8
{
    Unknown = 0,
    PlayerAccepted = 1,
    PlayerDeclined = 2,
};
VENUM(ESteamPlayerAcceptState)

struct FSearchForGameProgressCallback
{
    // Search ids are text because an unsigned 64-bit id can reach 18446744073709551615, far beyond
    // the 2147483647 an int32 field holds.
    VSTRUCT(FSearchForGameProgressCallback)
    FString SearchID;
    ESteamResult Result = ESteamResult::None;
    FSteamID LobbyID;
    FSteamID SteamIDEndedSearch;
    int32 SecondsRemainingEstimate = 0;
    int32 PlayersSearching = 0;
    static FSearchForGameProgressCallback FromRecord(const SearchForGameProgressCallback_t& Record);
};

struct FSearchForGameResultCallback
{
    VSTRUCT(FSearchForGameResultCallback)
    FString SearchID;
    ESteamResult Result = ESteamResult::None;
    int32 CountPlayersInGame = 0;
    int32 CountAcceptedGame = 0;
    FSteamID SteamIDHost;
    bool bFinalCallback = false;
    static FSearchForGameResultCallback FromRecord(const SearchForGameResultCallback_t& Record);
};

// Carries no player details or counts; those come with FRequestPlayersForGameResultCallback.
struct FRequestPlayersForGameProgressCallback
{
    VSTRUCT(FRequestPlayersForGameProgressCallback)
    ESteamResult Result = ESteamResult::None;
    FString SearchID;
    static FRequestPlayersForGameProgressCallback FromRecord(const RequestPlayersForGameProgressCallback_t& Record);
};

// Describes a single found player beside the running totals, so a host that wants the whole roster
// gathers it over these events.
struct FRequestPlayersForGameResultCallback
{
    VSTRUCT(FRequestPlayersForGameResultCallback)
    ESteamResult Result = ESteamResult::None;
    FString SearchID;
    FSteamID SteamIDPlayerFound;
    FSteamID SteamIDLobby;
    ESteamPlayerAcceptState PlayerAcceptState = ESteamPlayerAcceptState::Unknown;
    int32 PlayerIndex = 0;
    int32 TotalPlayersFound = 0;
    int32 TotalPlayersAcceptedGame = 0;
    int32 SuggestedTeamIndex = 0;
    // The text that HostConfirmGameStart, SubmitPlayerResult and EndGame take as their
    // UniqueGameID.
    FString UniqueGameID;
    static FRequestPlayersForGameResultCallback FromRecord(const RequestPlayersForGameResultCallback_t& Record);
};

// Names no players, so whatever the host needs about them must be kept from the earlier result
// events.
struct FRequestPlayersForGameFinalResultCallback
{
    VSTRUCT(FRequestPlayersForGameFinalResultCallback)
    ESteamResult Result = ESteamResult::None;
    FString SearchID;
    FString UniqueGameID;
    static FRequestPlayersForGameFinalResultCallback FromRecord(
        const RequestPlayersForGameFinalResultCallback_t& Record);
};

// The game id and player id together tell which submission is answered.
struct FSubmitPlayerResultResultCallback
{
    VSTRUCT(FSubmitPlayerResultResultCallback)
    ESteamResult Result = ESteamResult::None;
    FString UniqueGameID;
    FSteamID SteamIDPlayer;
    static FSubmitPlayerResultResultCallback FromRecord(const SubmitPlayerResultResultCallback_t& Record);
};

struct FEndGameResultCallback
{
    VSTRUCT(FEndGameResultCallback)
    ESteamResult Result = ESteamResult::None;
    FString UniqueGameID;
    static FEndGameResultCallback FromRecord(const EndGameResultCallback_t& Record);
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSearchForGameProgress, const FSearchForGameProgressCallback&, Data);
// The parameter type has to match what the struct's FromRecord returns, since USteamGameSearch
// pairs the two in one TQuillonEvent.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSearchForGameResult, const FSearchForGameResultCallback&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRequestPlayersForGameProgress,
                                            const FRequestPlayersForGameProgressCallback&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRequestPlayersForGameResult,
                                            const FRequestPlayersForGameResultCallback&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRequestPlayersForGameFinalResult,
                                            const FRequestPlayersForGameFinalResultCallback&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSubmitPlayerResultResult, const FSubmitPlayerResultResultCallback&,
                                            Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEndGameResult, const FEndGameResultCallback&, Data);
