#pragma once
// The matchmaking subsystem over the simulated Steam's lobbies: Birch's public lobby (with lobby
// data, Birch's member data and one chat entry) and two favourite servers.
#include "Matchmaking.h"
#include "QuillonTestFixture.h"
#include "framework/GameInstance.h"

namespace MatchmakingTestIDs
{
inline const FSteamID BirchLobby = FSteamID(FSteamSimMatchmakingState::LobbyID(300001));
}

class FMatchmakingTest : public FQuillonTest
{
protected:
    UMatchmaking& Matchmaking() const { return *GameInstance->GetSubsystem<UMatchmaking>(); }

    // The arguments of the one logged call of Steam's Method.
    FString LoggedArguments(const FString& Method) const { return OnlyCallArguments("ISteamMatchmaking::" + Method); }

    // Makes the local user a member of Birch's lobby, as a join would.
    void JoinBirchLobby()
    {
        Sim.EditState([](FSteamSimState& State) {
            State.Matchmaking.Lobbies[0].Members.push_back(State.User.SteamID);
        });
    }
};
