#pragma once
// Script helpers that spawn Niagara systems. Everything spawned is recorded in FFxSpawnLog.
// Nothing is pooled, and nothing is culled here, so the pre-cull check is only recorded.
#include "core/Math.h"
#include "framework/BlueprintFunctionLibrary.h"
#include "fx/AttachLocation.h"

class UNiagaraComponent;
class UNiagaraSystem;
class USceneComponent;

class UNiagaraFunctionLibrary : public UBlueprintFunctionLibrary
{
    VCLASS(UNiagaraFunctionLibrary, UBlueprintFunctionLibrary)
public:
    static UNiagaraComponent* SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent, FName AttachPointName,
                                                  const FVector& Location, const FRotator& Rotation, const FVector& Scale,
                                                  EAttachLocation::Type LocationType, bool bAutoDestroy, bool bAutoActivate, bool bPreCullCheck);
    static UNiagaraComponent* SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate,
                                                    const FTransform& SpawnTransform, bool bAutoDestroy, bool bAutoActivate, bool bPreCullCheck);
};
