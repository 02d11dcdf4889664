#pragma once
// The graph's end point and its simplest source: a sink passes its one link through (the sink
// named "AnimGraph" is the root of the instance's graph); a play-sequence node plays one
// sequence through the anim player.
#include "KestrixAnimNodeBase.h"

struct FKestrixAnimNode_Sink : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_Sink, FKestrixAnimNode_Base)

    FKestrixAnimDataLink Result;
    FName Name;

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;
};

struct FKestrixAnimNode_PlaySequence : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_PlaySequence, FKestrixAnimNode_Base)

    UKestrixAnimSequence* AnimSequence = nullptr;
    float PlayRate = 1.f;  // negative plays backwards from the end
    float StartPosition = 0.f;
    bool bLoopAnimation = true;

    // Seconds into AnimSequence.
    float GetTime() const { return Time; }

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    float Time = 0.f;
};
