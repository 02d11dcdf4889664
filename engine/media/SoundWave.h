#pragma once
// A sound of PCM samples: its format and how the audio mixer may treat it.
#include "fx/SoundBase.h"

class USoundWave : public USoundBase
{
    VCLASS(USoundWave, USoundBase)
public:
    USoundWave() = default;

    int32 SampleRate = 44100;
    int32 NumChannels = 2;
    bool bLooping = false;
    // Its samples are made while it plays rather than loaded with it.
    bool bProcedural = false;
    // Its samples are loaded in chunks while it plays.
    bool bStreaming = false;
    // The mixer may hand its samples over from a worker thread.
    bool bCanProcessAsync = false;
    // Kept playing while inaudible (silent stretches do not end it).
    bool bVirtualizeWhenSilent = false;
};
