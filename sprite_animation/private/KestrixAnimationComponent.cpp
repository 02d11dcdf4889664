/*
 * Owns an actor's animation instance and ticks it along with the component. The instance is made
 * when play begins, when its class changes, or earlier if the sequencer asks for it. Each creation
 * replaces the previous instance, so a pointer to it should not be kept across these calls.
 */
#include "KestrixAnimationComponent.h"
#include "KestrixCustomVersion.h"
#include "framework/Actor.h"
#include "serialization/StructuredArchive.h"

VSTRUCT_REFLECT(FKestrixComponentReference, "/Script/Kestrix") {}

VCLASS_REFLECT(UKestrixAnimationComponent, "/Script/Kestrix")
{
    using C = UKestrixAnimationComponent;
    B.Interface<UKestrixAnimInstanceManager>();
    B.Interface<UKestrixSequencerSource>();
    B.Property("AnimInstanceClass", &UKestrixAnimationComponent::AnimInstanceClass, CPF_Edit | CPF_Private);
    B.Property("RenderComponent", &C::RenderComponent, CPF_None);
    B.Property("RenderComponentRef", &C::RenderComponentRef, CPF_Edit);
    B.Property("AnimInstance", &C::AnimInstance, CPF_Transient | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Function("SetAnimInstanceClass", &C::SetAnimInstanceClass, FUNC_Final | FUNC_BlueprintCallable, {"InAnimInstanceClass"});
}

UKestrixAnimationComponent::UKestrixAnimationComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UKestrixAnimationComponent::SetAnimInstanceClass(TSubclassOf<UKestrixAnimInstance> InAnimInstanceClass)
{
    AnimInstanceClass = InAnimInstanceClass;
    // Cleared first because CreateAnimInstance returns early for a null class, and the old
    // instance would otherwise go on ticking.
    AnimInstance = nullptr;
    CreateAnimInstance();
}

void UKestrixAnimationComponent::CreateAnimInstance()
{
    UClass* Class = AnimInstanceClass.Get();
    if (!Class)
        return;
    // An abstract class makes no object.
    AnimInstance = NewObject<UKestrixAnimInstance>(this, Class);
    if (AnimInstance)
        AnimInstance->InitInstance(this);
}

UPrimitiveComponent* UKestrixAnimationComponent::GetRenderComponent() const
{
    // The reference is resolved against the owner at each call, and a component that is not a
    // primitive gives null.
    return Cast<UPrimitiveComponent>(RenderComponentRef.GetComponent(GetOwner()));
}

UWorld* UKestrixAnimationComponent::GetWorld() const
{
    const AActor* Owner = GetOwner();
    return Owner ? Owner->GetWorld() : nullptr;
}

UKestrixAnimInstance* UKestrixAnimationComponent::GetSequencerAnimInstance()
{
    // The sequencer can ask before BeginPlay has run, so the instance is made on demand; one
    // without a player is made anew. The result is still null when no class is set.
    if (!AnimInstance || !AnimInstance->GetPlayer())
        CreateAnimInstance();
    return AnimInstance;
}

void UKestrixAnimationComponent::BeginPlay()
{
    Super::BeginPlay();
    CreateAnimInstance();
}

void UKestrixAnimationComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (AnimInstance)
        AnimInstance->Tick(DeltaTime);
}

void UKestrixAnimationComponent::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    // Records the format version in the archive, which version checks at load depend on. The
    // structured overload below must do the same, since either path may save the component.
    Ar.UsingCustomVersion(Kes_Trix_Version::Key);
}

void UKestrixAnimationComponent::Serialize(FStructuredArchiveRecord& Record)
{
    Super::Serialize(Record);
    Record.GetUnderlyingArchive().UsingCustomVersion(Kes_Trix_Version::Key);
}
