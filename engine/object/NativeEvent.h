#pragma once
// Blueprint native events: the function is looked up on the object's class; found on a native
// class, the native implementation runs directly; otherwise the script function runs through
// ProcessEvent with the arguments in its parameter block.
#include "object/FunctionParams.h"

// The script override of the event Name on Obj's class; none when the native one runs.
inline UFunction* FindScriptEventOverride(const UObject* Obj, FName Name)
{
    const UClass* Class = Obj->GetClass();
    return Class ? Class->FindScriptEventOverride(Name) : nullptr;
}

template <typename FNative, typename... A>
void DispatchNativeEvent(UObject* Obj, FName Name, FNative&& Native, A&&... Args)
{
    UFunction* Function = FindScriptEventOverride(Obj, Name);
    if (!Function)
    {
        Native();
        return;
    }
    FFunctionParams Parms(Function);
    Parms.SetArgs(std::forward<A>(Args)...);
    Obj->ProcessEvent(Function, Parms.GetData());
}

template <typename R, typename FNative, typename... A>
R DispatchNativeEventWithResult(UObject* Obj, FName Name, FNative&& Native, A&&... Args)
{
    UFunction* Function = FindScriptEventOverride(Obj, Name);
    if (!Function)
        return Native();
    FFunctionParams Parms(Function);
    Parms.SetArgs(std::forward<A>(Args)...);
    Obj->ProcessEvent(Function, Parms.GetData());
    FProperty* Ret = Function->GetReturnProperty();
    return (Ret && size_t(Ret->GetSize()) == sizeof(R)) ? *Ret->ContainerPtrToValuePtr<R>(Parms.GetData()) : R();
}
