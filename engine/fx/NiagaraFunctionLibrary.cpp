/*
 * Spawns Niagara systems by packing the arguments into an FEffectSpawn and handing it to
 * FxSpawning, which checks them, makes the component and logs it. That shared code works on base
 * types, so each result is cast back to the component class SystemSpawn chose.
 */
#include "fx/NiagaraFunctionLibrary.h"
#include "fx/FxSpawning.h"
#include "fx/NiagaraSystem.h"

VCLASS_REFLECT(UNiagaraFunctionLibrary, "/Script/Niagara") {}

namespace
{
FxSpawning::FEffectSpawn SystemSpawn(EFxSpawnKind Kind, UNiagaraSystem* Template, bool bAutoDestroy, bool bAutoActivate, bool bPreCullCheck)
{
    // The values must follow the member order of FEffectSpawn: the three flags are all bool, so
    // swapping two would still compile.
    return {UNiagaraComponent::StaticClass(), Kind, Template, bAutoDestroy, bAutoActivate, bPreCullCheck};
}
}

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAttached(UNiagaraSystem* SystemTemplate, USceneComponent* AttachToComponent,
                                                                FName AttachPointName, const FVector& Location, const FRotator& Rotation,
                                                                const FVector& Scale, EAttachLocation::Type LocationType, bool bAutoDestroy,
                                                                bool bAutoActivate, bool bPreCullCheck)
{
    const auto Spawn = SystemSpawn(EFxSpawnKind::NiagaraAttached, SystemTemplate, bAutoDestroy, bAutoActivate, bPreCullCheck);
    // A null system or target gives null here, and the cast keeps it null.
    return static_cast<UNiagaraComponent*>(
        FxSpawning::SpawnAttached(Spawn, AttachToComponent, AttachPointName, FTransform(Rotation, Location, Scale), LocationType));
}

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate,
                                                                  const FTransform& SpawnTransform, bool bAutoDestroy, bool bAutoActivate,
                                                                  bool bPreCullCheck)
{
    const auto Spawn = SystemSpawn(EFxSpawnKind::NiagaraAtLocation, SystemTemplate, bAutoDestroy, bAutoActivate, bPreCullCheck);
    return static_cast<UNiagaraComponent*>(FxSpawning::SpawnAtLocation(Spawn, WorldContextObject, SpawnTransform));
}
