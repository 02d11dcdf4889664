/*
 * Runs a world from creation to destruction: it spawns actors into an ordered list, starts play on
 * them, ticks them with dilated time and removes them. The list is changed by the same actor
 * callbacks it drives, so play start and ticking walk copies. A world is registered with the
 * engine loop when created and unregistered when destroyed.
 */
#include "framework/World.h"
#include "framework/ActorComponent.h"
#include "framework/EngineLoop.h"
#include "framework/GameInstance.h"
#include "framework/GameModeBase.h"
#include "framework/ArrayUtil.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include <algorithm>

VCLASS_REFLECT(AWorldSettings, "/Script/Engine")
{
    B.Property("TimeDilation", &AWorldSettings::TimeDilation);
}

VCLASS_REFLECT(UWorld, "/Script/Engine") {}

namespace
{
// The engine's bounds on global time dilation; dividing by it stays defined.
constexpr float MinTimeDilation = 0.0001f;
constexpr float MaxTimeDilation = 20.0f;

}

UWorld* UWorld::CreateWorld(UGameInstance* OwningGameInstance, FName Name)
{
    UWorld* World = NewObject<UWorld>(GetTransientPackage(), nullptr, Name);
    World->SetGameInstance(OwningGameInstance);
    // Spawned before anything else, so the settings are the first entry in the actor list.
    World->WorldSettings = World->SpawnActor<AWorldSettings>();
    FEngineLoop::Get().AddWorld(World);
    return World;
}

void UWorld::SetGameInstance(UGameInstance* NewGameInstance)
{
    OwningGameInstance = NewGameInstance;
    // The first world attached to a game instance becomes its world; later ones keep the link to
    // the instance but do not replace it.
    if (NewGameInstance && !NewGameInstance->GetWorld())
        NewGameInstance->SetWorld(this);
}

void UWorld::DestroyWorld()
{
    if (IsGarbage())
        return;
    // Play ends for every actor, newest first, before any is destroyed, so an actor ending play
    // can still reach the others.
    for (auto It = Actors.rbegin(); It != Actors.rend(); ++It)
        (*It)->RouteEndPlay(EEndPlayReason::Quit);
    // DestroyActor erases from Actors, hence the copy. It refuses the world settings, which
    // therefore stay in the list.
    for (AActor* Actor : std::vector<AActor*>(Actors.rbegin(), Actors.rend()))
        DestroyActor(Actor);
    LatentActionManager.RemoveAllActions();
    FEngineLoop::Get().RemoveWorld(this);
    if (OwningGameInstance && OwningGameInstance->GetWorld() == this)
        OwningGameInstance->SetWorld(nullptr);
    OwningGameInstance = nullptr;
    WorldSettings = nullptr;
    bBegunPlay = false;
    MarkAsGarbage();
}

void UWorld::BeginPlay()
{
    if (bBegunPlay)
        return;
    bBegunPlay = true;
    // Deferred actors that are not finished yet are skipped, as are those destroyed by an earlier
    // actor's BeginPlay.
    for (AActor* Actor : std::vector<AActor*>(Actors))
        if (Actor->IsActorInitialized() && ContainsItem(Actors, Actor))
            Actor->DispatchBeginPlay();
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& Params)
{
    if (!Class || !Class->IsChildOf(AActor::StaticClass()) || IsGarbage())
        return nullptr;
    AActor* Actor = static_cast<AActor*>(StaticConstructObject(Class, this, Params.Name, RF_NoFlags));
    if (!Actor)
        return nullptr;
    Actors.push_back(Actor);
    Actor->SetActorTransform(Transform);
    // A deferred actor is already in the list, but its caller must call FinishSpawning.
    if (!Params.bDeferConstruction)
        Actor->FinishSpawning(Transform);
    return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
    // Refuses null, actors of other worlds, actors already being destroyed and the world settings,
    // which time dilation is read from.
    if (!Actor || !ContainsItem(Actors, Actor) || Actor->IsActorBeingDestroyed() || Actor == WorldSettings)
        return false;
    Actor->RouteEndPlay(EEndPlayReason::Destroyed);
    Actor->DestroyAllComponents();
    std::erase(Actors, Actor);
    if (AuthorityGameMode == Actor)
        AuthorityGameMode = nullptr;
    Actor->MarkAsGarbage();
    return true;
}

float UWorld::GetTimeDilation() const
{
    return WorldSettings ? WorldSettings->TimeDilation : 1.0f;
}

void UWorld::SetTimeDilation(float NewDilation)
{
    // A request of 0 becomes 0.0001 and one of 50 becomes 20, so time never stops or reverses
    // through this setter.
    if (WorldSettings)
        WorldSettings->TimeDilation = std::clamp(NewDilation, MinTimeDilation, MaxTimeDilation);
}

void UWorld::Tick(float DeltaSeconds)
{
    RealTimeSeconds += DeltaSeconds;
    // A frame of 0.016 at dilation 0.5 advances world time by 0.008 and real time by 0.016. Both
    // clocks run even before play begins.
    DeltaTimeSeconds = DeltaSeconds * GetTimeDilation();
    TimeSeconds += DeltaTimeSeconds;
    if (!bBegunPlay)
        return;
    // Actors spawned during the walk tick from the next frame; destroyed ones stop at once.
    for (AActor* Actor : std::vector<AActor*>(Actors))
        if (IsValid(Actor) && !Actor->IsActorBeingDestroyed() && Actor->HasActorBegunPlay())
            Actor->TickActor(DeltaTimeSeconds, LEVELTICK_All);
}

void UWorld::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObjects(Actors);
    // Drops null entries so that the other loops can dereference actors unchecked.
    std::erase(Actors, nullptr);
    Collector.AddReferencedObject(OwningGameInstance);
    Collector.AddReferencedObject(WorldSettings);
    Collector.AddReferencedObject(AuthorityGameMode);
}

UWorld* GetWorldFromContextObject(const UObject* WorldContextObject)
{
    // A null or garbage context object yields null instead of a call on it.
    return IsValid(WorldContextObject) ? WorldContextObject->GetWorld() : nullptr;
}
