/*
 * Registers the sample format and playback flags of a sound wave with the reflection system, each
 * under its C++ member name.
 */
#include "media/SoundWave.h"

VCLASS_REFLECT(USoundWave, "/Script/Engine")
{
    B.Property("SampleRate", &USoundWave::SampleRate);
    B.Property("NumChannels", &USoundWave::NumChannels);
    B.Property("bLooping", &USoundWave::bLooping);
    B.Property("bProcedural", &USoundWave::bProcedural);
    B.Property("bStreaming", &USoundWave::bStreaming);
    B.Property("bCanProcessAsync", &USoundWave::bCanProcessAsync);
    B.Property("bVirtualizeWhenSilent", &USoundWave::bVirtualizeWhenSilent);
}
