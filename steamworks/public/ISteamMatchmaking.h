#pragma once
// Steam's interface to lobbies and favourite servers, reached through the client user's handle:
// the lobby list and its filters, creating, joining and leaving lobbies, lobby and member data,
// lobby chat (raw bytes, whatever the game puts in them), the lobby's game server, ownership and
// limits, and the user's favourite and history server lists.
#include "CSteamID.h"
#include "ISteamFriends.h"
#include "SteamApiInternal.h"
#include <cstdint>

enum ELobbyType : std::int32_t
{
    k_ELobbyTypePrivate = 0,
    k_ELobbyTypeFriendsOnly = 1,
    k_ELobbyTypePublic = 2,
    k_ELobbyTypeInvisible = 3,
};

enum ELobbyComparison : std::int32_t
{
    k_ELobbyComparisonEqualToOrLessThan = -2,
    k_ELobbyComparisonLessThan = -1,
    k_ELobbyComparisonEqual = 0,
    k_ELobbyComparisonGreaterThan = 1,
    k_ELobbyComparisonEqualToOrGreaterThan = 2,
    k_ELobbyComparisonNotEqual = 3,
};

enum ELobbyDistanceFilter : std::int32_t
{
    k_ELobbyDistanceFilterClose = 0,
    k_ELobbyDistanceFilterDefault = 1,
    k_ELobbyDistanceFilterFar = 2,
    k_ELobbyDistanceFilterWorldwide = 3,
};

// Bits of a favourite server's flags word.
inline constexpr std::uint32_t k_unFavoriteFlagNone = 0x00;
inline constexpr std::uint32_t k_unFavoriteFlagFavorite = 0x01;
inline constexpr std::uint32_t k_unFavoriteFlagHistory = 0x02;

// Bits of a lobby member's state change.
enum EChatMemberStateChange : std::uint32_t
{
    k_EChatMemberStateChangeEntered = 0x0001,
    k_EChatMemberStateChangeLeft = 0x0002,
    k_EChatMemberStateChangeDisconnected = 0x0004,
    k_EChatMemberStateChangeKicked = 0x0008,
    k_EChatMemberStateChangeBanned = 0x0010,
};

// The longest lobby data key and value Steam keeps, terminator included.
inline constexpr int k_nMaxLobbyKeyLength = 255;
inline constexpr int k_cubChatMetadataMax = 8192;

class ISteamMatchmaking
{
public:
    static constexpr const char* Version = "SteamMatchMaking009";

    // Favourite and history servers; addresses are IPv4 in host order.
    virtual int GetFavoriteGameCount() = 0;
    virtual bool GetFavoriteGame(int Game, AppId_t* AppID, std::uint32_t* IP, std::uint16_t* ConnPort,
                                 std::uint16_t* QueryPort, std::uint32_t* Flags,
                                 std::uint32_t* TimeLastPlayedOnServer) = 0;
    // Answers the entry's index.
    virtual int AddFavoriteGame(AppId_t AppID, std::uint32_t IP, std::uint16_t ConnPort, std::uint16_t QueryPort,
                                std::uint32_t Flags, std::uint32_t TimeLastPlayedOnServer) = 0;
    virtual bool RemoveFavoriteGame(AppId_t AppID, std::uint32_t IP, std::uint16_t ConnPort, std::uint16_t QueryPort,
                                    std::uint32_t Flags) = 0;

    // The lobby list: filters added before RequestLobbyList apply to that request only.
    virtual SteamAPICall_t RequestLobbyList() = 0;  // 510
    virtual void AddRequestLobbyListStringFilter(const char* KeyToMatch, const char* ValueToMatch,
                                                 ELobbyComparison ComparisonType) = 0;
    virtual void AddRequestLobbyListNumericalFilter(const char* KeyToMatch, int ValueToMatch,
                                                    ELobbyComparison ComparisonType) = 0;
    virtual void AddRequestLobbyListNearValueFilter(const char* KeyToMatch, int ValueToBeCloseTo) = 0;
    virtual void AddRequestLobbyListFilterSlotsAvailable(int SlotsAvailable) = 0;
    virtual void AddRequestLobbyListDistanceFilter(ELobbyDistanceFilter LobbyDistanceFilter) = 0;
    virtual void AddRequestLobbyListResultCountFilter(int MaxResults) = 0;
    virtual void AddRequestLobbyListCompatibleMembersFilter(CSteamID SteamIDLobby) = 0;
    // The last list's lobby at that index; the zero id out of range.
    virtual CSteamID GetLobbyByIndex(int Lobby) = 0;

    // Lobbies.
    virtual SteamAPICall_t CreateLobby(ELobbyType LobbyType, int MaxMembers) = 0;  // 513
    virtual SteamAPICall_t JoinLobby(CSteamID SteamIDLobby) = 0;                  // 504
    virtual void LeaveLobby(CSteamID SteamIDLobby) = 0;
    virtual bool InviteUserToLobby(CSteamID SteamIDLobby, CSteamID SteamIDInvitee) = 0;
    virtual int GetNumLobbyMembers(CSteamID SteamIDLobby) = 0;
    virtual CSteamID GetLobbyMemberByIndex(CSteamID SteamIDLobby, int Member) = 0;

    // Lobby data: "" for an unknown key (never null).
    virtual const char* GetLobbyData(CSteamID SteamIDLobby, const char* Key) = 0;
    virtual bool SetLobbyData(CSteamID SteamIDLobby, const char* Key, const char* Value) = 0;
    virtual int GetLobbyDataCount(CSteamID SteamIDLobby) = 0;
    // Copies the key and value, each cut to its buffer less one byte and zero-terminated.
    virtual bool GetLobbyDataByIndex(CSteamID SteamIDLobby, int LobbyData, char* Key, int KeyBufferSize, char* Value,
                                     int ValueBufferSize) = 0;
    virtual bool DeleteLobbyData(CSteamID SteamIDLobby, const char* Key) = 0;
    virtual const char* GetLobbyMemberData(CSteamID SteamIDLobby, CSteamID SteamIDUser, const char* Key) = 0;
    // The local user's own data in that lobby.
    virtual void SetLobbyMemberData(CSteamID SteamIDLobby, const char* Key, const char* Value) = 0;
    virtual bool RequestLobbyData(CSteamID SteamIDLobby) = 0;

    // Lobby chat: each entry is the bytes its sender sent. GetLobbyChatEntry copies at most
    // DataSize of them and answers the count copied.
    virtual bool SendLobbyChatMsg(CSteamID SteamIDLobby, const void* MsgBody, int MsgBodySize) = 0;
    virtual int GetLobbyChatEntry(CSteamID SteamIDLobby, int ChatID, CSteamID* SteamIDUser, void* Data, int DataSize,
                                  EChatEntryType* ChatEntryType) = 0;

    // The lobby's game server.
    virtual void SetLobbyGameServer(CSteamID SteamIDLobby, std::uint32_t GameServerIP, std::uint16_t GameServerPort,
                                    CSteamID SteamIDGameServer) = 0;
    virtual bool GetLobbyGameServer(CSteamID SteamIDLobby, std::uint32_t* GameServerIP, std::uint16_t* GameServerPort,
                                    CSteamID* SteamIDGameServer) = 0;

    // Ownership and limits.
    virtual bool SetLobbyMemberLimit(CSteamID SteamIDLobby, int MaxMembers) = 0;
    virtual int GetLobbyMemberLimit(CSteamID SteamIDLobby) = 0;
    virtual bool SetLobbyType(CSteamID SteamIDLobby, ELobbyType LobbyType) = 0;
    virtual bool SetLobbyJoinable(CSteamID SteamIDLobby, bool bLobbyJoinable) = 0;
    virtual CSteamID GetLobbyOwner(CSteamID SteamIDLobby) = 0;
    virtual bool SetLobbyOwner(CSteamID SteamIDLobby, CSteamID SteamIDNewOwner) = 0;
    virtual bool SetLinkedLobby(CSteamID SteamIDLobby, CSteamID SteamIDLobbyDependent) = 0;

protected:
    ~ISteamMatchmaking() = default;
};

inline ISteamMatchmaking* SteamMatchmaking() { return SteamUserInterface<ISteamMatchmaking>(); }
