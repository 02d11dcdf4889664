#pragma once
// The simulated ISteamMatchmaking: the lobby list and lobbies in SimMatchmaking.cpp, lobby data
// and chat in SimMatchmakingData.cpp, favourite servers in SimMatchmakingFavorites.cpp.
#include "ISteamMatchmaking.h"
#include "SimInterface.h"
#include "SimMatchmakingLookup.h"

class FSimMatchmaking final : public ISteamMatchmaking, private FSimInterface
{
public:
    FSimMatchmaking() : FSimInterface("ISteamMatchmaking") {}

    // SimMatchmakingFavorites.cpp
    int GetFavoriteGameCount() override;
    bool GetFavoriteGame(int Game, AppId_t* AppID, std::uint32_t* IP, std::uint16_t* ConnPort,
                         std::uint16_t* QueryPort, std::uint32_t* Flags, std::uint32_t* TimeLastPlayedOnServer) override;
    int AddFavoriteGame(AppId_t AppID, std::uint32_t IP, std::uint16_t ConnPort, std::uint16_t QueryPort,
                        std::uint32_t Flags, std::uint32_t TimeLastPlayedOnServer) override;
    bool RemoveFavoriteGame(AppId_t AppID, std::uint32_t IP, std::uint16_t ConnPort, std::uint16_t QueryPort,
                            std::uint32_t Flags) override;

    // SimMatchmaking.cpp
    SteamAPICall_t RequestLobbyList() override;
    void AddRequestLobbyListStringFilter(const char* KeyToMatch, const char* ValueToMatch,
                                         ELobbyComparison ComparisonType) override;
    void AddRequestLobbyListNumericalFilter(const char* KeyToMatch, int ValueToMatch,
                                            ELobbyComparison ComparisonType) override;
    void AddRequestLobbyListNearValueFilter(const char* KeyToMatch, int ValueToBeCloseTo) override;
    void AddRequestLobbyListFilterSlotsAvailable(int SlotsAvailable) override;
    void AddRequestLobbyListDistanceFilter(ELobbyDistanceFilter LobbyDistanceFilter) override;
    void AddRequestLobbyListResultCountFilter(int MaxResults) override;
    void AddRequestLobbyListCompatibleMembersFilter(CSteamID SteamIDLobby) override;
    CSteamID GetLobbyByIndex(int Lobby) override;
    SteamAPICall_t CreateLobby(ELobbyType LobbyType, int MaxMembers) override;
    SteamAPICall_t JoinLobby(CSteamID SteamIDLobby) override;
    void LeaveLobby(CSteamID SteamIDLobby) override;
    bool InviteUserToLobby(CSteamID SteamIDLobby, CSteamID SteamIDInvitee) override;
    int GetNumLobbyMembers(CSteamID SteamIDLobby) override;
    CSteamID GetLobbyMemberByIndex(CSteamID SteamIDLobby, int Member) override;
    void SetLobbyGameServer(CSteamID SteamIDLobby, std::uint32_t GameServerIP, std::uint16_t GameServerPort,
                            CSteamID SteamIDGameServer) override;
    bool GetLobbyGameServer(CSteamID SteamIDLobby, std::uint32_t* GameServerIP, std::uint16_t* GameServerPort,
                            CSteamID* SteamIDGameServer) override;
    bool SetLobbyMemberLimit(CSteamID SteamIDLobby, int MaxMembers) override;
    int GetLobbyMemberLimit(CSteamID SteamIDLobby) override;
    bool SetLobbyType(CSteamID SteamIDLobby, ELobbyType LobbyType) override;
    bool SetLobbyJoinable(CSteamID SteamIDLobby, bool bLobbyJoinable) override;
    CSteamID GetLobbyOwner(CSteamID SteamIDLobby) override;
    bool SetLobbyOwner(CSteamID SteamIDLobby, CSteamID SteamIDNewOwner) override;
    bool SetLinkedLobby(CSteamID SteamIDLobby, CSteamID SteamIDLobbyDependent) override;

    // SimMatchmakingData.cpp
    const char* GetLobbyData(CSteamID SteamIDLobby, const char* Key) override;
    bool SetLobbyData(CSteamID SteamIDLobby, const char* Key, const char* Value) override;
    int GetLobbyDataCount(CSteamID SteamIDLobby) override;
    bool GetLobbyDataByIndex(CSteamID SteamIDLobby, int LobbyData, char* Key, int KeyBufferSize, char* Value,
                             int ValueBufferSize) override;
    bool DeleteLobbyData(CSteamID SteamIDLobby, const char* Key) override;
    const char* GetLobbyMemberData(CSteamID SteamIDLobby, CSteamID SteamIDUser, const char* Key) override;
    void SetLobbyMemberData(CSteamID SteamIDLobby, const char* Key, const char* Value) override;
    bool RequestLobbyData(CSteamID SteamIDLobby) override;
    bool SendLobbyChatMsg(CSteamID SteamIDLobby, const void* MsgBody, int MsgBodySize) override;
    int GetLobbyChatEntry(CSteamID SteamIDLobby, int ChatID, CSteamID* SteamIDUser, void* Data, int DataSize,
                          EChatEntryType* ChatEntryType) override;

private:
    // A method about one lobby: Get(lobby, core), or Fallback when Steam knows no such lobby.
    template <class T, class TFallback, class FGet, class... TArgs>
    T LobbyAnswer(const char* Method, CSteamID SteamIDLobby, TFallback Fallback, FGet&& Get, const TArgs&... Extra)
    {
        return Answer<T>(
            Method,
            [&](FSteamSimCore& Core) -> TFallback {
                FSteamSimLobby* Found = FindSimLobby(Core.State.Matchmaking, SteamIDLobby);
                return Found ? TFallback(Get(*Found, Core)) : Fallback;
            },
            SteamIDLobby, Extra...);
    }

    // The same for what only the lobby's owner may change: false for anyone else.
    template <class FChange, class... TArgs>
    bool OwnerChange(const char* Method, CSteamID SteamIDLobby, FChange&& Change, const TArgs&... Extra)
    {
        return LobbyAnswer<bool>(
            Method, SteamIDLobby, false,
            [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
                return Lobby.Owner == Core.State.User.SteamID && static_cast<bool>(Change(Lobby, Core));
            },
            Extra...);
    }
};
