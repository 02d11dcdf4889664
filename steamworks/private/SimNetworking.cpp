/*
 * Simulates peer-to-peer packets over three shared parts of the networking state: sessions by
 * peer, packets received and packets sent. ReceiveSimP2PPacket puts incoming packets in the queue,
 * and the game reads them by channel once the peer's session is accepted, either by
 * AcceptP2PSessionWithUser or by sending to that peer. Sent packets are recorded in Sent and are
 * not looped back to Received. Closing a session or a channel discards what the peer still had
 * waiting there.
 */
#include "SimMusicNetworking.h"
#include "SteamMusicNetworkingRecords.h"
#include <algorithm>
#include <cstring>

namespace
{
FSteamSimNetworkingState& Net(FSteamSimCore& Core) { return Core.State.Networking; }

FSteamSimP2PSession* FindSession(FSteamSimCore& Core, CSteamID Peer)
{
    // Uses find, not the index operator, so that looking up a peer never creates a session for it.
    auto Found = Net(Core).Sessions.find(Peer);
    return Found == Net(Core).Sessions.end() ? nullptr : &Found->second;
}

bool IsPeer(CSteamID SteamID)
{
    return SteamID.GetAccountType() == k_EAccountTypeIndividual && SteamID.GetAccountID() != 0;
}

std::uint32_t MaxPacket(EP2PSend SendType)
{
    // Both unreliable types share the smaller limit; every other type gets the reliable one.
    const bool bUnreliable = SendType == k_EP2PSendUnreliable || SendType == k_EP2PSendUnreliableNoDelay;
    return bUnreliable ? k_cubP2PUnreliableMax : k_cubP2PReliableMax;
}

// The next packet on the channel from a peer whose session the game accepted.
std::vector<FSteamSimP2PPacket>::iterator NextPacket(FSteamSimCore& Core, int Channel)
{
    auto& Received = Net(Core).Received;
    // Searches from the front, so packets on a channel come out in arrival order. Packets from a
    // peer not yet accepted are passed over but stay queued, and they don't block later packets
    // from accepted peers.
    return std::find_if(Received.begin(), Received.end(), [&](const FSteamSimP2PPacket& Packet) {
        const FSteamSimP2PSession* Session = FindSession(Core, Packet.Peer);
        return Packet.Channel == Channel && Session && Session->bAccepted;
    });
}

void OpenSession(FSteamSimP2PSession& Session)
{
    // Shared by accepting and sending, so both leave a session in the same state, with any earlier
    // error cleared.
    Session.bAccepted = true;
    Session.bConnectionActive = true;
    Session.bConnecting = false;
    Session.Error = k_EP2PSessionErrorNone;
}

// Drops the peer's received packets that Match (its channel, or all of them).
template <class FMatch>
void DropPackets(FSteamSimCore& Core, CSteamID Peer, FMatch&& Match)
{
    std::erase_if(Net(Core).Received,
                  [&](const FSteamSimP2PPacket& Packet) { return Packet.Peer == Peer && Match(Packet); });
}
}

bool FSimNetworking::SendP2PPacket(CSteamID SteamIDRemote, const void* Data, std::uint32_t Size, EP2PSend SendType,
                                   int Channel)
{
    // The size given to the log is capped at the reliable limit, which also keeps a huge Size from
    // turning negative in the cast to int.
    return Answer<bool>(
        "SendP2PPacket",
        [&](FSteamSimCore& Core) {
            // All checks come before the bytes are copied, so a refused packet leaves neither a
            // Sent entry nor a session.
            if (!IsPeer(SteamIDRemote) || !Data || Size == 0 || Size > MaxPacket(SendType))
                return false;
            const auto* Bytes = static_cast<const std::uint8_t*>(Data);
            // Copies the bytes, so the caller may reuse its buffer after the call.
            Net(Core).Sent.push_back({SteamIDRemote, Channel, SendType, {Bytes, Bytes + Size}});
            // Sending to a peer also accepts it: the index operator creates a missing session, and
            // packets already waiting from that peer become readable.
            OpenSession(Net(Core).Sessions[SteamIDRemote]);
            return true;
        },
        SteamIDRemote, FSimBytes{Data, static_cast<int>(std::min<std::uint32_t>(Size, k_cubP2PReliableMax))},
        SendType, Channel);
}

bool FSimNetworking::IsP2PPacketAvailable(std::uint32_t* MessageSize, int Channel)
{
    return Answer<bool>(
        "IsP2PPacketAvailable",
        [&](FSteamSimCore& Core) {
            const auto Next = NextPacket(Core, Channel);
            if (Next == Net(Core).Received.end())
                return false;
            // Reports the full size and leaves the packet queued, so the game can size its buffer
            // before reading.
            SimWrite(MessageSize, Next->Bytes.size());
            return true;
        },
        MessageSize, Channel);
}

bool FSimNetworking::ReadP2PPacket(void* Dest, std::uint32_t DestSize, std::uint32_t* MessageSize,
                                   CSteamID* SteamIDRemote, int Channel)
{
    return Answer<bool>(
        "ReadP2PPacket",
        [&](FSteamSimCore& Core) {
            const auto Next = NextPacket(Core, Channel);
            // A null Dest is accepted only with a DestSize of 0. That read copies nothing but
            // still removes the packet.
            if (Next == Net(Core).Received.end() || (!Dest && DestSize > 0))
                return false;
            // A short buffer truncates the packet: 10 bytes read into 4 report 4, and the other 6
            // are lost with the erase below.
            const size_t Copied = std::min<size_t>(DestSize, Next->Bytes.size());
            if (Copied > 0)
                std::memcpy(Dest, Next->Bytes.data(), Copied);
            SimWrite(MessageSize, Copied);
            SimWrite(SteamIDRemote, Next->Peer);
            // Must come last, since erasing invalidates Next, which the copies above still read.
            Net(Core).Received.erase(Next);
            return true;
        },
        Dest, DestSize, MessageSize, SteamIDRemote, Channel);
}

bool FSimNetworking::AcceptP2PSessionWithUser(CSteamID SteamIDRemote)
{
    return Answer<bool>(
        "AcceptP2PSessionWithUser",
        [&](FSteamSimCore& Core) {
            FSteamSimP2PSession* Session = FindSession(Core, SteamIDRemote);
            // Accepting works only on a session that exists; an unknown peer gets false and no
            // session.
            if (Session)
                OpenSession(*Session);
            return Session != nullptr;
        },
        SteamIDRemote);
}

bool FSimNetworking::CloseP2PSessionWithUser(CSteamID SteamIDRemote)
{
    return Answer<bool>(
        "CloseP2PSessionWithUser",
        [&](FSteamSimCore& Core) {
            // Without this, old packets would become readable again if the peer later got a new
            // accepted session.
            DropPackets(Core, SteamIDRemote, [](const FSteamSimP2PPacket&) { return true; });
            return Net(Core).Sessions.erase(SteamIDRemote) > 0;
        },
        SteamIDRemote);
}

bool FSimNetworking::CloseP2PChannelWithUser(CSteamID SteamIDRemote, int Channel)
{
    return Answer<bool>(
        "CloseP2PChannelWithUser",
        [&](FSteamSimCore& Core) {
            DropPackets(Core, SteamIDRemote,
                        [&](const FSteamSimP2PPacket& Packet) { return Packet.Channel == Channel; });
            // The session itself stays open. The answer tells whether the peer has one, not
            // whether packets were dropped.
            return FindSession(Core, SteamIDRemote) != nullptr;
        },
        SteamIDRemote, Channel);
}

bool FSimNetworking::GetP2PSessionState(CSteamID SteamIDRemote, P2PSessionState_t* State)
{
    return Answer<bool>(
        "GetP2PSessionState",
        [&](FSteamSimCore& Core) {
            const FSteamSimP2PSession* Session = FindSession(Core, SteamIDRemote);
            if (!Session || !State)
                return false;
            *State = {Session->bConnectionActive,     Session->bConnecting,
                      static_cast<std::uint8_t>(Session->Error), Session->bUsingRelay,
                      Session->BytesQueuedForSend,    Session->PacketsQueuedForSend,
                      Session->RemoteIP,              Session->RemotePort};
            return true;
        },
        SteamIDRemote, State);
}

bool FSimNetworking::AllowP2PPacketRelay(bool bAllow)
{
    return Answer<bool>(
        "AllowP2PPacketRelay",
        [&](FSteamSimCore& Core) {
            Net(Core).bRelayAllowed = bAllow;
            return true;
        },
        bAllow);
}

void ReceiveSimP2PPacket(FSteamSimCore& Core, CSteamID Peer, int Channel, std::vector<std::uint8_t> Bytes)
{
    Net(Core).Received.push_back({Peer, Channel, k_EP2PSendReliable, std::move(Bytes)});
    // A known session, accepted or still waiting, posts no second request: three packets from a
    // new peer queue three entries but ask the game once.
    if (FindSession(Core, Peer))
        return;
    FSteamSimP2PSession& Session = Net(Core).Sessions[Peer];
    Session.bConnecting = true;
    Core.Post(P2PSessionRequest_t{Peer});
}
