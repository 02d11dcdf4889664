#pragma once
// The user's Steam screenshot library for scripts: screenshots written from pixels or added from
// files, the screenshot key taken over by the game, and screenshots tagged with a location, users
// and workshop items. Texts go to Steam as UTF-8. Without Steam's screenshots interface nothing is
// asked: handles are 0 and bools false.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "RemotePlayTypes.h"
#include "SteamID.h"
#include <vector>

class UScreenshots : public UQuillonSubsystem
{
    VCLASS(UScreenshots, UQuillonSubsystem)
public:
    UScreenshots() : UQuillonSubsystem(ESteamSubsystem::Screenshots) {}

    // PubRGB is packed 8-bit RGB, passed with its byte count (0 when empty).
    FScreenshotHandle WriteScreenshot(const std::vector<uint8>& PubRGB, int32 Width, int32 Height);
    FScreenshotHandle AddScreenshotToLibrary(const FString& FileName, const FString& ThumbnailFilename, int32 Width,
                                             int32 Height);
    FScreenshotHandle AddVRScreenshotToLibrary(ESteamVRScreenshotType EType, const FString& FileName,
                                               const FString& VRFileName);
    void TriggerScreenshot();
    // While hooked, Steam's screenshot key reaches the game as ScreenshotRequested.
    void HookScreenshots(bool bHook);
    bool IsScreenshotsHooked();
    bool SetLocation(FScreenshotHandle Handle, const FString& Location);
    bool TagUser(FScreenshotHandle Handle, FSteamID SteamID);
    bool TagPublishedFile(FScreenshotHandle Handle, FPublishedFileID PublishedFileID);

    // The events.
    FOnScreenshotReady ScreenshotReady;
    FOnScreenshotRequested ScreenshotRequested;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<ScreenshotReady_t> ScreenshotReadyCallback{this, ScreenshotReady, &FScreenshotReady::FromRecord};
    TQuillonEvent<ScreenshotRequested_t> ScreenshotRequestedCallback{this, ScreenshotRequested,
                                                                     &FScreenshotRequested::FromRecord};
};
