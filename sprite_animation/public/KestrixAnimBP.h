#pragma once
// The animation blueprint asset that authors edit. The game uses only what compiling it
// produced, its generated class; the asset itself carries nothing the game reads.
#include "object/Reflection.h"

class UKestrixAnimBP : public UObject
{
    VCLASS(UKestrixAnimBP, UObject)
public:
    UKestrixAnimBP() = default;

    void Serialize(FArchive& Ar) override;
    void Serialize(FStructuredArchiveRecord& Record) override;
};
