#pragma once
// Steam's interface to remote-play sessions, reached through the client user's handle.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include <cstdint>

using RemotePlaySessionID_t = std::uint32_t;

enum ESteamDeviceFormFactor : std::int32_t
{
    k_ESteamDeviceFormFactorUnknown = 0,
    k_ESteamDeviceFormFactorPhone = 1,
    k_ESteamDeviceFormFactorTablet = 2,
    k_ESteamDeviceFormFactorComputer = 3,
    k_ESteamDeviceFormFactorTV = 4,
};

class ISteamRemotePlay
{
public:
    static constexpr const char* Version = "STEAMREMOTEPLAY_INTERFACE_VERSION001";

    virtual std::uint32_t GetSessionCount() = 0;
    // 0 for an index out of range.
    virtual RemotePlaySessionID_t GetSessionID(int SessionIndex) = 0;
    // The invalid ID for an unknown session.
    virtual CSteamID GetSessionSteamID(RemotePlaySessionID_t SessionID) = 0;
    // Zero-terminated UTF-8; null for an unknown session.
    virtual const char* GetSessionClientName(RemotePlaySessionID_t SessionID) = 0;
    virtual ESteamDeviceFormFactor GetSessionClientFormFactor(RemotePlaySessionID_t SessionID) = 0;
    virtual bool BGetSessionClientResolution(RemotePlaySessionID_t SessionID, int* ResolutionX,
                                             int* ResolutionY) = 0;
    virtual bool BSendRemotePlayTogetherInvite(CSteamID SteamIDFriend) = 0;

protected:
    ~ISteamRemotePlay() = default;
};

inline ISteamRemotePlay* SteamRemotePlay() { return SteamUserInterface<ISteamRemotePlay>(); }
