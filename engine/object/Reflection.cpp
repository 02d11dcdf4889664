/*
 * Creates the runtime objects that describe native classes, structs, enums, functions and delegate
 * signatures, and drives their delayed set-up. Registrations queue in one shared registry, which
 * ProcessPendingRegistrations drains in batches: fetch the types, finish them, run their binds,
 * then link the classes. Types made here, apart from native functions, get name and flags at once
 * but wait in a second list for their class and package. The registry's recursive lock lets this
 * work queue more types on the same thread.
 */
#include "object/Reflection.h"
#include "object/ObjectRuntime.h"
#include <atomic>
#include <mutex>

namespace
{
// An entry holds either GetType with Bind, or Register alone; the unused members stay null.
struct FPendingBind
{
    UStruct* (*GetType)() = nullptr;
    std::function<void(UStruct*)> Bind;
    void (*Register)() = nullptr;
};

struct FNativeType
{
    UObject* Type;
    const char* PackageName;
};

struct FRegistry
{
    std::recursive_mutex Lock;
    std::vector<FPendingBind> Pending;
    std::vector<FNativeType> Unfinished;
    std::atomic<bool> bHasPending{false};
    bool bProcessing = false;
};

FRegistry& Registry()
{
    // Allocated on first use and not deleted, so registrants in other translation units can reach
    // it in whatever order static initialisation runs, and it is still valid during static
    // destruction.
    static FRegistry* R = new FRegistry();
    return *R;
}

UClass* TypeClassOf(UObject* Type)
{
    if (dynamic_cast<UClass*>(Type))
        return UClass::StaticClass();
    if (dynamic_cast<UFunction*>(Type))
        return UFunction::StaticClass();
    if (dynamic_cast<UScriptStruct*>(Type))
        return UScriptStruct::StaticClass();
    // Whatever matched none of the casts is taken for an enum, so a new kind of type object needs
    // its own test above.
    return UEnum::StaticClass();
}

void FinishNativeTypes()
{
    FRegistry& R = Registry();
    while (!R.Unfinished.empty())
    {
        // Finishing a type may queue others. The list is moved out first so that the walk stays
        // valid, and the loop repeats until nothing new appears.
        std::vector<FNativeType> Batch = std::move(R.Unfinished);
        R.Unfinished.clear();
        for (const FNativeType& T : Batch)
            FObjectRuntime::FinishNativeType(T.Type, TypeClassOf(T.Type), T.PackageName);
    }
}

void RememberUnfinished(UObject* Type, const char* PackageName)
{
    FRegistry& R = Registry();
    std::lock_guard Guard(R.Lock);
    R.Unfinished.push_back({Type, PackageName});
    R.bHasPending = true;
}
}

namespace Reflection
{
void AddPendingRegistration(void (*Register)())
{
    FRegistry& R = Registry();
    std::lock_guard Guard(R.Lock);
    R.Pending.push_back({nullptr, nullptr, Register});
    R.bHasPending = true;
}

void AddPendingBind(UStruct* (*GetType)(), std::function<void(UStruct*)> Bind)
{
    FRegistry& R = Registry();
    std::lock_guard Guard(R.Lock);
    R.Pending.push_back({GetType, std::move(Bind), nullptr});
    R.bHasPending = true;
}

void ProcessPendingRegistrations()
{
    FRegistry& R = Registry();
    if (!R.bHasPending.load())
        return;
    std::lock_guard Guard(R.Lock);
    // The recursive lock lets the same thread in again, so this flag stops a nested pass. A nested
    // caller returns while the outer pass is still unfinished.
    if (R.bProcessing)
        return;
    R.bProcessing = true;
    // The types of the object system first: everything else is made of them.
    UClass::StaticClass();
    UFunction::StaticClass();
    UScriptStruct::StaticClass();
    UEnum::StaticClass();
    UPackage::StaticClass();
    while (!R.Pending.empty() || !R.Unfinished.empty())
    {
        std::vector<FPendingBind> Batch = std::move(R.Pending);
        R.Pending.clear();
        std::vector<UStruct*> Types;
        // Types are fetched and finished before the batch's binds run, so a bind can refer to
        // another type of the batch. Register entries add null to keep both lists index-aligned.
        for (FPendingBind& P : Batch)
            Types.push_back(P.GetType ? P.GetType() : nullptr);
        FinishNativeTypes();
        for (size_t I = 0; I < Batch.size(); ++I)
        {
            if (Batch[I].Bind)
                Batch[I].Bind(Types[I]);
            else if (Batch[I].Register)
                Batch[I].Register();
            // A bind or Register call can create further types; they are finished before the next
            // entry runs.
            FinishNativeTypes();
        }
        // Linking waits until the whole batch is bound. Null entries and structs fail the cast and
        // are skipped.
        for (UStruct* T : Types)
            if (UClass* C = dynamic_cast<UClass*>(T))
                C->Link();
    }
    R.bProcessing = false;
    R.bHasPending = false;
}

FString StripPrefix(const char* CppName)
{
    FString Name(CppName);
    // The first character goes whatever it is; a name of one character is kept whole.
    return (Name.size() > 1) ? Name.substr(1) : Name;
}

UClass* NewNativeClass(const FNativeTypeInfo& Info, UClass::FConstructor Constructor, bool bAbstract)
{
    UClass* Class = new UClass();
    FObjectRuntime::SetIdentity(Class, nullptr, nullptr, FName(StripPrefix(Info.CppName)), RF_Public);
    Class->SetSuperStruct(Info.Super);
    Class->SetPropertiesSize(Info.Size, Info.Alignment);
    Class->ClassConstructor = Constructor;
    Class->ClassFlags = CLASS_Native | (bAbstract ? CLASS_Abstract : CLASS_None);
    // Of the parent's flags, only the interface bit is inherited here.
    if (UClass* Super = static_cast<UClass*>(Info.Super))
        Class->ClassFlags |= Super->ClassFlags & CLASS_Interface;
    RememberUnfinished(Class, Info.PackageName);
    return Class;
}

UScriptStruct* NewNativeStruct(const FNativeTypeInfo& Info, const FPropertyValueOps* Ops)
{
    UScriptStruct* Struct = new UScriptStruct();
    FObjectRuntime::SetIdentity(Struct, nullptr, nullptr, FName(StripPrefix(Info.CppName)), RF_Public);
    Struct->SetSuperStruct(Info.Super);
    Struct->SetPropertiesSize(Info.Size, Info.Alignment);
    Struct->CppOps = Ops;
    RememberUnfinished(Struct, Info.PackageName);
    return Struct;
}

// Unlike classes and structs, an enum keeps its full C++ name, prefix included.
UEnum* NewNativeEnum(const char* CppName, const char* PackageName)
{
    UEnum* Enum = new UEnum();
    FObjectRuntime::SetIdentity(Enum, nullptr, nullptr, FName(CppName), RF_Public);
    RememberUnfinished(Enum, PackageName);
    return Enum;
}

UFunction* NewNativeFunction(UClass* Owner, FName Name, uint32 Flags)
{
    UFunction* Function = new UFunction();
    FObjectRuntime::SetIdentity(Function, nullptr, nullptr, Name, RF_Public);
    Function->FunctionFlags = Flags;
    // Finished at once instead of being queued; the second SetIdentity then places the function
    // under Owner.
    FObjectRuntime::FinishNativeType(Function, UFunction::StaticClass(), "/Script/CoreUObject");
    FObjectRuntime::SetIdentity(Function, UFunction::StaticClass(), Owner, Name, RF_Public | RF_Standalone);
    return Function;
}

UFunction* NewDelegateSignature(const char* CppName, const char* PackageName, bool bMulticast)
{
    UFunction* Signature = new UFunction();
    FObjectRuntime::SetIdentity(Signature, nullptr, nullptr, FName(StripPrefix(CppName) + "__DelegateSignature"), RF_Public);
    Signature->FunctionFlags = FUNC_Delegate | (bMulticast ? FUNC_MulticastDelegate : FUNC_None);
    RememberUnfinished(Signature, PackageName);
    return Signature;
}

std::vector<int32> ParamOffsets(const UFunction* Function)
{
    std::vector<int32> Offsets;
    for (FProperty* P : Function->GetParams())
        if (!P->HasAnyPropertyFlags(CPF_ReturnParm))
            Offsets.push_back(P->GetOffset());
    return Offsets;
}

int32 ReturnOffset(const UFunction* Function)
{
    const FProperty* Ret = Function->GetReturnProperty();
    return Ret ? Ret->GetOffset() : 0;
}
}
