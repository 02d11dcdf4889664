/*
 * Keeps an async action alive by registering it with a game instance until SetReadyToDestroy
 * releases it. The instance is remembered through a weak pointer, so the action does not keep the
 * game instance alive in turn.
 */
#include "framework/BlueprintAsyncActionBase.h"
#include "framework/GameInstance.h"
#include "framework/GameplayStatics.h"
#include "object/Reflection.h"

VCLASS_REFLECT(UBlueprintAsyncActionBase, "/Script/Engine")
{
    B.Function("Activate", &UBlueprintAsyncActionBase::Activate);
    B.Function("SetReadyToDestroy", &UBlueprintAsyncActionBase::SetReadyToDestroy);
}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(const UObject* WorldContextObject)
{
    // A game instance passed as the context is used directly; other objects go through the world
    // lookup.
    UGameInstance* GameInstance = Cast<UGameInstance>(WorldContextObject);
    RegisterWithGameInstance(GameInstance ? GameInstance : UGameplayStatics::GetGameInstance(WorldContextObject));
}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(UGameInstance* GameInstance)
{
    if (!IsValid(GameInstance))
        return;
    // Moving to another game instance first releases the old one, so at most one holds the action.
    // An invalid new instance has already returned, leaving the earlier registration in place.
    if (UGameInstance* Previous = RegisteredWithGameInstance.Get(); Previous && Previous != GameInstance)
        Previous->UnregisterReferencedObject(this);
    GameInstance->RegisterReferencedObject(this);
    RegisteredWithGameInstance = GameInstance;
}

void UBlueprintAsyncActionBase::SetReadyToDestroy()
{
    if (UGameInstance* GameInstance = RegisteredWithGameInstance.Get())
        GameInstance->UnregisterReferencedObject(this);
    RegisteredWithGameInstance.Reset();
}

UGameInstance* UBlueprintAsyncActionBase::GetRegisteredGameInstance() const
{
    return RegisteredWithGameInstance.Get();
}
