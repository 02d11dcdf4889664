/*
 * Collects members, functions and default values for a class made at run time, then turns them
 * into a live UClass in a single Build call. Build takes size, flags and constructor from the
 * parent, lays the new members out after it, creates the function objects and links last. It hands
 * over the members and default steps, so a second call on the same builder would produce a class
 * without them.
 */
#include "object/ClassBuilder.h"

FClassBuilder::FClassBuilder(UClass* InParent, FName InName, UObject* InOuter, UClass* InClassOfClass)
    : Parent(InParent), Name(InName), Outer(InOuter), ClassOfClass(InClassOfClass ? InClassOfClass : UClass::StaticClass())
{
}

FClassBuilder& FClassBuilder::Override(FName FunctionName, FScriptBody Body)
{
    // The null AddParams leaves the parameters to the inherited function; if the parent has none
    // of that name, Build makes a function without parameters.
    FScriptFunctionSpec Spec{FunctionName, std::move(Body), FUNC_BlueprintEvent, nullptr, true};
    Functions.push_back(std::move(Spec));
    return *this;
}

FClassBuilder& FClassBuilder::Defaults(std::function<void(UObject*)> Apply)
{
    DefaultSteps.push_back(std::move(Apply));
    return *this;
}

namespace
{
UFunction* NewScriptFunction(UClass* Owner, FName Name, uint32 Flags, const FScriptBody& Body)
{
    UFunction* Function = static_cast<UFunction*>(StaticConstructObject(UFunction::StaticClass(), Owner, Name, RF_Public));
    // An override takes over the flags of a native event, so FUNC_Native is masked out here.
    Function->FunctionFlags = Flags & ~FUNC_Native;
    Function->ScriptBody = Body;
    return Function;
}
}

UClass* FClassBuilder::Build()
{
    Reflection::ProcessPendingRegistrations();
    UObject* ClassOuter = Outer ? Outer : GetTransientPackage();
    UClass* Class = static_cast<UClass*>(StaticConstructObject(ClassOfClass, ClassOuter, Name, RF_Public));
    Class->SetSuperStruct(Parent);
    // This must come before the members are appended: with a parent of 40 bytes, the first member
    // then lands at offset 40 or later instead of over the parent's data.
    Class->SetPropertiesSize(Parent->GetPropertiesSize(), Parent->GetMinAlignment());
    Class->ClassConstructor = Parent->ClassConstructor;
    Class->ClassFlags = Parent->ClassFlags & ~(CLASS_Native | CLASS_Abstract);
    Class->ConfigSection = Parent->ConfigSection;
    for (FProperty* Member : Members)
        Class->AppendProperty(Member);
    Members.clear();

    for (FScriptFunctionSpec& Spec : Functions)
    {
        const UFunction* Inherited = Spec.bOverride ? Parent->FindFunctionByName(Spec.Name) : nullptr;
        const uint32 Flags = Inherited ? (Inherited->FunctionFlags | Spec.Flags) : Spec.Flags;
        UFunction* Function = NewScriptFunction(Class, Spec.Name, Flags, Spec.Body);
        if (Inherited)
        {
            // Callers lay out the inherited function's block, so the override reads the same one.
            Function->SetSuperStruct(const_cast<UFunction*>(Inherited));
            Function->ParamSource = Inherited;
        }
        else if (Spec.AddParams)
        {
            Spec.AddParams(Function);
        }
        Class->AddFunction(Function);
    }

    if (!DefaultSteps.empty())
    {
        auto Steps = std::move(DefaultSteps);
        // The steps are captured by value because the class outlives the builder; they run in the
        // order they were added, so a later step wins.
        Class->ApplyDefaults = [Steps](UObject* DefaultObject) {
            for (const auto& Step : Steps)
                Step(DefaultObject);
        };
    }
    Class->Link();
    // Rooting keeps the class through collections even while no object of it exists.
    Class->AddToRoot();
    return Class;
}
