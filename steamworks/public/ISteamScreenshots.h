#pragma once
// Steam's interface to screenshots, reached through the client user's handle.
#include "CSteamID.h"
#include "ISteamRemoteStorage.h"
#include "SteamApiInternal.h"
#include <cstdint>

using ScreenshotHandle = std::uint32_t;
inline constexpr ScreenshotHandle INVALID_SCREENSHOT_HANDLE = 0;

enum EVRScreenshotType : std::int32_t
{
    k_EVRScreenshotType_None = 0,
    k_EVRScreenshotType_Mono = 1,
    k_EVRScreenshotType_Stereo = 2,
    k_EVRScreenshotType_MonoCubemap = 3,
    k_EVRScreenshotType_MonoPanorama = 4,
    k_EVRScreenshotType_StereoPanorama = 5,
};

class ISteamScreenshots
{
public:
    static constexpr const char* Version = "STEAMSCREENSHOTS_INTERFACE_VERSION003";

    // RGB is packed 8-bit red, green, blue, Width x Height pixels in RGBSize bytes. Answers the new
    // screenshot's handle, INVALID_SCREENSHOT_HANDLE when the bytes do not match the size.
    virtual ScreenshotHandle WriteScreenshot(void* RGB, std::uint32_t RGBSize, int Width, int Height) = 0;
    // File names are zero-terminated UTF-8 paths; an empty thumbnail name lets Steam make one.
    virtual ScreenshotHandle AddScreenshotToLibrary(const char* FileName, const char* ThumbnailFileName, int Width,
                                                    int Height) = 0;
    // Takes a screenshot, or, while hooked, asks the game for one (ScreenshotRequested_t).
    virtual void TriggerScreenshot() = 0;
    virtual void HookScreenshots(bool bHook) = 0;
    // The location is zero-terminated UTF-8.
    virtual bool SetLocation(ScreenshotHandle Screenshot, const char* Location) = 0;
    virtual bool TagUser(ScreenshotHandle Screenshot, CSteamID SteamID) = 0;
    virtual bool TagPublishedFile(ScreenshotHandle Screenshot, PublishedFileId_t PublishedFileID) = 0;
    virtual bool IsScreenshotsHooked() = 0;
    virtual ScreenshotHandle AddVRScreenshotToLibrary(EVRScreenshotType Type, const char* FileName,
                                                      const char* VRFileName) = 0;

protected:
    ~ISteamScreenshots() = default;
};

inline ISteamScreenshots* SteamScreenshots() { return SteamUserInterface<ISteamScreenshots>(); }
