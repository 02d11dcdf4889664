#pragma once
// The simulated ISteamUser: the user's identity, tickets and auth sessions (SimAuthTickets.h),
// voice captured into a queue of compressed bytes, and the store sign-in as a call result.
#include "ISteamUser.h"
#include "SimInterface.h"

class FSimUser final : public ISteamUser, private FSimInterface
{
public:
    FSimUser() : FSimInterface("ISteamUser") {}

    bool BLoggedOn() override;
    CSteamID GetSteamID() override;

    void StartVoiceRecording() override;
    void StopVoiceRecording() override;
    EVoiceResult GetAvailableVoice(std::uint32_t* Compressed, std::uint32_t* UncompressedDeprecated,
                                   std::uint32_t UncompressedSampleRateDeprecated) override;
    EVoiceResult GetVoice(bool bWantCompressed, void* Dest, std::uint32_t DestSize, std::uint32_t* BytesWritten,
                          bool bWantUncompressedDeprecated, void* UncompressedDestDeprecated,
                          std::uint32_t UncompressedDestSizeDeprecated,
                          std::uint32_t* UncompressedBytesWrittenDeprecated,
                          std::uint32_t UncompressedSampleRateDeprecated) override;
    EVoiceResult DecompressVoice(const void* Compressed, std::uint32_t CompressedSize, void* Dest,
                                 std::uint32_t DestSize, std::uint32_t* BytesWritten,
                                 std::uint32_t SampleRate) override;
    std::uint32_t GetVoiceOptimalSampleRate() override;

    HAuthTicket GetAuthSessionTicket(void* Ticket, int MaxTicket, std::uint32_t* TicketSize,
                                     const SteamNetworkingIdentity* Identity) override;
    HAuthTicket GetAuthTicketForWebApi(const char* Identity) override;
    EBeginAuthSessionResult BeginAuthSession(const void* Ticket, int TicketSize, CSteamID SteamID) override;
    void EndAuthSession(CSteamID SteamID) override;
    void CancelAuthTicket(HAuthTicket Ticket) override;

    bool BIsBehindNAT() override;
    void AdvertiseGame(CSteamID SteamIDGameServer, std::uint32_t ServerIP, std::uint16_t ServerPort) override;
    SteamAPICall_t RequestStoreAuthURL(const char* RedirectURL) override;

    bool BIsPhoneVerified() override;
    bool BIsTwoFactorEnabled() override;
    bool BIsPhoneIdentifying() override;
    bool BIsPhoneRequiringVerification() override;
    int GetGameBadgeLevel(int Series, bool bFoil) override;
    int GetPlayerSteamLevel() override;

private:
    // An account flag of the simulated user's.
    bool Flag(const char* Method, bool FSteamSimUserState::*Member);
};
