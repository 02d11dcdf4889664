/*
 * Builds scene components under an owner, places them, and turns an effect spawn into a running
 * component plus a log record. Both effect paths keep one order: check the input, make the
 * component, set its asset and flags, register it, then record it. The two makers return the
 * component unregistered, so callers can fill it in before it can start.
 */
#include "fx/FxSpawning.h"
#include "framework/Actor.h"
#include "framework/ActorComponent.h"
#include "framework/World.h"
#include "fx/FXSystem.h"

namespace FxSpawning
{
USceneComponent* NewAttached(UClass* Class, USceneComponent* AttachTo, FName AttachPointName, const FTransform& Relative,
                             EAttachLocation::Type LocationType)
{
    // The target itself becomes the outer when it has no owning actor.
    UObject* Outer = AttachTo->GetOwner() ? static_cast<UObject*>(AttachTo->GetOwner()) : AttachTo;
    auto* Component = NewObject<USceneComponent>(Outer, Class);
    Component->AttachToComponent(AttachTo, AttachPointName);
    // Snapping drops the offset and rotation but keeps the scale: an offset of (5, 0, 0) at scale
    // 2 lands on the attach point, still at scale 2.
    if (LocationType == EAttachLocation::SnapToTarget)
        Component->SetRelativeTransform(FTransform(FQuat::Identity, FVector::ZeroVector, Relative.GetScale3D()));
    else
        Component->SetRelativeTransform(Relative);
    return Component;
}

USceneComponent* NewInWorld(UClass* Class, UWorld* World, const FTransform& WorldTransform)
{
    AActor* Owner = World ? World->GetWorldSettings() : nullptr;
    if (!Owner)
        return nullptr;
    auto* Component = NewObject<USceneComponent>(Owner, Class);
    Component->SetRelativeTransform(WorldTransform);
    return Component;
}

void Register(UActorComponent* Component, bool bAutoActivate)
{
    Component->bAutoActivate = bAutoActivate;
    Component->RegisterComponent();
    // Registering may leave the component inactive, as it does without an owner; the IsActive test
    // avoids activating it twice.
    if (bAutoActivate && !Component->IsActive())
        Component->Activate();
}

namespace
{
UFXSystemComponent* Start(const FEffectSpawn& Spawn, USceneComponent* Made)
{
    // The cast is unchecked, so ComponentClass must derive from UFXSystemComponent.
    auto* Effect = static_cast<UFXSystemComponent*>(Made);
    // The asset and bAutoDestroy go in before Register, which may start the effect at once.
    Effect->SetFXSystemAsset(Spawn.Asset);
    Effect->bAutoDestroy = Spawn.bAutoDestroy;
    Register(Effect, Spawn.bAutoActivate);
    return Effect;
}

FFxSpawnRecord MakeRecord(const FEffectSpawn& Spawn, UFXSystemComponent* Effect, const FTransform& Transform)
{
    FFxSpawnRecord Entry;
    Entry.Kind = Spawn.Kind;
    Entry.Asset = Spawn.Asset;
    Entry.AssetName = Spawn.Asset->GetName();
    Entry.Component = Effect;
    Entry.World = Effect->GetWorld();
    Entry.Transform = Transform;
    Entry.bAutoDestroy = Spawn.bAutoDestroy;
    Entry.bAutoActivate = Spawn.bAutoActivate;
    Entry.bPreCullCheck = Spawn.bPreCullCheck;
    return Entry;
}
}

UFXSystemComponent* SpawnAttached(const FEffectSpawn& Spawn, USceneComponent* AttachTo, FName AttachPointName, const FTransform& Relative,
                                  EAttachLocation::Type LocationType)
{
    if (!Spawn.Asset || !AttachTo)
        return nullptr;
    UFXSystemComponent* Effect = Start(Spawn, NewAttached(Spawn.ComponentClass, AttachTo, AttachPointName, Relative, LocationType));
    FFxSpawnRecord Entry = MakeRecord(Spawn, Effect, Relative);
    Entry.AttachedTo = AttachTo;
    Entry.AttachPointName = AttachPointName;
    Entry.LocationType = LocationType;
    FFxSpawnLog::Record(std::move(Entry));
    return Effect;
}

UFXSystemComponent* SpawnAtLocation(const FEffectSpawn& Spawn, const UObject* WorldContextObject, const FTransform& WorldTransform)
{
    // A null asset skips making the component, so a refused spawn leaves nothing behind.
    USceneComponent* Made = Spawn.Asset ? NewInWorld(Spawn.ComponentClass, GetWorldFromContextObject(WorldContextObject), WorldTransform) : nullptr;
    if (!Made)
        return nullptr;
    UFXSystemComponent* Effect = Start(Spawn, Made);
    FFxSpawnLog::Record(MakeRecord(Spawn, Effect, WorldTransform));
    return Effect;
}
}
