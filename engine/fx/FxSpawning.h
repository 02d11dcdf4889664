#pragma once
// How the spawning libraries make their components: owned by the actor of what they attach to
// (or by the world's settings actor when placed in the world), placed, then registered so they
// tick with their owner.
#include "fx/AttachLocation.h"
#include "fx/FxSpawnLog.h"

class UActorComponent;
class UFXSystemAsset;
class UFXSystemComponent;

namespace FxSpawning
{
// A new component of Class attached to AttachTo at AttachPointName, not yet registered.
USceneComponent* NewAttached(UClass* Class, USceneComponent* AttachTo, FName AttachPointName, const FTransform& Relative,
                             EAttachLocation::Type LocationType);
// A new component of Class at a world transform, not yet registered; none without a world.
USceneComponent* NewInWorld(UClass* Class, UWorld* World, const FTransform& WorldTransform);
// Registers the component with its owner; with bAutoActivate it is active afterwards, also when
// it has no owner to register with.
void Register(UActorComponent* Component, bool bAutoActivate);

struct FEffectSpawn
{
    UClass* ComponentClass;
    EFxSpawnKind Kind;
    UFXSystemAsset* Asset;
    bool bAutoDestroy;
    bool bAutoActivate;
    bool bPreCullCheck;
};
// An effect component attached as the record says, recorded; none without an asset or a target.
UFXSystemComponent* SpawnAttached(const FEffectSpawn& Spawn, USceneComponent* AttachTo, FName AttachPointName, const FTransform& Relative,
                                  EAttachLocation::Type LocationType);
// An effect component at a world transform, recorded; none without an asset or a world.
UFXSystemComponent* SpawnAtLocation(const FEffectSpawn& Spawn, const UObject* WorldContextObject, const FTransform& WorldTransform);
}
