#pragma once
// A slot of the graph that overrides can play in: while an override runs in the slot the node
// shows it and keeps its input branch advancing silently (no notifies); otherwise it passes the
// input through.
#include "KestrixAnimNodeBase.h"

struct FKestrixAnimNode_OverrideSlot : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_OverrideSlot, FKestrixAnimNode_Base)

    FKestrixAnimDataLink Animation;
    FName SlotName = "DefaultSlot";
    FName GroupName = "DefaultGroup";

    bool IsOverrideActive() const { return bOverrideActive; }

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    bool bOverrideActive = false;
    FKestrixEvaluationOutput OverrideOutput;
};
