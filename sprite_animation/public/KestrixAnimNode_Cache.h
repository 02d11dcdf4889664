#pragma once
// Shares one branch of the graph among several users: the cache node advances and evaluates its
// branch at most once per engine frame and hands copies of the result to every use-cached node
// that reads it.
#include "KestrixAnimNodeBase.h"

struct FKestrixAnimNode_CacheAnimation : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_CacheAnimation, FKestrixAnimNode_Base)

    FKestrixAnimDataLink Animation;

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    static constexpr uint64 NoFrame = ~uint64(0);

    FKestrixEvaluationOutput CachedOutput;
    uint64 LastUpdatedFrame = NoFrame;
    bool bInitialized = false;
    bool bEvaluationPending = true;
};

struct FKestrixAnimNode_UseCachedAnimation : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_UseCachedAnimation, FKestrixAnimNode_Base)

    FKestrixAnimDataLink LinkedCacheNode;

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;
};
