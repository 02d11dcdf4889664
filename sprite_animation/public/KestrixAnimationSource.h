#pragma once
// An animation source: which kind of sequence, playback handle and render component belong
// together.
#include "object/Reflection.h"

class UKestrixAnimSequence;
class UKestrixPlaybackHandle;
class UPrimitiveComponent;

class UKestrixAnimationSource : public UObject
{
    VCLASS(UKestrixAnimationSource, UObject)
public:
    UKestrixAnimationSource() = default;

    TSubclassOf<UKestrixAnimSequence> SupportedAnimSequenceClass;
    bool bSupportsBlending = false;
    bool bSupportsAnimationLayers = false;

    virtual UClass* GetPlaybackHandleClass() const { return nullptr; }
    virtual void ConfigurePlaybackHandle(UKestrixPlaybackHandle* Handle) const {}
    virtual UClass* GetRenderComponentClass() const { return nullptr; }
};
