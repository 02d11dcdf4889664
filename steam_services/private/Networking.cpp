/*
 * Gives scripts Steam's peer-to-peer packet calls through UNetworking. A receiver asks
 * IsP2PPacketAvailable for the size of the next packet and then passes that size and the same
 * channel to ReadP2PPacket. Most methods forward to ISteamNetworking through Call, while
 * ReadP2PPacket uses the interface directly because it manages a buffer. Methods with output
 * parameters reset them first, so a failed call does not leave old values behind.
 */
#include "Networking.h"
#include "ISteamNetworking.h"
#include "QuillonBuffers.h"
#include <algorithm>

using QuillonSteam::Call;

VCLASS_REFLECT(UNetworking, "/Script/Quillon")
{
    B.Function("SendP2PPacket", &UNetworking::SendP2PPacket, {"SteamIDRemote", "Data", "P2PSendType", "Channel"});
    B.Function("IsP2PPacketAvailable", &UNetworking::IsP2PPacketAvailable, {"MessageSize", "Channel"});
    B.Function("ReadP2PPacket", &UNetworking::ReadP2PPacket, {"Data", "OutSteamIdRemote", "MessageSize", "Channel"});
    B.Function("AcceptP2PSessionWithUser", &UNetworking::AcceptP2PSessionWithUser, {"SteamIDRemote"});
    B.Function("CloseP2PSessionWithUser", &UNetworking::CloseP2PSessionWithUser, {"SteamIDRemote"});
    B.Function("CloseP2PChannelWithUser", &UNetworking::CloseP2PChannelWithUser, {"SteamIDRemote", "Channel"});
    B.Function("GetP2PSessionState", &UNetworking::GetP2PSessionState, {"SteamIDRemote", "ConnectionState"});
    B.Function("AllowP2PPacketRelay", &UNetworking::AllowP2PPacketRelay, {"bAllow"});

    B.Property("OnP2PSessionRequestDelegate", &UNetworking::OnP2PSessionRequestDelegate, CPF_BlueprintAssignable);
    B.Property("OnP2PSessionConnectFailDelegate", &UNetworking::OnP2PSessionConnectFailDelegate,
               CPF_BlueprintAssignable);
}

bool UNetworking::SendP2PPacket(FSteamID SteamIDRemote, const std::vector<uint8>& Data, ESteamP2PSend P2PSendType,
                                int32 Channel)
{
    // Steam takes a pointer and a length, so the vector is turned into that pair, held in a local
    // that lives until the call returns.
    const QuillonBuffers::FSteamBytes Bytes = QuillonBuffers::ToSteamBytes(Data);
    return Call<bool>(&ISteamNetworking::SendP2PPacket, SteamIDRemote, Bytes.Data, Bytes.Size, P2PSendType, Channel);
}

bool UNetworking::IsP2PPacketAvailable(int32& MessageSize, int32 Channel)
{
    // The size is zeroed before the call and again after a negative answer, so it is nonzero only
    // when a packet is waiting.
    MessageSize = 0;
    const bool bAvailable = Call<bool>(&ISteamNetworking::IsP2PPacketAvailable, MessageSize, Channel);
    if (!bAvailable)
        MessageSize = 0;
    return bAvailable;
}

bool UNetworking::ReadP2PPacket(std::vector<uint8>& Data, FSteamID& OutSteamIdRemote, int32 MessageSize,
                                int32 Channel)
{
    // Both outputs are emptied before the first check, so each path that returns false leaves no
    // bytes or sender from an earlier packet.
    Data.clear();
    OutSteamIdRemote = FSteamID();
    ISteamNetworking* Networking = SteamNetworking();
    // The size comes from a script and sizes a buffer: no packet is larger than Steam's largest.
    std::vector<uint8> Buffer = QuillonBuffers::ZeroFilled<uint8>(MessageSize, k_cubP2PReliableMax);
    // With no room to read into, Steam is not called and the packet stays in its queue.
    if (!Networking || Buffer.empty())
        return false;
    uint32 Read = 0;
    CSteamID Sender;
    if (!Networking->ReadP2PPacket(Buffer.data(), static_cast<uint32>(Buffer.size()), &Read, &Sender, Channel))
        return false;
    // Read is the number of bytes Steam wrote, which may be less than the room offered: with a
    // MessageSize of 1200 and a 300-byte packet the buffer shrinks to 300. The minimum keeps
    // resize from ever growing it with bytes that were not received.
    Buffer.resize(std::min<size_t>(Read, Buffer.size()));
    Data = std::move(Buffer);
    OutSteamIdRemote = FSteamID(Sender);
    return true;
}

bool UNetworking::AcceptP2PSessionWithUser(FSteamID SteamIDRemote)
{
    // Accepting is the answer to a session request event; sending a packet to that user also
    // counts as accepting.
    return Call<bool>(&ISteamNetworking::AcceptP2PSessionWithUser, SteamIDRemote);
}

bool UNetworking::CloseP2PSessionWithUser(FSteamID SteamIDRemote)
{
    return Call<bool>(&ISteamNetworking::CloseP2PSessionWithUser, SteamIDRemote);
}

bool UNetworking::CloseP2PChannelWithUser(FSteamID SteamIDRemote, int32 Channel)
{
    // Other channels to the same user stay open, unlike with CloseP2PSessionWithUser.
    return Call<bool>(&ISteamNetworking::CloseP2PChannelWithUser, SteamIDRemote, Channel);
}

bool UNetworking::GetP2PSessionState(FSteamID SteamIDRemote, FSteamP2PSessionState& ConnectionState)
{
    ConnectionState = FSteamP2PSessionState();
    // Steam fills its own record, and ConnectionState is replaced only once the call has
    // succeeded; otherwise it keeps the defaults set above.
    P2PSessionState_t Record{};
    if (!Call<bool>(&ISteamNetworking::GetP2PSessionState, SteamIDRemote, Record))
        return false;
    ConnectionState = FSteamP2PSessionState::FromRecord(Record);
    return true;
}

bool UNetworking::AllowP2PPacketRelay(bool bAllow)
{
    return Call<bool>(&ISteamNetworking::AllowP2PPacketRelay, bAllow);
}
