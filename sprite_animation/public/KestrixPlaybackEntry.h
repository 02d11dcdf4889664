#pragma once
// What evaluating an animation graph yields: weighted playback entries (the first is the primary
// animation, the one that is shown) and the directional angle.
#include "core/InlineVector.h"
#include "object/Reflection.h"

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

// Most graphs yield one entry: it stays inside the output, in the cache lines of its owner.
using FKestrixPlaybackEntries = TInlineVector<FKestrixPlaybackEntry, 1>;

struct FKestrixEvaluationOutput
{
    FKestrixPlaybackEntries Entries;
    float DirectionalAngle = 0.f;  // degrees; 0 when no node set it
};
