#pragma once
// The script types of the music, peer-to-peer networking, networking-utilities and parental
// settings interfaces: their enumerations (Steam's numbers) and the structs their functions and
// events deliver (each made from Steam's record by FromRecord).
#include "SteamID.h"
#include "SteamMusicNetworkingRecords.h"
#include "object/Reflection.h"

enum class ESteamAudioPlaybackStatus : uint8
{
    Undefined = 0,
    Playing = 1,
    Paused = 2,
    Idle = 3,
};
VENUM(ESteamAudioPlaybackStatus)

enum class ESteamP2PSend : uint8
{
    Unreliable = 0,
    UnreliableNoDelay = 1,
    Reliable = 2,
    ReliableWithBuffering = 3,
};
VENUM(ESteamP2PSend)

enum class ESteamP2PSessionError : uint8
{
    None = 0,
    NotRunningApp = 1,
    NoRightsToApp = 2,
    DestinationNotLoggedIn = 3,
    Timeout = 4,
    Max = 5,
};
VENUM(ESteamP2PSessionError)

enum class ESteamParentalFeature : uint8
{
    Invalid = 0,
    Store = 1,
    Community = 2,
    Profile = 3,
    Friends = 4,
    News = 5,
    Trading = 6,
    Settings = 7,
    Console = 8,
    Browser = 9,
    ParentalSetup = 10,
    Library = 11,
    Test = 12,
    Max = 13,
};
VENUM(ESteamParentalFeature)

// The player's status changed; it carries nothing, so scripts ask GetPlaybackStatus.
struct FPlaybackStatusHasChanged
{
    VSTRUCT(FPlaybackStatusHasChanged)
    static FPlaybackStatusHasChanged FromRecord(const PlaybackStatusHasChanged_t&) { return {}; }
};

struct FVolumeHasChanged
{
    VSTRUCT(FVolumeHasChanged)
    float Volume = 0.0f;
    static FVolumeHasChanged FromRecord(const VolumeHasChanged_t& Record);
};

struct FP2PSessionRequest
{
    VSTRUCT(FP2PSessionRequest)
    FSteamID SteamIDRemote;
    static FP2PSessionRequest FromRecord(const P2PSessionRequest_t& Record);
};

struct FP2PSessionConnectFail
{
    VSTRUCT(FP2PSessionConnectFail)
    FSteamID SteamIDRemote;
    ESteamP2PSessionError P2PSessionError = ESteamP2PSessionError::None;
    static FP2PSessionConnectFail FromRecord(const P2PSessionConnectFail_t& Record);
};

struct FSteamP2PSessionState
{
    VSTRUCT(FSteamP2PSessionState)
    bool bConnectionActive = false;
    bool bConnecting = false;
    ESteamP2PSessionError P2PSessionError = ESteamP2PSessionError::None;
    bool bUsingRelay = false;
    int32 BytesQueuedForSend = 0;
    int32 PacketsQueuedForSend = 0;
    FString RemoteIP;  // dotted, most significant byte first
    int32 RemotePort = 0;
    static FSteamP2PSessionState FromRecord(const P2PSessionState_t& Record);
};

// A ping location in Steam's text form; Steam's binary form is never kept, only made for a call.
struct FSteamNetworkPingLocation
{
    VSTRUCT(FSteamNetworkPingLocation)
    FString Location;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPlaybackStatusHasChanged, const FPlaybackStatusHasChanged&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnVolumeHasChanged, const FVolumeHasChanged&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnP2PSessionRequest, const FP2PSessionRequest&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnP2PSessionConnectFail, const FP2PSessionConnectFail&, Data);
