#pragma once
// Reflection and bookkeeping shared by the effect notifies and notify states.
#include "object/CoreStructs.h"
#include "object/Reflection.h"

class UFXSystemComponent;
class USceneComponent;

namespace KestrixEffectNotify
{
// A placement field's member pointer, seen as a member of the notify class that inherits it.
template <typename C, typename M, typename TBase>
constexpr M C::*AsMemberOf(M TBase::*Member)
{
    return Member;
}

// PSTemplate, LocationOffset, RotationOffset and Scale, in that order.
template <typename C>
void ReflectTemplateAndOffsets(Reflection::TClassBinder<C>& B)
{
    B.Property("PSTemplate", AsMemberOf<C>(&C::PSTemplate));
    B.Property("LocationOffset", AsMemberOf<C>(&C::LocationOffset));
    B.Property("RotationOffset", AsMemberOf<C>(&C::RotationOffset));
    B.Property("Scale", AsMemberOf<C>(&C::Scale));
}

template <typename C>
void ReflectSocketName(Reflection::TClassBinder<C>& B)
{
    B.Property("SocketName", AsMemberOf<C>(&C::SocketName));
}

// Marks an effect that a notify state spawned as that state's (once).
void TagEffect(UFXSystemComponent* Effect, FName Tag);
// Ends the effects of kind EffectClass tagged Tag among the render component's direct children:
// untagged, then destroyed or deactivated.
void EndTaggedEffects(USceneComponent* RenderComponent, const UClass* EffectClass, FName Tag, bool bDestroy);
}
