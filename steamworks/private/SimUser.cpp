#include "SimUser.h"
#include "SimAuthTickets.h"
#include "SimFriendsLookup.h"
#include "SteamUserRecords.h"
#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// What a compressed byte decompresses to: recognisable PCM bytes.
void Decompress(const std::uint8_t* Compressed, std::uint32_t CompressedSize, std::uint64_t PerByte,
                std::uint8_t* Dest)
{
    for (std::uint32_t Index = 0; Index < CompressedSize; ++Index)
        for (std::uint64_t Each = 0; Each < PerByte; ++Each)
            *Dest++ = static_cast<std::uint8_t>(Compressed[Index] + Each);
}
}

bool FSimUser::BLoggedOn()
{
    return Answer<bool>("BLoggedOn", [](FSteamSimCore& Core) { return Core.State.bLoggedOn; });
}

CSteamID FSimUser::GetSteamID()
{
    return Answer<CSteamID>("GetSteamID", [](FSteamSimCore& Core) { return Core.State.User.SteamID; });
}

void FSimUser::StartVoiceRecording()
{
    Act("StartVoiceRecording", [](FSteamSimCore& Core) { Core.State.UserAuth.bRecording = true; });
}

void FSimUser::StopVoiceRecording()
{
    Act("StopVoiceRecording", [](FSteamSimCore& Core) { Core.State.UserAuth.bRecording = false; });
}

// Voice already captured can still be fetched once recording stops.
EVoiceResult FSimUser::GetAvailableVoice(std::uint32_t* Compressed, std::uint32_t* UncompressedDeprecated,
                                         std::uint32_t UncompressedSampleRateDeprecated)
{
    return Answer<EVoiceResult>(
        "GetAvailableVoice",
        [&](FSteamSimCore& Core) {
            const FSteamSimUserState& Auth = Core.State.UserAuth;
            SimWrite(Compressed, Auth.Voice.size());
            SimWrite(UncompressedDeprecated, 0);
            if (!Auth.Voice.empty())
                return k_EVoiceResultOK;
            return Auth.bRecording ? k_EVoiceResultNoData : k_EVoiceResultNotRecording;
        },
        Compressed, UncompressedDeprecated, UncompressedSampleRateDeprecated);
}

EVoiceResult FSimUser::GetVoice(bool bWantCompressed, void* Dest, std::uint32_t DestSize, std::uint32_t* BytesWritten,
                                bool bWantUncompressedDeprecated, void* UncompressedDestDeprecated,
                                std::uint32_t UncompressedDestSizeDeprecated,
                                std::uint32_t* UncompressedBytesWrittenDeprecated,
                                std::uint32_t UncompressedSampleRateDeprecated)
{
    return Answer<EVoiceResult>(
        "GetVoice",
        [&](FSteamSimCore& Core) {
            std::vector<std::uint8_t>& Voice = Core.State.UserAuth.Voice;
            SimWrite(BytesWritten, 0);
            if (!bWantCompressed)
                return k_EVoiceResultOK;
            if (Voice.empty())
                return Core.State.UserAuth.bRecording ? k_EVoiceResultNoData : k_EVoiceResultNotRecording;
            if (!Dest || DestSize < Voice.size())
                return k_EVoiceResultBufferTooSmall;
            std::memcpy(Dest, Voice.data(), Voice.size());
            SimWrite(BytesWritten, Voice.size());
            Voice.clear();
            return k_EVoiceResultOK;
        },
        bWantCompressed, Dest, DestSize, BytesWritten, bWantUncompressedDeprecated, UncompressedDestDeprecated,
        UncompressedDestSizeDeprecated, UncompressedBytesWrittenDeprecated, UncompressedSampleRateDeprecated);
}

// Too small a buffer reports the size needed, as Steam does, so the caller can ask again.
EVoiceResult FSimUser::DecompressVoice(const void* Compressed, std::uint32_t CompressedSize, void* Dest,
                                       std::uint32_t DestSize, std::uint32_t* BytesWritten, std::uint32_t SampleRate)
{
    return Answer<EVoiceResult>(
        "DecompressVoice",
        [&](FSteamSimCore& Core) {
            const std::uint64_t PerByte = Core.State.UserAuth.DecompressedPerByte;
            const std::uint64_t Needed = std::min<std::uint64_t>(std::uint64_t(CompressedSize) * PerByte, UINT32_MAX);
            SimWrite(BytesWritten, 0);
            if (!Compressed && CompressedSize > 0)
                return k_EVoiceResultDataCorrupted;
            if (!Dest || DestSize < Needed)
            {
                SimWrite(BytesWritten, Needed);
                return k_EVoiceResultBufferTooSmall;
            }
            Decompress(static_cast<const std::uint8_t*>(Compressed), CompressedSize, PerByte,
                       static_cast<std::uint8_t*>(Dest));
            SimWrite(BytesWritten, Needed);
            return k_EVoiceResultOK;
        },
        FSimBytes{Compressed, static_cast<int>(CompressedSize)}, Dest, DestSize, BytesWritten, SampleRate);
}

std::uint32_t FSimUser::GetVoiceOptimalSampleRate()
{
    return Answer<std::uint32_t>("GetVoiceOptimalSampleRate",
                                 [](FSteamSimCore& Core) { return Core.State.UserAuth.OptimalSampleRate; });
}

HAuthTicket FSimUser::GetAuthSessionTicket(void* Ticket, int MaxTicket, std::uint32_t* TicketSize,
                                           const SteamNetworkingIdentity* Identity)
{
    return Answer<HAuthTicket>(
        "GetAuthSessionTicket",
        [&](FSteamSimCore& Core) {
            return SimIssueTicket(Core, ESteamSimSide::Client, Core.State.User.SteamID, Ticket, MaxTicket, TicketSize);
        },
        Ticket, MaxTicket, TicketSize, Identity);
}

HAuthTicket FSimUser::GetAuthTicketForWebApi(const char* Identity)
{
    return Answer<HAuthTicket>(
        "GetAuthTicketForWebApi", [](FSteamSimCore& Core) { return Core.State.UserAuth.NextWebApiTicket++; }, Identity);
}

EBeginAuthSessionResult FSimUser::BeginAuthSession(const void* Ticket, int TicketSize, CSteamID SteamID)
{
    return Answer<EBeginAuthSessionResult>(
        "BeginAuthSession",
        [&](FSteamSimCore& Core) { return SimBeginAuthSession(Core, ESteamSimSide::Client, Ticket, TicketSize, SteamID); },
        FSimBytes{Ticket, TicketSize}, TicketSize, SteamID);
}

void FSimUser::EndAuthSession(CSteamID SteamID)
{
    Act("EndAuthSession", [&](FSteamSimCore& Core) { SimEndAuthSession(Core, ESteamSimSide::Client, SteamID); },
        SteamID);
}

void FSimUser::CancelAuthTicket(HAuthTicket Ticket)
{
    Act("CancelAuthTicket", [&](FSteamSimCore& Core) { SimCancelTicket(Core, Ticket); }, Ticket);
}

bool FSimUser::Flag(const char* Method, bool FSteamSimUserState::*Member)
{
    return Answer<bool>(Method, [&](FSteamSimCore& Core) { return Core.State.UserAuth.*Member; });
}

bool FSimUser::BIsBehindNAT() { return Flag("BIsBehindNAT", &FSteamSimUserState::bBehindNAT); }
bool FSimUser::BIsPhoneVerified() { return Flag("BIsPhoneVerified", &FSteamSimUserState::bPhoneVerified); }
bool FSimUser::BIsTwoFactorEnabled() { return Flag("BIsTwoFactorEnabled", &FSteamSimUserState::bTwoFactorEnabled); }
bool FSimUser::BIsPhoneIdentifying() { return Flag("BIsPhoneIdentifying", &FSteamSimUserState::bPhoneIdentifying); }

bool FSimUser::BIsPhoneRequiringVerification()
{
    return Flag("BIsPhoneRequiringVerification", &FSteamSimUserState::bPhoneRequiringVerification);
}

void FSimUser::AdvertiseGame(CSteamID SteamIDGameServer, std::uint32_t ServerIP, std::uint16_t ServerPort)
{
    Act(
        "AdvertiseGame",
        [&](FSteamSimCore& Core) {
            Core.State.UserAuth.Advertised.push_back(std::to_string(SteamIDGameServer.ToUint64()) + " " +
                                                     std::to_string(ServerIP) + " " + std::to_string(ServerPort));
        },
        SteamIDGameServer, ServerIP, ServerPort);
}

SteamAPICall_t FSimUser::RequestStoreAuthURL(const char* RedirectURL)
{
    return Answer<SteamAPICall_t>(
        "RequestStoreAuthURL",
        [&](FSteamSimCore& Core) {
            StoreAuthURLResponse_t Response{};
            const std::string URL = Core.State.UserAuth.StoreAuthURL + "&redirect=" + (RedirectURL ? RedirectURL : "");
            CopySimText(URL, Response.URL, sizeof(Response.URL));
            return Core.Calls.Start(Response);
        },
        RedirectURL);
}

int FSimUser::GetGameBadgeLevel(int Series, bool bFoil)
{
    return Answer<int>(
        "GetGameBadgeLevel",
        [&](FSteamSimCore& Core) {
            const auto& Levels = Core.State.UserAuth.BadgeLevels;
            auto It = Levels.find(Series);
            const int Level = It == Levels.end() ? 0 : It->second;
            return bFoil ? std::max(Level - 1, 0) : Level;
        },
        Series, bFoil);
}

int FSimUser::GetPlayerSteamLevel()
{
    return Answer<int>("GetPlayerSteamLevel", [](FSteamSimCore& Core) { return Core.State.User.SteamLevel; });
}
