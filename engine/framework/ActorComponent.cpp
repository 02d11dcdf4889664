/*
 * Takes a component through registration, activation, play and destruction. PostInitProperties
 * ties it to the actor that contains it; RegisterComponent then makes it live, and TickIfEnabled
 * ticks it only while it is registered and playing. Separate flags guard each stage, so the owner
 * and the component can both ask for the same step without running it twice.
 */
#include "framework/ActorComponent.h"
#include "framework/Actor.h"
#include "framework/ArrayUtil.h"
#include "object/Reflection.h"
#include <algorithm>

VCLASS_REFLECT(UActorComponent, "/Script/Engine")
{
    B.Property("bAutoActivate", &UActorComponent::bAutoActivate);
    B.Property("ComponentTags", &UActorComponent::ComponentTags);
    B.Function("GetOwner", static_cast<AActor* (UActorComponent::*)() const>(&UActorComponent::GetOwner), FUNC_BlueprintPure | FUNC_Const);
    B.Function("IsActive", &UActorComponent::IsActive, FUNC_BlueprintPure | FUNC_Const);
    B.Function("K2_DestroyComponent", &UActorComponent::DestroyComponent);
}

UActorComponent::UActorComponent() = default;

void UActorComponent::PostInitProperties()
{
    UObject::PostInitProperties();
    // With no actor among its outers the component has no owner, and RegisterComponent will do
    // nothing.
    Owner = GetTypedOuter<AActor>();
    if (Owner)
        Owner->AddOwnedComponent(this);
}

UWorld* UActorComponent::GetWorld() const
{
    return Owner ? Owner->GetWorld() : UObject::GetWorld();
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
    return !Tag.IsNone() && ContainsItem(ComponentTags, Tag);
}

void UActorComponent::Activate(bool bReset)
{
    if (bIsActive && !bReset)
        return;
    SetComponentTickEnabled(true);
    bIsActive = true;
}

void UActorComponent::Deactivate()
{
    if (!bIsActive)
        return;
    SetComponentTickEnabled(false);
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
        Activate(bReset);
    else
        Deactivate();
}

void UActorComponent::RegisterComponent()
{
    if (bRegistered || !Owner || IsGarbage())
        return;
    bRegistered = true;
    // The starting tick state is applied before activation because Activate turns the tick on: an
    // auto-activated component ticks even when bStartWithTickEnabled is false.
    SetComponentTickEnabled(PrimaryComponentTick.bStartWithTickEnabled);
    OnRegister();
    if (bAutoActivate)
        Activate();
    // Covers components registered after the owner began play. During spawning the owner has not
    // begun, so its own DispatchBeginPlay starts them later.
    if (Owner->HasActorBegunPlay())
        DispatchBeginPlay();
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
        return;
    // Play ends while the component still counts as registered, and OnUnregister also runs before
    // the flag is cleared.
    DispatchEndPlay(EEndPlayReason::RemovedFromWorld);
    OnUnregister();
    bRegistered = false;
}

void UActorComponent::DestroyComponent()
{
    if (IsGarbage())
        return;
    // Must precede UnregisterComponent, which would otherwise end play with RemovedFromWorld as
    // the reason. Its own dispatch then finds play already ended.
    DispatchEndPlay(EEndPlayReason::Destroyed);
    UnregisterComponent();
    OnComponentDestroyed(false);
    if (Owner)
        Owner->RemoveOwnedComponent(this);
    MarkAsGarbage();
}

void UActorComponent::DispatchBeginPlay()
{
    if (bHasBegunPlay)
        return;
    bHasBegunPlay = true;
    BeginPlay();
}

void UActorComponent::DispatchEndPlay(EEndPlayReason::Type Reason)
{
    if (!bHasBegunPlay)
        return;
    // Clearing the flag also lets the component begin play again if it is registered once more.
    bHasBegunPlay = false;
    EndPlay(Reason);
}

void UActorComponent::TickIfEnabled(float DeltaTime, ELevelTick TickType)
{
    if (bRegistered && bHasBegunPlay && IsComponentTickEnabled() && !IsGarbage())
        TickComponent(DeltaTime, TickType, &PrimaryComponentTick);
}
