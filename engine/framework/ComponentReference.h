#pragma once
// A reference to a component of an actor, resolved against that actor at run time: the
// override component when set; else, on OtherActor (or the owner when none), the component
// held by the property named ComponentProperty, else the component whose name is
// PathToComponent, else the root component.
#include "object/WeakObjectPtr.h"

class AActor;
class UActorComponent;

struct FComponentReference
{
    VSTRUCT(FComponentReference)

    FName ComponentProperty;
    FString PathToComponent;
    TWeakObjectPtr<UActorComponent> OverrideComponent;
    AActor* OtherActor = nullptr;

    UActorComponent* GetComponent(AActor* OwningActor) const;
    bool operator==(const FComponentReference& Other) const = default;
};
