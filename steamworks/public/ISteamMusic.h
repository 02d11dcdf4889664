#pragma once
// Steam's interface to the music player, reached through the client user's handle.
#include "SteamApiInternal.h"
#include <cstdint>

enum AudioPlayback_Status : std::int32_t
{
    AudioPlayback_Undefined = 0,
    AudioPlayback_Playing = 1,
    AudioPlayback_Paused = 2,
    AudioPlayback_Idle = 3,
};

class ISteamMusic
{
public:
    static constexpr const char* Version = "STEAMMUSIC_INTERFACE_VERSION001";

    // Whether the user has the music player switched on; off, the commands below do nothing.
    virtual bool BIsEnabled() = 0;
    virtual bool BIsPlaying() = 0;
    virtual AudioPlayback_Status GetPlaybackStatus() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void PlayPrevious() = 0;
    virtual void PlayNext() = 0;
    // 0.0 to 1.0.
    virtual void SetVolume(float Volume) = 0;
    virtual float GetVolume() = 0;

protected:
    ~ISteamMusic() = default;
};

inline ISteamMusic* SteamMusic() { return SteamUserInterface<ISteamMusic>(); }
