#pragma once
// Steam's relay-network ping locations for scripts: the local location and its age, ping
// estimates between locations, and locations to and from their text form. The interface belongs
// to no user: the client's is used, and without it the game server's. Without either nothing is
// asked: the answers are false and 0, and the outputs are left as they are (String emptied).
#include "MusicNetworkingTypes.h"
#include "QuillonSubsystem.h"

class UNetworkingUtils : public UQuillonSubsystem
{
    VCLASS(UNetworkingUtils, UQuillonSubsystem)
public:
    UNetworkingUtils() : UQuillonSubsystem(ESteamSubsystem::NetworkingUtils) {}

    bool CheckPingDataUpToDate(float MaxAgeSeconds);
    // Asks Steam to measure the relay network, with an age no ping data ever reaches.
    void InitRelayNetworkAccess();
    // The age of the local location in seconds.
    float GetLocalPingLocation(FSteamNetworkPingLocation& Result);
    // Milliseconds.
    int32 EstimatePingTimeBetweenTwoLocations(const FSteamNetworkPingLocation& Location1,
                                              const FSteamNetworkPingLocation& Location2);
    int32 EstimatePingTimeFromLocalHost(const FSteamNetworkPingLocation& RemoteLocation);
    // String is Steam's own text of the location Location parses to.
    void ConvertPingLocationToString(const FSteamNetworkPingLocation& Location, FString& String);
    bool ParsePingLocationString(const FString& String, FSteamNetworkPingLocation& Result);
};
