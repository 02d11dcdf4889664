#pragma once
// The callbacks and call results of ISteamMatchmaking. Each record carries its callback id; the
// sizes are fixed so that a record copied byte for byte keeps its meaning. Unlike the friends
// records, these hold ids as plain 64-bit values on 8-byte boundaries, which is what sizes the
// create and enter records at 16 and 24 bytes. Flags are bytes, any non-zero value meaning true.
#include "ISteamMatchmaking.h"
#include "SteamApiTypes.h"
#include <cstdint>

inline constexpr int k_iSteamMatchmakingCallbacks = 500;

struct FavoritesListChanged_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 2;
    std::uint32_t IP;  // host order
    std::uint32_t QueryPort;
    std::uint32_t ConnPort;
    std::uint32_t AppID;
    std::uint32_t Flags;
    std::uint8_t bAdd;
    std::uint32_t AccountId;  // the account id alone, not a whole Steam id
};
static_assert(sizeof(FavoritesListChanged_t) == 28);

struct LobbyInvite_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 3;
    std::uint64_t SteamIDUser;
    std::uint64_t SteamIDLobby;
    std::uint64_t GameID;
};
static_assert(sizeof(LobbyInvite_t) == 24);

// Posted on entering a lobby, and the call result of JoinLobby.
struct LobbyEnter_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 4;
    std::uint64_t SteamIDLobby;
    std::uint32_t ChatPermissions;
    std::uint8_t bLocked;
    std::uint32_t ChatRoomEnterResponse;  // EChatRoomEnterResponse
};
static_assert(sizeof(LobbyEnter_t) == 24);

struct LobbyDataUpdate_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 5;
    std::uint64_t SteamIDLobby;
    std::uint64_t SteamIDMember;  // the lobby itself when the lobby's own data changed
    std::uint8_t bSuccess;
};
static_assert(sizeof(LobbyDataUpdate_t) == 24);

struct LobbyChatUpdate_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 6;
    std::uint64_t SteamIDLobby;
    std::uint64_t SteamIDUserChanged;
    std::uint64_t SteamIDMakingChange;
    std::uint32_t ChatMemberStateChange;  // EChatMemberStateChange bits
};
static_assert(sizeof(LobbyChatUpdate_t) == 32);

struct LobbyChatMsg_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 7;
    std::uint64_t SteamIDLobby;
    std::uint64_t SteamIDUser;
    std::uint8_t ChatEntryType;  // EChatEntryType
    std::uint32_t ChatID;        // the entry's index for GetLobbyChatEntry
};
static_assert(sizeof(LobbyChatMsg_t) == 24);

struct LobbyGameCreated_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 9;
    std::uint64_t SteamIDLobby;
    std::uint64_t SteamIDGameServer;
    std::uint32_t IP;  // host order
    std::uint16_t Port;
};
static_assert(sizeof(LobbyGameCreated_t) == 24);

struct LobbyMatchList_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 10;
    std::uint32_t LobbiesMatching;
};
static_assert(sizeof(LobbyMatchList_t) == 4);

struct LobbyKicked_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 12;
    std::uint64_t SteamIDLobby;
    std::uint64_t SteamIDAdmin;
    std::uint8_t bKickedDueToDisconnect;
};
static_assert(sizeof(LobbyKicked_t) == 24);

struct LobbyCreated_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 13;
    EResult Result;
    std::uint64_t SteamIDLobby;
};
static_assert(sizeof(LobbyCreated_t) == 16);

struct FavoritesListAccountsUpdated_t
{
    static constexpr int k_iCallback = k_iSteamMatchmakingCallbacks + 16;
    EResult Result;
};
static_assert(sizeof(FavoritesListAccountsUpdated_t) == 4);
