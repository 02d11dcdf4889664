#pragma once
// Script helpers that play sounds and spawn particle effects. Everything spawned is recorded in
// FFxSpawnLog. Sounds have no attenuation or concurrency here, an attached sound keeps playing
// when what it is attached to goes, and nothing is pooled.
#include "core/Math.h"
#include "framework/BlueprintFunctionLibrary.h"
#include "fx/AttachLocation.h"

class UAudioComponent;
class UParticleSystem;
class UParticleSystemComponent;
class USceneComponent;
class USoundBase;

class UGameplayFxStatics : public UBlueprintFunctionLibrary
{
    VCLASS(UGameplayFxStatics, UBlueprintFunctionLibrary)
public:
    // A component playing Sound attached to AttachToComponent; none when the sound is missing or
    // not playable, or there is nothing to attach to.
    static UAudioComponent* SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName,
                                               const FVector& Location, const FRotator& Rotation, EAttachLocation::Type LocationType,
                                               float VolumeMultiplier, float PitchMultiplier, float StartTime, bool bAutoDestroy);
    // Plays Sound once at a place in the context object's world; nothing without a world.
    static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, const FVector& Location, const FRotator& Rotation,
                                    float VolumeMultiplier, float PitchMultiplier, float StartTime);
    static UParticleSystemComponent* SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent,
                                                          FName AttachPointName, const FVector& Location, const FRotator& Rotation,
                                                          const FVector& Scale, EAttachLocation::Type LocationType, bool bAutoDestroy,
                                                          bool bAutoActivate);
    static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate,
                                                            const FTransform& SpawnTransform, bool bAutoDestroy, bool bAutoActivate);
};
