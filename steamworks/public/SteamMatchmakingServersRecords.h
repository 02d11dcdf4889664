#pragma once
// The records of the server browser: the filter pairs a list request takes and a server's details
// as Steam hands them over. Sizes are fixed so that a record copied byte for byte keeps its
// meaning; the id sits on a 4-byte boundary (CSteamID.h) and flags are bytes, any non-zero value
// meaning true.
#include "CSteamID.h"
#include "SteamApiTypes.h"
#include <cstdint>

// One filter of a server-list request: a key and a value of zero-terminated 8-bit text.
struct MatchMakingKeyValuePair_t
{
    char Key[256];
    char Value[256];
};
static_assert(sizeof(MatchMakingKeyValuePair_t) == 512);

// A server's address as the browser keeps it: connection port, query port, IPv4 address (host order).
struct servernetadr_t
{
    std::uint16_t ConnectionPort;
    std::uint16_t QueryPort;
    std::uint32_t IP;
};
static_assert(sizeof(servernetadr_t) == 8);

inline constexpr int k_cbMaxGameServerGameDir = 32;
inline constexpr int k_cbMaxGameServerMapName = 32;
inline constexpr int k_cbMaxGameServerGameDescription = 64;
inline constexpr int k_cbMaxGameServerName = 64;
inline constexpr int k_cbMaxGameServerTags = 128;

struct gameserveritem_t
{
    servernetadr_t NetAdr;
    std::int32_t Ping;
    std::uint8_t bHadSuccessfulResponse;
    std::uint8_t bDoNotRefresh;
    char GameDir[k_cbMaxGameServerGameDir];
    char Map[k_cbMaxGameServerMapName];
    char GameDescription[k_cbMaxGameServerGameDescription];
    AppId_t AppID;
    std::int32_t Players;
    std::int32_t MaxPlayers;
    std::int32_t BotPlayers;
    std::uint8_t bPassword;
    std::uint8_t bSecure;
    std::uint32_t TimeLastPlayed;
    std::int32_t ServerVersion;
    char ServerName[k_cbMaxGameServerName];
    char GameTags[k_cbMaxGameServerTags];
    CSteamID SteamID;
};
static_assert(sizeof(gameserveritem_t) == 372);
