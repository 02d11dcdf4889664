#pragma once
// Steam's list of the other installed applications, for scripts: their ids, names, install
// directories and builds, and the events of an application installed or removed. Functions answer
// their zero value when Steam's app-list interface is not there.
#include "AppsTypes.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include <vector>

class UAppList : public UQuillonSubsystem
{
    VCLASS(UAppList, UQuillonSubsystem)
public:
    UAppList() : UQuillonSubsystem(ESteamSubsystem::AppList) {}

    // Forwarded to the ISteamAppList method of the same name.
    int32 GetAppBuildId(int32 AppID);
    int32 GetNumInstalledApps();

    // Adapted (AppsAdapted.cpp). The texts come from a zero-filled buffer of 128 or 512 bytes and
    // are set in every case, empty when Steam wrote nothing.
    int32 GetAppName(int32 AppID, FString& Name);
    int32 GetAppInstallDir(int32 AppID, FString& Directory);
    // AppIDs ends empty, or, when Steam reports any, with all MaxAppIDs entries (bounded first),
    // those past Steam's count 0.
    int32 GetInstalledApps(std::vector<int32>& AppIDs, int32 MaxAppIDs);

    // The events.
    FOnSteamAppInstalled SteamAppInstalled;
    FOnSteamAppUninstalled SteamAppUninstalled;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<SteamAppInstalled_t> SteamAppInstalledCallback{this, SteamAppInstalled,
                                                                 &FSteamAppInstalled::FromRecord};
    TQuillonEvent<SteamAppUninstalled_t> SteamAppUninstalledCallback{this, SteamAppUninstalled,
                                                                     &FSteamAppUninstalled::FromRecord};
};
