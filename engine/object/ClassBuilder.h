#pragma once
// Builds classes at run time, derived from a native (or built) class: members laid out after
// the parent's, script functions whose bodies are C++ callables, defaults on the class default
// object. This is how tests and sample content write Blueprint logic.
//
//   UClass* Walker = FClassBuilder(UKestrixAnimInstance::StaticClass(), "ABP_Walker")
//       .Property<bool>("bIsWalking")
//       .Function<bool>("CanWalk", [](UObject* Self, FScriptParams& P) { P.SetReturn(GetValue<bool>(Self, "bIsWalking")); })
//       .Override("OnTick", [](UObject* Self, FScriptParams& P) { ... P.Get<float>("DeltaTime") ... })
//       .Defaults([](UObject* Defaults) { SetValue<bool>(Defaults, "bIsWalking", true); })
//       .Build();
#include "object/FunctionParams.h"
#include "object/Reflection.h"

class FClassBuilder
{
public:
    FClassBuilder(UClass* InParent, FName InName, UObject* InOuter = nullptr, UClass* InClassOfClass = nullptr);

    // A member of type T, laid out after everything before it.
    template <typename T>
    FClassBuilder& Property(FName Name, uint64 Flags = CPF_Edit | CPF_BlueprintVisible)
    {
        Members.push_back(MakeProperty<T>(Name, 0, Flags));
        return *this;
    }
    FClassBuilder& Property(FProperty* Prebuilt)
    {
        Members.push_back(Prebuilt);
        return *this;
    }

    // A new script function returning R and taking A... (named by ParamNames).
    template <typename R, typename... A>
    FClassBuilder& Function(FName Name, FScriptBody Body, std::initializer_list<const char*> ParamNames = {},
                            uint32 Flags = FUNC_BlueprintCallable)
    {
        FScriptFunctionSpec Spec{Name, std::move(Body), Flags, nullptr};
        Spec.AddParams = [Names = std::vector<const char*>(ParamNames)](UFunction* F) {
            Reflection::AddParams<A...>(F, Names);
            Reflection::AddReturn<R>(F);
        };
        Functions.push_back(std::move(Spec));
        return *this;
    }
    // A script body for an inherited function (a native event), with the same parameters.
    FClassBuilder& Override(FName Name, FScriptBody Body);

    // Runs on the class default object after the parent's defaults are copied to it.
    FClassBuilder& Defaults(std::function<void(UObject* DefaultObject)> Apply);

    // Lays the class out, links it and adds it to the root set.
    UClass* Build();

private:
    struct FScriptFunctionSpec
    {
        FName Name;
        FScriptBody Body;
        uint32 Flags;
        std::function<void(UFunction*)> AddParams;
        bool bOverride = false;
    };

    UClass* Parent;
    FName Name;
    UObject* Outer;
    UClass* ClassOfClass;
    std::vector<FProperty*> Members;
    std::vector<FScriptFunctionSpec> Functions;
    std::vector<std::function<void(UObject*)>> DefaultSteps;
};

// Reads or writes a reflected member by name (script members included). Null when absent or
// of another size.
template <typename T>
T* FindValuePtr(UObject* Obj, FName Name)
{
    FProperty* P = Obj ? Obj->GetClass()->FindPropertyByName(Name) : nullptr;
    return (P && size_t(P->GetSize()) == sizeof(T)) ? P->ContainerPtrToValuePtr<T>(Obj) : nullptr;
}
template <typename T>
T GetValue(UObject* Obj, FName Name)
{
    T* Ptr = FindValuePtr<T>(Obj, Name);
    return Ptr ? *Ptr : T();
}
template <typename T>
bool SetValue(UObject* Obj, FName Name, const T& Value)
{
    T* Ptr = FindValuePtr<T>(Obj, Name);
    if (Ptr)
        *Ptr = Value;
    return Ptr != nullptr;
}
