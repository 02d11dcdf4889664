/*
 * Lets several places in the graph share one branch without running it more than once a frame.
 * Users forward their calls through a link to the cache node, which updates the branch on the
 * first call of a frame and stores its first evaluation for the rest.
 */
#include "KestrixAnimNode_Cache.h"
#include "framework/EngineLoop.h"

VSTRUCT_REFLECT(FKestrixAnimNode_CacheAnimation, "/Script/Kestrix")
{
    B.Property("Animation", &FKestrixAnimNode_CacheAnimation::Animation);
}

VSTRUCT_REFLECT(FKestrixAnimNode_UseCachedAnimation, "/Script/Kestrix")
{
    B.Property("LinkedCacheNode", &FKestrixAnimNode_UseCachedAnimation::LinkedCacheNode);
}

void FKestrixAnimNode_CacheAnimation::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    // Every user initialises the cache; the shared branch starts only once.
    if (bInitialized)
        return;
    bInitialized = true;
    Animation.Initialize(Context);
    // Marks the current frame as not yet updated, so an Update later in this same frame still
    // runs.
    LastUpdatedFrame = GFrameCounter - 1;
}

void FKestrixAnimNode_CacheAnimation::Update(const FKestrixAnimationUpdateContext& Context)
{
    // With two users in frame 100, the first advances the branch and the second returns here. A
    // second advance would play the branch at double speed. The first user's context, weight
    // included, is the one that counts.
    if (GFrameCounter == LastUpdatedFrame)
        return;
    Animation.Update(Context);
    LastUpdatedFrame = GFrameCounter;
    bEvaluationPending = true;
}

void FKestrixAnimNode_CacheAnimation::Evaluate(FKestrixEvaluationOutput& Output)
{
    // Without a new update since the last evaluation, the stored result is returned again.
    if (!bEvaluationPending)
    {
        Output = CachedOutput;
        return;
    }
    Animation.Evaluate(Output);
    CachedOutput = Output;
    bEvaluationPending = false;
}

void FKestrixAnimNode_UseCachedAnimation::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    LinkedCacheNode.Initialize(Context);
}

void FKestrixAnimNode_UseCachedAnimation::Update(const FKestrixAnimationUpdateContext& Context)
{
    LinkedCacheNode.Update(Context);
}

void FKestrixAnimNode_UseCachedAnimation::Evaluate(FKestrixEvaluationOutput& Output)
{
    LinkedCacheNode.Evaluate(Output);
}
