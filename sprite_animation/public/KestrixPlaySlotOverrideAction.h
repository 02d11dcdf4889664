#pragma once
// The latent script node that plays an animation override and waits for it: OnCompleted fires
// when the override plays to its end, OnCancelled when it is replaced in its group or stopped.
// When the override cannot start, neither fires.
#include "framework/BlueprintAsyncActionBase.h"
#include "object/Reflection.h"

class UKestrixAnimInstance;
class UKestrixAnimSequence;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FKestrixPlaySlotOverrideOutputSignature)

class UKestrixPlaySlotOverrideAction : public UBlueprintAsyncActionBase
{
    VCLASS(UKestrixPlaySlotOverrideAction, UBlueprintAsyncActionBase)
public:
    UKestrixPlaySlotOverrideAction() = default;

    FName SlotName;

    FKestrixPlaySlotOverrideOutputSignature OnCompleted;
    FKestrixPlaySlotOverrideOutputSignature OnCancelled;

    // The node, kept alive by the game instance of WorldContextObject until it is done.
    static UKestrixPlaySlotOverrideAction* PlayAnimationOverrideWithCallbacks(UKestrixAnimInstance* AnimInstance,
                                                                             UKestrixAnimSequence* AnimSequence, UObject* WorldContextObject,
                                                                             FName SlotName, float PlayRate, float StartingPosition);

    void Activate() override;

private:
    float PlayRate = 1.f;
    float StartingPosition = 0.f;
    TWeakObjectPtr<UKestrixAnimInstance> AnimInstance;
    TWeakObjectPtr<UKestrixAnimSequence> AnimSequence;

    void OnAnimationOverrideEnd(bool bCompleted);
};
