/*
 * Turns the records that Steam's game server API delivers into script-facing structs, and
 * registers those structs and their delegates under "/Script/Quillon". Data flows one way: a Steam
 * record goes into a FromRecord, which converts flags, IDs, result codes and text, and the
 * returned struct holds the fields that the reflection blocks expose by name. No state is kept
 * between calls. A field added to a struct needs a place in both its FromRecord and its reflection
 * block to reach scripts.
 */
#include "GameServerTypes.h"
#include "QuillonSteamCall.h"

FGSPolicyResponse FGSPolicyResponse::FromRecord(const GSPolicyResponse_t& Record) { return {Record.bSecure != 0}; }

// The braces fill the struct by position, so this list has to follow its member order. The two IDs
// share a type, as do the two flags, so swapping either pair would still compile and quietly mix
// up user and group, or member and officer.
FGSClientGroupStatus FGSClientGroupStatus::FromRecord(const GSClientGroupStatus_t& Record)
{
    return {FSteamID(Record.SteamIDUser), FSteamID(Record.SteamIDGroup), Record.bMember != 0, Record.bOfficer != 0};
}

// The two IDs differ when the game is borrowed through family sharing: SteamID is the player who
// connects, OwnerSteamID the account that owns the game.
FGSClientApprove FGSClientApprove::FromRecord(const GSClientApprove_t& Record)
{
    return {FSteamID(Record.SteamID), FSteamID(Record.OwnerSteamID)};
}

FGSClientDeny FGSClientDeny::FromRecord(const GSClientDeny_t& Record)
{
    // The inner cast keeps the low 8 bits of Steam's enum before the script enum is formed: 5
    // stays 5, while 256 would become 0.
    return {FSteamID(Record.SteamID), static_cast<ESteamDenyReason>(static_cast<uint8>(Record.DenyReason)),
            QuillonSteam::FromSteamBuffer(Record.OptionalText)};
}

FAssociateWithClanResult FAssociateWithClanResult::FromRecord(const AssociateWithClanResult_t& Record)
{
    return {ToSteamResult(Record.Result)};
}

FComputeNewPlayerCompatibilityResult
FComputeNewPlayerCompatibilityResult::FromRecord(const ComputeNewPlayerCompatibilityResult_t& Record)
{
    // The three counts sit in a row as plain integers, so their order here is all that keeps them
    // apart. They mean something only when Result reports success.
    return {ToSteamResult(Record.Result), Record.PlayersThatDontLikeCandidate, Record.PlayersThatCandidateDoesntLike,
            Record.ClanPlayersThatDontLikeCandidate, FSteamID(Record.SteamIDCandidate)};
}

FGSStatsReceived FGSStatsReceived::FromRecord(const GSStatsReceived_t& Record)
{
    return {ToSteamResult(Record.Result), FSteamID(Record.SteamIDUser)};
}

FGSStatsStored FGSStatsStored::FromRecord(const GSStatsStored_t& Record)
{
    return {ToSteamResult(Record.Result), FSteamID(Record.SteamIDUser)};
}

// An unload is a notice rather than an answer to a request, so there is no result code to convert.
FGSStatsUnloaded FGSStatsUnloaded::FromRecord(const GSStatsUnloaded_t& Record) { return {FSteamID(Record.SteamIDUser)}; }

VSTRUCT_REFLECT(FGSPolicyResponse, "/Script/Quillon") { B.Property("bSecure", &FGSPolicyResponse::bSecure); }

VSTRUCT_REFLECT(FGSClientGroupStatus, "/Script/Quillon")
{
    B.Property("SteamIDUser", &FGSClientGroupStatus::SteamIDUser);
    B.Property("SteamIDGroup", &FGSClientGroupStatus::SteamIDGroup);
    B.Property("bMember", &FGSClientGroupStatus::bMember);
    B.Property("bOfficer", &FGSClientGroupStatus::bOfficer);
}

VSTRUCT_REFLECT(FGSClientApprove, "/Script/Quillon")
{
    B.Property("SteamID", &FGSClientApprove::SteamID);
    B.Property("OwnerSteamID", &FGSClientApprove::OwnerSteamID);
}

VSTRUCT_REFLECT(FGSClientDeny, "/Script/Quillon")
{
    B.Property("SteamID", &FGSClientDeny::SteamID);
    B.Property("DenyReason", &FGSClientDeny::DenyReason);
    B.Property("OptionalText", &FGSClientDeny::OptionalText);
}

VSTRUCT_REFLECT(FAssociateWithClanResult, "/Script/Quillon") { B.Property("Result", &FAssociateWithClanResult::Result); }

VSTRUCT_REFLECT(FComputeNewPlayerCompatibilityResult, "/Script/Quillon")
{
    B.Property("Result", &FComputeNewPlayerCompatibilityResult::Result);
    B.Property("PlayersThatDontLikeCandidate", &FComputeNewPlayerCompatibilityResult::PlayersThatDontLikeCandidate);
    B.Property("PlayersThatCandidateDoesntLike", &FComputeNewPlayerCompatibilityResult::PlayersThatCandidateDoesntLike);
    B.Property("ClanPlayersThatDontLikeCandidate",
               &FComputeNewPlayerCompatibilityResult::ClanPlayersThatDontLikeCandidate);
    B.Property("SteamIDCandidate", &FComputeNewPlayerCompatibilityResult::SteamIDCandidate);
}

VSTRUCT_REFLECT(FGSStatsReceived, "/Script/Quillon")
{
    B.Property("Result", &FGSStatsReceived::Result);
    B.Property("SteamIDUser", &FGSStatsReceived::SteamIDUser);
}

VSTRUCT_REFLECT(FGSStatsStored, "/Script/Quillon")
{
    B.Property("Result", &FGSStatsStored::Result);
    B.Property("SteamIDUser", &FGSStatsStored::SteamIDUser);
}

VSTRUCT_REFLECT(FGSStatsUnloaded, "/Script/Quillon") { B.Property("SteamIDUser", &FGSStatsUnloaded::SteamIDUser); }

// Notices that Steam raises on its own get a single delegate; the request types further down
// register a pair, the second being the AsyncCallback form.
IMPLEMENT_DYNAMIC_DELEGATE(FOnGSPolicyResponse, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGSClientGroupStatus, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGSClientApprove, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGSClientDeny, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGSStatsUnloaded, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnAssociateWithClan, FOnAssociateWithClanAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnComputeNewPlayerCompatibility,
                                        FOnComputeNewPlayerCompatibilityAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnServerRequestUserStats, FOnServerRequestUserStatsAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnServerStoreUserStats, FOnServerStoreUserStatsAsyncCallback,
                                        "/Script/Quillon")
