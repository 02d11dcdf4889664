/*
 * Carries Steam's game server callbacks and call answers to scripts as plain value structs. A
 * Steam record goes through the matching FromRecord, and the struct that comes out reaches
 * listeners through a delegate declared at the end. Five structs travel as events through
 * multicast delegates; the other four answer a call and get their delegate types from
 * DECLARE_QUILLON_CALL_RESULT_DELEGATES. The structs share no state, and their defaulted equality
 * compares field by field, so a field added later is compared too.
 */
#pragma once
// The script types of the game server and its stats: the structs their events and call results
// deliver (each made from Steam's record by FromRecord), and their delegates. The auth
// enumerations and the ticket validation are the user interface's (UserTypes.h).
#include "QuillonCallResult.h"
#include "SteamGameServerRecords.h"
#include "SteamID.h"
#include "SteamResult.h"
#include "UserTypes.h"

struct FGSPolicyResponse
{
    VSTRUCT(FGSPolicyResponse)
    bool bSecure = false;
    static FGSPolicyResponse FromRecord(const GSPolicyResponse_t& Record);
    bool operator==(const FGSPolicyResponse&) const = default;
};

struct FGSClientGroupStatus
{
    VSTRUCT(FGSClientGroupStatus)
    FSteamID SteamIDUser;
    FSteamID SteamIDGroup;
    // Both flags start false, so a default struct looks the same as a user who is not in the
    // group.
    bool bMember = false;
    bool bOfficer = false;
    static FGSClientGroupStatus FromRecord(const GSClientGroupStatus_t& Record);
    bool operator==(const FGSClientGroupStatus&) const = default;
};

struct FGSClientApprove
{
    VSTRUCT(FGSClientApprove)
    FSteamID SteamID;
    // Can differ from SteamID when the player runs a copy borrowed from another account, so a rule
    // about the owner has to test this id.
    FSteamID OwnerSteamID;
    static FGSClientApprove FromRecord(const GSClientApprove_t& Record);
    bool operator==(const FGSClientApprove&) const = default;
};

struct FGSClientDeny
{
    VSTRUCT(FGSClientDeny)
    FSteamID SteamID;
    // Starts at Invalid so that an unfilled struct does not pass for a real reason.
    ESteamDenyReason DenyReason = ESteamDenyReason::Invalid;
    FString OptionalText;
    static FGSClientDeny FromRecord(const GSClientDeny_t& Record);
    bool operator==(const FGSClientDeny&) const = default;
};

struct FAssociateWithClanResult
{
    VSTRUCT(FAssociateWithClanResult)
    ESteamResult Result = ESteamResult::None;
    static FAssociateWithClanResult FromRecord(const AssociateWithClanResult_t& Record);
    bool operator==(const FAssociateWithClanResult&) const = default;
};

struct FComputeNewPlayerCompatibilityResult
{
    VSTRUCT(FComputeNewPlayerCompatibilityResult)
    ESteamResult Result = ESteamResult::None;
    // The three counts start at 0, which also reads as no conflict: check Result before relying on
    // a zero.
    int32 PlayersThatDontLikeCandidate = 0;
    int32 PlayersThatCandidateDoesntLike = 0;
    int32 ClanPlayersThatDontLikeCandidate = 0;
    FSteamID SteamIDCandidate;
    static FComputeNewPlayerCompatibilityResult FromRecord(const ComputeNewPlayerCompatibilityResult_t& Record);
    bool operator==(const FComputeNewPlayerCompatibilityResult&) const = default;
};

struct FGSStatsReceived
{
    VSTRUCT(FGSStatsReceived)
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamIDUser;
    static FGSStatsReceived FromRecord(const GSStatsReceived_t& Record);
    bool operator==(const FGSStatsReceived&) const = default;
};

struct FGSStatsStored
{
    VSTRUCT(FGSStatsStored)
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamIDUser;
    static FGSStatsStored FromRecord(const GSStatsStored_t& Record);
    bool operator==(const FGSStatsStored&) const = default;
};

// Has no Result because it answers no call: it reports that a user's stats were unloaded, so it is
// delivered as an event, while the received and stored structs above are call results.
struct FGSStatsUnloaded
{
    VSTRUCT(FGSStatsUnloaded)
    FSteamID SteamIDUser;
    static FGSStatsUnloaded FromRecord(const GSStatsUnloaded_t& Record);
    bool operator==(const FGSStatsUnloaded&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGSPolicyResponse, const FGSPolicyResponse&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGSClientGroupStatus, const FGSClientGroupStatus&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGSClientApprove, const FGSClientApprove&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGSClientDeny, const FGSClientDeny&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGSStatsUnloaded, const FGSStatsUnloaded&, Data);

// The call results: callback-delegate forms only (no nodes).
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FAssociateWithClanResult, FOnAssociateWithClan,
                                      FOnAssociateWithClanAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FComputeNewPlayerCompatibilityResult, FOnComputeNewPlayerCompatibility,
                                      FOnComputeNewPlayerCompatibilityAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FGSStatsReceived, FOnServerRequestUserStats,
                                      FOnServerRequestUserStatsAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FGSStatsStored, FOnServerStoreUserStats, FOnServerStoreUserStatsAsyncCallback)
