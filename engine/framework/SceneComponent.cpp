/*
 * Maintains the attachment tree of scene components and derives world transforms from it. Each
 * link is stored twice, as the child's parent pointer and as an entry in the parent's child list,
 * and attach and detach change both together. Transforms are not cached: each query walks up the
 * parents, which relies on the tree having no cycles.
 */
#include "framework/ActorComponent.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include <algorithm>

VCLASS_REFLECT(USceneComponent, "/Script/Engine")
{
    B.Function("GetAttachParent", &USceneComponent::GetAttachParent, FUNC_BlueprintPure | FUNC_Const);
    B.Function("DoesSocketExist", &USceneComponent::DoesSocketExist, FUNC_BlueprintPure | FUNC_Const, {"InSocketName"});
    B.Function("IsVisible", &USceneComponent::IsVisible, FUNC_BlueprintPure | FUNC_Const);
    B.Function("SetVisibility", &USceneComponent::SetVisibility, {"bNewVisibility"});
}

VCLASS_REFLECT(UPrimitiveComponent, "/Script/Engine")
{
    B.Property("bHiddenInGame", &UPrimitiveComponent::bHiddenInGame);
}

namespace
{
// The walk begins at Start itself, so a component counts as part of its own chain.
bool IsInChainOf(const USceneComponent* Candidate, const USceneComponent* Start)
{
    for (const USceneComponent* C = Start; C; C = C->GetAttachParent())
        if (C == Candidate)
            return true;
    return false;
}
}

void USceneComponent::SetupAttachment(USceneComponent* Parent, FName SocketName)
{
    AttachToComponent(Parent, SocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, FName SocketName)
{
    // Refuses attachment to itself or to one of its own descendants, since a cycle would make the
    // transform walk endless. A refusal leaves the present attachment as it was.
    if (!Parent || IsInChainOf(this, Parent))
        return false;
    DetachFromComponent();
    AttachParent = Parent;
    AttachSocketName = SocketName;
    Parent->AttachChildren.push_back(this);
    return true;
}

void USceneComponent::DetachFromComponent()
{
    if (!AttachParent)
        return;
    std::erase(AttachParent->AttachChildren, this);
    AttachParent = nullptr;
    AttachSocketName = FName();
}

FTransform USceneComponent::GetComponentTransform() const
{
    if (!AttachParent)
        return RelativeTransform;
    // The relative transform applies first, then the parent's: an offset of (0, 5, 0) under an
    // unrotated, unscaled parent at (10, 0, 0) gives (10, 5, 0).
    return RelativeTransform * AttachParent->GetSocketTransform(AttachSocketName);
}

FTransform USceneComponent::GetSocketTransform(FName SocketName) const
{
    // The socket name has no effect here; every socket sits at the component's own origin.
    return GetComponentTransform();
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    // Iterates over a copy because each detach erases the child from AttachChildren.
    for (USceneComponent* Child : std::vector<USceneComponent*>(AttachChildren))
        Child->DetachFromComponent();
    DetachFromComponent();
}

void USceneComponent::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(AttachParent);
    Collector.AddReferencedObjects(AttachChildren);
    std::erase(AttachChildren, nullptr);
}
