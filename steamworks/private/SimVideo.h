/*
 * Declares the simulated video interface: callers reach it through ISteamVideo, while the private
 * base FSimInterface, given the interface's name, stays an implementation detail.
 */
#pragma once
// The simulated ISteamVideo, answering from FSteamSimState::Video.
#include "ISteamVideo.h"
#include "SimInterface.h"

class FSimVideo final : public ISteamVideo, private FSimInterface
{
public:
    FSimVideo() : FSimInterface("ISteamVideo") {}

    void GetVideoURL(AppId_t VideoAppID) override;
    bool IsBroadcasting(int* NumViewers) override;
    void GetOPFSettings(AppId_t VideoAppID) override;
    bool GetOPFStringForApp(AppId_t VideoAppID, char* Buffer, std::int32_t* BufferSize) override;
};
