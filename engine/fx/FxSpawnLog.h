#pragma once
// Every sound and effect spawned, with what it was spawned with, so tests and the game can show
// what played. Game thread only.
#include "core/Math.h"
#include "fx/AttachLocation.h"
#include "object/WeakObjectPtr.h"
#include <vector>

class USceneComponent;
class UWorld;

enum class EFxSpawnKind : uint8
{
    SoundAttached,
    SoundAtLocation,
    EmitterAttached,
    EmitterAtLocation,
    NiagaraAttached,
    NiagaraAtLocation,
};

struct FFxSpawnRecord
{
    EFxSpawnKind Kind = EFxSpawnKind::SoundAtLocation;
    TWeakObjectPtr<UObject> Asset;
    FString AssetName;
    // The spawned component; none for a sound played at a location (nothing to hold on to).
    TWeakObjectPtr<USceneComponent> Component;
    TWeakObjectPtr<UWorld> World;
    TWeakObjectPtr<USceneComponent> AttachedTo;
    FName AttachPointName;
    EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset;
    // As given: relative to the attach point when attached, in the world otherwise.
    FTransform Transform;
    bool bAutoDestroy = false;
    bool bAutoActivate = false;
    bool bPreCullCheck = false;
    bool bStopWhenAttachedToDestroyed = false;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    float StartTime = 0.f;
};

class FFxSpawnLog
{
public:
    static void Record(FFxSpawnRecord Entry);
    // Oldest first.
    static const std::vector<FFxSpawnRecord>& GetEntries();
    static void ClearEntries();
};
