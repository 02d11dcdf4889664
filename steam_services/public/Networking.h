#pragma once
// Steam's peer-to-peer packets for scripts: sessions with peers, packets sent and read per
// channel, relay use, and the events of a peer asking for a session or one failing. Without
// Steam's networking interface nothing is asked: answers are false and 0, outputs stay empty.
#include "MusicNetworkingTypes.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include <vector>

class UNetworking : public UQuillonSubsystem
{
    VCLASS(UNetworking, UQuillonSubsystem)
public:
    UNetworking() : UQuillonSubsystem(ESteamSubsystem::Networking) {}

    bool SendP2PPacket(FSteamID SteamIDRemote, const std::vector<uint8>& Data, ESteamP2PSend P2PSendType,
                       int32 Channel);
    // MessageSize is 0 unless a packet waits on the channel.
    bool IsP2PPacketAvailable(int32& MessageSize, int32 Channel);
    // Reads the channel's next packet into a buffer of MessageSize bytes (at most the largest packet
    // Steam sends); Data ends with the bytes read. Without room for a byte nothing is read and the
    // packet stays queued.
    bool ReadP2PPacket(std::vector<uint8>& Data, FSteamID& OutSteamIdRemote, int32 MessageSize, int32 Channel);
    bool AcceptP2PSessionWithUser(FSteamID SteamIDRemote);
    bool CloseP2PSessionWithUser(FSteamID SteamIDRemote);
    bool CloseP2PChannelWithUser(FSteamID SteamIDRemote, int32 Channel);
    // ConnectionState is all zero and empty unless Steam knows a session with the peer.
    bool GetP2PSessionState(FSteamID SteamIDRemote, FSteamP2PSessionState& ConnectionState);
    bool AllowP2PPacketRelay(bool bAllow);

    // The events.
    FOnP2PSessionRequest OnP2PSessionRequestDelegate;
    FOnP2PSessionConnectFail OnP2PSessionConnectFailDelegate;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<P2PSessionRequest_t> SessionRequestCallback{this, OnP2PSessionRequestDelegate,
                                                              &FP2PSessionRequest::FromRecord};
    TQuillonEvent<P2PSessionConnectFail_t> SessionConnectFailCallback{this, OnP2PSessionConnectFailDelegate,
                                                                      &FP2PSessionConnectFail::FromRecord};
};
