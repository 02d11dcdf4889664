#pragma once
// A sound that plays whatever 16-bit PCM the game queues on it. The game queues on its thread;
// the mixer takes samples from any thread, so the queue has its own lock.
#include "media/SoundWave.h"
#include <mutex>
#include <vector>

class USoundWaveProcedural : public USoundWave
{
    VCLASS(USoundWaveProcedural, USoundWave)
public:
    static constexpr int32 BytesPerSample = 2;

    USoundWaveProcedural();

    // Appends Size bytes of interleaved 16-bit samples. A size that is not a whole number of
    // sample frames (BytesPerSample times NumChannels) is refused and nothing is queued: a partial
    // frame would shift every sample after it.
    bool QueueAudio(const uint8* Data, int32 Size);
    // Moves up to MaxBytes of the queue, whole frames from its front, into Out; the bytes moved.
    int32 GeneratePCMData(std::vector<uint8>& Out, int32 MaxBytes);
    int32 GetAvailableAudioByteCount() const;
    void ResetAudio();

private:
    int32 BytesPerFrame() const;

    mutable std::mutex QueueLock;
    std::vector<uint8> Queued;
};
