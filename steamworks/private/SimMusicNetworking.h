#pragma once
// The simulated ISteamMusic, ISteamNetworking, ISteamNetworkingUtils and ISteamParentalSettings,
// answering from the music, networking, ping and parental parts of FSteamSimState.
#include "ISteamMusic.h"
#include "ISteamNetworking.h"
#include "ISteamNetworkingUtils.h"
#include "ISteamParentalSettings.h"
#include "SimInterface.h"
#include <vector>

class FSimMusic final : public ISteamMusic, private FSimInterface
{
public:
    FSimMusic() : FSimInterface("ISteamMusic") {}

    bool BIsEnabled() override;
    bool BIsPlaying() override;
    AudioPlayback_Status GetPlaybackStatus() override;
    void Play() override;
    void Pause() override;
    void PlayPrevious() override;
    void PlayNext() override;
    void SetVolume(float Volume) override;
    float GetVolume() override;
};

class FSimNetworking final : public ISteamNetworking, private FSimInterface
{
public:
    FSimNetworking() : FSimInterface("ISteamNetworking") {}

    bool SendP2PPacket(CSteamID SteamIDRemote, const void* Data, std::uint32_t Size, EP2PSend SendType,
                       int Channel) override;
    bool IsP2PPacketAvailable(std::uint32_t* MessageSize, int Channel) override;
    bool ReadP2PPacket(void* Dest, std::uint32_t DestSize, std::uint32_t* MessageSize, CSteamID* SteamIDRemote,
                       int Channel) override;
    bool AcceptP2PSessionWithUser(CSteamID SteamIDRemote) override;
    bool CloseP2PSessionWithUser(CSteamID SteamIDRemote) override;
    bool CloseP2PChannelWithUser(CSteamID SteamIDRemote, int Channel) override;
    bool GetP2PSessionState(CSteamID SteamIDRemote, P2PSessionState_t* State) override;
    bool AllowP2PPacketRelay(bool bAllow) override;
};

// One each on the client and the game-server side, over the same ping data.
class FSimNetworkingUtils final : public ISteamNetworkingUtils, private FSimInterface
{
public:
    explicit FSimNetworkingUtils(const char* InName) : FSimInterface(InName) {}

    bool CheckPingDataUpToDate(float MaxAgeSeconds) override;
    float GetLocalPingLocation(SteamNetworkPingLocation_t& Result) override;
    int EstimatePingTimeBetweenTwoLocations(const SteamNetworkPingLocation_t& Location1,
                                            const SteamNetworkPingLocation_t& Location2) override;
    int EstimatePingTimeFromLocalHost(const SteamNetworkPingLocation_t& RemoteLocation) override;
    void ConvertPingLocationToString(const SteamNetworkPingLocation_t& Location, char* Buffer,
                                     int BufferSize) override;
    bool ParsePingLocationString(const char* String, SteamNetworkPingLocation_t& Result) override;
};

class FSimParentalSettings final : public ISteamParentalSettings, private FSimInterface
{
public:
    FSimParentalSettings() : FSimInterface("ISteamParentalSettings") {}

    bool BIsParentalLockEnabled() override;
    bool BIsParentalLockLocked() override;
    bool BIsAppBlocked(AppId_t AppID) override;
    bool BIsAppInBlockList(AppId_t AppID) override;
    bool BIsFeatureBlocked(EParentalFeature Feature) override;
    bool BIsFeatureInBlockList(EParentalFeature Feature) override;
};

// Under the lock: a packet from Peer arrives on Channel. A peer without a session gets one that
// waits for the game to accept it, and Steam asks the game with P2PSessionRequest_t.
void ReceiveSimP2PPacket(FSteamSimCore& Core, CSteamID Peer, int Channel, std::vector<std::uint8_t> Bytes);

// A playlist, a session with a friend on a LAN address, a local ping location, a locked
// parental lock with a blocked app and two blocked features.
void AddSimMusicNetworkingDefaults(FSteamSimState& State);
