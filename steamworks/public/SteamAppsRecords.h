#pragma once
// The callbacks and call results of ISteamApps and ISteamAppList. Each record carries its
// callback id; the sizes are fixed so that a record copied byte for byte keeps its meaning.
#include "SteamApiTypes.h"
#include <cstdint>

inline constexpr int k_iSteamAppsCallbacks = 1000;
inline constexpr int k_iSteamAppListCallbacks = 3900;

struct DlcInstalled_t
{
    static constexpr int k_iCallback = k_iSteamAppsCallbacks + 5;
    AppId_t AppID;
};
static_assert(sizeof(DlcInstalled_t) == 4);

// Carries nothing: the game asks GetLaunchQueryParam and GetLaunchCommandLine again.
struct NewUrlLaunchParameters_t
{
    static constexpr int k_iCallback = k_iSteamAppsCallbacks + 14;
};
static_assert(sizeof(NewUrlLaunchParameters_t) == 1);

struct FileDetailsResult_t
{
    static constexpr int k_iCallback = k_iSteamAppsCallbacks + 23;
    EResult Result;
    std::uint64_t FileSize;
    std::uint8_t FileSHA[20];  // the digest's raw bytes
    std::uint32_t Flags;
};
static_assert(sizeof(FileDetailsResult_t) == 40);

struct SteamAppInstalled_t
{
    static constexpr int k_iCallback = k_iSteamAppListCallbacks + 1;
    AppId_t AppID;
    int InstallFolderIndex;
};
static_assert(sizeof(SteamAppInstalled_t) == 8);

struct SteamAppUninstalled_t
{
    static constexpr int k_iCallback = k_iSteamAppListCallbacks + 2;
    AppId_t AppID;
    int InstallFolderIndex;
};
static_assert(sizeof(SteamAppUninstalled_t) == 8);
