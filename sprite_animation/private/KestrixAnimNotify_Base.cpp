/*
 * Holds the data that notifies have in common and remembers the render component of the latest
 * tick. GetWorld reaches the world through that component, so an override of TickNotify has to
 * call this one before its handlers rely on either.
 */
#include "KestrixAnimNotify_Base.h"
#include "framework/ActorComponent.h"
#include "object/CoreStructs.h"
#include "object/NativeEvent.h"

VCLASS_REFLECT(UKestrixAnimNotify_Base, "/Script/Kestrix")
{
    B.ClassFlags(CLASS_Abstract);
    B.Property("Time", &UKestrixAnimNotify_Base::Time);
    B.Property("Name", &UKestrixAnimNotify_Base::Name);
    B.Property("Color", &UKestrixAnimNotify_Base::Color);
    B.Property("TrackIndex", &UKestrixAnimNotify_Base::TrackIndex);
    // Transient because TickNotify fills it in during play; it is not authored data to be saved.
    B.Property("SequenceRenderComponent", &UKestrixAnimNotify_Base::SequenceRenderComponent, CPF_Transient);
    B.Event("GetDisplayName", &UKestrixAnimNotify_Base::GetDisplayName_Implementation, {}, FUNC_BlueprintPure | FUNC_Const);
}

FName UKestrixAnimNotify_Base::GetDisplayName() const
{
    static const FName EventName("GetDisplayName");
    auto* Self = const_cast<UKestrixAnimNotify_Base*>(this);
    return DispatchNativeEventWithResult<FName>(Self, EventName, [&] { return GetDisplayName_Implementation(); });
}

void UKestrixAnimNotify_Base::TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent,
                                         bool& bActive, UKestrixAnimInstance* OwningInstance)
{
    // Overwritten on each tick, so it reflects only the last caller when several components share
    // one notify.
    SequenceRenderComponent = RenderComponent;
}

// Returns null until a tick has supplied a component, and again when the stored reference no
// longer yields one.
UWorld* UKestrixAnimNotify_Base::GetWorld() const
{
    const UPrimitiveComponent* Component = SequenceRenderComponent.Get();
    return Component ? Component->GetWorld() : nullptr;
}
