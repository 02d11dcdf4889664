/*
 * Resolves a context object to its world on each call and reads or changes that world. Nothing is
 * cached, and a context without a world yields a neutral result instead of an error.
 */
#include "framework/GameplayStatics.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "object/Reflection.h"

VCLASS_REFLECT(UGameplayStatics, "/Script/Engine")
{
    B.Function("GetGameInstance", &UGameplayStatics::GetGameInstance, FUNC_BlueprintPure, {"WorldContextObject"});
    B.Function("GetGlobalTimeDilation", &UGameplayStatics::GetGlobalTimeDilation, FUNC_BlueprintPure, {"WorldContextObject"});
    // Registered without the pure flag, unlike the getters, because it changes the world.
    B.Function("SetGlobalTimeDilation", &UGameplayStatics::SetGlobalTimeDilation, {"WorldContextObject", "TimeDilation"});
    B.Function("GetTimeSeconds", &UGameplayStatics::GetTimeSeconds, FUNC_BlueprintPure, {"WorldContextObject"});
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    // A factor of 1 leaves any time multiplied by it unchanged.
    return World ? World->GetTimeDilation() : 1.0f;
}

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
    // Without a world the call does nothing; the value is handed on without a range check here.
    if (UWorld* World = GetWorldFromContextObject(WorldContextObject))
        World->SetTimeDilation(TimeDilation);
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    UWorld* World = GetWorldFromContextObject(WorldContextObject);
    // A result of 0 can mean either no world or a world whose time is still 0.
    return World ? World->GetTimeSeconds() : 0.0;
}
