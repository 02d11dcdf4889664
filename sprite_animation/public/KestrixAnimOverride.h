#pragma once
// Animation overrides: a script plays one sequence once in a named slot of the graph, on top of
// what the slot's node would show; at most one override runs per slot group. The anim instance
// keeps a record per running override, and each frame turns them into override outputs that the
// override-slot nodes show instead of their inputs.
#include "KestrixPlaybackEntry.h"
#include "core/Delegate.h"

class UKestrixAnimSequence;

// Told true when the override played to its end, false when it was replaced in its group or stopped.
using FKestrixOverrideCallback = TDelegate<void(bool /*bCompleted*/)>;

struct FKestrixActiveOverride
{
    TWeakObjectPtr<UKestrixAnimSequence> Sequence;
    FName SlotName;
    FName GroupName;
    float Time = 0.f;      // seconds into Sequence
    float PlayRate = 1.f;  // multiplies the frame's delta; negative plays backwards
    FKestrixOverrideCallback Callback;  // may be unbound
    // Tells this override apart from one that later reuses its place in the list.
    uint32 Serial = 0;
};

// What one slot shows this frame: one entry from a running override, or the Sequencer's entries.
struct FKestrixOverrideOutput
{
    FName SlotName;
    FKestrixEvaluationOutput Output;
};
