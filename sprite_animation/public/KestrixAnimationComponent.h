#pragma once
// Gives an actor a sprite animation: holds the animation-blueprint class to run, creates its anim
// instance at begin-play, ticks it every frame, and answers the instance's questions about its
// owner, world and render component.
#include "KestrixAnimInstance.h"
#include "framework/ActorComponent.h"
#include "framework/ComponentReference.h"

// Names the render component on the owner, as the engine's component reference does.
struct FKestrixComponentReference : FComponentReference
{
    VSTRUCT_CHILD(FKestrixComponentReference, FComponentReference)
};

class UKestrixAnimationComponent : public UActorComponent, public IKestrixAnimInstanceManager, public IKestrixSequencerSource
{
    VCLASS(UKestrixAnimationComponent, UActorComponent)
public:
    UKestrixAnimationComponent();

    FComponentReference RenderComponent;  // deprecated: nothing reads it
    FKestrixComponentReference RenderComponentRef;
    UKestrixAnimInstance* AnimInstance = nullptr;

    // Replaces the running instance with one of the new class.
    void SetAnimInstanceClass(TSubclassOf<UKestrixAnimInstance> InAnimInstanceClass);
    UClass* GetAnimInstanceClass() const { return AnimInstanceClass.Class; }
    // Makes and initialises an instance of the class; nothing when the class is none or not an
    // anim-instance class.
    void CreateAnimInstance();

    // IKestrixAnimInstanceManager
    using UActorComponent::GetOwner;
    AActor* GetOwner() const override { return UActorComponent::GetOwner(); }
    // RenderComponentRef on the owner, when it is a primitive component.
    UPrimitiveComponent* GetRenderComponent() const override;
    void OnAnimPlayerCreated(UKestrixAnimPlayer* Player) override {}
    UWorld* GetWorld() const override;

    // IKestrixSequencerSource
    UClass* GetSequencerAnimClass() const override { return GetAnimInstanceClass(); }
    UKestrixAnimInstance* GetSequencerAnimInstance() override;

    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    void Serialize(FArchive& Ar) override;
    void Serialize(FStructuredArchiveRecord& Record) override;

private:
    TSubclassOf<UKestrixAnimInstance> AnimInstanceClass;
};
