#pragma once
// Steam's interface to the list of installed applications, reached through the client user's handle.
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

class ISteamAppList
{
public:
    static constexpr const char* Version = "STEAMAPPLIST_INTERFACE_VERSION001";

    virtual std::uint32_t GetNumInstalledApps() = 0;
    // Writes up to MaxAppIDs ids; answers the number written.
    virtual std::uint32_t GetInstalledApps(AppId_t* AppIDs, std::uint32_t MaxAppIDs) = 0;
    // The name as zero-terminated UTF-8, cut to fit; answers its length, or -1 for an application
    // that is not installed.
    virtual int GetAppName(AppId_t AppID, char* Name, int NameMax) = 0;
    // The same for the installation directory.
    virtual int GetAppInstallDir(AppId_t AppID, char* Directory, int NameMax) = 0;
    // 0 for an application that is not installed.
    virtual int GetAppBuildId(AppId_t AppID) = 0;

protected:
    ~ISteamAppList() = default;
};

inline ISteamAppList* SteamAppList() { return SteamUserInterface<ISteamAppList>(); }
