#pragma once
// The simulated ISteamGameSearch, answering from FSteamSimState::GameSearch.
#include "ISteamGameSearch.h"
#include "SimInterface.h"

class FSimGameSearch final : public ISteamGameSearch, private FSimInterface
{
public:
    FSimGameSearch() : FSimInterface("ISteamGameSearch") {}

    EGameSearchErrorCode_t AddGameSearchParams(const char* KeyToFind, const char* ValuesToFind) override;
    EGameSearchErrorCode_t SearchForGameWithLobby(CSteamID SteamIDLobby, int PlayerMin, int PlayerMax) override;
    EGameSearchErrorCode_t SearchForGameSolo(int PlayerMin, int PlayerMax) override;
    EGameSearchErrorCode_t AcceptGame() override;
    EGameSearchErrorCode_t DeclineGame() override;
    EGameSearchErrorCode_t RetrieveConnectionDetails(CSteamID SteamIDHost, char* ConnectionDetails,
                                                     int ConnectionDetailsSize) override;
    EGameSearchErrorCode_t EndGameSearch() override;
    EGameSearchErrorCode_t SetGameHostParams(const char* Key, const char* Value) override;
    EGameSearchErrorCode_t SetConnectionDetails(const char* ConnectionDetails, int ConnectionDetailsSize) override;
    EGameSearchErrorCode_t RequestPlayersForGame(int PlayerMin, int PlayerMax, int MaxTeamSize) override;
    EGameSearchErrorCode_t HostConfirmGameStart(std::uint64_t UniqueGameID) override;
    EGameSearchErrorCode_t CancelRequestPlayersForGame() override;
    EGameSearchErrorCode_t SubmitPlayerResult(std::uint64_t UniqueGameID, CSteamID SteamIDPlayer,
                                              EPlayerResult_t PlayerResult) override;
    EGameSearchErrorCode_t EndGame(std::uint64_t UniqueGameID) override;

private:
    // Logs the call and answers Steam's code: the scripted one, or Default(Core, State).
    template <class FDefault, class... TArgs>
    EGameSearchErrorCode_t Code(const char* Method, FDefault&& Default, const TArgs&... Args);
};
