/*
 * Resolves a component reference to a live component, or null. An explicit override wins;
 * otherwise one actor is chosen and one lookup is made on it, by property, by path or by root.
 */
#include "framework/ComponentReference.h"
#include "framework/Actor.h"
#include "framework/ActorComponent.h"
#include "object/Class.h"
#include "object/Reflection.h"

VSTRUCT_REFLECT(FComponentReference, "/Script/Engine")
{
    B.Property("ComponentProperty", &FComponentReference::ComponentProperty);
    B.Property("PathToComponent", &FComponentReference::PathToComponent);
    B.Property("OverrideComponent", &FComponentReference::OverrideComponent);
    B.Property("OtherActor", &FComponentReference::OtherActor);
}

namespace
{
UActorComponent* FindByProperty(AActor* Actor, FName PropertyName)
{
    // A property that exists settles the answer: if its object is not a component the result is
    // null, with no search by name.
    if (const auto* Property = CastField<FObjectProperty>(Actor->GetClass()->FindPropertyByName(PropertyName)))
        return Cast<UActorComponent>(*Property->ContainerPtrToValuePtr<UObject*>(static_cast<void*>(Actor)));
    // No such property: a component of that name stands in (default sub-objects are named so).
    return FindObject<UActorComponent>(Actor, PropertyName.ToString());
}
}

UActorComponent* FComponentReference::GetComponent(AActor* OwningActor) const
{
    // Comes before the actor checks, so an override resolves even when OwningActor is null.
    if (UActorComponent* Override = OverrideComponent.Get())
        return Override;
    AActor* SearchActor = IsValid(OtherActor) ? OtherActor : OwningActor;
    if (!IsValid(SearchActor))
        return nullptr;
    UActorComponent* Result = nullptr;
    // The first filled field decides. A ComponentProperty that finds nothing gives null and does
    // not fall through to the path or the root.
    if (!ComponentProperty.IsNone())
        Result = FindByProperty(SearchActor, ComponentProperty);
    else if (!PathToComponent.empty())
        Result = FindObject<UActorComponent>(SearchActor, PathToComponent);
    else
        Result = SearchActor->GetRootComponent();
    return IsValid(Result) ? Result : nullptr;
}
