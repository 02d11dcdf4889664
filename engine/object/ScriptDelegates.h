#pragma once
// Dynamic delegates: a weak object plus a function name, run through ProcessEvent. Declared
// with a reflected signature that carries the parameter names.
#include "object/FunctionParams.h"
#include "object/WeakObjectPtr.h"
#include <array>
#include <vector>

class FScriptDelegate
{
public:
    void BindUFunction(UObject* InObject, FName InFunctionName)
    {
        Object = InObject;
        FunctionName = InFunctionName;
    }
    void Unbind()
    {
        Object.Reset();
        FunctionName = FName();
    }
    // Bound to a live object whose class has the function.
    bool IsBound() const { return ResolveFunction() != nullptr; }
    bool IsBoundToObject(const UObject* Obj) const { return Obj && Object.Get() == Obj; }
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }
    // Runs the function with Parms if bound; nothing otherwise. Returns whether it ran. With a
    // signature, a function whose parameters do not match it is not run: it would read a block
    // laid out for other parameters.
    bool ProcessDelegate(void* Parms, const UFunction* Signature = nullptr) const;
    bool operator==(const FScriptDelegate& O) const { return Object == O.Object && FunctionName == O.FunctionName; }

protected:
    UFunction* ResolveFunction() const;
    FWeakObjectPtr Object;
    FName FunctionName;
};

class FMulticastScriptDelegate
{
public:
    void Add(const FScriptDelegate& D) { InvocationList.push_back(D); }
    void AddUnique(const FScriptDelegate& D)
    {
        if (!Contains(D))
            Add(D);
    }
    void AddUFunction(UObject* Obj, FName Name)
    {
        FScriptDelegate D;
        D.BindUFunction(Obj, Name);
        Add(D);
    }
    void AddUniqueUFunction(UObject* Obj, FName Name)
    {
        FScriptDelegate D;
        D.BindUFunction(Obj, Name);
        AddUnique(D);
    }
    void Remove(const FScriptDelegate& D);
    void Remove(const UObject* Obj, FName Name);
    void RemoveAll(const UObject* Obj);
    void Clear() { InvocationList.clear(); }
    bool Contains(const FScriptDelegate& D) const;
    bool Contains(const UObject* Obj, FName Name) const;
    bool IsBound() const;
    int32 Num() const { return static_cast<int32>(InvocationList.size()); }
    // Newest binding first, over a copy of the list, so bindings may change during the walk.
    void ProcessMulticastDelegate(void* Parms, const UFunction* Signature = nullptr) const;
    bool operator==(const FMulticastScriptDelegate& O) const { return InvocationList == O.InvocationList; }

private:
    std::vector<FScriptDelegate> InvocationList;
};

// Makes a delegate signature function under Package, with the parameter types and names given.
namespace Reflection
{
UFunction* NewDelegateSignature(const char* DelegateCppName, const char* PackageName, bool bMulticast);
}

template <typename Derived, typename... Args>
class TDynamicDelegate : public FScriptDelegate
{
public:
    bool ExecuteIfBound(Args... A) const
    {
        if (!IsBound())
            return false;
        FFunctionParams Parms(Derived::StaticSignature());
        Parms.SetArgs(A...);
        return ProcessDelegate(Parms.GetData(), Derived::StaticSignature());
    }
    void Execute(Args... A) const { ExecuteIfBound(A...); }
};

template <typename Derived, typename... Args>
class TDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
    void Broadcast(Args... A) const
    {
        if (!IsBound())
            return;
        FFunctionParams Parms(Derived::StaticSignature());
        Parms.SetArgs(A...);
        ProcessMulticastDelegate(Parms.GetData(), Derived::StaticSignature());
    }
};

// Whether Function takes exactly the parameters of Signature (kind, size and order).
bool IsSignatureCompatible(const UFunction* Function, const UFunction* Signature);

// The name a member-function pointer's text names: "&UFoo::HandleCallback" -> "HandleCallback".
FName FunctionNameFromText(const char* Text);

// Script-style binding by function name, as Blueprint nodes bind.
#define AddDynamic(Object, Func) AddUniqueUFunction(Object, FunctionNameFromText(#Func))
#define RemoveDynamic(Object, Func) Remove(Object, FunctionNameFromText(#Func))
#define BindDynamic(Object, Func) BindUFunction(Object, FunctionNameFromText(#Func))

// DECLARE_DYNAMIC_[MULTICAST_]DELEGATE(Name, (Type, ParamName), ...) — declared in a header;
// IMPLEMENT_DYNAMIC_DELEGATE(Name, Package, Types...) in the .cpp registers its signature.
#define DECLARE_DYNAMIC_DELEGATE(Name)                                           \
    struct Name : TDynamicDelegate<Name>                                         \
    {                                                                            \
        static UFunction* StaticSignature();                                     \
        static constexpr std::array<const char*, 0> ParamNames{};                \
    };
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name)                                 \
    struct Name : TDynamicMulticastDelegate<Name>                                \
    {                                                                            \
        static UFunction* StaticSignature();                                     \
        static constexpr std::array<const char*, 0> ParamNames{};                \
    };
#define VELMOR_DYN_DELEGATE(Base, Name, Types, ...)                              \
    struct Name : Base<Name, VELMOR_UNPAREN Types>                               \
    {                                                                            \
        static UFunction* StaticSignature();                                     \
        static constexpr auto ParamNames = std::to_array<const char*>({__VA_ARGS__}); \
    };
#define VELMOR_UNPAREN(...) __VA_ARGS__

#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, P1) VELMOR_DYN_DELEGATE(TDynamicDelegate, Name, (T1), #P1)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, P1, T2, P2) VELMOR_DYN_DELEGATE(TDynamicDelegate, Name, (T1, T2), #P1, #P2)
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, T1, P1, T2, P2, T3, P3) \
    VELMOR_DYN_DELEGATE(TDynamicDelegate, Name, (T1, T2, T3), #P1, #P2, #P3)
#define DECLARE_DYNAMIC_DELEGATE_FourParams(Name, T1, P1, T2, P2, T3, P3, T4, P4) \
    VELMOR_DYN_DELEGATE(TDynamicDelegate, Name, (T1, T2, T3, T4), #P1, #P2, #P3, #P4)
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) \
    VELMOR_DYN_DELEGATE(TDynamicDelegate, Name, (T1, T2, T3, T4, T5), #P1, #P2, #P3, #P4, #P5)
#define DECLARE_DYNAMIC_DELEGATE_SixParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
    VELMOR_DYN_DELEGATE(TDynamicDelegate, Name, (T1, T2, T3, T4, T5, T6), #P1, #P2, #P3, #P4, #P5, #P6)

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, P1) \
    VELMOR_DYN_DELEGATE(TDynamicMulticastDelegate, Name, (T1), #P1)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, P1, T2, P2) \
    VELMOR_DYN_DELEGATE(TDynamicMulticastDelegate, Name, (T1, T2), #P1, #P2)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, P1, T2, P2, T3, P3) \
    VELMOR_DYN_DELEGATE(TDynamicMulticastDelegate, Name, (T1, T2, T3), #P1, #P2, #P3)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, P1, T2, P2, T3, P3, T4, P4) \
    VELMOR_DYN_DELEGATE(TDynamicMulticastDelegate, Name, (T1, T2, T3, T4), #P1, #P2, #P3, #P4)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) \
    VELMOR_DYN_DELEGATE(TDynamicMulticastDelegate, Name, (T1, T2, T3, T4, T5), #P1, #P2, #P3, #P4, #P5)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
    VELMOR_DYN_DELEGATE(TDynamicMulticastDelegate, Name, (T1, T2, T3, T4, T5, T6), #P1, #P2, #P3, #P4, #P5, #P6)
