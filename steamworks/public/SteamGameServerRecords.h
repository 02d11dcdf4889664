#pragma once
// The callbacks and call results of ISteamGameServer and ISteamGameServerStats, delivered to the
// game server's holders. A player's ticket validation arrives as the user interface's
// ValidateAuthTicketResponse_t (SteamUserRecords.h). Sizes fixed as in every record header.
#include "CSteamID.h"
#include "SteamApiTypes.h"
#include "SteamUserRecords.h"
#include "SteamUserStatsRecords.h"
#include <cstdint>

inline constexpr int k_iSteamGameServerCallbacks = 200;
inline constexpr int k_iSteamGameServerStatsCallbacks = 1800;

struct GSPolicyResponse_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 15;
    std::uint8_t bSecure;
};
static_assert(sizeof(GSPolicyResponse_t) == 1);

struct GSClientApprove_t
{
    static constexpr int k_iCallback = k_iSteamGameServerCallbacks + 1;
    CSteamID SteamID;
    CSteamID OwnerSteamID;
};
static_assert(sizeof(GSClientApprove_t) == 16);

struct GSClientDeny_t
{
    static constexpr int k_iCallback = k_iSteamGameServerCallbacks + 2;
    CSteamID SteamID;
    EDenyReason DenyReason;
    char OptionalText[128];  // zero-terminated UTF-8
};
static_assert(sizeof(GSClientDeny_t) == 140);

struct GSClientGroupStatus_t
{
    static constexpr int k_iCallback = k_iSteamGameServerCallbacks + 8;
    CSteamID SteamIDUser;
    CSteamID SteamIDGroup;
    std::uint8_t bMember;
    std::uint8_t bOfficer;
};
static_assert(sizeof(GSClientGroupStatus_t) == 20);

struct AssociateWithClanResult_t
{
    static constexpr int k_iCallback = k_iSteamGameServerCallbacks + 10;
    EResult Result;
};
static_assert(sizeof(AssociateWithClanResult_t) == 4);

struct ComputeNewPlayerCompatibilityResult_t
{
    static constexpr int k_iCallback = k_iSteamGameServerCallbacks + 11;
    EResult Result;
    std::int32_t PlayersThatDontLikeCandidate;
    std::int32_t PlayersThatCandidateDoesntLike;
    std::int32_t ClanPlayersThatDontLikeCandidate;
    CSteamID SteamIDCandidate;
};
static_assert(sizeof(ComputeNewPlayerCompatibilityResult_t) == 24);

struct GSStatsReceived_t
{
    static constexpr int k_iCallback = k_iSteamGameServerStatsCallbacks;
    EResult Result;
    CSteamID SteamIDUser;
};
static_assert(sizeof(GSStatsReceived_t) == 12);

struct GSStatsStored_t
{
    static constexpr int k_iCallback = k_iSteamGameServerStatsCallbacks + 1;
    EResult Result;
    CSteamID SteamIDUser;
};
static_assert(sizeof(GSStatsStored_t) == 12);

// Shares its id with the client's user-stats unload: Steam tells the game server through its own pump.
struct GSStatsUnloaded_t
{
    static constexpr int k_iCallback = k_iSteamUserStatsCallbacks + 8;
    CSteamID SteamIDUser;
};
static_assert(sizeof(GSStatsUnloaded_t) == 8);
