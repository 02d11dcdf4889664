#pragma once
// What the simulated Steam keeps of its utilities (the session's values, the overlay, the
// big-picture text input) and of video (broadcasting, video URLs, OPF settings). The image store
// is FSteamSimState::Images. Tests read and change it through FSteamSimulation::EditState.
#include "ISteamUtils.h"
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

struct FSteamSimUtilsState
{
    std::uint32_t SecondsSinceAppActive = 12;
    std::uint32_t SecondsSinceComputerActive = 3;
    EUniverse Universe = k_EUniversePublic;
    std::uint32_t ServerRealTime = 1700000000;
    std::string IPCountry = "DE";
    std::string UILanguage = "english";
    std::uint8_t BatteryPower = 255;  // on mains power
    std::uint32_t IPCCallCount = 0;   // counts each GetIPCCallCount
    bool bOverlayEnabled = true;
    bool bOverlayNeedsPresent = false;
    bool bBigPicture = false;
    bool bRunningInVR = false;
    bool bVRHeadsetStreaming = true;
    bool bChinaLauncher = false;
    bool bSteamDeck = false;
    bool bFilterTextInitialised = false;
    ENotificationPosition NotificationPosition = k_EPositionBottomRight;
    int NotificationInsetX = 0;
    int NotificationInsetY = 0;

    // The big-picture text input: Show opens it with the existing text as the entry; the user
    // submits it (a test sets EnteredText) and the game reads it.
    bool bGamepadInputShown = false;
    std::string EnteredText;  // UTF-8
    // Whether Steam's reported length counts the terminating zero as well.
    bool bEnteredLengthCountsZero = false;
};

struct FSteamSimVideoState
{
    bool bBroadcasting = false;
    int Viewers = 0;
    std::map<AppId_t, std::string> VideoURLs;   // a video app not listed answers file-not-found
    std::map<AppId_t, std::string> OPFStrings;  // readable once GetOPFSettings was asked
    std::set<AppId_t> OPFRequested;
    // The size GetOPFStringForApp reports instead of the text's own, as a misbehaving Steam might.
    std::optional<std::int32_t> OPFReportedSize;
};
