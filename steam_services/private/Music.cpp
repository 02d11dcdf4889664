/*
 * Exposes Steam's music player to scripts through UMusic, whose methods keep no state and pass
 * each request straight to ISteamMusic. The member pointer handed to Call also names the interface
 * to use, so no method fetches it itself.
 */
#include "Music.h"
#include "ISteamMusic.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UMusic, "/Script/Quillon")
{
    B.Function("BIsEnabled", &UMusic::BIsEnabled);
    B.Function("BIsPlaying", &UMusic::BIsPlaying);
    B.Function("GetPlaybackStatus", &UMusic::GetPlaybackStatus);
    B.Function("GetVolume", &UMusic::GetVolume);
    B.Function("Play", &UMusic::Play);
    B.Function("Pause", &UMusic::Pause);
    B.Function("PlayPrevious", &UMusic::PlayPrevious);
    B.Function("PlayNext", &UMusic::PlayNext);
    // The listed name labels the parameter for reflection, so it has to follow the method's
    // signature.
    B.Function("SetVolume", &UMusic::SetVolume, {"flVolume"});

    // Scripts can bind to both events, which saves them from polling GetPlaybackStatus and
    // GetVolume.
    B.Property("PlaybackStatusHasChanged", &UMusic::PlaybackStatusHasChanged, CPF_BlueprintAssignable);
    B.Property("VolumeHasChanged", &UMusic::VolumeHasChanged, CPF_BlueprintAssignable);
}

bool UMusic::BIsEnabled() { return Call<bool>(&ISteamMusic::BIsEnabled); }

bool UMusic::BIsPlaying() { return Call<bool>(&ISteamMusic::BIsPlaying); }

// Without Steam the player is idle: nothing plays, which Undefined would not say.
ESteamAudioPlaybackStatus UMusic::GetPlaybackStatus()
{
    return QuillonSteam::CallOr(ESteamAudioPlaybackStatus::Idle, &ISteamMusic::GetPlaybackStatus);
}

float UMusic::GetVolume() { return Call<float>(&ISteamMusic::GetVolume); }

void UMusic::Play() { Call(&ISteamMusic::Play); }

void UMusic::Pause() { Call(&ISteamMusic::Pause); }

void UMusic::PlayPrevious() { Call(&ISteamMusic::PlayPrevious); }

void UMusic::PlayNext() { Call(&ISteamMusic::PlayNext); }

void UMusic::SetVolume(float flVolume) { Call(&ISteamMusic::SetVolume, flVolume); }
