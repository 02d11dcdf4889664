// Procedural sound waves: the game queues 16-bit PCM, the mixer takes whole frames from the front.
#include "media/SoundWaveProcedural.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Sets the channel count before anything is queued, since it decides the frame size that
// QueueAudio checks against.
USoundWaveProcedural* MakeWave(int32 Channels)
{
    USoundWaveProcedural* Wave = NewObject<USoundWaveProcedural>();
    Wave->NumChannels = Channels;
    return Wave;
}

TEST(SoundWaveProcedural, QueuesOnlyWholeFrames)
{
    struct FCase
    {
        int32 Channels;
        int32 Size;
        bool bQueued;
    };
    // A mono frame is 2 bytes and a stereo frame 4, so 6 bytes are accepted in mono but refused in
    // stereo. The size -2 is a multiple of 2 and is refused for its sign alone.
    const FCase Cases[] = {
        {1, 0, true}, {1, 2, true}, {1, 6, true}, {1, 1, false}, {1, 5, false},
        {2, 4, true}, {2, 2, false}, {2, 6, false}, {1, -2, false},
    };
    // Eight bytes cover the largest size in the cases, 6.
    const std::vector<uint8> Bytes(8, 7);
    for (const FCase& Case : Cases)
    {
        USoundWaveProcedural* Wave = MakeWave(Case.Channels);
        EXPECT_EQ(Wave->QueueAudio(Bytes.data(), Case.Size), Case.bQueued) << Case.Channels << " " << Case.Size;
        EXPECT_EQ(Wave->GetAvailableAudioByteCount(), Case.bQueued ? Case.Size : 0) << Case.Channels << " " << Case.Size;
    }
    // The size is a whole mono frame, so only the null pointer can cause the refusal.
    EXPECT_FALSE(MakeWave(1)->QueueAudio(nullptr, 2));
}

TEST(SoundWaveProcedural, TheMixerTakesWholeFramesInTheOrderQueued)
{
    USoundWaveProcedural* Wave = MakeWave(2);
    const std::vector<uint8> First = {1, 2, 3, 4};
    const std::vector<uint8> Second = {5, 6, 7, 8};
    ASSERT_TRUE(Wave->QueueAudio(First.data(), 4));
    ASSERT_TRUE(Wave->QueueAudio(Second.data(), 4));

    std::vector<uint8> Out;
    EXPECT_EQ(Wave->GeneratePCMData(Out, 7), 4);  // a frame is 4 bytes in stereo
    EXPECT_EQ(Out, First);
    // The request for 7 bytes left the second frame whole in the queue, and asking for more than
    // is queued gives what there is.
    EXPECT_EQ(Wave->GeneratePCMData(Out, 100), 4);
    EXPECT_EQ(Out, Second);
    // Out still holds the second frame here; an empty queue has to clear it as well as return 0.
    EXPECT_EQ(Wave->GeneratePCMData(Out, 100), 0);
    EXPECT_TRUE(Out.empty());
}

TEST(SoundWaveProcedural, IsProceduralAndEmptiesOnReset)
{
    USoundWaveProcedural* Wave = MakeWave(1);
    EXPECT_TRUE(Wave->bProcedural);
    const uint8 Sample[2] = {1, 2};
    ASSERT_TRUE(Wave->QueueAudio(Sample, 2));
    Wave->ResetAudio();
    EXPECT_EQ(Wave->GetAvailableAudioByteCount(), 0);
}
}
