/*
 * Keeps a byte queue that QueueAudio fills at the back and GeneratePCMData drains from the front,
 * under one lock. Both work in whole frames sized from NumChannels, so set the channel count
 * before queuing.
 */
#include "media/SoundWaveProcedural.h"
#include <algorithm>

VCLASS_REFLECT(USoundWaveProcedural, "/Script/Engine")
{
}

USoundWaveProcedural::USoundWaveProcedural()
{
    bProcedural = true;
}

int32 USoundWaveProcedural::BytesPerFrame() const
{
    // A channel count of 0 or less counts as mono, so the divisor is at least 2.
    return BytesPerSample * std::max(NumChannels, 1);
}

bool USoundWaveProcedural::QueueAudio(const uint8* Data, int32 Size)
{
    if (Size < 0 || (Size > 0 && !Data) || Size % BytesPerFrame() != 0)
        return false;
    std::lock_guard Guard(QueueLock);
    Queued.insert(Queued.end(), Data, Data + Size);
    return true;
}

int32 USoundWaveProcedural::GeneratePCMData(std::vector<uint8>& Out, int32 MaxBytes)
{
    std::lock_guard Guard(QueueLock);
    const int32 Available = static_cast<int32>(std::min<size_t>(Queued.size(), INT32_MAX));
    // A negative MaxBytes becomes 0, and the division drops a partial frame: 7 / 4 * 4 = 4 in
    // stereo.
    const int32 Taken = std::clamp(MaxBytes, 0, Available) / BytesPerFrame() * BytesPerFrame();
    Out.assign(Queued.begin(), Queued.begin() + Taken);
    Queued.erase(Queued.begin(), Queued.begin() + Taken);
    return Taken;
}

int32 USoundWaveProcedural::GetAvailableAudioByteCount() const
{
    std::lock_guard Guard(QueueLock);
    return static_cast<int32>(std::min<size_t>(Queued.size(), INT32_MAX));
}

void USoundWaveProcedural::ResetAudio()
{
    std::lock_guard Guard(QueueLock);
    Queued.clear();
}
