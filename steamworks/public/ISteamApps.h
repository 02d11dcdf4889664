#pragma once
// Steam's interface to ownership, installs, DLC and launch parameters of applications, reached
// through the client user's handle.
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

using DepotId_t = std::uint32_t;

class ISteamApps
{
public:
    static constexpr const char* Version = "STEAMAPPS_INTERFACE_VERSION008";

    virtual bool BIsLowViolence() = 0;
    virtual bool BIsCybercafe() = 0;
    virtual bool BIsVACBanned() = 0;
    // Zero-terminated UTF-8 texts owned by Steam.
    virtual const char* GetCurrentGameLanguage() = 0;
    // Comma-separated language names.
    virtual const char* GetAvailableGameLanguages() = 0;
    virtual int GetDLCCount() = 0;
    // False for an index out of range; the name is zero-terminated UTF-8, cut to fit.
    virtual bool BGetDLCDataByIndex(int DLC, AppId_t* AppID, bool* bAvailable, char* Name, int NameBufferSize) = 0;
    virtual void InstallDLC(AppId_t AppID) = 0;
    virtual void UninstallDLC(AppId_t AppID) = 0;
    // False when the game runs on the default branch.
    virtual bool GetCurrentBetaName(char* Name, int NameBufferSize) = 0;
    virtual bool MarkContentCorrupt(bool bMissingFilesOnly) = 0;
    // Writes up to MaxDepots ids; answers the number written.
    virtual std::uint32_t GetInstalledDepots(AppId_t AppID, DepotId_t* Depots, std::uint32_t MaxDepots) = 0;
    // Answers the folder's length, 0 for an application that is not installed.
    virtual std::uint32_t GetAppInstallDir(AppId_t AppID, char* Folder, std::uint32_t FolderBufferSize) = 0;
    virtual bool BIsAppInstalled(AppId_t AppID) = 0;
    // The value of a launch query parameter; empty when it was not given.
    virtual const char* GetLaunchQueryParam(const char* Key) = 0;
    // False when the DLC is not downloading.
    virtual bool GetDlcDownloadProgress(AppId_t AppID, std::uint64_t* BytesDownloaded, std::uint64_t* BytesTotal) = 0;
    virtual int GetAppBuildId() = 0;
    // Delivers FileDetailsResult_t (also posted as a callback).
    virtual SteamAPICall_t GetFileDetails(const char* FileName) = 0;
    // Copies the command line the game was launched with, zero-terminated and cut to fit;
    // answers its length.
    virtual int GetLaunchCommandLine(char* CommandLine, int CommandLineSize) = 0;

protected:
    ~ISteamApps() = default;
};

inline ISteamApps* SteamApps() { return SteamUserInterface<ISteamApps>(); }
