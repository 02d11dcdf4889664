/*
 * Gives effect components their lifetime. Activation starts an age at zero, ticks add to it, and
 * reaching the asset's duration deactivates the component, which may then destroy itself.
 */
#include "fx/FXSystem.h"

VCLASS_REFLECT(UFXSystemAsset, "/Script/Engine")
{
    B.ClassFlags(CLASS_Abstract);
    B.Property("Duration", &UFXSystemAsset::Duration);
}

VCLASS_REFLECT(UFXSystemComponent, "/Script/Engine")
{
    B.ClassFlags(CLASS_Abstract);
    B.Property("Asset", &UFXSystemComponent::Asset);
    B.Property("bAutoDestroy", &UFXSystemComponent::bAutoDestroy);
}

UFXSystemComponent::UFXSystemComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UFXSystemComponent::Activate(bool bReset)
{
    // An active effect restarts only when a reset is asked for; otherwise its age runs on.
    if (IsActive() && !bReset)
        return;
    Age = 0.f;
    Super::Activate(bReset);
}

void UFXSystemComponent::Deactivate()
{
    // Keeps an effect that is not active from being destroyed by a stray call.
    if (!IsActive())
        return;
    Super::Deactivate();
    if (bAutoDestroy)
        DestroyComponent();
}

void UFXSystemComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    if (!IsActive())
        return;
    Age += DeltaTime;
    // A looping asset never ends by age, while a missing one ends the effect at its first tick.
    if (!Asset || (!Asset->IsLooping() && Age >= Asset->Duration))
        Deactivate();
}
