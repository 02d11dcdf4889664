#pragma once
// Drives a flipbook component from the player: it shows the primary entry's flipbook (chosen by
// direction for directional sequences) at the entry's time, and never plays by itself.
#include "KestrixPlaybackHandle.h"

class UKestrixAnimSequence;

class UKestrixPlaybackHandle_Flipbook : public UKestrixPlaybackHandle
{
    VCLASS(UKestrixPlaybackHandle_Flipbook, UKestrixPlaybackHandle)
public:
    UKestrixPlaybackHandle_Flipbook() = default;

    void UpdateRenderComponent(UPrimitiveComponent* RenderComponent, const FKestrixEvaluationOutput& Output, bool bHandleFlag) override;
    void ConfigureRenderComponent(UPrimitiveComponent* RenderComponent, bool bHandleFlag) override;

    // Which of the sequence's directional entries an angle (degrees) shows; 0 unless directional.
    static int32 GetDirectionIndex(const UKestrixAnimSequence& Sequence, float DirectionalAngle);
};
