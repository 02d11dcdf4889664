/*
 * Plays sounds and spawns particle effects, and logs each one that passes its checks. An attached
 * sound gets an audio component that is filled in, registered and then started, while a sound at a
 * location is logged without a component. Emitters are packed into an FEffectSpawn and handed to
 * FxSpawning, which does the checking, making and logging for them.
 */
#include "fx/GameplayFxStatics.h"
#include "framework/World.h"
#include "fx/AudioComponent.h"
#include "fx/FxSpawning.h"
#include "fx/ParticleSystem.h"
#include "fx/SoundBase.h"

VCLASS_REFLECT(UGameplayFxStatics, "/Script/Engine") {}

namespace
{
FFxSpawnRecord SoundRecord(EFxSpawnKind Kind, USoundBase* Sound, const FTransform& Transform, float Volume, float Pitch, float StartTime)
{
    FFxSpawnRecord Entry;
    // World, component and attachment fields keep their defaults here; callers fill in those that
    // apply.
    Entry.Kind = Kind;
    Entry.Asset = Sound;
    // Sound must not be null, which both callers check first. The name is stored as its own
    // string, so it stays readable after the weak Asset pointer stops resolving.
    Entry.AssetName = Sound->GetName();
    Entry.Transform = Transform;
    Entry.VolumeMultiplier = Volume;
    Entry.PitchMultiplier = Pitch;
    Entry.StartTime = StartTime;
    return Entry;
}

FxSpawning::FEffectSpawn EmitterSpawn(EFxSpawnKind Kind, UParticleSystem* Template, bool bAutoDestroy, bool bAutoActivate)
{
    // The last value is bPreCullCheck; emitters have no such argument, so their records show it as
    // false.
    return {UParticleSystemComponent::StaticClass(), Kind, Template, bAutoDestroy, bAutoActivate, false};
}
}

UAudioComponent* UGameplayFxStatics::SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName,
                                                        const FVector& Location, const FRotator& Rotation, EAttachLocation::Type LocationType,
                                                        float VolumeMultiplier, float PitchMultiplier, float StartTime, bool bAutoDestroy)
{
    // These checks come before the component is made, so a refused sound leaves neither a
    // component nor a record.
    if (!Sound || !Sound->IsPlayable() || !AttachToComponent)
        return nullptr;
    const FTransform Relative(Rotation, Location);
    auto* Audio = static_cast<UAudioComponent*>(
        FxSpawning::NewAttached(UAudioComponent::StaticClass(), AttachToComponent, AttachPointName, Relative, LocationType));
    // Sound, volume and pitch must be in place before Play starts the sound.
    Audio->Sound = Sound;
    Audio->VolumeMultiplier = VolumeMultiplier;
    Audio->PitchMultiplier = PitchMultiplier;
    Audio->bAutoDestroy = bAutoDestroy;
    // Automatic activation is off because Play starts the sound itself, from StartTime.
    FxSpawning::Register(Audio, false);
    Audio->Play(StartTime);

    // Relative is logged as passed in, even when snapping dropped its offset and rotation.
    FFxSpawnRecord Entry = SoundRecord(EFxSpawnKind::SoundAttached, Sound, Relative, VolumeMultiplier, PitchMultiplier, StartTime);
    Entry.Component = Audio;
    Entry.World = Audio->GetWorld();
    Entry.AttachedTo = AttachToComponent;
    Entry.AttachPointName = AttachPointName;
    Entry.LocationType = LocationType;
    Entry.bAutoDestroy = bAutoDestroy;
    FFxSpawnLog::Record(std::move(Entry));
    return Audio;
}

void UGameplayFxStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, const FVector& Location,
                                             const FRotator& Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    if (!Sound || !Sound->IsPlayable() || !World)
        return;
    FFxSpawnRecord Entry =
        SoundRecord(EFxSpawnKind::SoundAtLocation, Sound, FTransform(Rotation, Location), VolumeMultiplier, PitchMultiplier, StartTime);
    // The world comes from the context object, since there is no component to ask.
    Entry.World = World;
    FFxSpawnLog::Record(std::move(Entry));
}

UParticleSystemComponent* UGameplayFxStatics::SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent,
                                                                   FName AttachPointName, const FVector& Location, const FRotator& Rotation,
                                                                   const FVector& Scale, EAttachLocation::Type LocationType,
                                                                   bool bAutoDestroy, bool bAutoActivate)
{
    const auto Spawn = EmitterSpawn(EFxSpawnKind::EmitterAttached, EmitterTemplate, bAutoDestroy, bAutoActivate);
    // A null template or target comes back from SpawnAttached as null, and the cast keeps it null.
    return static_cast<UParticleSystemComponent*>(
        FxSpawning::SpawnAttached(Spawn, AttachToComponent, AttachPointName, FTransform(Rotation, Location, Scale), LocationType));
}

UParticleSystemComponent* UGameplayFxStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate,
                                                                     const FTransform& SpawnTransform, bool bAutoDestroy, bool bAutoActivate)
{
    const auto Spawn = EmitterSpawn(EFxSpawnKind::EmitterAtLocation, EmitterTemplate, bAutoDestroy, bAutoActivate);
    // The downcast holds because EmitterSpawn asked for this component class.
    return static_cast<UParticleSystemComponent*>(FxSpawning::SpawnAtLocation(Spawn, WorldContextObject, SpawnTransform));
}
