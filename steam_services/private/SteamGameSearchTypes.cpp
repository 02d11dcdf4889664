/*
 * Turns Steam's game-search callback records into structs that scripts can read, and registers
 * those structs, their enums and their delegates. Each FromRecord builds its struct in one braced
 * list: 64-bit search and game ids become text, Steam results go through ToSteamResult, and player
 * and lobby ids become FSteamID. The conversions are stateless and do not check the record, so a
 * script has to look at Result first.
 */
#include "SteamGameSearchTypes.h"
#include "QuillonText.h"

using QuillonText::FromUInt64;

// The braced values are matched to the fields by position, so the order here must follow the
// struct's declaration. Neighbours of the same type, such as the two FSteamID values, could be
// swapped without a compile error.
FSearchForGameProgressCallback FSearchForGameProgressCallback::FromRecord(const SearchForGameProgressCallback_t& Record)
{
    // SteamIDEndedSearch has a meaning only when somebody ended the search, and LobbyID only when
    // a lobby is searching, so a script should test them for validity.
    return {FromUInt64(Record.SearchID),     ToSteamResult(Record.Result),    FSteamID(Record.LobbyID),
            FSteamID(Record.SteamIDEndedSearch), Record.SecondsRemainingEstimate, Record.PlayersSearching};
}

// One search can produce several of these; bFinalCallback marks the last one, and comparing it
// with 0 gives a plain bool whatever integer type the record uses.
FSearchForGameResultCallback FSearchForGameResultCallback::FromRecord(const SearchForGameResultCallback_t& Record)
{
    return {FromUInt64(Record.SearchID), ToSteamResult(Record.Result), Record.CountPlayersInGame,
            Record.CountAcceptedGame,    FSteamID(Record.SteamIDHost), Record.bFinalCallback != 0};
}

// Result comes before SearchID here, the reverse of the two search structs above, so a braced list
// cannot be copied from one to the other.
FRequestPlayersForGameProgressCallback FRequestPlayersForGameProgressCallback::FromRecord(
    const RequestPlayersForGameProgressCallback_t& Record)
{
    return {ToSteamResult(Record.Result), FromUInt64(Record.SearchID)};
}

// Describes one found player together with the running totals for the request. UniqueGameID
// becomes the text that HostConfirmGameStart, SubmitPlayerResult and EndGame later parse back into
// a number.
FRequestPlayersForGameResultCallback FRequestPlayersForGameResultCallback::FromRecord(
    const RequestPlayersForGameResultCallback_t& Record)
{
    // The accept state is narrowed to uint8 and then cast to the script's enum, so the enum must
    // keep Steam's numbering. A number without a name passes through unchanged, and one above 255
    // would wrap, 256 becoming 0.
    return {ToSteamResult(Record.Result),
            FromUInt64(Record.SearchID),
            FSteamID(Record.SteamIDPlayerFound),
            FSteamID(Record.SteamIDLobby),
            static_cast<ESteamPlayerAcceptState>(static_cast<uint8>(Record.PlayerAcceptState)),
            Record.PlayerIndex,
            Record.TotalPlayersFound,
            Record.TotalPlayersAcceptedGame,
            Record.SuggestedTeamIndex,
            FromUInt64(Record.UniqueGameID)};
}

// Closes a player request and carries both ids, so a script can tie the search it started to the
// game that came out of it.
FRequestPlayersForGameFinalResultCallback FRequestPlayersForGameFinalResultCallback::FromRecord(
    const RequestPlayersForGameFinalResultCallback_t& Record)
{
    return {ToSteamResult(Record.Result), FromUInt64(Record.SearchID), FromUInt64(Record.UniqueGameID)};
}

// Has no search id. When results are submitted for several players of one game, SteamIDPlayer
// tells the answers apart.
FSubmitPlayerResultResultCallback FSubmitPlayerResultResultCallback::FromRecord(
    const SubmitPlayerResultResultCallback_t& Record)
{
    return {ToSteamResult(Record.Result), FromUInt64(Record.UniqueGameID), FSteamID(Record.SteamIDPlayer)};
}

// The game id alone links this answer to its EndGame call, so a script that compares ids should
// compare the text it passed in.
FEndGameResultCallback FEndGameResultCallback::FromRecord(const EndGameResultCallback_t& Record)
{
    return {ToSteamResult(Record.Result), FromUInt64(Record.UniqueGameID)};
}

// Each quoted name is bound to its enumerator's own value, so the order of these lines does not
// set the numbers. A code added to the enum needs a line here before scripts can name it.
VENUM_REFLECT(ESteamGameSearchErrorCode, "/Script/Quillon")
{
    B.Value("Invalid", ESteamGameSearchErrorCode::Invalid);
    B.Value("OK", ESteamGameSearchErrorCode::OK);
    B.Value("Failed_Search_Already_In_Progress", ESteamGameSearchErrorCode::Failed_Search_Already_In_Progress);
    B.Value("Failed_No_Search_In_Progress", ESteamGameSearchErrorCode::Failed_No_Search_In_Progress);
    B.Value("Failed_Not_Lobby_Leader", ESteamGameSearchErrorCode::Failed_Not_Lobby_Leader);
    B.Value("Failed_No_Host_Available", ESteamGameSearchErrorCode::Failed_No_Host_Available);
    B.Value("Failed_Search_Params_Invalid", ESteamGameSearchErrorCode::Failed_Search_Params_Invalid);
    B.Value("Failed_Offline", ESteamGameSearchErrorCode::Failed_Offline);
    B.Value("Failed_NotAuthorized", ESteamGameSearchErrorCode::Failed_NotAuthorized);
    B.Value("Failed_Unknown_Error", ESteamGameSearchErrorCode::Failed_Unknown_Error);
}

// These are the outcomes a host hands to SubmitPlayerResult. They travel from script to Steam,
// unlike the other two enums here, which carry Steam's answers.
VENUM_REFLECT(ESteamPlayerResult, "/Script/Quillon")
{
    B.Value("Invalid", ESteamPlayerResult::Invalid);
    B.Value("FailedToConnect", ESteamPlayerResult::FailedToConnect);
    B.Value("Abandoned", ESteamPlayerResult::Abandoned);
    B.Value("Kicked", ESteamPlayerResult::Kicked);
    B.Value("Incomplete", ESteamPlayerResult::Incomplete);
    B.Value("Completed", ESteamPlayerResult::Completed);
}

// Filled by a numeric cast in FRequestPlayersForGameResultCallback::FromRecord, so renumbering an
// enumerator would change what a script sees without a compile error.
VENUM_REFLECT(ESteamPlayerAcceptState, "/Script/Quillon")
{
    B.Value("Unknown", ESteamPlayerAcceptState::Unknown);
    B.Value("PlayerAccepted", ESteamPlayerAcceptState::PlayerAccepted);
    B.Value("PlayerDeclined", ESteamPlayerAcceptState::PlayerDeclined);
}

// Properties are bound by member pointer, so their order, unlike that in FromRecord, does not
// decide which value goes where. The quoted names are what scripts use, and renaming one breaks
// the scripts that read it.
VSTRUCT_REFLECT(FSearchForGameProgressCallback, "/Script/Quillon")
{
    B.Property("SearchID", &FSearchForGameProgressCallback::SearchID);
    B.Property("Result", &FSearchForGameProgressCallback::Result);
    B.Property("LobbyID", &FSearchForGameProgressCallback::LobbyID);
    B.Property("SteamIDEndedSearch", &FSearchForGameProgressCallback::SteamIDEndedSearch);
    B.Property("SecondsRemainingEstimate", &FSearchForGameProgressCallback::SecondsRemainingEstimate);
    B.Property("PlayersSearching", &FSearchForGameProgressCallback::PlayersSearching);
}

// CountAcceptedGame can be set against CountPlayersInGame to show how far acceptance has come, for
// example 3 of 4.
VSTRUCT_REFLECT(FSearchForGameResultCallback, "/Script/Quillon")
{
    B.Property("SearchID", &FSearchForGameResultCallback::SearchID);
    B.Property("Result", &FSearchForGameResultCallback::Result);
    B.Property("CountPlayersInGame", &FSearchForGameResultCallback::CountPlayersInGame);
    B.Property("CountAcceptedGame", &FSearchForGameResultCallback::CountAcceptedGame);
    B.Property("SteamIDHost", &FSearchForGameResultCallback::SteamIDHost);
    B.Property("bFinalCallback", &FSearchForGameResultCallback::bFinalCallback);
}

VSTRUCT_REFLECT(FRequestPlayersForGameProgressCallback, "/Script/Quillon")
{
    B.Property("Result", &FRequestPlayersForGameProgressCallback::Result);
    B.Property("SearchID", &FRequestPlayersForGameProgressCallback::SearchID);
}

// PlayerIndex, SuggestedTeamIndex and the player's id concern the single player found, while the
// two totals concern the request as a whole.
VSTRUCT_REFLECT(FRequestPlayersForGameResultCallback, "/Script/Quillon")
{
    B.Property("Result", &FRequestPlayersForGameResultCallback::Result);
    B.Property("SearchID", &FRequestPlayersForGameResultCallback::SearchID);
    B.Property("SteamIDPlayerFound", &FRequestPlayersForGameResultCallback::SteamIDPlayerFound);
    B.Property("SteamIDLobby", &FRequestPlayersForGameResultCallback::SteamIDLobby);
    B.Property("PlayerAcceptState", &FRequestPlayersForGameResultCallback::PlayerAcceptState);
    B.Property("PlayerIndex", &FRequestPlayersForGameResultCallback::PlayerIndex);
    B.Property("TotalPlayersFound", &FRequestPlayersForGameResultCallback::TotalPlayersFound);
    B.Property("TotalPlayersAcceptedGame", &FRequestPlayersForGameResultCallback::TotalPlayersAcceptedGame);
    B.Property("SuggestedTeamIndex", &FRequestPlayersForGameResultCallback::SuggestedTeamIndex);
    B.Property("UniqueGameID", &FRequestPlayersForGameResultCallback::UniqueGameID);
}

VSTRUCT_REFLECT(FRequestPlayersForGameFinalResultCallback, "/Script/Quillon")
{
    B.Property("Result", &FRequestPlayersForGameFinalResultCallback::Result);
    B.Property("SearchID", &FRequestPlayersForGameFinalResultCallback::SearchID);
    B.Property("UniqueGameID", &FRequestPlayersForGameFinalResultCallback::UniqueGameID);
}

// Both ids are exposed because a script needs the pair to match an answer to the player it
// reported.
VSTRUCT_REFLECT(FSubmitPlayerResultResultCallback, "/Script/Quillon")
{
    B.Property("Result", &FSubmitPlayerResultResultCallback::Result);
    B.Property("UniqueGameID", &FSubmitPlayerResultResultCallback::UniqueGameID);
    B.Property("SteamIDPlayer", &FSubmitPlayerResultResultCallback::SteamIDPlayer);
}

VSTRUCT_REFLECT(FEndGameResultCallback, "/Script/Quillon")
{
    B.Property("Result", &FEndGameResultCallback::Result);
    B.Property("UniqueGameID", &FEndGameResultCallback::UniqueGameID);
}

// These delegate types serve the seven assignable properties of USteamGameSearch, one for each
// callback struct above, so a new callback needs a struct, a delegate and a property together.
IMPLEMENT_DYNAMIC_DELEGATE(FOnSearchForGameProgress, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSearchForGameResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRequestPlayersForGameProgress, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRequestPlayersForGameResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnRequestPlayersForGameFinalResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSubmitPlayerResultResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnEndGameResult, "/Script/Quillon")
