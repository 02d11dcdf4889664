/*
 * Implements the runtime type objects: property layout, walks over raw memory property by
 * property, function calls, enum lookups and searches through parent classes. Operations on a
 * struct's data go through its properties, unless a script struct brings C++ operations of its
 * own. Event lookups are kept per class until a global generation counter moves, so code that
 * changes functions or parents has to advance it.
 */
#include "object/Class.h"
#include "object/FunctionParams.h"
#include "object/GarbageCollection.h"
#include "object/ObjectRuntime.h"
#include "object/Reflection.h"
#include "object/ScriptInterface.h"
#include "serialization/Archive.h"

VCLASS_REFLECT(UObject, "/Script/CoreUObject") {}
VCLASS_REFLECT(UStruct, "/Script/CoreUObject") {}
VCLASS_REFLECT(UScriptStruct, "/Script/CoreUObject") {}
VCLASS_REFLECT(UFunction, "/Script/CoreUObject") {}
VCLASS_REFLECT(UEnum, "/Script/CoreUObject") {}
VCLASS_REFLECT(UClass, "/Script/CoreUObject") {}

namespace
{
// Rounds up to a multiple of Alignment, which must not be 0: 13 with alignment 8 gives 20 / 8 = 2,
// so 16.
int32 AlignUp(int32 Value, int32 Alignment)
{
    return (Value + Alignment - 1) / Alignment * Alignment;
}

// Moves on whenever a class gains or loses functions, changes parent or goes away: a lookup
// through the parents can change with any class on the way, so every kept answer goes stale.
uint64 GFunctionsGeneration = 1;

void NoteFunctionsChanged()
{
    ++GFunctionsGeneration;
}
}

UStruct::~UStruct()
{
    RemoveAllProperties();
}

void UStruct::SetSuperStruct(UStruct* InSuper)
{
    SuperStruct = InSuper;
    NoteFunctionsChanged();
}

bool UStruct::IsChildOf(const UStruct* Base) const
{
    for (const UStruct* S = this; S; S = S->SuperStruct)
        if (S == Base)
            return true;
    return false;
}

// Looks at the struct's own properties before its parents', so a name used in both finds the
// nearer one.
FProperty* UStruct::FindPropertyByName(FName Name) const
{
    for (const UStruct* S = this; S; S = S->SuperStruct)
        for (FProperty* P : S->Properties)
            if (P->GetFName() == Name)
                return P;
    return nullptr;
}

// Takes ownership of the property but leaves its offset and the struct's size alone;
// AppendProperty does the layout first.
FProperty* UStruct::AddProperty(FProperty* Property)
{
    Property->Owner = this;
    Properties.push_back(Property);
    // One property that is not zero-filled clears the flag until all properties are removed.
    bZeroFilledProperties = bZeroFilledProperties && Property->IsZeroFilled();
    return Property;
}

// At a size of 13, a property of size and alignment 8 lands at offset 16 and the size becomes 24.
// The end is not padded to MinAlignment here.
FProperty* UStruct::AppendProperty(FProperty* Property)
{
    const int32 Offset = AlignUp(PropertiesSize, Property->GetAlignment());
    Property->SetOffset(Offset);
    PropertiesSize = Offset + Property->GetSize();
    MinAlignment = std::max(MinAlignment, Property->GetAlignment());
    return AddProperty(Property);
}

// Deletes the properties, so pointers from FindPropertyByName dangle afterwards. Size and
// alignment stay as they were.
void UStruct::RemoveAllProperties()
{
    for (FProperty* P : Properties)
        delete P;
    Properties.clear();
    bZeroFilledProperties = true;
}

void UStruct::InitializeStruct(void* Dest) const
{
    ForEachProperty([&](FProperty* P) { P->InitializeValue(P->ContainerPtrToValuePtr(Dest)); });
}

void UStruct::DestroyStruct(void* Dest) const
{
    ForEachProperty([&](FProperty* P) { P->DestroyValue(P->ContainerPtrToValuePtr(Dest)); });
}

// Members that are not registered as properties keep what Dest had.
void UStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
    ForEachProperty([&](FProperty* P) { P->CopyValue(P->ContainerPtrToValuePtr(Dest), P->ContainerPtrToValuePtr(Src)); });
}

void UStruct::SerializeBin(FArchive& Ar, void* Data) const
{
    ForEachProperty([&](FProperty* P) {
        // The error state is tested before each property, so after a failure the remaining ones
        // are not serialized.
        if (!P->HasAnyPropertyFlags(CPF_Transient) && !Ar.IsError())
            P->SerializeItem(Ar, P->ContainerPtrToValuePtr(Data));
    });
}

void UStruct::CollectReferences(void* Data, FReferenceCollector& Collector) const
{
    ForEachProperty([&](FProperty* P) {
        if (P->ContainsObjectReference())
            P->AddReferencedObjects(P->ContainerPtrToValuePtr(Data), Collector);
    });
}

// This, DestroyStruct and CopyStruct choose by the same test, so a value is destroyed the way it
// was constructed.
void UScriptStruct::InitializeStruct(void* Dest) const
{
    CppOps ? CppOps->Construct(Dest) : UStruct::InitializeStruct(Dest);
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
    CppOps ? CppOps->Destruct(Dest) : UStruct::DestroyStruct(Dest);
}

void UScriptStruct::CopyStruct(void* Dest, const void* Src) const
{
    CppOps ? CppOps->Copy(Dest, Src) : UStruct::CopyScriptStruct(Dest, Src);
}

// Goes by the properties even when there are C++ operations. After the first difference the walk
// goes on but compares no more; a struct without properties compares equal.
bool UScriptStruct::CompareStruct(const void* A, const void* B) const
{
    bool bSame = true;
    ForEachProperty([&](FProperty* P) { bSame = bSame && P->Identical(P->ContainerPtrToValuePtr(A), P->ContainerPtrToValuePtr(B)); });
    return bSame;
}

FProperty* UFunction::GetReturnProperty() const
{
    for (FProperty* P : GetParams())
        if (P->HasAnyPropertyFlags(CPF_ReturnParm))
            return P;
    return nullptr;
}

FProperty* UFunction::GetFirstOutput() const
{
    for (FProperty* P : GetParams())
        if (P->HasAnyPropertyFlags(CPF_OutParm))
            return P;
    return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
    return Cast<UClass>(GetOuter());
}

// Body wins when both are set and gets the raw parameter block, while ScriptBody gets a view made
// over it. With neither, the call does nothing.
void UFunction::Invoke(UObject* Context, void* Parms) const
{
    if (Body)
        Body(Context, Parms);
    else if (ScriptBody)
    {
        FScriptParams Params(this, Parms);
        ScriptBody(Context, Params);
    }
}

FName UEnum::GetNameByIndex(int32 Index) const
{
    return (Index >= 0 && Index < NumEnums()) ? Names[Index].first : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
    return (Index >= 0 && Index < NumEnums()) ? Names[Index].second : INDEX_NONE;
}

// An unknown value arrives as INDEX_NONE, which the range check turns into a default FName.
FName UEnum::GetNameByValue(int64 Value) const
{
    return GetNameByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByName(FName Name) const
{
    for (const auto& [N, V] : Names)
        if (N == Name)
            return V;
    return INDEX_NONE;
}

// When entries share a value, the first one wins.
int32 UEnum::GetIndexByValue(int64 Value) const
{
    for (int32 I = 0; I < NumEnums(); ++I)
        if (Names[I].second == Value)
            return I;
    return INDEX_NONE;
}

// An interface derived from the one asked for counts as well, and so do those of parent classes.
bool UClass::ImplementsInterface(const UClass* Interface) const
{
    for (const UClass* C = this; C; C = C->GetSuperClass())
        for (const FImplementedInterface& I : C->Interfaces)
            if (I.Class && I.Class->IsChildOf(Interface))
                return true;
    return false;
}

UClass* UClass::GetNativeClass()
{
    UClass* C = this;
    while (C && !C->IsNative())
        C = C->GetSuperClass();
    return C;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    if (!ClassDefaultObject && bCreateIfNeeded && ClassConstructor)
    {
        const FName DefaultName("Default__" + GetName());
        // The result is read from ClassDefaultObject, not from this call, so construction has to
        // fill that field.
        FObjectRuntime::Construct(this, GetOuter(), DefaultName, RF_ClassDefaultObject | RF_Public);
    }
    return ClassDefaultObject;
}

UClass::~UClass()
{
    NoteFunctionsChanged();
}

void UClass::AddFunction(UFunction* Function)
{
    NoteFunctionsChanged();
    FunctionList.push_back(Function);
    // Adding a name again replaces it in the map, while the list keeps both functions.
    FunctionMap[Function->GetFName()] = Function;
}

UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
    for (const UClass* C = this; C; C = bIncludeSuper ? C->GetSuperClass() : nullptr)
    {
        auto Found = C->FunctionMap.find(Name);
        if (Found != C->FunctionMap.end())
            return Found->second;
    }
    return nullptr;
}

// Misses are kept too, so asking again for an unknown name does not walk the parents. Use the
// returned reference before functions change, since the next lookup after that clears the entries.
const UClass::FEventLookup& UClass::LookUpEvent(FName Name) const
{
    if (EventLookupsGeneration != GFunctionsGeneration)
    {
        EventLookups.clear();
        EventLookupsGeneration = GFunctionsGeneration;
    }
    for (const FEventLookup& Lookup : EventLookups)
        if (Lookup.Name == Name)
            return Lookup;
    UFunction* Function = FindFunctionByName(Name);
    const UClass* Owner = Function ? Function->GetOwnerClass() : nullptr;
    // The flag depends on the class that owns the function found: one inherited from a native
    // class is kept with false.
    return EventLookups.emplace_back(FEventLookup{Name, Function, Owner && !Owner->IsNative()});
}

UFunction* UClass::FindScriptEventOverride(FName Name) const
{
    const FEventLookup& Lookup = LookUpEvent(Name);
    return Lookup.bScriptOverride ? Lookup.Function : nullptr;
}

// Lets go of the functions without deleting them, unlike RemoveAllProperties.
void UClass::RemoveAllFunctions()
{
    NoteFunctionsChanged();
    FunctionList.clear();
    FunctionMap.clear();
}

void UClass::Link() {}

void UClass::PurgeClass()
{
    RemoveAllProperties();
    RemoveAllFunctions();
    ApplyDefaults = nullptr;
    // Goes back to the parent's size, so properties appended next start right after the parent's.
    // Without a parent the old size stays.
    if (UClass* Super = GetSuperClass())
        PropertiesSize = Super->GetPropertiesSize(), MinAlignment = Super->GetMinAlignment();
}

void UClass::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(ClassDefaultObject);
    // Reports the list, not the map, so a function replaced under its name is still referenced.
    Collector.AddReferencedObjects(FunctionList);
    if (SuperStruct)
        Collector.AddReferencedObject(SuperStruct);
}

VCLASS_REFLECT(UInterface, "/Script/CoreUObject")
{
    B.ClassFlags(CLASS_Interface | CLASS_Abstract);
}
