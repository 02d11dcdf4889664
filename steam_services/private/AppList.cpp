/*
 * Lets scripts ask Steam which apps are installed and what their build ids are. The reflection
 * block binds script names to members of UAppList, and the two getters here forward through
 * QuillonSteam::Call, returning Steam's answer as int32.
 */
#include "AppList.h"
#include "ISteamAppList.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UAppList, "/Script/Quillon")
{
    // Parameter names follow signature order, outputs included.
    B.Function("GetAppBuildId", &UAppList::GetAppBuildId, {"AppID"});
    B.Function("GetNumInstalledApps", &UAppList::GetNumInstalledApps);
    B.Function("GetAppName", &UAppList::GetAppName, {"AppID", "Name"});
    B.Function("GetAppInstallDir", &UAppList::GetAppInstallDir, {"AppID", "Directory"});
    B.Function("GetInstalledApps", &UAppList::GetInstalledApps, {"AppIDs", "MaxAppIDs"});

    B.Property("SteamAppInstalled", &UAppList::SteamAppInstalled, CPF_BlueprintAssignable);
    B.Property("SteamAppUninstalled", &UAppList::SteamAppUninstalled, CPF_BlueprintAssignable);
}

int32 UAppList::GetAppBuildId(int32 AppID) { return Call<int32>(&ISteamAppList::GetAppBuildId, AppID); }

int32 UAppList::GetNumInstalledApps() { return Call<int32>(&ISteamAppList::GetNumInstalledApps); }
