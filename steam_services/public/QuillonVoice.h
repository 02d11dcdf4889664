#pragma once
// A sound that scripts feed with raw 16-bit mono PCM (typically Steam's decompressed voice) and
// play like any other sound.
#include "media/SoundWaveProcedural.h"
#include <vector>

class UQuillonVoice : public USoundWaveProcedural
{
    VCLASS(UQuillonVoice, USoundWaveProcedural)
public:
    // The engine's duration of a sound without end.
    static constexpr float EndlessDuration = 10000.0f;

    UQuillonVoice();

    // A voice in the transient package at this sample rate, in the root set until it is taken out
    // (USteamUtilities::DestroyQuillonVoice). Game thread.
    static UQuillonVoice* Construct(int32 AudioSampleRate);

    // Queues the whole buffer. A buffer that is not a whole number of 16-bit samples is refused
    // and nothing is queued, since half a sample would shift every sample after it.
    void AddAudioBuffer(const std::vector<uint8>& Buffer);
};
