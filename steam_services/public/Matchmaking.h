#pragma once
// Steam's lobby matchmaking for scripts: searching lobbies with filters, creating, joining and
// leaving lobbies, lobby and member data, lobby chat in the game's own message form, the lobby's
// game server, ownership and limits, and the favourite and history server lists. Functions
// answer their zero value when Steam's matchmaking interface is not there, and the asynchronous
// ones then queue nothing.
#include "MatchmakingCalls.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include <vector>

class UMatchmaking : public UQuillonSubsystem
{
    VCLASS(UMatchmaking, UQuillonSubsystem)
public:
    UMatchmaking() : UQuillonSubsystem(ESteamSubsystem::Matchmaking) {}

    // Forwarded to the ISteamMatchmaking method of the same name (Matchmaking.cpp).
    void AddRequestLobbyListCompatibleMembersFilter(FSteamID SteamIDLobby);
    void AddRequestLobbyListDistanceFilter(ESteamLobbyDistanceFilter LobbyDistanceFilter);
    void AddRequestLobbyListFilterSlotsAvailable(int32 SlotsAvailable);
    void AddRequestLobbyListNearValueFilter(const FString& KeyToMatch, int32 ValueToBeCloseTo);
    void AddRequestLobbyListResultCountFilter(int32 MaxResults);
    bool DeleteLobbyData(FSteamID SteamIDLobby, const FString& Key);
    int32 GetFavoriteGameCount();
    FSteamID GetLobbyByIndex(int32 Lobby);
    FString GetLobbyData(FSteamID SteamIDLobby, const FString& Key);
    int32 GetLobbyDataCount(FSteamID SteamIDLobby);
    FSteamID GetLobbyMemberByIndex(FSteamID SteamIDLobby, int32 Member);
    FString GetLobbyMemberData(FSteamID SteamIDLobby, FSteamID SteamIDUser, const FString& Key);
    int32 GetLobbyMemberLimit(FSteamID SteamIDLobby);
    FSteamID GetLobbyOwner(FSteamID SteamIDLobby);
    int32 GetNumLobbyMembers(FSteamID SteamIDLobby);
    bool InviteUserToLobby(FSteamID SteamIDLobby, FSteamID SteamIDInvitee);
    void LeaveLobby(FSteamID SteamIDLobby);
    bool RequestLobbyData(FSteamID SteamIDLobby);
    bool SetLinkedLobby(FSteamID SteamIDLobby, FSteamID SteamIDLobbyDependent);
    bool SetLobbyJoinable(FSteamID SteamIDLobby, bool bLobbyJoinable);
    bool SetLobbyMemberLimit(FSteamID SteamIDLobby, int32 MaxMembers);
    bool SetLobbyOwner(FSteamID SteamIDLobby, FSteamID SteamIDNewOwner);
    bool SetLobbyType(FSteamID SteamIDLobby, ESteamLobbyType LobbyType);

    // Adapted from or to Steam's form (MatchmakingAdapted.cpp). Addresses are dotted IPv4 text (a
    // text that is not four numbers of 0 to 255 passes address 0); flag lists are folded into or
    // expanded from Steam's flags word; comparisons go to Steam as their value minus 2.
    int32 AddFavoriteGame(int32 AppID, const FString& IP, int32 ConnectionPort, int32 QueryPort,
                          const std::vector<ESteamFavoriteFlags>& Flags, int32 TimeLastPlayedOnServer);
    bool RemoveFavoriteGame(int32 AppID, const FString& IP, int32 ConnectionPort, int32 QueryPort,
                            const std::vector<ESteamFavoriteFlags>& Flags);
    // IP and Flags are filled only when Steam answers true; the numbers are Steam's in any case.
    bool GetFavoriteGame(int32 Game, int32& AppID, FString& IP, int32& ConnectionPort, int32& QueryPort,
                         std::vector<ESteamFavoriteFlags>& Flags, int32& TimeLastPlayedOnServer);
    void AddRequestLobbyListNumericalFilter(const FString& KeyToMatch, int32 ValueToMatch,
                                            ESteamLobbyComparison ComparisonType);
    // Added only when both texts are non-empty.
    void AddRequestLobbyListStringFilter(const FString& KeyToMatch, const FString& ValueToMatch,
                                         ESteamLobbyComparison ComparisonType);
    // An empty key or value answers false (or does nothing) without asking Steam.
    bool SetLobbyData(FSteamID SteamIDLobby, const FString& Key, const FString& Value);
    void SetLobbyMemberData(FSteamID SteamIDLobby, const FString& Key, const FString& Value);
    // Key and Value are empty unless Steam answers true; then at most 254 and 8191 characters.
    bool GetLobbyDataByIndex(FSteamID SteamIDLobby, int32 LobbyData, FString& Key, FString& Value);
    // GameServerIP is empty unless Steam answers true; the port and id are Steam's in any case.
    bool GetLobbyGameServer(FSteamID SteamIDLobby, FString& GameServerIP, int32& GameServerPort,
                            FSteamID& SteamIDGameServer);
    void SetLobbyGameServer(FSteamID SteamIDLobby, const FString& GameServerIP, int32 GameServerPort,
                            FSteamID SteamIDGameServer);
    // Sends Message in the lobby chat form (LobbyChatMessage.h).
    bool SendLobbyChatMsg(FSteamID SteamIDLobby, const FString& Message);
    // Answers Steam's byte count; Message is read from the entry only when that is above 0, and is
    // empty when the bytes do not hold a whole message in the chat form.
    int32 GetLobbyChatEntry(FSteamID SteamIDLobby, int32 MessageID, FSteamID& SteamIDUser, FString& Message,
                            ESteamChatEntryType& ChatEntryType);

    // Callback-delegate forms of the call results (MatchmakingCalls.h).
    void CreateLobby(const FOnCreateLobbyCallback& Callback, ESteamLobbyType LobbyType, int32 MaxMembers);
    void JoinLobby(const FOnJoinLobbyCallback& Callback, FSteamID SteamIDLobby);
    void RequestLobbyList(const FOnRequestLobbyListCallback& Callback);

    // The events.
    FOnFavoritesListAccountsUpdated FavoritesListAccountsUpdated;
    FOnFavoritesListChanged FavoritesListChanged;
    FOnLobbyChatMsg LobbyChatMsg;
    FOnLobbyChatUpdate LobbyChatUpdate;
    FOnLobbyDataUpdate LobbyDataUpdate;
    FOnLobbyEnter LobbyEnter;
    FOnLobbyGameCreated LobbyGameCreated;
    FOnLobbyInvite LobbyInvite;
    FOnLobbyKicked LobbyKicked;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<FavoritesListAccountsUpdated_t> FavoritesListAccountsUpdatedCallback{
        this, FavoritesListAccountsUpdated, &FFavoritesListAccountsUpdated::FromRecord};
    TQuillonEvent<FavoritesListChanged_t> FavoritesListChangedCallback{this, FavoritesListChanged,
                                                                       &FFavoritesListChanged::FromRecord};
    TQuillonEvent<LobbyChatMsg_t> LobbyChatMsgCallback{this, LobbyChatMsg, &FLobbyChatMsg::FromRecord};
    TQuillonEvent<LobbyChatUpdate_t> LobbyChatUpdateCallback{this, LobbyChatUpdate, &FLobbyChatUpdate::FromRecord};
    TQuillonEvent<LobbyDataUpdate_t> LobbyDataUpdateCallback{this, LobbyDataUpdate, &FLobbyDataUpdate::FromRecord};
    TQuillonEvent<LobbyEnter_t> LobbyEnterCallback{this, LobbyEnter, &FLobbyEnterData::FromRecord};
    TQuillonEvent<LobbyGameCreated_t> LobbyGameCreatedCallback{this, LobbyGameCreated,
                                                               &FLobbyGameCreated::FromRecord};
    TQuillonEvent<LobbyInvite_t> LobbyInviteCallback{this, LobbyInvite, &FLobbyInviteData::FromRecord};
    TQuillonEvent<LobbyKicked_t> LobbyKickedCallback{this, LobbyKicked, &FLobbyKickedData::FromRecord};
};
