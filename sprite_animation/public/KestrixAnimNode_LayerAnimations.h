#pragma once
// Plays several branches at once as layers: every layer advances with the full context, and the
// result lists the entries of each layer in order, marked with the layer's index and weight.
#include "KestrixAnimNodeBase.h"

struct FKestrixAnimNode_LayerAnimations : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_LayerAnimations, FKestrixAnimNode_Base)

    std::vector<FKestrixAnimDataLink> AnimationLayer = std::vector<FKestrixAnimDataLink>(2);
    // LayerWeight[i] belongs to AnimationLayer[i]; a layer without a weight of its own weighs 1.
    std::vector<float> LayerWeight = {1.f, 1.f};

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    FKestrixEvaluationOutput LayerOutput;  // reused for each layer, so evaluating allocates nothing
};
