/*
 * Defines the values through which Steam's sign-in, ticket, purchase and connection news reaches
 * scripts. A Steam record becomes a struct through its static FromRecord and is then broadcast by
 * the multicast delegate of that event; the store URL is the exception, answering a single request
 * through a call-result pair. The enumerations carry Steam's own numbers, so an entry can be added
 * but not renumbered. A ticket check has two stages with a type for each:
 * ESteamBeginAuthSessionResult answers at once, and FValidateAuthTicketResponse brings the verdict
 * later.
 */
#pragma once
// The script types of the user interface: the auth, voice, deny and failure enumerations, the
// structs its events and its store-URL call result deliver (each made from Steam's record by
// FromRecord), and their delegates. The game server's events share the auth types.
#include "QuillonCallResult.h"
#include "SteamHandles.h"
#include "SteamID.h"
#include "SteamResult.h"
#include "SteamUserRecords.h"

enum class ESteamBeginAuthSessionResult : uint8
{
    // The ticket was accepted for checking, no more: whether the user may play comes later with
    // ESteamAuthSessionResponse.
    OK = 0,
    InvalidTicket = 1,
    // A ticket for this user has already been handed in and its session has not been ended.
    DuplicateRequest = 2,
    InvalidVersion = 3,
    GameMismatch = 4,
    ExpiredTicket = 5,
};
VENUM(ESteamBeginAuthSessionResult)

enum class ESteamAuthSessionResponse : uint8
{
    OK = 0,
    UserNotConnectedToSteam = 1,
    NoLicenseOrExpired = 2,
    VACBanned = 3,
    // The account is in use on another machine.
    LoggedInElseWhere = 4,
    VACCheckTimedOut = 5,
    // Can follow an earlier OK: the user's side has cancelled the ticket, usually by leaving, so a
    // session that was accepted can still end this way.
    AuthTicketCanceled = 6,
    AuthTicketInvalidAlreadyUsed = 7,
    AuthTicketInvalid = 8,
    PublisherIssuedBan = 9,
};
VENUM(ESteamAuthSessionResponse)

enum class ESteamVoiceResult : uint8
{
    OK = 0,
    NotInitialized = 1,
    NotRecording = 2,
    // An ordinary answer when voice is polled between spoken sounds, not an error.
    NoData = 3,
    // The data did not fit; the call can be repeated with a larger buffer.
    BufferTooSmall = 4,
    DataCorrupted = 5,
    Restricted = 6,
    UnsupportedCodec = 7,
    ReceiverOutOfDate = 8,
    ReceiverDidNotAnswer = 9,
};
VENUM(ESteamVoiceResult)

enum class ESteamDenyReason : uint8
{
    Invalid = 0,
    InvalidVersion = 1,
    Generic = 2,
    NotLoggedOn = 3,
    NoLicense = 4,
    Cheater = 5,
    LoggedInElseWhere = 6,
    UnknownText = 7,
    IncompatibleAnticheat = 8,
    MemoryCorruption = 9,
    IncompatibleSoftware = 10,
    SteamConnectionLost = 11,
    SteamConnectionError = 12,
    SteamResponseTimedOut = 13,
    SteamValidationStalled = 14,
    SteamOwnerLeftGuestUser = 15,
};
VENUM(ESteamDenyReason)

enum class ESteamFailureType : uint8
{
    // Has the value 0, so it is also what a default FIPCFailure holds.
    FlushedCallbackQueue = 0,
    PipeFail = 1,
};
VENUM(ESteamFailureType)

struct FClientGameServerDeny
{
    VSTRUCT(FClientGameServerDeny)
    int32 AppID = 0;
    // In that byte order the address 0x7F000001 becomes 127.0.0.1.
    FString GameServerIP;  // dotted, most significant byte first
    // Steam's port is an unsigned 16-bit number; 32 bits hold its whole range, up to 65535,
    // without turning negative.
    int32 GameServerPort = 0;
    // Whether the server that refused the client uses VAC.
    bool bSecure = false;
    ESteamDenyReason Reason = ESteamDenyReason::Invalid;
    static FClientGameServerDeny FromRecord(const ClientGameServerDeny_t& Record);
    bool operator==(const FClientGameServerDeny&) const = default;
};

struct FGameWebCallback
{
    VSTRUCT(FGameWebCallback)
    FString URL;
    static FGameWebCallback FromRecord(const GameWebCallback_t& Record);
    bool operator==(const FGameWebCallback&) const = default;
};

// Answers a ticket request. Compare AuthTicket with the handle that request returned, since
// several tickets can be pending at once, and send a ticket on only after an OK result.
struct FGetAuthSessionTicketResponse
{
    VSTRUCT(FGetAuthSessionTicketResponse)
    FSteamTicketHandle AuthTicket;
    ESteamResult Result = ESteamResult::None;
    static FGetAuthSessionTicketResponse FromRecord(const GetAuthSessionTicketResponse_t& Record);
    bool operator==(const FGetAuthSessionTicketResponse&) const = default;
};

struct FIPCFailure
{
    VSTRUCT(FIPCFailure)
    ESteamFailureType FailureType = ESteamFailureType::FlushedCallbackQueue;
    static FIPCFailure FromRecord(const IPCFailure_t& Record);
    bool operator==(const FIPCFailure&) const = default;
};

struct FMicroTxnAuthorizationResponse
{
    VSTRUCT(FMicroTxnAuthorizationResponse)
    int32 AppID = 0;
    // Ids can go up to 18446744073709551615, while a signed 64-bit number ends at
    // 9223372036854775807; as text, the upper half keeps its value.
    FString OrderID;  // unsigned decimal: scripts have no unsigned 64-bit number
    // False means that the user declined the purchase. True is only the user's consent: the order
    // must still be finalized.
    bool bAuthorized = false;
    static FMicroTxnAuthorizationResponse FromRecord(const MicroTxnAuthorizationResponse_t& Record);
    bool operator==(const FMicroTxnAuthorizationResponse&) const = default;
};

struct FSteamServerConnectFailure
{
    VSTRUCT(FSteamServerConnectFailure)
    ESteamResult Result = ESteamResult::None;
    // True while Steam goes on trying by itself, so this failure need not be the last word on the
    // connection.
    bool bStillRetrying = false;
    static FSteamServerConnectFailure FromRecord(const SteamServerConnectFailure_t& Record);
    bool operator==(const FSteamServerConnectFailure&) const = default;
};

// Steam's record carries nothing; its event has no parameters.
struct FSteamServersConnected
{
    // With no data to convert or compare, this struct has neither FromRecord nor operator==.
    VSTRUCT(FSteamServersConnected)
};

// Reports the loss of a connection that existed, whereas FSteamServerConnectFailure reports an
// attempt that failed.
struct FSteamServersDisconnected
{
    VSTRUCT(FSteamServersDisconnected)
    ESteamResult Result = ESteamResult::None;
    static FSteamServersDisconnected FromRecord(const SteamServersDisconnected_t& Record);
    bool operator==(const FSteamServersDisconnected&) const = default;
};

struct FValidateAuthTicketResponse
{
    VSTRUCT(FValidateAuthTicketResponse)
    FSteamID SteamID;
    ESteamAuthSessionResponse AuthSessionResponse = ESteamAuthSessionResponse::OK;
    // Differs from SteamID when the user plays a borrowed copy: SteamID is the player, this is the
    // account that owns the game.
    FSteamID OwnerSteamID;
    static FValidateAuthTicketResponse FromRecord(const ValidateAuthTicketResponse_t& Record);
    bool operator==(const FValidateAuthTicketResponse&) const = default;
};

// The URL signs the user in to the store: scripts hand it to a browser and show it nowhere else.
struct FStoreAuthURLResponse
{
    VSTRUCT(FStoreAuthURLResponse)
    FString URL;
    static FStoreAuthURLResponse FromRecord(const StoreAuthURLResponse_t& Record);
    bool operator==(const FStoreAuthURLResponse&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSteamServersConnected)
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamServerConnectFailure, const FSteamServerConnectFailure&, Data);
// The struct is passed by const reference, so a handler that needs the data later should keep its
// own copy.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamServersDisconnected, const FSteamServersDisconnected&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnClientGameServerDeny, const FClientGameServerDeny&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnIPCFailure, const FIPCFailure&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnValidateAuthTicketResponse, const FValidateAuthTicketResponse&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMicroTxnAuthorizationResponse, const FMicroTxnAuthorizationResponse&,
                                            Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGetAuthSessionTicketResponse, const FGetAuthSessionTicketResponse&,
                                            Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameWebCallback, const FGameWebCallback&, Data);

// The call result.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FStoreAuthURLResponse, FOnStoreAuthURLResponseCallback,
                                      FOnStoreAuthURLResponseAsyncCallback)
