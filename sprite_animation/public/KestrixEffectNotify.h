#pragma once
// What the effect notifies and notify states share, over their notify or notify-state base: the
// effect to spawn, where it goes relative to a socket of the render component, and their display
// name (the effect's name when one is set).
#include "core/Math.h"
#include "core/Name.h"

template <typename TNotifyBase, typename TSystem>
class TKestrixEffectNotify : public TNotifyBase
{
public:
    TSystem* PSTemplate = nullptr;
    FVector LocationOffset = FVector::ZeroVector;
    FRotator RotationOffset = FRotator::ZeroRotator;
    FVector Scale = FVector::OneVector;
    FName SocketName;

    // Made from RotationOffset when the notify is loaded.
    const FQuat& GetRotationOffsetQuat() const { return RotationOffsetQuat; }

    void PostLoad() override
    {
        TNotifyBase::PostLoad();
        RotationOffsetQuat = RotationOffset.Quaternion();
    }

    FName GetDisplayName_Implementation() const override { return PSTemplate ? PSTemplate->GetFName() : this->Name; }

protected:
    // The socket's world transform with the offsets applied: the offset rotation turns first,
    // then the socket's.
    template <typename TComponent>
    FTransform WorldPlacement(const TComponent& Component) const
    {
        const FTransform Socket = Component.GetSocketTransform(SocketName);
        return FTransform(Socket.GetRotation() * RotationOffsetQuat, Socket.TransformPosition(LocationOffset), Scale);
    }

private:
    FQuat RotationOffsetQuat = FQuat::Identity;
};
