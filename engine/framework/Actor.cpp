/*
 * Runs an actor's life from spawning to destruction and carries its components through each stage.
 * FinishSpawning places the actor, registers its components and begins play if the world already
 * has; TickActor then runs per frame, and RouteEndPlay and DestroyAllComponents wind it down.
 * Three flags record the stage reached and make repeated calls harmless. Location and rotation are
 * not stored here but read from and written to the root component. Loops that call into components
 * walk a copy of OwnedComponents, because those calls can add or remove entries.
 */
#include "framework/Actor.h"
#include "framework/ActorComponent.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "framework/ArrayUtil.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include <algorithm>

VCLASS_REFLECT(AActor, "/Script/Engine")
{
    B.Property("RootComponent", &AActor::RootComponent, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Function("GetGameInstance", static_cast<UGameInstance* (AActor::*)() const>(&AActor::GetGameInstance), FUNC_BlueprintPure | FUNC_Const);
    B.Function("K2_DestroyActor", &AActor::Destroy);
}

AActor::AActor() = default;

bool AActor::SetRootComponent(USceneComponent* NewRoot)
{
    // Null is accepted and clears the root; a component owned by another actor is refused and the
    // current root stays.
    if (NewRoot && NewRoot->GetOwner() != this)
        return false;
    RootComponent = NewRoot;
    return true;
}

FTransform AActor::GetActorTransform() const
{
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform();
}

FVector AActor::GetActorLocation() const
{
    return GetActorTransform().GetLocation();
}

FQuat AActor::GetActorQuat() const
{
    return GetActorTransform().GetRotation();
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
    if (!RootComponent)
        return false;
    // The value is stored relative to the root's attach parent, so it is a world location only
    // while the root is unattached.
    RootComponent->SetRelativeLocation(NewLocation);
    return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
    if (!RootComponent)
        return false;
    RootComponent->SetRelativeRotation(NewRotation);
    return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform)
{
    if (!RootComponent)
        return false;
    RootComponent->SetRelativeTransform(NewTransform);
    return true;
}

UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
    // The first match in creation order wins, and components marked as garbage are passed over.
    // The template overload relies on this IsA test for its static_cast.
    for (UActorComponent* Component : OwnedComponents)
        if (IsValid(Component) && Component->IsA(ComponentClass))
            return Component;
    return nullptr;
}

bool AActor::Destroy()
{
    UWorld* World = GetWorld();
    return World && World->DestroyActor(this);
}

UGameInstance* AActor::GetGameInstance() const
{
    UWorld* World = GetWorld();
    return World ? World->GetGameInstance() : nullptr;
}

void AActor::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObjects(OwnedComponents);
    // AddOwnedComponent refuses null, so a null entry can only appear once the collector has
    // visited the list. Dropping it here matters to FinishSpawning, which calls its components
    // without a null test.
    std::erase(OwnedComponents, nullptr);
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    AddUniqueItem(OwnedComponents, Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    std::erase(OwnedComponents, Component);
    // Without this the root pointer would outlive the component's membership, and the transform
    // methods would still use it.
    if (RootComponent == Component)
        RootComponent = nullptr;
}

void AActor::FinishSpawning(const FTransform& Transform)
{
    if (bActorInitialized)
        return;
    // Placing the actor comes first so that PreInitializeComponents and OnRegister already see its
    // final transform. An actor with no root ignores the transform.
    SetActorTransform(Transform);
    PreInitializeComponents();
    // OnRegister may create or destroy components. A component added during this loop is not in
    // the copy, so it needs its own RegisterComponent call.
    for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
        Component->RegisterComponent();
    bActorInitialized = true;
    PostInitializeComponents();
    UWorld* World = GetWorld();
    // PostInitializeComponents may have destroyed the actor, hence the last test. If the world has
    // not begun play, the actor waits for a later DispatchBeginPlay.
    if (World && World->HasBegunPlay() && !bActorIsBeingDestroyed)
        DispatchBeginPlay();
}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay || bActorIsBeingDestroyed)
        return;
    // Set before BeginPlay so that a component registered from inside it sees a playing owner and
    // begins play at once, and so that a nested call returns early.
    bActorHasBegunPlay = true;
    BeginPlay();
    // Components of an override that skipped the base still begin play.
    BeginPlayOfComponents();
}

void AActor::BeginPlay()
{
    BeginPlayOfComponents();
}

void AActor::BeginPlayOfComponents()
{
    for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
        if (IsValid(Component) && Component->IsRegistered() && !Component->HasBegunPlay())
            Component->DispatchBeginPlay();
}

void AActor::EndPlay(EEndPlayReason::Type Reason)
{
    for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
        if (IsValid(Component))
            Component->DispatchEndPlay(Reason);
}

void AActor::RouteEndPlay(EEndPlayReason::Type Reason)
{
    // Marked even when play never began, so a later DispatchBeginPlay is refused.
    if (Reason == EEndPlayReason::Destroyed)
        bActorIsBeingDestroyed = true;
    if (!bActorHasBegunPlay)
        return;
    bActorHasBegunPlay = false;
    EndPlay(Reason);
    // Reaches components when an EndPlay override did not call the base. Those that have already
    // ended play ignore the second call.
    for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
        if (IsValid(Component))
            Component->DispatchEndPlay(Reason);
}

void AActor::DestroyAllComponents()
{
    bActorIsBeingDestroyed = true;
    // DestroyComponent erases the component from OwnedComponents through RemoveOwnedComponent,
    // which would invalidate a loop over the list itself.
    for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
        if (IsValid(Component))
            Component->DestroyComponent();
    RootComponent = nullptr;
}

void AActor::TickActor(float DeltaSeconds, ELevelTick TickType)
{
    if (IsActorTickEnabled())
        Tick(DeltaSeconds);
    for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
        if (IsValid(Component) && !bActorIsBeingDestroyed)
            Component->TickIfEnabled(DeltaSeconds, TickType);
}
