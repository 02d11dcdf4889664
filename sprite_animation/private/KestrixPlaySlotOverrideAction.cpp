/*
 * Plays an animation override as an asynchronous action that reports how it ended. The factory
 * only stores the request and registers the action; Activate starts the override with a callback
 * bound to OnAnimationOverrideEnd, which broadcasts one of the two outcomes. Each path ends in
 * SetReadyToDestroy, either at once when nothing could be played or after the broadcast.
 */
#include "KestrixPlaySlotOverrideAction.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimSequence.h"
#include "core/Log.h"

IMPLEMENT_DYNAMIC_DELEGATE(FKestrixPlaySlotOverrideOutputSignature, "/Script/Kestrix")

VCLASS_REFLECT(UKestrixPlaySlotOverrideAction, "/Script/Kestrix")
{
    using C = UKestrixPlaySlotOverrideAction;
    B.Property("SlotName", &C::SlotName);
    B.Property("OnCompleted", &C::OnCompleted, CPF_BlueprintAssignable);
    B.Property("OnCancelled", &C::OnCancelled, CPF_BlueprintAssignable);
    // The names stand in the order of the C++ parameters, so a change to that order has to be made
    // here too.
    B.Function("PlayAnimationOverrideWithCallbacks", &C::PlayAnimationOverrideWithCallbacks, FUNC_BlueprintCallable,
               {"AnimInstance", "AnimSequence", "WorldContextObject", "SlotName", "PlayRate", "StartingPosition"});
    B.Function("OnAnimationOverrideEnd", &UKestrixPlaySlotOverrideAction::OnAnimationOverrideEnd, FUNC_Private, {"bCompleted"});
}

UKestrixPlaySlotOverrideAction* UKestrixPlaySlotOverrideAction::PlayAnimationOverrideWithCallbacks(UKestrixAnimInstance* AnimInstance,
                                                                                                  UKestrixAnimSequence* AnimSequence,
                                                                                                  UObject* WorldContextObject, FName SlotName,
                                                                                                  float PlayRate, float StartingPosition)
{
    auto* Action = NewObject<UKestrixPlaySlotOverrideAction>(GetTransientPackage());
    Action->AnimInstance = AnimInstance;
    Action->AnimSequence = AnimSequence;
    Action->SlotName = SlotName;
    Action->PlayRate = PlayRate;
    Action->StartingPosition = StartingPosition;
    // Registration keeps the action alive until SetReadyToDestroy, as the caller need not hold on
    // to it.
    Action->RegisterWithGameInstance(WorldContextObject);
    return Action;
}

void UKestrixPlaySlotOverrideAction::Activate()
{
    UKestrixAnimInstance* Instance = AnimInstance.Get();
    UKestrixAnimSequence* Sequence = AnimSequence.Get();
    if (Instance && Sequence)
    {
        FKestrixOverrideCallback Callback;
        Callback.BindUObject(this, &UKestrixPlaySlotOverrideAction::OnAnimationOverrideEnd);
        // A false result means the callback was dropped without running, so control falls through
        // to the release below.
        if (Instance->PlayAnimationOverride(Sequence, SlotName, PlayRate, StartingPosition, std::move(Callback)))
        {
            FScriptMessages::Report("Playing animation override...", ELogVerbosity::Log);
            // The action stays registered here, because the callback still has to reach it.
            return;
        }
    }
    FScriptMessages::Report("Could not play animation override", ELogVerbosity::Log);
    // Neither OnCompleted nor OnCancelled fires on this path; a caller waiting for one of them
    // hears nothing.
    SetReadyToDestroy();
}

void UKestrixPlaySlotOverrideAction::OnAnimationOverrideEnd(bool bCompleted)
{
    if (bCompleted)
        OnCompleted.Broadcast();
    else
        OnCancelled.Broadcast();
    // Released only after the broadcast, so the action is still registered while its listeners
    // run.
    SetReadyToDestroy();
}
