/*
 * Declares the simulated Remote Play and screenshot interfaces, which keep no data members of
 * their own here. Their state lives in the simulation core that each call works on, so what one
 * call changes is what the next one sees.
 */
#pragma once
// The simulated ISteamRemotePlay and ISteamScreenshots, answering from FSteamSimState::RemotePlay
// and FSteamSimState::Screenshots.
#include "ISteamRemotePlay.h"
#include "ISteamScreenshots.h"
#include "SimInterface.h"

// FSimInterface is a private base, so users of this object see the Steam interface alone and not
// the helpers that run the calls. The name given to its constructor identifies the interface.
class FSimRemotePlay final : public ISteamRemotePlay, private FSimInterface
{
public:
    FSimRemotePlay() : FSimInterface("ISteamRemotePlay") {}

    std::uint32_t GetSessionCount() override;
    RemotePlaySessionID_t GetSessionID(int SessionIndex) override;
    CSteamID GetSessionSteamID(RemotePlaySessionID_t SessionID) override;
    const char* GetSessionClientName(RemotePlaySessionID_t SessionID) override;
    ESteamDeviceFormFactor GetSessionClientFormFactor(RemotePlaySessionID_t SessionID) override;
    bool BGetSessionClientResolution(RemotePlaySessionID_t SessionID, int* ResolutionX, int* ResolutionY) override;
    bool BSendRemotePlayTogetherInvite(CSteamID SteamIDFriend) override;
};

// Adding a screenshot returns a handle, which SetLocation and the tagging methods then take; they
// return false for a handle that is not in the library. HookScreenshots decides what a later
// TriggerScreenshot does.
class FSimScreenshots final : public ISteamScreenshots, private FSimInterface
{
public:
    FSimScreenshots() : FSimInterface("ISteamScreenshots") {}

    ScreenshotHandle WriteScreenshot(void* RGB, std::uint32_t RGBSize, int Width, int Height) override;
    ScreenshotHandle AddScreenshotToLibrary(const char* FileName, const char* ThumbnailFileName, int Width,
                                            int Height) override;
    void TriggerScreenshot() override;
    void HookScreenshots(bool bHook) override;
    bool SetLocation(ScreenshotHandle Screenshot, const char* Location) override;
    bool TagUser(ScreenshotHandle Screenshot, CSteamID SteamID) override;
    bool TagPublishedFile(ScreenshotHandle Screenshot, PublishedFileId_t PublishedFileID) override;
    bool IsScreenshotsHooked() override;
    ScreenshotHandle AddVRScreenshotToLibrary(EVRScreenshotType Type, const char* FileName,
                                              const char* VRFileName) override;
};
