#pragma once
// Steam's interface to peer-to-peer packets, reached through the client user's handle.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include <cstdint>

enum EP2PSend : std::int32_t
{
    k_EP2PSendUnreliable = 0,
    k_EP2PSendUnreliableNoDelay = 1,
    k_EP2PSendReliable = 2,
    k_EP2PSendReliableWithBuffering = 3,
};

enum EP2PSessionError : std::int32_t
{
    k_EP2PSessionErrorNone = 0,
    k_EP2PSessionErrorNotRunningApp = 1,
    k_EP2PSessionErrorNoRightsToApp = 2,
    k_EP2PSessionErrorDestinationNotLoggedIn = 3,
    k_EP2PSessionErrorTimeout = 4,
    k_EP2PSessionErrorMax = 5,
};

// The largest packet of each kind Steam sends.
inline constexpr std::uint32_t k_cubP2PUnreliableMax = 1200;
inline constexpr std::uint32_t k_cubP2PReliableMax = 1024 * 1024;

// One session with a peer. The flags are bytes, read non-zero as true.
struct P2PSessionState_t
{
    std::uint8_t bConnectionActive;
    std::uint8_t bConnecting;
    std::uint8_t P2PSessionError;  // an EP2PSessionError
    std::uint8_t bUsingRelay;
    std::int32_t BytesQueuedForSend;
    std::int32_t PacketsQueuedForSend;
    std::uint32_t RemoteIP;  // most significant byte first: 192.168.0.1 is 0xC0A80001
    std::uint16_t RemotePort;
};
static_assert(sizeof(P2PSessionState_t) == 20);

class ISteamNetworking
{
public:
    static constexpr const char* Version = "SteamNetworking006";

    // Opens a session with the peer if there is none; false for an invalid peer, no data or a
    // packet larger than its send type allows.
    virtual bool SendP2PPacket(CSteamID SteamIDRemote, const void* Data, std::uint32_t Size, EP2PSend SendType,
                               int Channel) = 0;
    // The size of the next packet on the channel.
    virtual bool IsP2PPacketAvailable(std::uint32_t* MessageSize, int Channel) = 0;
    // Takes the next packet of the channel, copying at most DestSize of its bytes into Dest;
    // MessageSize receives the count copied and SteamIDRemote the sender.
    virtual bool ReadP2PPacket(void* Dest, std::uint32_t DestSize, std::uint32_t* MessageSize,
                               CSteamID* SteamIDRemote, int Channel) = 0;
    virtual bool AcceptP2PSessionWithUser(CSteamID SteamIDRemote) = 0;
    virtual bool CloseP2PSessionWithUser(CSteamID SteamIDRemote) = 0;
    virtual bool CloseP2PChannelWithUser(CSteamID SteamIDRemote, int Channel) = 0;
    // False, and State untouched, when there is no session with the peer.
    virtual bool GetP2PSessionState(CSteamID SteamIDRemote, P2PSessionState_t* State) = 0;
    virtual bool AllowP2PPacketRelay(bool bAllow) = 0;

protected:
    ~ISteamNetworking() = default;
};

inline ISteamNetworking* SteamNetworking() { return SteamUserInterface<ISteamNetworking>(); }
