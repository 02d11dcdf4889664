#pragma once
// The base of every notify and notify state placed on a sequence. The anim player hands each
// queued notify the interval its sequence swept; the notify kind decides whether it fires.
#include "core/Math.h"
#include "object/Reflection.h"

class UPrimitiveComponent;
class UKestrixAnimInstance;

class UKestrixAnimNotify_Base : public UObject
{
    VCLASS(UKestrixAnimNotify_Base, UObject)
public:
    UKestrixAnimNotify_Base() = default;

    float Time = 0.f;  // seconds into the sequence
    FName Name = "BaseNotify";
    FLinearColor Color = FLinearColor(1.f, 0.f, 0.f, 1.f);
    int32 TrackIndex = 0;
    // The render component of the player that last ticked this notify.
    TWeakObjectPtr<UPrimitiveComponent> SequenceRenderComponent;

    FName GetDisplayName() const;
    virtual FName GetDisplayName_Implementation() const { return Name; }
    // DeltaTime is signed (negative while playing backwards). bActive comes in as whether the
    // notify was active after the last processing and goes out as whether it is now.
    virtual void TickNotify(float DeltaTime, float NewTime, float PreviousTime, UPrimitiveComponent* RenderComponent, bool& bActive,
                            UKestrixAnimInstance* OwningInstance);
    // For a notify that was active and was not queued this time.
    virtual void EndNotifyOnLeave(UKestrixAnimInstance* OwningInstance) {}

    UWorld* GetWorld() const override;
};
