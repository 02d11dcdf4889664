#pragma once
// What the simulated Steam keeps of the music player, peer-to-peer sessions and their packets,
// relay ping locations and parental settings. Tests read and change it through
// FSteamSimulation::EditState, and deliver a peer's packet with FSteamSimulation::ReceiveP2PPacket.
#include "CSteamID.h"
#include "ISteamMusic.h"
#include "ISteamNetworking.h"
#include "ISteamParentalSettings.h"
#include "SteamApiTypes.h"
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FSteamSimMusicState
{
    bool bEnabled = true;
    AudioPlayback_Status Status = AudioPlayback_Paused;
    float Volume = 0.8f;
    std::vector<std::string> Tracks;  // the playlist
    int CurrentTrack = 0;
};

struct FSteamSimP2PSession
{
    // Accepted (or opened by sending): the peer's packets can be read. A peer that sends first
    // waits for AcceptP2PSessionWithUser, and Steam asks the game with P2PSessionRequest_t.
    bool bAccepted = false;
    bool bConnectionActive = false;
    bool bConnecting = false;
    EP2PSessionError Error = k_EP2PSessionErrorNone;
    bool bUsingRelay = false;
    std::int32_t BytesQueuedForSend = 0;
    std::int32_t PacketsQueuedForSend = 0;
    std::uint32_t RemoteIP = 0;  // most significant byte first
    std::uint16_t RemotePort = 0;
};

struct FSteamSimP2PPacket
{
    CSteamID Peer;  // the sender of a received packet, the receiver of a sent one
    int Channel = 0;
    EP2PSend SendType = k_EP2PSendReliable;  // for sent packets
    std::vector<std::uint8_t> Bytes;
};

struct FSteamSimNetworkingState
{
    std::map<CSteamID, FSteamSimP2PSession> Sessions;  // by peer
    std::vector<FSteamSimP2PPacket> Received;          // in arrival order, all channels
    std::vector<FSteamSimP2PPacket> Sent;              // in the order sent
    bool bRelayAllowed = true;
};

struct FSteamSimNetworkingUtilsState
{
    // The local host's location in its text form: relay codes with their pings in milliseconds.
    std::string LocalPingLocation = "fra=12,ams=19,lhr=27";
    float PingDataAge = 42.5f;  // seconds
    int PingRefreshes = 0;      // how often a check found the data too old
};

struct FSteamSimParentalState
{
    bool bLockEnabled = true;
    bool bLockLocked = true;
    std::set<AppId_t> BlockedApps;
    std::set<EParentalFeature> BlockedFeatures;
};
