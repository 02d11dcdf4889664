/*
 * Simulates the Steam music player on the Music part of the core state. Controls change the
 * status, track or volume and post a callback record for the game; while the player is disabled
 * they do nothing. Queries read the same state back.
 */
#include "SimMusicNetworking.h"
#include "SteamMusicNetworkingRecords.h"
#include <algorithm>
#include <cmath>

namespace
{
FSteamSimMusicState& Music(FSteamSimCore& Core) { return Core.State.Music; }

void SetStatus(FSteamSimCore& Core, AudioPlayback_Status Status)
{
    // Repeating the current status posts nothing, so the game hears of real changes only.
    if (Music(Core).Status == Status)
        return;
    Music(Core).Status = Status;
    Core.Post(PlaybackStatusHasChanged_t{});
}

// Steps through the playlist, wrapping at either end, and plays.
void Skip(FSteamSimCore& Core, int Step)
{
    FSteamSimMusicState& State = Music(Core);
    if (!State.bEnabled || State.Tracks.empty())
        return;
    const int Count = static_cast<int>(State.Tracks.size());
    // The remainder of a negative number is negative in C++, hence the added Count. With 3 tracks,
    // stepping -1 from track 0 gives -1, then 2, the last track.
    State.CurrentTrack = ((State.CurrentTrack + Step) % Count + Count) % Count;
    // Set directly instead of through SetStatus, because the track changed and the callback is due
    // even if music was already playing.
    State.Status = AudioPlayback_Playing;
    Core.Post(PlaybackStatusHasChanged_t{});
}
}

bool FSimMusic::BIsEnabled()
{
    return Answer<bool>("BIsEnabled", [](FSteamSimCore& Core) { return Music(Core).bEnabled; });
}

bool FSimMusic::BIsPlaying()
{
    return Answer<bool>("BIsPlaying", [](FSteamSimCore& Core) {
        return Music(Core).bEnabled && Music(Core).Status == AudioPlayback_Playing;
    });
}

AudioPlayback_Status FSimMusic::GetPlaybackStatus()
{
    return Answer<AudioPlayback_Status>("GetPlaybackStatus", [](FSteamSimCore& Core) {
        return Music(Core).bEnabled ? Music(Core).Status : AudioPlayback_Undefined;
    });
}

void FSimMusic::Play()
{
    Act("Play", [](FSteamSimCore& Core) {
        if (Music(Core).bEnabled)
            SetStatus(Core, AudioPlayback_Playing);
    });
}

void FSimMusic::Pause()
{
    Act("Pause", [](FSteamSimCore& Core) {
        // Pausing needs music that plays, so an idle player doesn't turn into a paused one.
        if (Music(Core).bEnabled && Music(Core).Status == AudioPlayback_Playing)
            SetStatus(Core, AudioPlayback_Paused);
    });
}

void FSimMusic::PlayPrevious()
{
    Act("PlayPrevious", [](FSteamSimCore& Core) { Skip(Core, -1); });
}

void FSimMusic::PlayNext()
{
    Act("PlayNext", [](FSteamSimCore& Core) { Skip(Core, 1); });
}

void FSimMusic::SetVolume(float Volume)
{
    Act(
        "SetVolume",
        [&](FSteamSimCore& Core) {
            // NaN would pass through the clamp and differ from every stored volume, itself
            // included.
            if (!Music(Core).bEnabled || std::isnan(Volume))
                return;
            const float Clamped = std::clamp(Volume, 0.0f, 1.0f);
            // Compared after clamping: at volume 1.0, a request for 3.0 changes nothing and posts
            // nothing.
            if (Clamped == Music(Core).Volume)
                return;
            Music(Core).Volume = Clamped;
            Core.Post(VolumeHasChanged_t{Clamped});
        },
        Volume);
}

float FSimMusic::GetVolume()
{
    return Answer<float>("GetVolume", [](FSteamSimCore& Core) { return Music(Core).Volume; });
}
