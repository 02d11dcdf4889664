/*
 * Stacks several branches into one output. Each branch is evaluated on its own into a shared
 * buffer, and its entries are then appended with that layer's index and weight.
 */
#include "KestrixAnimNode_LayerAnimations.h"

VSTRUCT_REFLECT(FKestrixAnimNode_LayerAnimations, "/Script/Kestrix")
{
    B.Property("AnimationLayer", &FKestrixAnimNode_LayerAnimations::AnimationLayer, CPF_Edit | CPF_BlueprintVisible | CPF_EditFixedSize);
    B.Property("LayerWeight", &FKestrixAnimNode_LayerAnimations::LayerWeight, CPF_Edit | CPF_BlueprintVisible | CPF_EditFixedSize);
}

void FKestrixAnimNode_LayerAnimations::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    for (FKestrixAnimDataLink& Layer : AnimationLayer)
        Layer.Initialize(Context);
}

void FKestrixAnimNode_LayerAnimations::Update(const FKestrixAnimationUpdateContext& Context)
{
    for (FKestrixAnimDataLink& Layer : AnimationLayer)
        Layer.Update(Context);
}

void FKestrixAnimNode_LayerAnimations::Evaluate(FKestrixEvaluationOutput& Output)
{
    for (size_t Index = 0; Index < AnimationLayer.size(); ++Index)
    {
        // The buffer is reused, so the previous layer's entries must go first or they would be
        // added again under this index.
        LayerOutput.Entries.clear();
        LayerOutput.DirectionalAngle = 0.f;
        AnimationLayer[Index].Evaluate(LayerOutput);
        // Only the first layer decides the directional angle.
        if (Index == 0)
            Output.DirectionalAngle = LayerOutput.DirectionalAngle;
        // An asset may list fewer weights than layers; reading past them would read garbage.
        const float Weight = Index < LayerWeight.size() ? LayerWeight[Index] : 1.f;
        // Works on copies and overwrites any index or weight set by a nested layer node. One entry
        // in layer 0 and two in layer 1 give indices 0, 1, 1.
        for (FKestrixPlaybackEntry Entry : LayerOutput.Entries)
        {
            Entry.LayerIndex = static_cast<int32>(Index);
            Entry.LayerWeight = Weight;
            Output.Entries.push_back(Entry);
        }
    }
}
