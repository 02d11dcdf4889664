#pragma once
// The callbacks of ISteamRemotePlay and ISteamScreenshots. Each record carries its callback id;
// the sizes are fixed so that a record copied byte for byte keeps its meaning.
#include "ISteamRemotePlay.h"
#include "ISteamScreenshots.h"
#include "SteamApiTypes.h"
#include <cstdint>

inline constexpr int k_iSteamScreenshotsCallbacks = 2300;
inline constexpr int k_iSteamRemotePlayCallbacks = 5700;

struct ScreenshotReady_t
{
    static constexpr int k_iCallback = k_iSteamScreenshotsCallbacks + 1;
    ScreenshotHandle Local;
    EResult Result;
};
static_assert(sizeof(ScreenshotReady_t) == 8);

// Carries nothing: the game writes or adds the screenshot itself.
struct ScreenshotRequested_t
{
    static constexpr int k_iCallback = k_iSteamScreenshotsCallbacks + 2;
};
static_assert(sizeof(ScreenshotRequested_t) == 1);

struct SteamRemotePlaySessionConnected_t
{
    static constexpr int k_iCallback = k_iSteamRemotePlayCallbacks + 1;
    RemotePlaySessionID_t SessionID;
};
static_assert(sizeof(SteamRemotePlaySessionConnected_t) == 4);

struct SteamRemotePlaySessionDisconnected_t
{
    static constexpr int k_iCallback = k_iSteamRemotePlayCallbacks + 2;
    RemotePlaySessionID_t SessionID;
};
static_assert(sizeof(SteamRemotePlaySessionDisconnected_t) == 4);
