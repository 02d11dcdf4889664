#pragma once
// Steam's interface to relay network and ping utilities. It belongs to no user: it is reached
// with user handle 0, on the client side or, without one, on the game server's.
#include "SteamApiInternal.h"
#include <cstdint>

// Where this host sits on Steam's relay network, in a binary form only Steam reads. Steam writes
// it whole when it reports or parses a location, and leaves it as it was when a text does not parse.
struct SteamNetworkPingLocation_t
{
    std::uint8_t Data[512];
};
static_assert(sizeof(SteamNetworkPingLocation_t) == 512);

// The longest text form of a location, with its zero.
inline constexpr int k_cchMaxSteamNetworkingPingLocationString = 1024;
// Estimates that are no time: no relay in common, or no ping data yet.
inline constexpr int k_nSteamNetworkingPing_Failed = -1;
inline constexpr int k_nSteamNetworkingPing_Unknown = -2;

class ISteamNetworkingUtils
{
public:
    static constexpr const char* Version = "SteamNetworkingUtils004";

    // Whether the local ping data is at most MaxAgeSeconds old; if not, Steam measures it again.
    virtual bool CheckPingDataUpToDate(float MaxAgeSeconds) = 0;
    // Writes the local location; answers its age in seconds, or -1 while Steam has none.
    virtual float GetLocalPingLocation(SteamNetworkPingLocation_t& Result) = 0;
    // Milliseconds, or k_nSteamNetworkingPing_Failed.
    virtual int EstimatePingTimeBetweenTwoLocations(const SteamNetworkPingLocation_t& Location1,
                                                    const SteamNetworkPingLocation_t& Location2) = 0;
    virtual int EstimatePingTimeFromLocalHost(const SteamNetworkPingLocation_t& RemoteLocation) = 0;
    // The text form, cut to fit and always zero-terminated when BufferSize is above 0.
    virtual void ConvertPingLocationToString(const SteamNetworkPingLocation_t& Location, char* Buffer,
                                             int BufferSize) = 0;
    // False for a text that is no location; Result is then not written.
    virtual bool ParsePingLocationString(const char* String, SteamNetworkPingLocation_t& Result) = 0;

protected:
    ~ISteamNetworkingUtils() = default;
};

inline ISteamNetworkingUtils* SteamNetworkingUtils()
{
    if (void* Client = SteamInternal_FindOrCreateUserInterface(0, ISteamNetworkingUtils::Version))
        return static_cast<ISteamNetworkingUtils*>(Client);
    return static_cast<ISteamNetworkingUtils*>(
        SteamInternal_FindOrCreateGameServerInterface(0, ISteamNetworkingUtils::Version));
}
