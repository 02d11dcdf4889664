#pragma once
// The script types of the remote-play and screenshots interfaces: their enumerations and the
// structs their events deliver (each made from Steam's record by FromRecord).
#include "SteamHandles.h"
#include "SteamRemotePlayRecords.h"
#include "SteamResult.h"
#include "object/Reflection.h"

enum class EQuillonDeviceFormFactor : uint8
{
    Unknown = 0,
    Phone = 1,
    Tablet = 2,
    Computer = 3,
    TV = 4,
};
VENUM(EQuillonDeviceFormFactor)

enum class ESteamVRScreenshotType : uint8
{
    None = 0,
    Mono = 1,
    Stereo = 2,
    MonoCubemap = 3,
    MonoPanorama = 4,
    StereoPanorama = 5,
};
VENUM(ESteamVRScreenshotType)

struct FSteamRemotePlaySessionConnected
{
    VSTRUCT(FSteamRemotePlaySessionConnected)
    int32 SessionID = 0;  // Steam's unsigned id
    static FSteamRemotePlaySessionConnected FromRecord(const SteamRemotePlaySessionConnected_t& Record);
};

struct FSteamRemotePlaySessionDisconnected
{
    VSTRUCT(FSteamRemotePlaySessionDisconnected)
    int32 SessionID = 0;
    static FSteamRemotePlaySessionDisconnected FromRecord(const SteamRemotePlaySessionDisconnected_t& Record);
};

struct FScreenshotReady
{
    VSTRUCT(FScreenshotReady)
    FScreenshotHandle Handle;
    ESteamResult Result = ESteamResult::None;
    static FScreenshotReady FromRecord(const ScreenshotReady_t& Record);
};

// Steam asks the game for a screenshot (only while the game has hooked them).
struct FScreenshotRequested
{
    VSTRUCT(FScreenshotRequested)
    static FScreenshotRequested FromRecord(const ScreenshotRequested_t&) { return {}; }
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamRemotePlaySessionConnected,
                                            const FSteamRemotePlaySessionConnected&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamRemotePlaySessionDisconnected,
                                            const FSteamRemotePlaySessionDisconnected&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScreenshotReady, const FScreenshotReady&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScreenshotRequested, const FScreenshotRequested&, Data);
