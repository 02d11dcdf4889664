/*
 * Simulates matchmaking as two independent activities, a player's search and a host's request for
 * players, each guarded by its own flag in Core.State.GameSearch. Public methods go through Code,
 * which hands their default the core and that search state and answers with an error code. On the
 * player's side, parameters are set first, a solo or lobby search then raises bSearching, and
 * EndGameSearch lowers it. On the host's side, connection details are stored under the user's id
 * for lookup by host, and game confirmations, results and endings are appended to lists.
 */
#include "SimGameSearch.h"
#include <algorithm>
#include <string>

namespace
{
using Code_t = EGameSearchErrorCode_t;

// A player range Steam accepts: at least one player, the least no more than the most.
bool ValidRange(int PlayerMin, int PlayerMax) { return PlayerMin >= 1 && PlayerMin <= PlayerMax; }

// A search starts only when none is running and the user is online with a sound player range.
Code_t StartSearch(FSteamSimCore& Core, CSteamID Lobby, int PlayerMin, int PlayerMax)
{
    FSteamSimGameSearchState& Search = Core.State.GameSearch;
    // The order of the checks decides which error is reported: an offline user with a bad range is
    // told Offline. Nothing is written until all three have passed, so a refused start leaves a
    // running search as it was.
    if (!Core.State.bLoggedOn)
        return k_EGameSearchErrorCode_Failed_Offline;
    if (Search.bSearching)
        return k_EGameSearchErrorCode_Failed_Search_Already_In_Progress;
    if (!ValidRange(PlayerMin, PlayerMax))
        return k_EGameSearchErrorCode_Failed_Search_Params_Invalid;
    Search.bSearching = true;
    // The search takes the current number and the counter moves on: with NextSearchID at 5, this
    // search is 5 and the next will be 6.
    Search.SearchID = Search.NextSearchID++;
    Search.SearchLobby = Lobby;
    return k_EGameSearchErrorCode_OK;
}

// The answer of a call that needs the player's search in progress.
Code_t WhileSearching(FSteamSimCore& Core)
{
    // Reads the flag without changing it, so accepting or declining a game leaves the search
    // running.
    return Core.State.GameSearch.bSearching ? k_EGameSearchErrorCode_OK
                                            : k_EGameSearchErrorCode_Failed_No_Search_In_Progress;
}

Code_t SetParam(std::map<std::string, std::string>& Params, const char* Key, const char* Value)
{
    // An empty value is allowed, but a null one is not, since it is stored as a string. Setting a
    // key again replaces its value.
    if (!Key || !*Key || !Value)
        return k_EGameSearchErrorCode_Failed_Search_Params_Invalid;
    Params[Key] = Value;
    return k_EGameSearchErrorCode_OK;
}
}  // namespace

template <class FDefault, class... TArgs>
EGameSearchErrorCode_t FSimGameSearch::Code(const char* Method, FDefault&& Default, const TArgs&... Args)
{
    // Answer supplies just the core; this adds the search state so each default need not fetch it.
    // Wrapping the default also fixes the result type to Code_t.
    return Answer<Code_t>(Method, [&](FSteamSimCore& Core) { return Default(Core, Core.State.GameSearch); }, Args...);
}

Code_t FSimGameSearch::AddGameSearchParams(const char* KeyToFind, const char* ValuesToFind)
{
    return Code(
        "AddGameSearchParams",
        [&](FSteamSimCore&, FSteamSimGameSearchState& Search) {
            // Parameters are frozen while a search runs, so they have to be set before it starts.
            // Ending a search does not clear them, so they carry over to the next one.
            if (Search.bSearching)
                return k_EGameSearchErrorCode_Failed_Search_Already_In_Progress;
            return SetParam(Search.SearchParams, KeyToFind, ValuesToFind);
        },
        KeyToFind, ValuesToFind);
}

Code_t FSimGameSearch::SearchForGameWithLobby(CSteamID SteamIDLobby, int PlayerMin, int PlayerMax)
{
    return Code(
        "SearchForGameWithLobby",
        [&](FSteamSimCore& Core, FSteamSimGameSearchState&) {
            // Checked ahead of StartSearch, so an id that is not of the chat account type gets
            // this error even when the user is offline.
            if (SteamIDLobby.GetAccountType() != k_EAccountTypeChat)
                return k_EGameSearchErrorCode_Failed_Not_Lobby_Leader;
            return StartSearch(Core, SteamIDLobby, PlayerMin, PlayerMax);
        },
        SteamIDLobby, PlayerMin, PlayerMax);
}

Code_t FSimGameSearch::SearchForGameSolo(int PlayerMin, int PlayerMax)
{
    // The empty id stands for a search without a lobby, the same value EndGameSearch resets to.
    return Code(
        "SearchForGameSolo",
        [&](FSteamSimCore& Core, FSteamSimGameSearchState&) { return StartSearch(Core, CSteamID(), PlayerMin, PlayerMax); },
        PlayerMin, PlayerMax);
}

Code_t FSimGameSearch::AcceptGame()
{
    return Code("AcceptGame", [](FSteamSimCore& Core, FSteamSimGameSearchState&) { return WhileSearching(Core); });
}

Code_t FSimGameSearch::DeclineGame()
{
    return Code("DeclineGame", [](FSteamSimCore& Core, FSteamSimGameSearchState&) { return WhileSearching(Core); });
}

Code_t FSimGameSearch::RetrieveConnectionDetails(CSteamID SteamIDHost, char* ConnectionDetails,
                                                 int ConnectionDetailsSize)
{
    return Code(
        "RetrieveConnectionDetails",
        [&](FSteamSimCore&, FSteamSimGameSearchState& Search) {
            // Tested before the lookup because a negative size would turn into a huge count when
            // cast to size_t below.
            if (!ConnectionDetails || ConnectionDetailsSize <= 0)
                return k_EGameSearchErrorCode_Failed_Search_Params_Invalid;
            // The key is the host's id, under which SetConnectionDetails stored the bytes.
            const auto Found = Search.ConnectionDetails.find(SteamIDHost);
            if (Found == Search.ConnectionDetails.end())
                return k_EGameSearchErrorCode_Failed_No_Host_Available;
            // Copies the smaller of the two sizes and adds no closing zero: 20 stored bytes into a
            // buffer of 64 write 20 and leave the other 44 as they were.
            const size_t Count = std::min(Found->second.size(), static_cast<size_t>(ConnectionDetailsSize));
            std::copy_n(Found->second.begin(), Count, ConnectionDetails);
            return k_EGameSearchErrorCode_OK;
        },
        SteamIDHost, static_cast<void*>(ConnectionDetails), ConnectionDetailsSize);
}

Code_t FSimGameSearch::EndGameSearch()
{
    return Code("EndGameSearch", [](FSteamSimCore& Core, FSteamSimGameSearchState& Search) {
        // Has to be read before the flag is cleared, or a search that was running would be
        // reported as none in progress.
        const Code_t Answer = WhileSearching(Core);
        Search.bSearching = false;
        Search.SearchLobby = CSteamID();
        return Answer;
    });
}

Code_t FSimGameSearch::SetGameHostParams(const char* Key, const char* Value)
{
    // Host parameters have their own map and, unlike search parameters, can be changed while a
    // search or request is running.
    return Code(
        "SetGameHostParams",
        [&](FSteamSimCore&, FSteamSimGameSearchState& Search) { return SetParam(Search.HostParams, Key, Value); }, Key,
        Value);
}

// The bytes are kept as given, so a player retrieves exactly what the host set.
Code_t FSimGameSearch::SetConnectionDetails(const char* ConnectionDetails, int ConnectionDetailsSize)
{
    return Code(
        "SetConnectionDetails",
        [&](FSteamSimCore& Core, FSteamSimGameSearchState& Search) {
            // Guards the pointer range below, which needs a real start and a positive length.
            if (!ConnectionDetails || ConnectionDetailsSize <= 0)
                return k_EGameSearchErrorCode_Failed_Search_Params_Invalid;
            // Stored under the logged-on user's id, so each user has one set of details and a
            // later call replaces it whole. Zero bytes inside the data are kept, as the length
            // comes from the size.
            Search.ConnectionDetails[Core.State.User.SteamID].assign(ConnectionDetails,
                                                                     ConnectionDetails + ConnectionDetailsSize);
            return k_EGameSearchErrorCode_OK;
        },
        FSimBytes{ConnectionDetails, ConnectionDetailsSize}, ConnectionDetailsSize);
}

Code_t FSimGameSearch::RequestPlayersForGame(int PlayerMin, int PlayerMax, int MaxTeamSize)
{
    return Code(
        "RequestPlayersForGame",
        [&](FSteamSimCore& Core, FSteamSimGameSearchState& Search) {
            // Same order of checks as StartSearch, but with a flag of its own, so requesting
            // players does not conflict with a search the same user is running.
            if (!Core.State.bLoggedOn)
                return k_EGameSearchErrorCode_Failed_Offline;
            if (Search.bRequestingPlayers)
                return k_EGameSearchErrorCode_Failed_Search_Already_In_Progress;
            // A team must allow at least one player, in addition to the range rule: 2 to 8 players
            // with a team size of 0 is refused.
            if (!ValidRange(PlayerMin, PlayerMax) || MaxTeamSize < 1)
                return k_EGameSearchErrorCode_Failed_Search_Params_Invalid;
            Search.bRequestingPlayers = true;
            return k_EGameSearchErrorCode_OK;
        },
        PlayerMin, PlayerMax, MaxTeamSize);
}

Code_t FSimGameSearch::HostConfirmGameStart(std::uint64_t UniqueGameID)
{
    return Code(
        "HostConfirmGameStart",
        [&](FSteamSimCore&, FSteamSimGameSearchState& Search) {
            // Appended without a look at earlier entries, so confirming the same game twice
            // records it twice, in call order.
            Search.ConfirmedGames.push_back(UniqueGameID);
            return k_EGameSearchErrorCode_OK;
        },
        UniqueGameID);
}

Code_t FSimGameSearch::CancelRequestPlayersForGame()
{
    return Code("CancelRequestPlayersForGame", [](FSteamSimCore&, FSteamSimGameSearchState& Search) {
        // Saved before the flag is cleared, since the answer depends on whether a request was
        // running. Cancelling twice therefore answers OK and then No_Search_In_Progress.
        const bool bWasRequesting = Search.bRequestingPlayers;
        Search.bRequestingPlayers = false;
        return bWasRequesting ? k_EGameSearchErrorCode_OK : k_EGameSearchErrorCode_Failed_No_Search_In_Progress;
    });
}

Code_t FSimGameSearch::SubmitPlayerResult(std::uint64_t UniqueGameID, CSteamID SteamIDPlayer,
                                          EPlayerResult_t PlayerResult)
{
    return Code(
        "SubmitPlayerResult",
        [&](FSteamSimCore&, FSteamSimGameSearchState& Search) {
            // Each submission becomes a new entry, so a second result for the same player and game
            // is kept next to the first.
            Search.PlayerResults.push_back({UniqueGameID, SteamIDPlayer, PlayerResult});
            return k_EGameSearchErrorCode_OK;
        },
        UniqueGameID, SteamIDPlayer, PlayerResult);
}

Code_t FSimGameSearch::EndGame(std::uint64_t UniqueGameID)
{
    return Code(
        "EndGame",
        [&](FSteamSimCore&, FSteamSimGameSearchState& Search) {
            // The id is not compared with ConfirmedGames, so a game can be ended here without
            // having been confirmed.
            Search.EndedGames.push_back(UniqueGameID);
            return k_EGameSearchErrorCode_OK;
        },
        UniqueGameID);
}
