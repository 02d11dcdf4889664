#pragma once
// Steam's interface to broadcasts and video, reached through the client user's handle.
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

class ISteamVideo
{
public:
    static constexpr const char* Version = "STEAMVIDEO_INTERFACE_V002";

    // Answered by GetVideoURLResult_t.
    virtual void GetVideoURL(AppId_t VideoAppID) = 0;
    virtual bool IsBroadcasting(int* NumViewers) = 0;
    // Answered by GetOPFSettingsResult_t, once the settings can be read with GetOPFStringForApp.
    virtual void GetOPFSettings(AppId_t VideoAppID) = 0;
    // BufferSize holds the buffer's size on the way in and the text's size (its zero included) on
    // the way out; false when the settings have not arrived or do not fit.
    virtual bool GetOPFStringForApp(AppId_t VideoAppID, char* Buffer, std::int32_t* BufferSize) = 0;

protected:
    ~ISteamVideo() = default;
};

inline ISteamVideo* SteamVideo() { return SteamUserInterface<ISteamVideo>(); }
