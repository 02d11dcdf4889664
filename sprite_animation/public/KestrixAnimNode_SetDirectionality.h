#pragma once
// Gives its branch a facing: the angle of Input measured from straight up (0, 1), in degrees,
// negative to the left. The flipbook handle picks a directional sequence's flipbook by it.
#include "KestrixAnimNodeBase.h"
#include "object/CoreStructs.h"

struct FKestrixAnimNode_SetDirectionality : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_SetDirectionality, FKestrixAnimNode_Base)

    FKestrixAnimDataLink Animation;
    FVector2D Input;

    float GetAngle() const { return Angle; }

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

    // (0, 1) gives 0, (1, 0) 90, (-1, 0) -90, (0, -1) 180; a vector too short to have a
    // direction gives 90.
    static float AngleOf(const FVector2D& Direction);

private:
    float Angle = 0.f;  // degrees
};
