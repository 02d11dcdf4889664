/*
 * Provides a pass-through node that hands each call to its Result link, and a leaf node that plays
 * one sequence. The leaf keeps its own position in Time: Initialize places it, Update hands it to
 * the instance's player along with the scaled delta, and Evaluate outputs the sequence at that
 * position.
 */
#include "KestrixAnimNodes.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimSequence.h"
#include <algorithm>

VSTRUCT_REFLECT(FKestrixAnimNode_Sink, "/Script/Kestrix")
{
    B.Property("Result", &FKestrixAnimNode_Sink::Result);
    B.Property("Name", &FKestrixAnimNode_Sink::Name);
}

VSTRUCT_REFLECT(FKestrixAnimNode_PlaySequence, "/Script/Kestrix")
{
    B.Property("AnimSequence", &FKestrixAnimNode_PlaySequence::AnimSequence);
    B.Property("PlayRate", &FKestrixAnimNode_PlaySequence::PlayRate);
    B.Property("StartPosition", &FKestrixAnimNode_PlaySequence::StartPosition);
    B.Property("bLoopAnimation", &FKestrixAnimNode_PlaySequence::bLoopAnimation);
}

void FKestrixAnimNode_Sink::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    Result.Initialize(Context);
}

void FKestrixAnimNode_Sink::Update(const FKestrixAnimationUpdateContext& Context)
{
    Result.Update(Context);
}

void FKestrixAnimNode_Sink::Evaluate(FKestrixEvaluationOutput& Output)
{
    Result.Evaluate(Output);
}

void FKestrixAnimNode_PlaySequence::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    // Without a sequence there is no duration to measure against, so Time keeps its old value.
    if (!AnimSequence)
        return;
    const float Duration = AnimSequence->GetTotalDuration();
    // Reverse play starts at the end and ignores StartPosition. Otherwise the start is capped at
    // the duration: a start of 3 in a sequence lasting 2 begins at 2.
    Time = PlayRate < 0.f ? Duration : std::min(StartPosition, Duration);
}

void FKestrixAnimNode_PlaySequence::Update(const FKestrixAnimationUpdateContext& Context)
{
    UKestrixAnimPlayer* Player = Context.AnimInstance ? Context.AnimInstance->GetPlayer() : nullptr;
    // The rate is folded into the delta, so its sign sets the direction: 0.1 seconds at rate -2
    // becomes -0.2. An update at weight 0 still reaches the player, which receives that weight.
    if (AnimSequence && Player)
        Player->AdvancePlayback(AnimSequence, Time, Context.DeltaTime * PlayRate, bLoopAnimation, Context.AnimInstance, Context.Weight, false);
}

void FKestrixAnimNode_PlaySequence::Evaluate(FKestrixEvaluationOutput& Output)
{
    // Without a sequence Output is left as it came in.
    if (AnimSequence)
        SetSingleEntry(Output, *AnimSequence, Time);
}
