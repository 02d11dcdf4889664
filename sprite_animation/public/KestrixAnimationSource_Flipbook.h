#pragma once
// The source of flipbook sequences: a flipbook playback handle drives a flipbook component.
#include "KestrixAnimationSource.h"

class UKestrixAnimationSource_Flipbook : public UKestrixAnimationSource
{
    VCLASS(UKestrixAnimationSource_Flipbook, UKestrixAnimationSource)
public:
    UKestrixAnimationSource_Flipbook();

    UClass* GetPlaybackHandleClass() const override;
    UClass* GetRenderComponentClass() const override;
};
