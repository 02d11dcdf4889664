#pragma once
// What evaluating an animation graph yields: weighted playback entries (the first is the primary
// animation, the one that is shown) and the directional angle.
#include "object/Reflection.h"
#include <vector>

class UKestrixAnimSequence;

struct FKestrixPlaybackEntry
{
    VSTRUCT(FKestrixPlaybackEntry)
    TWeakObjectPtr<UKestrixAnimSequence> Sequence;
    float Time = 0.f;  // seconds
    float Weight = 1.f;
    int32 LayerIndex = 0;
    float LayerWeight = 1.f;

    bool operator==(const FKestrixPlaybackEntry&) const = default;
};

struct FKestrixEvaluationOutput
{
    std::vector<FKestrixPlaybackEntry> Entries;
    float DirectionalAngle = 0.f;  // degrees; 0 when no node set it
};
