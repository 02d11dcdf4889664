#pragma once
// Components: parts of an actor. UActorComponent ticks and begins play with its owner;
// USceneComponent adds a transform relative to the component it is attached to (and socket);
// UPrimitiveComponent is a scene component that is drawn.
#include "core/Math.h"
#include "framework/TickFunction.h"
#include "object/Object.h"
#include <vector>

class AActor;

class UActorComponent : public UObject
{
    VCLASS(UActorComponent, UObject)
public:
    UActorComponent();

    // Enable bCanEverTick in a ticking component's constructor.
    FActorComponentTickFunction PrimaryComponentTick;
    // Activated when registered.
    bool bAutoActivate = false;
    std::vector<FName> ComponentTags;

    virtual void BeginPlay() {}
    virtual void EndPlay(EEndPlayReason::Type Reason) {}
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) {}
    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
    // From DestroyComponent, before the component leaves its owner.
    virtual void OnComponentDestroyed(bool bDestroyingHierarchy) {}

    bool IsActive() const { return bIsActive; }
    void SetActive(bool bNewActive, bool bReset = false);
    bool HasBegunPlay() const { return bHasBegunPlay; }
    bool IsRegistered() const { return bRegistered; }
    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
    bool ComponentHasTag(FName Tag) const;

    // The actor this component belongs to (its outer actor).
    AActor* GetOwner() const { return Owner; }
    template <typename T>
    T* GetOwner() const { return Cast<T>(Owner); }
    UWorld* GetWorld() const override;

    // Makes a component created at run time part of its owner's play: it ticks and, when the
    // owner has begun play, begins play at once.
    void RegisterComponent();
    void UnregisterComponent();
    // Ends play, leaves the owner and is marked as garbage.
    void DestroyComponent();

    void PostInitProperties() override;
    // Owner-driven steps: begin and end play once each.
    void DispatchBeginPlay();
    void DispatchEndPlay(EEndPlayReason::Type Reason);
    // The world's per-frame step: ticks once play has begun and while the tick is enabled.
    void TickIfEnabled(float DeltaTime, ELevelTick TickType);

private:
    AActor* Owner = nullptr;
    bool bRegistered = false;
    bool bIsActive = false;
    bool bHasBegunPlay = false;
};

class USceneComponent : public UActorComponent
{
    VCLASS(USceneComponent, UActorComponent)
public:
    USceneComponent() = default;

    // Constructor-time attachment (before the component is registered).
    void SetupAttachment(USceneComponent* Parent, FName SocketName = FName());
    // Attaches keeping the relative transform. False when it would make a cycle.
    bool AttachToComponent(USceneComponent* Parent, FName SocketName = FName());
    void DetachFromComponent();

    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const std::vector<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

    const FTransform& GetRelativeTransform() const { return RelativeTransform; }
    FVector GetRelativeLocation() const { return RelativeTransform.GetLocation(); }
    FVector GetRelativeScale3D() const { return RelativeTransform.GetScale3D(); }
    void SetRelativeTransform(const FTransform& NewTransform) { RelativeTransform = NewTransform; }
    void SetRelativeLocation(const FVector& NewLocation) { RelativeTransform.SetLocation(NewLocation); }
    void SetRelativeRotation(const FRotator& NewRotation) { RelativeTransform.SetRotation(NewRotation.Quaternion()); }
    void SetRelativeRotation(const FQuat& NewRotation) { RelativeTransform.SetRotation(NewRotation); }
    void SetRelativeScale3D(const FVector& NewScale) { RelativeTransform.SetScale3D(NewScale); }

    // World transform: the relative transform under the parent's socket (or the parent itself).
    FTransform GetComponentTransform() const;
    FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }

    // Sockets: the base has none, so every name answers the component's own transform.
    virtual bool DoesSocketExist(FName SocketName) const { return false; }
    virtual FTransform GetSocketTransform(FName SocketName) const;

    bool IsVisible() const { return bVisible; }
    void SetVisibility(bool bNewVisibility) { bVisible = bNewVisibility; }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

private:
    FTransform RelativeTransform;
    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    std::vector<USceneComponent*> AttachChildren;
    bool bVisible = true;
};

class UPrimitiveComponent : public USceneComponent
{
    VCLASS(UPrimitiveComponent, USceneComponent)
public:
    UPrimitiveComponent() = default;

    bool bHiddenInGame = false;
};
