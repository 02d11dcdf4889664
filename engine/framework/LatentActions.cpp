/*
 * Records what an action wants from a frame and later resumes the script it belongs to. Responses
 * only collect links and a removal flag; the manager acts on them and calls ExecuteLatentLink.
 */
#include "framework/LatentActions.h"
#include "object/FunctionParams.h"
#include "object/Reflection.h"

VSTRUCT_REFLECT(FLatentActionInfo, "/Script/Engine")
{
    B.Property("Linkage", &FLatentActionInfo::Linkage);
    B.Property("UUID", &FLatentActionInfo::UUID);
    B.Property("ExecutionFunction", &FLatentActionInfo::ExecutionFunction);
    B.Property("CallbackTarget", &FLatentActionInfo::CallbackTarget);
}

FLatentResponse& FLatentResponse::DoneIf(bool bCondition)
{
    // Once set the flag stays set: DoneIf(true) followed by DoneIf(false) still removes the
    // action.
    bRemoveAction = bRemoveAction || bCondition;
    return *this;
}

FLatentResponse& FLatentResponse::TriggerLink(FName ExecutionFunction, int32 Linkage, const FWeakObjectPtr& CallbackTarget)
{
    LinksToExecute.push_back({ExecutionFunction, Linkage, CallbackTarget});
    return *this;
}

FLatentResponse& FLatentResponse::FinishAndTriggerIf(bool bCondition, FName ExecutionFunction, int32 Linkage,
                                                     const FWeakObjectPtr& CallbackTarget)
{
    // When false nothing is recorded, so the action stays and is updated again next frame.
    if (bCondition)
    {
        DoneIf(true);
        TriggerLink(ExecutionFunction, Linkage, CallbackTarget);
    }
    return *this;
}

bool ExecuteLatentLink(UObject* CallbackTarget, FName ExecutionFunction, int32 Linkage)
{
    // Also covers a null target, which is what a dead weak pointer gives.
    if (!IsValid(CallbackTarget) || ExecutionFunction.IsNone())
        return false;
    UFunction* Function = CallbackTarget->FindFunction(ExecutionFunction);
    if (!Function)
        return false;
    FFunctionParams Parms(Function);
    // A function without such a parameter is still called, just without the linkage.
    if (int32* Entry = Parms.Find<int32>(0))
        *Entry = Linkage;
    CallbackTarget->ProcessEvent(Function, Parms.GetData());
    return true;
}
