#pragma once
// Steam's music player for scripts: whether it is on and playing, its status and volume, and its
// transport commands; events when the status or the volume changes. Without Steam's music
// interface nothing is asked: the answers are false, 0.0 and the status Idle, and the commands
// do nothing.
#include "MusicNetworkingTypes.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"

class UMusic : public UQuillonSubsystem
{
    VCLASS(UMusic, UQuillonSubsystem)
public:
    UMusic() : UQuillonSubsystem(ESteamSubsystem::Music) {}

    bool BIsEnabled();
    bool BIsPlaying();
    ESteamAudioPlaybackStatus GetPlaybackStatus();
    float GetVolume();
    void Play();
    void Pause();
    void PlayPrevious();
    void PlayNext();
    void SetVolume(float flVolume);

    // The events.
    FOnPlaybackStatusHasChanged PlaybackStatusHasChanged;
    FOnVolumeHasChanged VolumeHasChanged;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<PlaybackStatusHasChanged_t> PlaybackStatusHasChangedCallback{
        this, PlaybackStatusHasChanged, &FPlaybackStatusHasChanged::FromRecord};
    TQuillonEvent<VolumeHasChanged_t> VolumeHasChangedCallback{this, VolumeHasChanged,
                                                                &FVolumeHasChanged::FromRecord};
};
