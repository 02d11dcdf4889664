/*
 * Lets scripts ask Steam for a video's URL and playback settings, and whether the user is
 * broadcasting. GetVideoURL and GetOPFSettings only send a request, and their answers arrive later
 * through the two events. IsBroadcasting and GetOPFStringForApp answer at once through their
 * output parameters.
 */
#include "Video.h"
#include "ISteamVideo.h"
#include <algorithm>

using QuillonSteam::Call;

VCLASS_REFLECT(UVideo, "/Script/Quillon")
{
    B.Function("GetVideoURL", &UVideo::GetVideoURL, {"VideoAppID"});
    B.Function("GetOPFSettings", &UVideo::GetOPFSettings, {"VideoAppID"});
    B.Function("IsBroadcasting", &UVideo::IsBroadcasting, {"NumViewers"});
    B.Function("GetOPFStringForApp", &UVideo::GetOPFStringForApp, {"VideoAppID", "OutBuffer"});

    B.Property("GetVideoURLResult", &UVideo::GetVideoURLResult, CPF_BlueprintAssignable);
    B.Property("GetOPFSettingsResult", &UVideo::GetOPFSettingsResult, CPF_BlueprintAssignable);
}

UVideo::UVideo() : UQuillonSubsystem(ESteamSubsystem::Video)
{
    SetRegistrationOrder({&GetOPFSettingsResultCallback, &GetVideoURLResultCallback});
}

void UVideo::GetVideoURL(int32 VideoAppID) { Call(&ISteamVideo::GetVideoURL, VideoAppID); }

void UVideo::GetOPFSettings(int32 VideoAppID) { Call(&ISteamVideo::GetOPFSettings, VideoAppID); }

bool UVideo::IsBroadcasting(int32& NumViewers)
{
    // Set first, so the caller reads 0 viewers even when Steam writes nothing.
    NumViewers = 0;
    return Call<bool>(&ISteamVideo::IsBroadcasting, NumViewers);
}

bool UVideo::GetOPFStringForApp(int32 VideoAppID, FString& OutBuffer)
{
    OutBuffer.clear();
    char Buffer[512] = {};
    // Goes in as the buffer's capacity, 512, and comes back as the size Steam reports.
    int32 Size = static_cast<int32>(sizeof(Buffer));
    if (!Call<bool>(&ISteamVideo::GetOPFStringForApp, VideoAppID, static_cast<char*>(Buffer), Size))
        return false;
    // Steam's reported size cuts the text, but never reaches past the buffer it was given.
    const size_t Reported = static_cast<size_t>(std::clamp<int32>(Size, 0, static_cast<int32>(sizeof(Buffer))));
    // A reported 600 has become 512 by now, and a reported -1 has become 0.
    OutBuffer = QuillonSteam::FromSteamBuffer(Buffer, Reported);
    return true;
}
