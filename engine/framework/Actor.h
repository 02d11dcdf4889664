#pragma once
// Actors: objects placed in a world, made of components. Spawned through UWorld::SpawnActor;
// their default sub-object components are registered when spawning finishes. Once play has
// begun an actor ticks every frame (when its primary tick allows), then its components.
#include "core/Math.h"
#include "framework/TickFunction.h"
#include "object/Object.h"
#include <vector>

class UActorComponent;
class USceneComponent;
class UGameInstance;

class AActor : public UObject
{
    VCLASS(AActor, UObject)
public:
    AActor();

    FActorTickFunction PrimaryActorTick;

    // Spawning: PreInitializeComponents, the components register, PostInitializeComponents,
    // then BeginPlay once the world has begun play.
    virtual void PreInitializeComponents() {}
    virtual void PostInitializeComponents() {}
    // The base begins play on the registered components; overrides call it first.
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type Reason);
    virtual void Tick(float DeltaSeconds) {}

    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    bool IsActorInitialized() const { return bActorInitialized; }
    void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

    USceneComponent* GetRootComponent() const { return RootComponent; }
    bool SetRootComponent(USceneComponent* NewRoot);

    FTransform GetActorTransform() const;
    FVector GetActorLocation() const;
    FQuat GetActorQuat() const;
    bool SetActorLocation(const FVector& NewLocation);
    bool SetActorRotation(const FRotator& NewRotation);
    bool SetActorTransform(const FTransform& NewTransform);

    // Every component this actor owns (registered or not), in creation order.
    const std::vector<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    template <typename T>
    void GetComponents(std::vector<T*>& Out) const;
    UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
    template <typename T>
    T* FindComponentByClass() const { return static_cast<T*>(FindComponentByClass(T::StaticClass())); }

    // Asks the world to destroy this actor (end play, components destroyed, marked as garbage).
    bool Destroy();
    UGameInstance* GetGameInstance() const;
    template <typename T>
    T* GetGameInstance() const { return Cast<T>(GetGameInstance()); }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

    // Bookkeeping called by components and the world.
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    void FinishSpawning(const FTransform& Transform);
    void DispatchBeginPlay();
    void TickActor(float DeltaSeconds, ELevelTick TickType);
    void RouteEndPlay(EEndPlayReason::Type Reason);
    void DestroyAllComponents();

    USceneComponent* RootComponent = nullptr;

private:
    void BeginPlayOfComponents();
    std::vector<UActorComponent*> OwnedComponents;
    bool bActorInitialized = false;
    bool bActorHasBegunPlay = false;
    bool bActorIsBeingDestroyed = false;
};

template <typename T>
void AActor::GetComponents(std::vector<T*>& Out) const
{
    Out.clear();
    for (UActorComponent* Component : OwnedComponents)
        if (T* Typed = Cast<T>(Component))
            Out.push_back(Typed);
}
