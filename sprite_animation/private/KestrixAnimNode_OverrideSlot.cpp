/*
 * Shows an animation override in place of the linked branch while one is playing in this slot.
 * Update makes the choice and Evaluate follows it, so both see the same state within a frame.
 */
#include "KestrixAnimNode_OverrideSlot.h"
#include "KestrixAnimInstance.h"

VSTRUCT_REFLECT(FKestrixAnimNode_OverrideSlot, "/Script/Kestrix")
{
    B.Property("Animation", &FKestrixAnimNode_OverrideSlot::Animation);
    B.Property("SlotName", &FKestrixAnimNode_OverrideSlot::SlotName);
    B.Property("GroupName", &FKestrixAnimNode_OverrideSlot::GroupName);
}

void FKestrixAnimNode_OverrideSlot::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    bOverrideActive = false;
    Animation.Initialize(Context);
}

void FKestrixAnimNode_OverrideSlot::Update(const FKestrixAnimationUpdateContext& Context)
{
    const FKestrixOverrideOutput* Override = Context.AnimInstance ? Context.AnimInstance->FindOverrideOutput(SlotName) : nullptr;
    bOverrideActive = Override != nullptr;
    if (!Override)
    {
        Animation.Update(Context);
        return;
    }
    // A copy is needed because the instance empties its override outputs after the update, before
    // Evaluate runs.
    OverrideOutput = Override->Output;
    // The hidden branch keeps its time but must not fire notifies.
    Animation.Update(FKestrixAnimationUpdateContext{Context.AnimInstance, Context.DeltaTime, 0.f});
}

void FKestrixAnimNode_OverrideSlot::Evaluate(FKestrixEvaluationOutput& Output)
{
    // The override replaces the whole output, directional angle included, and the branch is not
    // evaluated.
    if (bOverrideActive)
        Output = OverrideOutput;
    else
        Animation.Evaluate(Output);
}
