#pragma once
// The callbacks of ISteamMusic and ISteamNetworking. Each record carries its callback id; the
// sizes are fixed so that a record copied byte for byte keeps its meaning.
#include "CSteamID.h"
#include "ISteamMusic.h"
#include "ISteamNetworking.h"
#include <cstdint>

inline constexpr int k_iSteamNetworkingCallbacks = 1200;
inline constexpr int k_iSteamMusicCallbacks = 4000;

// Carries nothing: the game asks GetPlaybackStatus again.
struct PlaybackStatusHasChanged_t
{
    static constexpr int k_iCallback = k_iSteamMusicCallbacks + 1;
};
static_assert(sizeof(PlaybackStatusHasChanged_t) == 1);

struct VolumeHasChanged_t
{
    static constexpr int k_iCallback = k_iSteamMusicCallbacks + 2;
    float NewVolume;
};
static_assert(sizeof(VolumeHasChanged_t) == 4);

// A peer sent a packet while no session with it was open; accepting opens one.
struct P2PSessionRequest_t
{
    static constexpr int k_iCallback = k_iSteamNetworkingCallbacks + 2;
    CSteamID SteamIDRemote;
};
static_assert(sizeof(P2PSessionRequest_t) == 8);

struct P2PSessionConnectFail_t
{
    static constexpr int k_iCallback = k_iSteamNetworkingCallbacks + 3;
    CSteamID SteamIDRemote;
    std::uint8_t P2PSessionError;  // an EP2PSessionError
};
static_assert(sizeof(P2PSessionConnectFail_t) == 12);
