#include "QuillonVoice.h"

VCLASS_REFLECT(UQuillonVoice, "/Script/Quillon")
{
    B.Function("AddAudioBuffer", &UQuillonVoice::AddAudioBuffer, {"Buffer"});
}

UQuillonVoice::UQuillonVoice()
{
    Duration = EndlessDuration;
    NumChannels = 1;
    bLooping = false;
    // The mixer takes the queued samples on its own thread; the queue's lock allows it.
    bCanProcessAsync = true;
}

UQuillonVoice* UQuillonVoice::Construct(int32 AudioSampleRate)
{
    UQuillonVoice* Voice = NewObject<UQuillonVoice>(GetTransientPackage());
    Voice->AddToRoot();
    Voice->SampleRate = AudioSampleRate;
    // Voice arrives in bursts: the silence between them must not end the sound, and nothing of it
    // is loaded from disk.
    Voice->bVirtualizeWhenSilent = true;
    Voice->bStreaming = false;
    return Voice;
}

void UQuillonVoice::AddAudioBuffer(const std::vector<uint8>& Buffer)
{
    if (Buffer.size() % BytesPerSample != 0 || Buffer.size() > static_cast<size_t>(INT32_MAX))
        return;
    QueueAudio(Buffer.data(), static_cast<int32>(Buffer.size()));
}
