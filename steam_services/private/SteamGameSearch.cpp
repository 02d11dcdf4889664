/*
 * Gives scripts Steam's game search, for players looking for a game and for hosts looking for
 * players. The methods go through Search, which returns Steam's code or Failed_Unknown_Error when
 * the interface is missing. That code answers the request itself, while later progress and results
 * belong to the assignable delegates. Game ids cross to scripts as text and are parsed back by
 * GameID before they reach Steam.
 */
#include "SteamGameSearch.h"
#include "ISteamGameSearch.h"
#include "QuillonBuffers.h"
#include "QuillonText.h"
#include "core/StringUtil.h"

namespace
{
using ECode = ESteamGameSearchErrorCode;

// Steam's answer, or Failed_Unknown_Error without its game-search interface.
template <typename R, typename... P, typename... A>
ECode Search(R (ISteamGameSearch::*Method)(P...), A&&... Args)
{
    // The method's parameter types and the caller's argument types are deduced separately, so
    // callers can pass script types such as FString and FSteamID and leave the conversion to
    // CallOr.
    return QuillonSteam::CallOr(ECode::Failed_Unknown_Error, Method, std::forward<A>(Args)...);
}

// The values "ctf" and "koth" become "ctf,koth". The comma is the separator, so a value that
// contains one reads as two.
FString JoinValues(const std::vector<FString>& Values) { return FStringUtil::Join(Values, ","); }

// Ids reach scripts as "%llu" text, so they come back through the unsigned parse: an id at or
// above 2^63 names the same game, and every text in the signed range keeps its old meaning.
uint64 GameID(const FString& UniqueGameID) { return QuillonText::ParseUnsigned(UniqueGameID); }
}  // namespace

// Parameter names are listed in signature order. The seven delegates at the end match the seven
// callback structs in SteamGameSearchTypes.cpp.
VCLASS_REFLECT(USteamGameSearch, "/Script/Quillon")
{
    B.Function("AddGameSearchParams", &USteamGameSearch::AddGameSearchParams, {"KeyToFind", "ValuesToFind"});
    B.Function("SearchForGameWithLobby", &USteamGameSearch::SearchForGameWithLobby,
               {"SteamIDLobby", "PlayerMin", "PlayerMax"});
    B.Function("SearchForGameSolo", &USteamGameSearch::SearchForGameSolo, {"PlayerMin", "PlayerMax"});
    B.Function("AcceptGame", &USteamGameSearch::AcceptGame);
    B.Function("DeclineGame", &USteamGameSearch::DeclineGame);
    B.Function("RetrieveConnectionDetails", &USteamGameSearch::RetrieveConnectionDetails,
               {"SteamIDHost", "ConnectionDetails", "NumConnectionDetails"});
    B.Function("EndGameSearch", &USteamGameSearch::EndGameSearch);
    B.Function("SetGameHostParams", &USteamGameSearch::SetGameHostParams, {"Key", "Values"});
    B.Function("SetConnectionDetails", &USteamGameSearch::SetConnectionDetails, {"ConnectionDetails"});
    B.Function("RequestPlayersForGame", &USteamGameSearch::RequestPlayersForGame,
               {"PlayerMin", "PlayerMax", "MaxTeamSize"});
    B.Function("HostConfirmGameStart", &USteamGameSearch::HostConfirmGameStart, {"UniqueGameID"});
    B.Function("CancelRequestPlayersForGame", &USteamGameSearch::CancelRequestPlayersForGame);
    B.Function("SubmitPlayerResult", &USteamGameSearch::SubmitPlayerResult,
               {"UniqueGameID", "SteamIDPlayer", "PlayerResult"});
    B.Function("EndGame", &USteamGameSearch::EndGame, {"UniqueGameID"});

    B.Property("SearchForGameProgressDelegate", &USteamGameSearch::SearchForGameProgressDelegate,
               CPF_BlueprintAssignable);
    B.Property("SearchForGameResultDelegate", &USteamGameSearch::SearchForGameResultDelegate, CPF_BlueprintAssignable);
    B.Property("RequestPlayersForGameProgressDelegate", &USteamGameSearch::RequestPlayersForGameProgressDelegate,
               CPF_BlueprintAssignable);
    B.Property("RequestPlayersForGameResultDelegate", &USteamGameSearch::RequestPlayersForGameResultDelegate,
               CPF_BlueprintAssignable);
    B.Property("RequestPlayersForGameFinalResultDelegate", &USteamGameSearch::RequestPlayersForGameFinalResultDelegate,
               CPF_BlueprintAssignable);
    B.Property("SubmitPlayerResultResultDelegate", &USteamGameSearch::SubmitPlayerResultResultDelegate,
               CPF_BlueprintAssignable);
    B.Property("EndGameResultDelegate", &USteamGameSearch::EndGameResultDelegate, CPF_BlueprintAssignable);
}

// Parameters describe the search that follows, so a script adds them before it calls
// SearchForGameWithLobby or SearchForGameSolo.
ECode USteamGameSearch::AddGameSearchParams(const FString& KeyToFind, const std::vector<FString>& ValuesToFind)
{
    return Search(&ISteamGameSearch::AddGameSearchParams, KeyToFind, JoinValues(ValuesToFind));
}

// Searches on behalf of a whole lobby, and Steam has a code of its own, Failed_Not_Lobby_Leader,
// for a caller who does not lead it.
ECode USteamGameSearch::SearchForGameWithLobby(FSteamID SteamIDLobby, int32 PlayerMin, int32 PlayerMax)
{
    return Search(&ISteamGameSearch::SearchForGameWithLobby, SteamIDLobby, PlayerMin, PlayerMax);
}

ECode USteamGameSearch::SearchForGameSolo(int32 PlayerMin, int32 PlayerMax)
{
    return Search(&ISteamGameSearch::SearchForGameSolo, PlayerMin, PlayerMax);
}

// Accepting or declining answers a game that Steam has already found, so these follow a search
// result and take no id.
ECode USteamGameSearch::AcceptGame() { return Search(&ISteamGameSearch::AcceptGame); }

ECode USteamGameSearch::DeclineGame() { return Search(&ISteamGameSearch::DeclineGame); }

// The script chooses the buffer size through NumConnectionDetails, and the details come back
// through the reference parameter, apart from the returned code.
ECode USteamGameSearch::RetrieveConnectionDetails(FSteamID SteamIDHost, FString& ConnectionDetails,
                                                  int32 NumConnectionDetails)
{
    // The script's number goes through ZeroFilled together with the MaxBytes limit. Steam is then
    // told the size of the buffer actually made, not the number asked for, so the two cannot
    // disagree.
    std::vector<char> Buffer = QuillonBuffers::ZeroFilled<char>(NumConnectionDetails, QuillonBuffers::MaxBytes);
    const ECode Code = Search(&ISteamGameSearch::RetrieveConnectionDetails, SteamIDHost, Buffer.data(),
                              static_cast<int32>(Buffer.size()));
    // On another code the caller's string keeps its earlier content, so a script should look at
    // the code before using the text.
    if (Code == ECode::OK)
        ConnectionDetails = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    return Code;
}

ECode USteamGameSearch::EndGameSearch() { return Search(&ISteamGameSearch::EndGameSearch); }

// The host's counterpart of AddGameSearchParams, with the values joined by commas in the same way.
ECode USteamGameSearch::SetGameHostParams(const FString& Key, const std::vector<FString>& Values)
{
    return Search(&ISteamGameSearch::SetGameHostParams, Key, JoinValues(Values));
}

// The size counts the terminating zero byte, as Steam's interface asks.
ECode USteamGameSearch::SetConnectionDetails(const FString& ConnectionDetails)
{
    // The length is widened to 64 bits before 1 is added, and BoundBytes then brings the sum into
    // int32. A text of 6 characters gives 7.
    const int32 Size = QuillonBuffers::BoundBytes(static_cast<int64>(ConnectionDetails.size()) + 1);
    return Search(&ISteamGameSearch::SetConnectionDetails, ConnectionDetails, Size);
}

// Starts the host's side of the search. The players found arrive through the RequestPlayersForGame
// delegates, whose results carry the UniqueGameID text that the later host calls need.
ECode USteamGameSearch::RequestPlayersForGame(int32 PlayerMin, int32 PlayerMax, int32 MaxTeamSize)
{
    return Search(&ISteamGameSearch::RequestPlayersForGame, PlayerMin, PlayerMax, MaxTeamSize);
}

// The first of three host calls that name a game by its id text: the start is confirmed here,
// SubmitPlayerResult then reports on the players, and EndGame closes the game.
ECode USteamGameSearch::HostConfirmGameStart(const FString& UniqueGameID)
{
    return Search(&ISteamGameSearch::HostConfirmGameStart, GameID(UniqueGameID));
}

ECode USteamGameSearch::CancelRequestPlayersForGame() { return Search(&ISteamGameSearch::CancelRequestPlayersForGame); }

// Takes one player at a time, so a game with 4 players needs 4 calls, made before EndGame.
ECode USteamGameSearch::SubmitPlayerResult(const FString& UniqueGameID, FSteamID SteamIDPlayer,
                                           ESteamPlayerResult PlayerResult)
{
    return Search(&ISteamGameSearch::SubmitPlayerResult, GameID(UniqueGameID), SteamIDPlayer, PlayerResult);
}

ECode USteamGameSearch::EndGame(const FString& UniqueGameID)
{
    return Search(&ISteamGameSearch::EndGame, GameID(UniqueGameID));
}
