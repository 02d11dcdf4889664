#pragma once
// What the simulated Steam keeps of Remote Play sessions and of the user's screenshot library.
// Tests read and change it through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamRemotePlay.h"
#include "ISteamScreenshots.h"
#include <cstdint>
#include <string>
#include <vector>

struct FSteamSimRemotePlaySession
{
    RemotePlaySessionID_t SessionID = 0;
    CSteamID SteamID;
    std::string ClientName;  // UTF-8
    ESteamDeviceFormFactor FormFactor = k_ESteamDeviceFormFactorUnknown;
    int ResolutionX = 0;
    int ResolutionY = 0;
};

struct FSteamSimRemotePlayState
{
    std::vector<FSteamSimRemotePlaySession> Sessions;
    std::vector<CSteamID> Invited;  // Remote Play Together invitations sent, in order
};

struct FSteamSimScreenshot
{
    ScreenshotHandle Handle = INVALID_SCREENSHOT_HANDLE;
    std::string FileName;  // empty for one written from pixels or taken by Steam
    std::string ThumbnailFileName;
    std::string VRFileName;
    EVRScreenshotType VRType = k_EVRScreenshotType_None;
    int Width = 0;
    int Height = 0;
    std::string Location;
    std::vector<CSteamID> TaggedUsers;
    std::vector<PublishedFileId_t> TaggedFiles;
};

struct FSteamSimScreenshotsState
{
    std::vector<FSteamSimScreenshot> Library;  // in the order added
    ScreenshotHandle NextHandle = 1;
    bool bHooked = false;
    int TakenBySteam = 0;  // screenshots Steam took itself, unhooked
};
