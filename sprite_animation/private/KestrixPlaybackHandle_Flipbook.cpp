#include "KestrixPlaybackHandle_Flipbook.h"
#include "KestrixAnimSequence.h"
#include "core/Math.h"
#include "paper2d/PaperFlipbookComponent.h"

VCLASS_REFLECT(UKestrixPlaybackHandle_Flipbook, "/Script/Kestrix") {}

void UKestrixPlaybackHandle_Flipbook::ConfigureRenderComponent(UPrimitiveComponent* RenderComponent, bool bHandleFlag)
{
    UPaperFlipbookComponent* Component = Cast<UPaperFlipbookComponent>(RenderComponent);
    if (!Component)
        return;
    Component->Stop();
    Component->SetLooping(false);
}

void UKestrixPlaybackHandle_Flipbook::UpdateRenderComponent(UPrimitiveComponent* RenderComponent, const FKestrixEvaluationOutput& Output,
                                                            bool bHandleFlag)
{
    UPaperFlipbookComponent* Component = Cast<UPaperFlipbookComponent>(RenderComponent);
    if (!Component || Output.Entries.empty())
        return;
    const FKestrixPlaybackEntry& Primary = Output.Entries[0];
    const UKestrixAnimSequence* Sequence = Primary.Sequence.Get();
    if (!Sequence)
        return;
    UPaperFlipbook* Flipbook = Sequence->GetAnimationData<UPaperFlipbook>(GetDirectionIndex(*Sequence, Output.DirectionalAngle));
    // Setting a flipbook restarts the component, so only a change of flipbook sets it.
    if (Component->GetFlipbook() != Flipbook)
        Component->SetFlipbook(Flipbook);
    Component->SetPlaybackPosition(Primary.Time, false);
}

int32 UKestrixPlaybackHandle_Flipbook::GetDirectionIndex(const UKestrixAnimSequence& Sequence, float DirectionalAngle)
{
    const int32 NumDirections = Sequence.GetNumDataSourceEntries();
    // An empty data source has nothing to choose from (and would divide by zero).
    if (!Sequence.bDirectionalSequence || NumDirections <= 0)
        return 0;
    const float Step = 360.f / static_cast<float>(NumDirections);
    const float Steps = (DirectionalAngle + Sequence.DirectionalAngleOffset + (Step * 0.5f + 360.f)) / Step;
    // Below -360 - Step/2 truncation would count towards zero and land on the wrong direction (or
    // below zero); counting the steps downwards keeps the angle's direction there.
    const int32 Whole = Steps >= 0.f ? FMath::TruncToInt(Steps) : FMath::FloorToInt(Steps);
    return (Whole % NumDirections + NumDirections) % NumDirections;
}
