#pragma once
// Steam's broadcast and video functions for scripts: video URLs and OPF settings asked for (the
// answers arrive as events), an app's OPF string, and whether the user is broadcasting. Without
// Steam's video interface nothing is asked and the answers are false.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "UtilsTypes.h"

class UVideo : public UQuillonSubsystem
{
    VCLASS(UVideo, UQuillonSubsystem)
public:
    UVideo();

    // Answered by GetVideoURLResult.
    void GetVideoURL(int32 VideoAppID);
    // Answered by GetOPFSettingsResult.
    void GetOPFSettings(int32 VideoAppID);
    // NumViewers is 0 unless Steam reports it.
    bool IsBroadcasting(int32& NumViewers);
    // OutBuffer is emptied, then, when Steam answers true, the text Steam wrote, up to the size it
    // reports (never beyond the buffer) and its first zero byte.
    bool GetOPFStringForApp(int32 VideoAppID, FString& OutBuffer);

    // The events.
    FOnGetVideoURLResult GetVideoURLResult;
    FOnGetOPFSettingsResult GetOPFSettingsResult;

private:
    // The Steam callbacks that feed the events; registered in the order the constructor gives.
    TQuillonEvent<GetVideoURLResult_t> GetVideoURLResultCallback{this, GetVideoURLResult,
                                                                 &FGetVideoURLResult::FromRecord};
    TQuillonEvent<GetOPFSettingsResult_t> GetOPFSettingsResultCallback{this, GetOPFSettingsResult,
                                                                       &FGetOPFSettingsResult::FromRecord};
};
