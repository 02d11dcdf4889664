/*
 * Two final classes override the SDK's abstract app interfaces, so game code holding an
 * ISteamAppList or ISteamApps pointer reaches them through ordinary virtual calls. Both inherit
 * FSimInterface privately and hand it the SDK interface's name, which leaves that base usable by
 * the methods but hidden from callers.
 */
#pragma once
// The simulated ISteamAppList and ISteamApps, answering from FSteamSimState::Apps.
#include "ISteamAppList.h"
#include "ISteamApps.h"
#include "SimInterface.h"

class FSimAppList final : public ISteamAppList, private FSimInterface
{
public:
    FSimAppList() : FSimInterface("ISteamAppList") {}

    std::uint32_t GetNumInstalledApps() override;
    std::uint32_t GetInstalledApps(AppId_t* AppIDs, std::uint32_t MaxAppIDs) override;
    int GetAppName(AppId_t AppID, char* Name, int NameMax) override;
    // Takes and returns plain int, while the method of the same name in ISteamApps uses unsigned
    // 32-bit values; the override only compiles with the SDK's exact types.
    int GetAppInstallDir(AppId_t AppID, char* Directory, int NameMax) override;
    int GetAppBuildId(AppId_t AppID) override;
};

class FSimApps final : public ISteamApps, private FSimInterface
{
public:
    FSimApps() : FSimInterface("ISteamApps") {}

    bool BIsLowViolence() override;
    bool BIsCybercafe() override;
    bool BIsVACBanned() override;
    const char* GetCurrentGameLanguage() override;
    const char* GetAvailableGameLanguages() override;
    int GetDLCCount() override;
    // DLC is a position below GetDLCCount, not an app id; the id comes back through AppID.
    bool BGetDLCDataByIndex(int DLC, AppId_t* AppID, bool* bAvailable, char* Name, int NameBufferSize) override;
    void InstallDLC(AppId_t AppID) override;
    void UninstallDLC(AppId_t AppID) override;
    bool GetCurrentBetaName(char* Name, int NameBufferSize) override;
    bool MarkContentCorrupt(bool bMissingFilesOnly) override;
    std::uint32_t GetInstalledDepots(AppId_t AppID, DepotId_t* Depots, std::uint32_t MaxDepots) override;
    std::uint32_t GetAppInstallDir(AppId_t AppID, char* Folder, std::uint32_t FolderBufferSize) override;
    bool BIsAppInstalled(AppId_t AppID) override;
    // The caller supplies no buffer, so the returned text has to outlive the call.
    const char* GetLaunchQueryParam(const char* Key) override;
    bool GetDlcDownloadProgress(AppId_t AppID, std::uint64_t* BytesDownloaded, std::uint64_t* BytesTotal) override;
    int GetAppBuildId() override;
    SteamAPICall_t GetFileDetails(const char* FileName) override;
    int GetLaunchCommandLine(char* CommandLine, int CommandLineSize) override;
};
