#pragma once
// Script helpers that go from a world context object to the engine objects around it.
#include "object/Object.h"

class UGameInstance;

class UGameplayStatics : public UObject
{
    VCLASS(UGameplayStatics, UObject)
public:
    // Object -> world -> owning game instance; null at any broken link.
    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    // 1 without a world.
    static float GetGlobalTimeDilation(const UObject* WorldContextObject);
    static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
    static double GetTimeSeconds(const UObject* WorldContextObject);
};
