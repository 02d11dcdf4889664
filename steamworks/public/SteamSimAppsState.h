#pragma once
// What the simulated Steam keeps of this application and the other installed ones: the installed
// applications, this application's DLC, depots, branch, languages and launch parameters, and the
// files whose details Steam can report. Tests read and change it through FSteamSimulation::EditState.
#include "ISteamApps.h"
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FSteamSimInstalledApp
{
    std::string Name;        // UTF-8
    std::string InstallDir;  // UTF-8
    int BuildID = 0;
    std::vector<DepotId_t> Depots;
};

struct FSteamSimDLC
{
    AppId_t AppID = 0;
    std::string Name;  // UTF-8
    bool bAvailable = true;
    bool bInstalled = false;
    std::uint64_t BytesDownloaded = 0;  // both 0: not downloading
    std::uint64_t BytesTotal = 0;
};

struct FSteamSimFileDetails
{
    std::uint64_t Size = 0;
    std::array<std::uint8_t, 20> SHA{};
    std::uint32_t Flags = 0;
};

struct FSteamSimAppsState
{
    std::map<AppId_t, FSteamSimInstalledApp> Installed;  // this application among them
    std::vector<FSteamSimDLC> DLC;
    std::string CurrentLanguage = "english";
    std::string AvailableLanguages = "english,german,french";
    std::string BetaName;  // empty: the default branch
    std::string LaunchCommandLine;
    std::map<std::string, std::string> LaunchQueryParams;
    bool bLowViolence = false;
    bool bCybercafe = false;
    bool bVACBanned = false;
    int CorruptMarks = 0;  // how often MarkContentCorrupt was asked
    std::map<std::string, FSteamSimFileDetails> Files;  // by name, as GetFileDetails is asked
};
