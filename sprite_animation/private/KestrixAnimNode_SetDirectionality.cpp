/*
 * Passes every call on to a single child and stamps the output with the angle of a 2D input.
 * Update turns Input into an angle and keeps it; Evaluate writes that kept angle, so a later
 * change to Input shows only after the next Update.
 */
#include "KestrixAnimNode_SetDirectionality.h"
#include <algorithm>
#include <cmath>

VSTRUCT_REFLECT(FKestrixAnimNode_SetDirectionality, "/Script/Kestrix")
{
    B.Property("Animation", &FKestrixAnimNode_SetDirectionality::Animation);
    B.Property("Input", &FKestrixAnimNode_SetDirectionality::Input);
}

// Measures from +Y, positive towards +X: (0, 1) gives 0, (1, 0) gives 90, (-1, 0) gives -90 and
// (0, -1) gives 180. The arccosine alone covers only 0 to 180, so the sign comes from X.
float FKestrixAnimNode_SetDirectionality::AngleOf(const FVector2D& Direction)
{
    constexpr float DegreesPerRadian = 57.2957763671875f;
    const FVector2D Unit = Direction.GetSafeNormal();
    // Rounding can push a unit component slightly past 1, where acos would return NaN.
    const float Cosine = std::clamp(static_cast<float>(Unit.Y), -1.f, 1.f);
    const float Degrees = std::acos(Cosine) * DegreesPerRadian;
    return Unit.X < 0.0 ? -Degrees : Degrees;
}

void FKestrixAnimNode_SetDirectionality::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    Animation.Initialize(Context);
}

void FKestrixAnimNode_SetDirectionality::Update(const FKestrixAnimationUpdateContext& Context)
{
    Angle = AngleOf(Input);
    Animation.Update(Context);
}

void FKestrixAnimNode_SetDirectionality::Evaluate(FKestrixEvaluationOutput& Output)
{
    Animation.Evaluate(Output);
    // Written after the child has run, so this angle replaces one set further down the graph.
    Output.DirectionalAngle = Angle;
}
