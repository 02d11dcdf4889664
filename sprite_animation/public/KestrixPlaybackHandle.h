#pragma once
// Turns the anim player's evaluation result into the state of a render component. Each kind of
// animation source names the kind of handle that drives its render component.
#include "KestrixPlaybackEntry.h"

class UPrimitiveComponent;

class UKestrixPlaybackHandle : public UObject
{
    VCLASS(UKestrixPlaybackHandle, UObject)
public:
    UKestrixPlaybackHandle() = default;

    // Output holds at least one entry. bHandleFlag is passed along by the player unchanged.
    virtual void UpdateRenderComponent(UPrimitiveComponent* RenderComponent, const FKestrixEvaluationOutput& Output, bool bHandleFlag) {}
    virtual void ConfigureRenderComponent(UPrimitiveComponent* RenderComponent, bool bHandleFlag) {}
};
