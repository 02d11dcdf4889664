#pragma once
// Steam's interface to the logged-on user: identity and account state, authentication tickets
// and sessions, voice capture and decompression, levels, game advertising and the store sign-in.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

using HAuthTicket = std::uint32_t;
inline constexpr HAuthTicket k_HAuthTicketInvalid = 0;

// Whom a ticket is meant for; no caller names one, so it stays opaque.
struct SteamNetworkingIdentity;

enum EBeginAuthSessionResult : std::int32_t
{
    k_EBeginAuthSessionResultOK = 0,
    k_EBeginAuthSessionResultInvalidTicket = 1,
    k_EBeginAuthSessionResultDuplicateRequest = 2,
    k_EBeginAuthSessionResultInvalidVersion = 3,
    k_EBeginAuthSessionResultGameMismatch = 4,
    k_EBeginAuthSessionResultExpiredTicket = 5,
};

enum EAuthSessionResponse : std::int32_t
{
    k_EAuthSessionResponseOK = 0,
    k_EAuthSessionResponseUserNotConnectedToSteam = 1,
    k_EAuthSessionResponseNoLicenseOrExpired = 2,
    k_EAuthSessionResponseVACBanned = 3,
    k_EAuthSessionResponseLoggedInElseWhere = 4,
    k_EAuthSessionResponseVACCheckTimedOut = 5,
    k_EAuthSessionResponseAuthTicketCanceled = 6,
    k_EAuthSessionResponseAuthTicketInvalidAlreadyUsed = 7,
    k_EAuthSessionResponseAuthTicketInvalid = 8,
    k_EAuthSessionResponsePublisherIssuedBan = 9,
};

enum EVoiceResult : std::int32_t
{
    k_EVoiceResultOK = 0,
    k_EVoiceResultNotInitialized = 1,
    k_EVoiceResultNotRecording = 2,
    k_EVoiceResultNoData = 3,
    k_EVoiceResultBufferTooSmall = 4,
    k_EVoiceResultDataCorrupted = 5,
    k_EVoiceResultRestricted = 6,
    k_EVoiceResultUnsupportedCodec = 7,
    k_EVoiceResultReceiverOutOfDate = 8,
    k_EVoiceResultReceiverDidNotAnswer = 9,
};

enum EDenyReason : std::int32_t
{
    k_EDenyInvalid = 0,
    k_EDenyInvalidVersion = 1,
    k_EDenyGeneric = 2,
    k_EDenyNotLoggedOn = 3,
    k_EDenyNoLicense = 4,
    k_EDenyCheater = 5,
    k_EDenyLoggedInElseWhere = 6,
    k_EDenyUnknownText = 7,
    k_EDenyIncompatibleAnticheat = 8,
    k_EDenyMemoryCorruption = 9,
    k_EDenyIncompatibleSoftware = 10,
    k_EDenySteamConnectionLost = 11,
    k_EDenySteamConnectionError = 12,
    k_EDenySteamResponseTimedOut = 13,
    k_EDenySteamValidationStalled = 14,
    k_EDenySteamOwnerLeftGuestUser = 15,
};

class ISteamUser
{
public:
    static constexpr const char* Version = "SteamUser023";

    virtual bool BLoggedOn() = 0;
    virtual CSteamID GetSteamID() = 0;

    virtual void StartVoiceRecording() = 0;
    virtual void StopVoiceRecording() = 0;
    // The compressed bytes waiting; the last two parameters are no longer used by Steam.
    virtual EVoiceResult GetAvailableVoice(std::uint32_t* Compressed, std::uint32_t* UncompressedDeprecated,
                                           std::uint32_t UncompressedSampleRateDeprecated) = 0;
    // Moves waiting voice into Dest; BufferTooSmall (nothing moved) when it does not fit. The
    // uncompressed parameters are no longer used by Steam.
    virtual EVoiceResult GetVoice(bool bWantCompressed, void* Dest, std::uint32_t DestSize,
                                  std::uint32_t* BytesWritten, bool bWantUncompressedDeprecated,
                                  void* UncompressedDestDeprecated, std::uint32_t UncompressedDestSizeDeprecated,
                                  std::uint32_t* UncompressedBytesWrittenDeprecated,
                                  std::uint32_t UncompressedSampleRateDeprecated) = 0;
    // 16-bit mono PCM at SampleRate. BufferTooSmall reports the size needed in BytesWritten.
    virtual EVoiceResult DecompressVoice(const void* Compressed, std::uint32_t CompressedSize, void* Dest,
                                         std::uint32_t DestSize, std::uint32_t* BytesWritten,
                                         std::uint32_t SampleRate) = 0;
    virtual std::uint32_t GetVoiceOptimalSampleRate() = 0;

    // Writes the ticket into Ticket (at most MaxTicket bytes) and its size into TicketSize.
    virtual HAuthTicket GetAuthSessionTicket(void* Ticket, int MaxTicket, std::uint32_t* TicketSize,
                                             const SteamNetworkingIdentity* Identity) = 0;
    // The ticket itself arrives with GetTicketForWebApiResponse, which no caller listens to.
    virtual HAuthTicket GetAuthTicketForWebApi(const char* Identity) = 0;
    // The outcome arrives later as a ValidateAuthTicketResponse_t.
    virtual EBeginAuthSessionResult BeginAuthSession(const void* Ticket, int TicketSize, CSteamID SteamID) = 0;
    virtual void EndAuthSession(CSteamID SteamID) = 0;
    virtual void CancelAuthTicket(HAuthTicket Ticket) = 0;

    virtual bool BIsBehindNAT() = 0;
    // Address as a 32-bit value, most significant byte first.
    virtual void AdvertiseGame(CSteamID SteamIDGameServer, std::uint32_t ServerIP, std::uint16_t ServerPort) = 0;
    // A call result delivering StoreAuthURLResponse_t.
    virtual SteamAPICall_t RequestStoreAuthURL(const char* RedirectURL) = 0;

    virtual bool BIsPhoneVerified() = 0;
    virtual bool BIsTwoFactorEnabled() = 0;
    virtual bool BIsPhoneIdentifying() = 0;
    virtual bool BIsPhoneRequiringVerification() = 0;
    virtual int GetGameBadgeLevel(int Series, bool bFoil) = 0;
    virtual int GetPlayerSteamLevel() = 0;

protected:
    ~ISteamUser() = default;
};

inline ISteamUser* SteamUser() { return SteamUserInterface<ISteamUser>(); }
