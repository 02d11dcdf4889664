#pragma once
// The call results of the matchmaking interface, one row each (QuillonCallResult.h). Their nodes
// are in MatchmakingAsyncActions.h; their callback-delegate forms are functions of UMatchmaking.
// Each task checks the matchmaking interface up front, as well as Steam's utilities.
#include "ISteamMatchmaking.h"
#include "MatchmakingTypes.h"
#include "QuillonSteamCall.h"

namespace MatchmakingCalls
{
inline constexpr auto CreateLobby = QuillonCallResult<LobbyCreated_t>(
    "FOnlineAsyncTaskQuillonMatchmakingCreateLobby", &SteamMatchmaking,
    [](ISteamMatchmaking& Matchmaking, ESteamLobbyType LobbyType, int32 MaxMembers) {
        return Matchmaking.CreateLobby(static_cast<ELobbyType>(LobbyType), MaxMembers);
    },
    [](const LobbyCreated_t& Record) { return Record.Result == k_EResultOK && Record.SteamIDLobby != 0; },
    &FCreateLobbyData::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto JoinLobby = QuillonCallResult<LobbyEnter_t>(
    "FOnlineAsyncTaskQuillonJoinLobby", &SteamMatchmaking,
    [](ISteamMatchmaking& Matchmaking, const FSteamID& SteamIDLobby) {
        return Matchmaking.JoinLobby(SteamIDLobby.ToCSteamID());
    },
    // Steam answers a refused join with the lobby's id as well: its enter response says whether
    // the user got in.
    [](const LobbyEnter_t& Record) {
        return Record.SteamIDLobby != 0 && Record.ChatRoomEnterResponse == k_EChatRoomEnterResponseSuccess;
    },
    &FJoinLobbyData::FromRecord, EQuillonInterfaceCheck::UpFront);

inline constexpr auto RequestLobbyList = QuillonCallResult<LobbyMatchList_t>(
    "FOnlineAsyncTaskQuillonRequestLobbyList", &SteamMatchmaking,
    [](ISteamMatchmaking& Matchmaking) { return Matchmaking.RequestLobbyList(); }, QuillonSuccess::PollingOnly,
    &FLobbyMatchList::FromRecord, EQuillonInterfaceCheck::UpFront);
}  // namespace MatchmakingCalls
