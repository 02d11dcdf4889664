#pragma once
// Worlds: the actors of a level, their tick, world time and time dilation, the owning game
// instance and the latent actions of the objects in it.
#include "core/Math.h"
#include "framework/Actor.h"
#include "framework/LatentActionManager.h"
#include "object/Class.h"

class UGameInstance;
class AGameModeBase;

// World-wide settings, one actor per world.
class AWorldSettings : public AActor
{
    VCLASS(AWorldSettings, AActor)
public:
    // Scales every world delta: actors and components tick with the dilated delta.
    float TimeDilation = 1.0f;
};

struct FActorSpawnParameters
{
    FName Name;
    // Construction waits for FinishSpawning (the caller sets properties first).
    bool bDeferConstruction = false;
};

class UWorld : public UObject
{
    VCLASS(UWorld, UObject)
public:
    // A new world owned by a game instance (which may be null), known to the engine loop.
    static UWorld* CreateWorld(UGameInstance* OwningGameInstance, FName Name = FName());
    // Ends play, destroys the actors and forgets the world; the collector takes it.
    void DestroyWorld();

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    UGameInstance* GetGameInstance() const { return OwningGameInstance; }
    template <typename T>
    T* GetGameInstance() const { return Cast<T>(OwningGameInstance); }
    void SetGameInstance(UGameInstance* NewGameInstance);

    // Begins play on the actors spawned so far; later actors begin play as they spawn.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }

    AActor* SpawnActor(UClass* Class, const FTransform& Transform = FTransform(), const FActorSpawnParameters& Params = {});
    template <typename T>
    T* SpawnActor(UClass* Class = nullptr, const FTransform& Transform = FTransform(), const FActorSpawnParameters& Params = {})
    {
        return Cast<T>(SpawnActor(Class ? Class : T::StaticClass(), Transform, Params));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation = FRotator())
    {
        return SpawnActor<T>(Class, FTransform(Rotation, Location));
    }
    // Spawned but not constructed: call FinishSpawning on it once its properties are set.
    template <typename T>
    T* SpawnActorDeferred(UClass* Class, const FTransform& Transform = FTransform())
    {
        FActorSpawnParameters Params;
        Params.bDeferConstruction = true;
        return SpawnActor<T>(Class, Transform, Params);
    }
    bool DestroyActor(AActor* Actor);
    // Live actors in spawn order (the world settings first).
    const std::vector<AActor*>& GetActors() const { return Actors; }

    AWorldSettings* GetWorldSettings() const { return WorldSettings; }
    float GetTimeDilation() const;
    void SetTimeDilation(float NewDilation);
    // World time advances by the dilated delta.
    double GetTimeSeconds() const { return TimeSeconds; }
    double GetRealTimeSeconds() const { return RealTimeSeconds; }
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }

    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    void SetAuthGameMode(AGameModeBase* GameMode) { AuthorityGameMode = GameMode; }

    FLatentActionManager& GetLatentActionManager() { return LatentActionManager; }

    // Ticks the actors in spawn order, each followed by its components.
    void Tick(float DeltaSeconds);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    UGameInstance* OwningGameInstance = nullptr;
    AWorldSettings* WorldSettings = nullptr;
    AGameModeBase* AuthorityGameMode = nullptr;
    std::vector<AActor*> Actors;
    FLatentActionManager LatentActionManager;
    double TimeSeconds = 0.0;
    double RealTimeSeconds = 0.0;
    float DeltaTimeSeconds = 0.0f;
    bool bBegunPlay = false;
    bool bTicking = false;
};

// Object -> its world (through its outers; a world answers itself, a game instance its world).
UWorld* GetWorldFromContextObject(const UObject* WorldContextObject);
