#pragma once
// The callbacks and call results of ISteamUser. Each record carries its callback id; the sizes are
// fixed so that a record copied byte for byte keeps its meaning (ids on 4-byte boundaries, flags
// as bytes or Steam's 16-bit flag, any non-zero value meaning true).
#include "CSteamID.h"
#include "ISteamUser.h"
#include "SteamApiTypes.h"
#include <cstdint>

inline constexpr int k_iSteamUserCallbacks = 100;

// Carries nothing: it only says that the connection is up.
struct SteamServersConnected_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 1;
};
static_assert(sizeof(SteamServersConnected_t) == 1);

struct SteamServerConnectFailure_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 2;
    EResult Result;
    std::uint8_t bStillRetrying;
};
static_assert(sizeof(SteamServerConnectFailure_t) == 8);

struct SteamServersDisconnected_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 3;
    EResult Result;
};
static_assert(sizeof(SteamServersDisconnected_t) == 4);

struct ClientGameServerDeny_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 13;
    std::uint32_t AppID;
    std::uint32_t GameServerIP;  // most significant byte first
    std::uint16_t GameServerPort;
    std::uint16_t bSecure;
    std::uint32_t Reason;  // EDenyReason
};
static_assert(sizeof(ClientGameServerDeny_t) == 16);

enum EFailureType : std::uint8_t
{
    k_EFailureFlushedCallbackQueue = 0,
    k_EFailurePipeFail = 1,
};

struct IPCFailure_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 17;
    std::uint8_t FailureType;  // EFailureType
};
static_assert(sizeof(IPCFailure_t) == 1);

struct ValidateAuthTicketResponse_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 43;
    CSteamID SteamID;
    EAuthSessionResponse AuthSessionResponse;
    CSteamID OwnerSteamID;  // differs from SteamID when the game is borrowed
};
static_assert(sizeof(ValidateAuthTicketResponse_t) == 20);

struct MicroTxnAuthorizationResponse_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 52;
    std::uint32_t AppID;
    std::uint64_t OrderID;
    std::uint8_t bAuthorized;
};
static_assert(sizeof(MicroTxnAuthorizationResponse_t) == 24);

struct GetAuthSessionTicketResponse_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 63;
    HAuthTicket AuthTicket;
    EResult Result;
};
static_assert(sizeof(GetAuthSessionTicketResponse_t) == 8);

struct GameWebCallback_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 64;
    char URL[256];  // zero-terminated UTF-8
};
static_assert(sizeof(GameWebCallback_t) == 256);

// The URL signs the user in to the store: a secret while it lives.
struct StoreAuthURLResponse_t
{
    static constexpr int k_iCallback = k_iSteamUserCallbacks + 65;
    char URL[512];  // zero-terminated UTF-8
};
static_assert(sizeof(StoreAuthURLResponse_t) == 512);
