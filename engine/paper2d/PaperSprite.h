#pragma once
// A sprite: one picture of a flipbook. The headless engine draws nothing, so a sprite is only
// an asset that key frames can point at.
#include "object/Object.h"

class UPaperSprite : public UObject
{
    VCLASS(UPaperSprite, UObject)
public:
    UPaperSprite() = default;
};
