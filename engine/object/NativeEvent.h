#pragma once
// Blueprint native events: the function is looked up on the object's class; found on a native
// class, the native implementation runs directly; otherwise the script function runs through
// ProcessEvent with the arguments in its parameter block.
#include "object/FunctionParams.h"

inline bool HasScriptOverride(const UFunction* Function)
{
    const UClass* Owner = Function ? Function->GetOwnerClass() : nullptr;
    return Owner && !Owner->IsNative();
}

inline UFunction* FindNativeEventFunction(const UObject* Obj, FName Name)
{
    const UClass* Class = Obj->GetClass();
    return Class ? Class->FindEventFunction(Name) : nullptr;
}

template <typename FNative, typename... A>
void DispatchNativeEvent(UObject* Obj, FName Name, FNative&& Native, A&&... Args)
{
    UFunction* Function = FindNativeEventFunction(Obj, Name);
    if (!HasScriptOverride(Function))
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
    UFunction* Function = FindNativeEventFunction(Obj, Name);
    if (!HasScriptOverride(Function))
        return Native();
    FFunctionParams Parms(Function);
    Parms.SetArgs(std::forward<A>(Args)...);
    Obj->ProcessEvent(Function, Parms.GetData());
    FProperty* Ret = Function->GetReturnProperty();
    return (Ret && size_t(Ret->GetSize()) == sizeof(R)) ? *Ret->ContainerPtrToValuePtr<R>(Parms.GetData()) : R();
}
