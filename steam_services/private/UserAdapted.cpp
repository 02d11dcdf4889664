/*
 * Carries out the user calls that need more than a plain conversion: an address given as text,
 * ticket bytes, and voice data. Voice is read in compressed form by GetVoice and turned into
 * samples by DecompressVoice; both size a buffer before Steam writes and cut it to the written
 * length afterwards.
 */
#include "AuthTickets.h"
#include "QuillonBuffers.h"
#include "QuillonText.h"
#include "User.h"
#include <algorithm>

using QuillonSteam::Call;
using QuillonSteam::CallOr;
using QuillonSteam::ESteamSide;
using QuillonSteam::FromSteam;

namespace
{
// What DecompressVoice tries first: most voice packets fit.
constexpr uint32 FirstDecompressSize = 20480;

// Steam's written count, kept to the buffer it wrote into.
void CutToWritten(std::vector<uint8>& Buffer, uint32 Written)
{
    // The minimum means the resize can shrink and not grow: 500 written into 20480 leaves 500,
    // while a reported 30000 leaves 20480.
    Buffer.resize(std::min<size_t>(Written, Buffer.size()));
}
}  // namespace

void UUser::AdvertiseGame(FSteamID SteamIDGameServer, const FString& ServerIP, int32 ServerPort)
{
    Call(&ISteamUser::AdvertiseGame, SteamIDGameServer, QuillonText::ToIPv4(ServerIP), ServerPort);
}

ESteamBeginAuthSessionResult UUser::BeginAuthSession(const std::vector<uint8>& Ticket, FSteamID SteamID)
{
    return QuillonAuthTickets::BeginSession<ISteamUser, ESteamSide::Client>(Ticket, SteamID);
}

FSteamTicketHandle UUser::GetAuthSessionTicket(std::vector<uint8>& Ticket)
{
    return QuillonAuthTickets::GetTicket<ISteamUser, ESteamSide::Client>(Ticket);
}

ESteamVoiceResult UUser::GetAvailableVoice(int32& CompressedBytes, int32& UncompressedBytes,
                                           int32 UncompressedVoiceDesiredSampleRate)
{
    // Zeroed first so a caller sees 0 and not stale values when Steam isn't available and the
    // fallback result is returned.
    CompressedBytes = 0;
    UncompressedBytes = 0;
    return CallOr(ESteamVoiceResult::NotInitialized, &ISteamUser::GetAvailableVoice, CompressedBytes,
                  UncompressedBytes, UncompressedVoiceDesiredSampleRate);
}

ESteamVoiceResult UUser::GetVoice(std::vector<uint8>& DestBuffer, int32& BytesWritten)
{
    DestBuffer.clear();
    BytesWritten = 0;
    ISteamUser* User = SteamUser();
    if (!User)
        return ESteamVoiceResult::NotInitialized;
    uint32 Available = 0;
    // The result is not looked at: with nothing available the size stays 0, and GetVoice below
    // reports the reason.
    User->GetAvailableVoice(&Available, nullptr, 0);
    DestBuffer = QuillonBuffers::ZeroFilled<uint8>(Available, QuillonBuffers::MaxBytes);
    uint32 Written = 0;
    const EVoiceResult Result = User->GetVoice(true, DestBuffer.data(), static_cast<uint32>(DestBuffer.size()),
                                               &Written, false, nullptr, 0, nullptr, 0);
    CutToWritten(DestBuffer, Written);
    BytesWritten = static_cast<int32>(DestBuffer.size());
    return FromSteam<ESteamVoiceResult>(Result);
}

// The size of the second try comes from a peer's data, through Steam: it is bounded before
// anything is allocated.
ESteamVoiceResult UUser::DecompressVoice(const std::vector<uint8>& CompressedBuffer, int32 DesiredSampleRate,
                                         std::vector<uint8>& DestBuffer)
{
    DestBuffer.clear();
    ISteamUser* User = SteamUser();
    if (!User)
        return ESteamVoiceResult::NotInitialized;
    const QuillonBuffers::FSteamBytes Compressed = QuillonBuffers::ToSteamBytes(CompressedBuffer);
    const uint32 SampleRate = static_cast<uint32>(DesiredSampleRate);
    // The buffer is captured by reference, so the second call picks up its new address and size.
    auto Decompress = [&](uint32& Written) {
        Written = 0;
        return User->DecompressVoice(Compressed.Data, static_cast<uint32>(Compressed.Size), DestBuffer.data(),
                                     static_cast<uint32>(DestBuffer.size()), &Written, SampleRate);
    };
    DestBuffer.assign(FirstDecompressSize, 0);
    uint32 Written = 0;
    EVoiceResult Result = Decompress(Written);
    if (Result == k_EVoiceResultBufferTooSmall)
    {
        // On a too small buffer Written holds the size needed, such as 50000. If the bound would
        // lower it, the call gives up with an empty buffer and the too small result.
        if (Written > static_cast<uint32>(QuillonBuffers::BoundBytes(Written)))
        {
            DestBuffer.clear();
            return FromSteam<ESteamVoiceResult>(Result);
        }
        DestBuffer.assign(Written, 0);
        // One retry at exactly the size asked for; whatever this returns is final.
        Result = Decompress(Written);
    }
    CutToWritten(DestBuffer, Written);
    return FromSteam<ESteamVoiceResult>(Result);
}
