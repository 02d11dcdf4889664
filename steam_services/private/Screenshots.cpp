/*
 * Gives scripts Steam's screenshot interface. The reflection block publishes the methods and two
 * assignable events, and each method hands its arguments through QuillonSteam::Call to the
 * ISteamScreenshots method of the same name, keeping no state of its own. WriteScreenshot and the
 * two library methods return a handle, which the script passes on to SetLocation, TagUser or
 * TagPublishedFile.
 */
#include "Screenshots.h"
#include "ISteamScreenshots.h"
#include "QuillonBuffers.h"

using QuillonSteam::Call;

// The quoted parameter names follow the order of the C++ signatures, so a parameter that is added
// or moved has to change in both places.
VCLASS_REFLECT(UScreenshots, "/Script/Quillon")
{
    B.Function("WriteScreenshot", &UScreenshots::WriteScreenshot, {"PubRGB", "Width", "Height"});
    B.Function("AddScreenshotToLibrary", &UScreenshots::AddScreenshotToLibrary,
               {"FileName", "ThumbnailFilename", "Width", "Height"});
    B.Function("AddVRScreenshotToLibrary", &UScreenshots::AddVRScreenshotToLibrary,
               {"EType", "FileName", "VRFileName"});
    B.Function("TriggerScreenshot", &UScreenshots::TriggerScreenshot);
    B.Function("HookScreenshots", &UScreenshots::HookScreenshots, {"bHook"});
    B.Function("IsScreenshotsHooked", &UScreenshots::IsScreenshotsHooked);
    B.Function("SetLocation", &UScreenshots::SetLocation, {"Handle", "Location"});
    B.Function("TagUser", &UScreenshots::TagUser, {"Handle", "SteamID"});
    B.Function("TagPublishedFile", &UScreenshots::TagPublishedFile, {"Handle", "PublishedFileID"});

    B.Property("ScreenshotReady", &UScreenshots::ScreenshotReady, CPF_BlueprintAssignable);
    B.Property("ScreenshotRequested", &UScreenshots::ScreenshotRequested, CPF_BlueprintAssignable);
}

FScreenshotHandle UScreenshots::WriteScreenshot(const std::vector<uint8>& PubRGB, int32 Width, int32 Height)
{
    // Pointer and size come from the same conversion, so the size given to Steam describes that
    // buffer. Width and Height travel separately and must agree with it: at three bytes a pixel, a
    // 640 by 480 image needs 921600 bytes.
    const QuillonBuffers::FSteamBytes Bytes = QuillonBuffers::ToSteamBytes(PubRGB);
    // Steam only reads the pixels; its parameter is not const.
    return Call<FScreenshotHandle>(&ISteamScreenshots::WriteScreenshot, const_cast<void*>(Bytes.Data), Bytes.Size,
                                   Width, Height);
}

FScreenshotHandle UScreenshots::AddScreenshotToLibrary(const FString& FileName, const FString& ThumbnailFilename,
                                                       int32 Width, int32 Height)
{
    return Call<FScreenshotHandle>(&ISteamScreenshots::AddScreenshotToLibrary, FileName, ThumbnailFilename, Width,
                                   Height);
}

FScreenshotHandle UScreenshots::AddVRScreenshotToLibrary(ESteamVRScreenshotType EType, const FString& FileName,
                                                         const FString& VRFileName)
{
    return Call<FScreenshotHandle>(&ISteamScreenshots::AddVRScreenshotToLibrary, EType, FileName, VRFileName);
}

void UScreenshots::TriggerScreenshot() { Call(&ISteamScreenshots::TriggerScreenshot); }

// While hooked, Steam leaves the capture to the game and sends a request instead; the game answers
// it with WriteScreenshot or AddScreenshotToLibrary.
void UScreenshots::HookScreenshots(bool bHook) { Call(&ISteamScreenshots::HookScreenshots, bHook); }

bool UScreenshots::IsScreenshotsHooked() { return Call<bool>(&ISteamScreenshots::IsScreenshotsHooked); }

bool UScreenshots::SetLocation(FScreenshotHandle Handle, const FString& Location)
{
    return Call<bool>(&ISteamScreenshots::SetLocation, Handle, Location);
}

bool UScreenshots::TagUser(FScreenshotHandle Handle, FSteamID SteamID)
{
    return Call<bool>(&ISteamScreenshots::TagUser, Handle, SteamID);
}

bool UScreenshots::TagPublishedFile(FScreenshotHandle Handle, FPublishedFileID PublishedFileID)
{
    return Call<bool>(&ISteamScreenshots::TagPublishedFile, Handle, PublishedFileID);
}
