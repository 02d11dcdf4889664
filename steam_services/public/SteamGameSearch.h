#pragma once
// Steam's game-search matchmaking for scripts: players search for a game alone or as a lobby,
// hosts ask for players, accept or decline, exchange connection details and report results.
// Every function answers Steam's error code, or Failed_Unknown_Error when Steam's game-search
// interface is not there; game ids travel as the unsigned decimal text the events carry.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "SteamGameSearchTypes.h"
#include <vector>

class USteamGameSearch : public UQuillonSubsystem
{
    VCLASS(USteamGameSearch, UQuillonSubsystem)
public:
    USteamGameSearch() : UQuillonSubsystem(ESteamSubsystem::GameSearch) {}

    // The player's side. The values go to Steam as one text, separated by single commas.
    ESteamGameSearchErrorCode AddGameSearchParams(const FString& KeyToFind, const std::vector<FString>& ValuesToFind);
    ESteamGameSearchErrorCode SearchForGameWithLobby(FSteamID SteamIDLobby, int32 PlayerMin, int32 PlayerMax);
    ESteamGameSearchErrorCode SearchForGameSolo(int32 PlayerMin, int32 PlayerMax);
    ESteamGameSearchErrorCode AcceptGame();
    ESteamGameSearchErrorCode DeclineGame();
    // Reads into a zero-filled buffer of NumConnectionDetails bytes (bounded first); sets
    // ConnectionDetails only when Steam answers OK.
    ESteamGameSearchErrorCode RetrieveConnectionDetails(FSteamID SteamIDHost, FString& ConnectionDetails,
                                                        int32 NumConnectionDetails);
    ESteamGameSearchErrorCode EndGameSearch();

    // The host's side.
    ESteamGameSearchErrorCode SetGameHostParams(const FString& Key, const std::vector<FString>& Values);
    ESteamGameSearchErrorCode SetConnectionDetails(const FString& ConnectionDetails);
    ESteamGameSearchErrorCode RequestPlayersForGame(int32 PlayerMin, int32 PlayerMax, int32 MaxTeamSize);
    ESteamGameSearchErrorCode HostConfirmGameStart(const FString& UniqueGameID);
    ESteamGameSearchErrorCode CancelRequestPlayersForGame();
    ESteamGameSearchErrorCode SubmitPlayerResult(const FString& UniqueGameID, FSteamID SteamIDPlayer,
                                                 ESteamPlayerResult PlayerResult);
    ESteamGameSearchErrorCode EndGame(const FString& UniqueGameID);

    // The events.
    FOnSearchForGameProgress SearchForGameProgressDelegate;
    FOnSearchForGameResult SearchForGameResultDelegate;
    FOnRequestPlayersForGameProgress RequestPlayersForGameProgressDelegate;
    FOnRequestPlayersForGameResult RequestPlayersForGameResultDelegate;
    FOnRequestPlayersForGameFinalResult RequestPlayersForGameFinalResultDelegate;
    FOnSubmitPlayerResultResult SubmitPlayerResultResultDelegate;
    FOnEndGameResult EndGameResultDelegate;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<SearchForGameProgressCallback_t> SearchForGameProgressCallback{
        this, SearchForGameProgressDelegate, &FSearchForGameProgressCallback::FromRecord};
    TQuillonEvent<SearchForGameResultCallback_t> SearchForGameResultCallback{
        this, SearchForGameResultDelegate, &FSearchForGameResultCallback::FromRecord};
    TQuillonEvent<RequestPlayersForGameProgressCallback_t> RequestPlayersForGameProgressCallback{
        this, RequestPlayersForGameProgressDelegate, &FRequestPlayersForGameProgressCallback::FromRecord};
    TQuillonEvent<RequestPlayersForGameResultCallback_t> RequestPlayersForGameResultCallback{
        this, RequestPlayersForGameResultDelegate, &FRequestPlayersForGameResultCallback::FromRecord};
    TQuillonEvent<RequestPlayersForGameFinalResultCallback_t> RequestPlayersForGameFinalResultCallback{
        this, RequestPlayersForGameFinalResultDelegate, &FRequestPlayersForGameFinalResultCallback::FromRecord};
    TQuillonEvent<SubmitPlayerResultResultCallback_t> SubmitPlayerResultResultCallback{
        this, SubmitPlayerResultResultDelegate, &FSubmitPlayerResultResultCallback::FromRecord};
    TQuillonEvent<EndGameResultCallback_t> EndGameResultCallback{this, EndGameResultDelegate,
                                                                 &FEndGameResultCallback::FromRecord};
};
