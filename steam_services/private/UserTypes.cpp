/*
 * Converts the records Steam sends about the user's connection, authentication tickets, purchases
 * and web links into script structs, and registers the types for reflection. Each FromRecord fills
 * its struct by position, so the braced values have to keep the order of the struct's fields.
 * Numbers that scripts cannot hold directly are turned into text or cast to int32, and Steam's own
 * enums are cast to the script enums by value. The blocks that follow publish enum values and
 * fields by name, and the last lines implement the delegates that carry the structs.
 */
#include "UserTypes.h"
#include "QuillonSteamCall.h"
#include "QuillonText.h"

using QuillonSteam::FromSteamBuffer;

FClientGameServerDeny FClientGameServerDeny::FromRecord(const ClientGameServerDeny_t& Record)
{
    // The app id and the port are widened or reinterpreted as int32, and the address becomes text.
    // The reason is cut to its low eight bits before the enum cast, so 256 would turn into 0; the
    // reasons therefore have to fit in 0 to 255. The cast does not check that a value has a named
    // enumerator.
    return {static_cast<int32>(Record.AppID), QuillonText::FromIPv4(Record.GameServerIP),
            static_cast<int32>(Record.GameServerPort), Record.bSecure != 0,
            static_cast<ESteamDenyReason>(static_cast<uint8>(Record.Reason))};
}

FGameWebCallback FGameWebCallback::FromRecord(const GameWebCallback_t& Record) { return {FromSteamBuffer(Record.URL)}; }

FGetAuthSessionTicketResponse FGetAuthSessionTicketResponse::FromRecord(const GetAuthSessionTicketResponse_t& Record)
{
    // The ticket handle lets a listener match this answer to the ticket it asked for, as several
    // requests can be open at once.
    return {FSteamTicketHandle(Record.AuthTicket), ToSteamResult(Record.Result)};
}

FIPCFailure FIPCFailure::FromRecord(const IPCFailure_t& Record)
{
    // A cast by value, so the numbers of ESteamFailureType have to agree with Steam's.
    return {static_cast<ESteamFailureType>(Record.FailureType)};
}

FMicroTxnAuthorizationResponse FMicroTxnAuthorizationResponse::FromRecord(const MicroTxnAuthorizationResponse_t& Record)
{
    // The order id is an unsigned 64-bit number and can exceed the largest int64,
    // 9223372036854775807, so it is handed on as text and not as a number.
    return {static_cast<int32>(Record.AppID), QuillonText::FromUInt64(Record.OrderID), Record.bAuthorized != 0};
}

FSteamServerConnectFailure FSteamServerConnectFailure::FromRecord(const SteamServerConnectFailure_t& Record)
{
    // While bStillRetrying is true Steam goes on trying by itself, so the failure is not yet
    // final.
    return {ToSteamResult(Record.Result), Record.bStillRetrying != 0};
}

FSteamServersDisconnected FSteamServersDisconnected::FromRecord(const SteamServersDisconnected_t& Record)
{
    return {ToSteamResult(Record.Result)};
}

FValidateAuthTicketResponse FValidateAuthTicketResponse::FromRecord(const ValidateAuthTicketResponse_t& Record)
{
    // Both ids have the same type, so swapping them would compile. SteamID is the user who
    // presented the ticket and OwnerSteamID the account that owns the game; they differ when the
    // game is borrowed. The response is narrowed to eight bits in the same way as the deny reason.
    return {FSteamID(Record.SteamID), static_cast<ESteamAuthSessionResponse>(static_cast<uint8>(Record.AuthSessionResponse)),
            FSteamID(Record.OwnerSteamID)};
}

FStoreAuthURLResponse FStoreAuthURLResponse::FromRecord(const StoreAuthURLResponse_t& Record)
{
    // Same shape as FGameWebCallback, but this one answers a request and is delivered through the
    // call-result delegates at the end.
    return {FromSteamBuffer(Record.URL)};
}

// The immediate answer to starting an auth session. OK here only means that the ticket was
// accepted for checking; the verdict arrives later as an ESteamAuthSessionResponse.
VENUM_REFLECT(ESteamBeginAuthSessionResult, "/Script/Quillon")
{
    B.Value("OK", ESteamBeginAuthSessionResult::OK);
    B.Value("InvalidTicket", ESteamBeginAuthSessionResult::InvalidTicket);
    B.Value("DuplicateRequest", ESteamBeginAuthSessionResult::DuplicateRequest);
    B.Value("InvalidVersion", ESteamBeginAuthSessionResult::InvalidVersion);
    B.Value("GameMismatch", ESteamBeginAuthSessionResult::GameMismatch);
    B.Value("ExpiredTicket", ESteamBeginAuthSessionResult::ExpiredTicket);
}

// These values arrive through FValidateAuthTicketResponse, and one can come again later in a
// session, for example when the ticket is cancelled.
VENUM_REFLECT(ESteamAuthSessionResponse, "/Script/Quillon")
{
    B.Value("OK", ESteamAuthSessionResponse::OK);
    B.Value("UserNotConnectedToSteam", ESteamAuthSessionResponse::UserNotConnectedToSteam);
    B.Value("NoLicenseOrExpired", ESteamAuthSessionResponse::NoLicenseOrExpired);
    B.Value("VACBanned", ESteamAuthSessionResponse::VACBanned);
    B.Value("LoggedInElseWhere", ESteamAuthSessionResponse::LoggedInElseWhere);
    B.Value("VACCheckTimedOut", ESteamAuthSessionResponse::VACCheckTimedOut);
    B.Value("AuthTicketCanceled", ESteamAuthSessionResponse::AuthTicketCanceled);
    B.Value("AuthTicketInvalidAlreadyUsed", ESteamAuthSessionResponse::AuthTicketInvalidAlreadyUsed);
    B.Value("AuthTicketInvalid", ESteamAuthSessionResponse::AuthTicketInvalid);
    B.Value("PublisherIssuedBan", ESteamAuthSessionResponse::PublisherIssuedBan);
}

VENUM_REFLECT(ESteamVoiceResult, "/Script/Quillon")
{
    B.Value("OK", ESteamVoiceResult::OK);
    B.Value("NotInitialized", ESteamVoiceResult::NotInitialized);
    B.Value("NotRecording", ESteamVoiceResult::NotRecording);
    // Not a failure as such: a caller that polls for voice gets this whenever nothing new has been
    // recorded.
    B.Value("NoData", ESteamVoiceResult::NoData);
    B.Value("BufferTooSmall", ESteamVoiceResult::BufferTooSmall);
    B.Value("DataCorrupted", ESteamVoiceResult::DataCorrupted);
    B.Value("Restricted", ESteamVoiceResult::Restricted);
    B.Value("UnsupportedCodec", ESteamVoiceResult::UnsupportedCodec);
    B.Value("ReceiverOutOfDate", ESteamVoiceResult::ReceiverOutOfDate);
    B.Value("ReceiverDidNotAnswer", ESteamVoiceResult::ReceiverDidNotAnswer);
}

// Filled by the cast in FClientGameServerDeny::FromRecord, so the enumerators have to keep Steam's
// numbering.
VENUM_REFLECT(ESteamDenyReason, "/Script/Quillon")
{
    B.Value("Invalid", ESteamDenyReason::Invalid);
    B.Value("InvalidVersion", ESteamDenyReason::InvalidVersion);
    B.Value("Generic", ESteamDenyReason::Generic);
    B.Value("NotLoggedOn", ESteamDenyReason::NotLoggedOn);
    B.Value("NoLicense", ESteamDenyReason::NoLicense);
    B.Value("Cheater", ESteamDenyReason::Cheater);
    B.Value("LoggedInElseWhere", ESteamDenyReason::LoggedInElseWhere);
    B.Value("UnknownText", ESteamDenyReason::UnknownText);
    B.Value("IncompatibleAnticheat", ESteamDenyReason::IncompatibleAnticheat);
    B.Value("MemoryCorruption", ESteamDenyReason::MemoryCorruption);
    B.Value("IncompatibleSoftware", ESteamDenyReason::IncompatibleSoftware);
    B.Value("SteamConnectionLost", ESteamDenyReason::SteamConnectionLost);
    B.Value("SteamConnectionError", ESteamDenyReason::SteamConnectionError);
    B.Value("SteamResponseTimedOut", ESteamDenyReason::SteamResponseTimedOut);
    B.Value("SteamValidationStalled", ESteamDenyReason::SteamValidationStalled);
    B.Value("SteamOwnerLeftGuestUser", ESteamDenyReason::SteamOwnerLeftGuestUser);
}

VENUM_REFLECT(ESteamFailureType, "/Script/Quillon")
{
    B.Value("FlushedCallbackQueue", ESteamFailureType::FlushedCallbackQueue);
    B.Value("PipeFail", ESteamFailureType::PipeFail);
}

VSTRUCT_REFLECT(FClientGameServerDeny, "/Script/Quillon")
{
    B.Property("AppID", &FClientGameServerDeny::AppID);
    // Published as text, since the conversion has already formatted the address.
    B.Property("GameServerIP", &FClientGameServerDeny::GameServerIP);
    B.Property("GameServerPort", &FClientGameServerDeny::GameServerPort);
    B.Property("bSecure", &FClientGameServerDeny::bSecure);
    B.Property("Reason", &FClientGameServerDeny::Reason);
}

VSTRUCT_REFLECT(FGameWebCallback, "/Script/Quillon") { B.Property("URL", &FGameWebCallback::URL); }

VSTRUCT_REFLECT(FGetAuthSessionTicketResponse, "/Script/Quillon")
{
    B.Property("AuthTicket", &FGetAuthSessionTicketResponse::AuthTicket);
    B.Property("Result", &FGetAuthSessionTicketResponse::Result);
}

VSTRUCT_REFLECT(FIPCFailure, "/Script/Quillon") { B.Property("FailureType", &FIPCFailure::FailureType); }

VSTRUCT_REFLECT(FMicroTxnAuthorizationResponse, "/Script/Quillon")
{
    B.Property("AppID", &FMicroTxnAuthorizationResponse::AppID);
    B.Property("OrderID", &FMicroTxnAuthorizationResponse::OrderID);
    B.Property("bAuthorized", &FMicroTxnAuthorizationResponse::bAuthorized);
}

VSTRUCT_REFLECT(FSteamServerConnectFailure, "/Script/Quillon")
{
    B.Property("Result", &FSteamServerConnectFailure::Result);
    B.Property("bStillRetrying", &FSteamServerConnectFailure::bStillRetrying);
}

// The event has no data, so the block is empty, but it still registers the struct as a type.
VSTRUCT_REFLECT(FSteamServersConnected, "/Script/Quillon") {}

VSTRUCT_REFLECT(FSteamServersDisconnected, "/Script/Quillon")
{
    B.Property("Result", &FSteamServersDisconnected::Result);
}

VSTRUCT_REFLECT(FValidateAuthTicketResponse, "/Script/Quillon")
{
    B.Property("SteamID", &FValidateAuthTicketResponse::SteamID);
    B.Property("AuthSessionResponse", &FValidateAuthTicketResponse::AuthSessionResponse);
    B.Property("OwnerSteamID", &FValidateAuthTicketResponse::OwnerSteamID);
}

VSTRUCT_REFLECT(FStoreAuthURLResponse, "/Script/Quillon") { B.Property("URL", &FStoreAuthURLResponse::URL); }

// Only the store URL is the result of a call and needs the pair of plain and Async delegates; the
// others are plain callbacks.
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamServersConnected, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamServerConnectFailure, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamServersDisconnected, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnClientGameServerDeny, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnIPCFailure, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnValidateAuthTicketResponse, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnMicroTxnAuthorizationResponse, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGetAuthSessionTicketResponse, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGameWebCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnStoreAuthURLResponseCallback, FOnStoreAuthURLResponseAsyncCallback,
                                        "/Script/Quillon")
