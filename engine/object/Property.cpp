/*
 * Implements the work on type-erased values: reading and writing numbers by kind, saving and
 * loading, and reporting object references to the collector. A value arrives as a bare void* that
 * the property casts by its class, kind or size, so the pointer must lead to a value of the
 * matching type. Struct and container properties pass their parts on to the struct or to inner
 * properties, so one call on an outer property walks nested values.
 */
#include "object/Property.h"
#include "object/Class.h"
#include "object/GarbageCollection.h"
#include "object/ScriptDelegates.h"
#include "object/ScriptInterface.h"
#include "object/WeakObjectPtr.h"
#include "serialization/Archive.h"

FProperty::FProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, int32 InSize, int32 InAlign,
                     const FPropertyValueOps* InOps)
    : Kind(InKind), Name(InName), Offset(InOffset), PropertyFlags(InFlags), ElementSize(InSize), Alignment(InAlign), Ops(InOps)
{
}

bool FNumericProperty::IsInteger() const
{
    return GetKind() != EPropertyKind::Float && GetKind() != EPropertyKind::Double;
}

// Widens the stored number to int64. Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives
// -2; a kind outside the numeric range gives 0.
int64 FNumericProperty::GetSignedIntPropertyValue(const void* V) const
{
    switch (GetKind())
    {
    case EPropertyKind::Int8: return *static_cast<const int8*>(V);
    case EPropertyKind::Byte: return *static_cast<const uint8*>(V);
    case EPropertyKind::Int16: return *static_cast<const int16*>(V);
    case EPropertyKind::UInt16: return *static_cast<const uint16*>(V);
    case EPropertyKind::Int: return *static_cast<const int32*>(V);
    case EPropertyKind::UInt32: return *static_cast<const uint32*>(V);
    case EPropertyKind::Int64: return *static_cast<const int64*>(V);
    // The upper half of uint64 does not fit in int64 and comes out negative: 18446744073709551615
    // reads as -1.
    case EPropertyKind::UInt64: return static_cast<int64>(*static_cast<const uint64*>(V));
    case EPropertyKind::Float: return static_cast<int64>(*static_cast<const float*>(V));
    case EPropertyKind::Double: return static_cast<int64>(*static_cast<const double*>(V));
    default: return 0;
    }
}

double FNumericProperty::GetFloatingPointPropertyValue(const void* V) const
{
    if (GetKind() == EPropertyKind::Float)
        return *static_cast<const float*>(V);
    if (GetKind() == EPropertyKind::Double)
        return *static_cast<const double*>(V);
    return static_cast<double>(GetSignedIntPropertyValue(V));
}

// Narrowing keeps the low bits instead of clamping: 300 stored in a Byte becomes 44, and 200 in an
// Int8 becomes -56. A kind outside the numeric range leaves the memory untouched.
void FNumericProperty::SetIntPropertyValue(void* V, int64 X) const
{
    switch (GetKind())
    {
    case EPropertyKind::Int8: *static_cast<int8*>(V) = static_cast<int8>(X); break;
    case EPropertyKind::Byte: *static_cast<uint8*>(V) = static_cast<uint8>(X); break;
    case EPropertyKind::Int16: *static_cast<int16*>(V) = static_cast<int16>(X); break;
    case EPropertyKind::UInt16: *static_cast<uint16*>(V) = static_cast<uint16>(X); break;
    case EPropertyKind::Int: *static_cast<int32*>(V) = static_cast<int32>(X); break;
    case EPropertyKind::UInt32: *static_cast<uint32*>(V) = static_cast<uint32>(X); break;
    case EPropertyKind::Int64: *static_cast<int64*>(V) = X; break;
    case EPropertyKind::UInt64: *static_cast<uint64*>(V) = static_cast<uint64>(X); break;
    case EPropertyKind::Float: *static_cast<float*>(V) = static_cast<float>(X); break;
    case EPropertyKind::Double: *static_cast<double*>(V) = static_cast<double>(X); break;
    default: break;
    }
}

// Picks the integer type from the enum's size. One and two bytes are read unsigned, so a stored
// 0xFF gives 255, while four bytes are read signed. Any other size is read as eight bytes.
int64 FEnumProperty::GetValue(const void* Value) const
{
    switch (GetSize())
    {
    case 1: return *static_cast<const uint8*>(Value);
    case 2: return *static_cast<const uint16*>(Value);
    case 4: return *static_cast<const int32*>(Value);
    default: return *static_cast<const int64*>(Value);
    }
}

FObjectProperty::FObjectProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps,
                                 UClass* InPropertyClass, UClass* InMetaClass)
    : FProperty(InKind, InName, InOffset, InFlags, sizeof(UObject*), alignof(UObject*), InOps), PropertyClass(InPropertyClass),
      MetaClass(InMetaClass)
{
}

void FObjectProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    UObject*& Obj = *static_cast<UObject**>(Value);
    Ar << Obj;
    // A loaded reference of the wrong class is dropped rather than trusted.
    if (Ar.IsLoading() && Obj)
    {
        // For class properties the value is itself a class, so the test is descent from MetaClass;
        // otherwise it is the object's own type against PropertyClass. IsA(UClass) short-circuits,
        // so the cast to UClass is made only on an object that is one.
        const UClass* Required = MetaClass ? MetaClass : PropertyClass;
        const bool bFits = MetaClass ? (Obj->IsA(UClass::StaticClass()) && static_cast<UClass*>(Obj)->IsChildOf(Required))
                                     : Obj->IsA(Required);
        if (!bFits)
            Obj = nullptr;
    }
}

void FObjectProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
    Collector.AddReferencedObject(*static_cast<UObject**>(Value));
}

FWeakObjectProperty::FWeakObjectProperty(FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps, UClass* InClass)
    : FProperty(EPropertyKind::WeakObject, InName, InOffset, InFlags, sizeof(FWeakObjectPtr), alignof(FWeakObjectPtr), InOps),
      PropertyClass(InClass)
{
}

void FWeakObjectProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    FWeakObjectPtr& Weak = *static_cast<FWeakObjectPtr*>(Value);
    // The archive works on a plain pointer, so the weak one is resolved to a local first. Saving
    // leaves Weak alone; loading stores the object back only if it is of PropertyClass, otherwise
    // null.
    UObject* Obj = Weak.Get();
    Ar << Obj;
    if (Ar.IsLoading())
        Weak = (Obj && Obj->IsA(PropertyClass)) ? Obj : nullptr;
}

// Size, alignment and value operations are copied from the struct here, so InStruct must be
// non-null and already have its final layout when the property is made.
FStructProperty::FStructProperty(FName InName, int32 InOffset, uint64 InFlags, UScriptStruct* InStruct)
    : FProperty(EPropertyKind::Struct, InName, InOffset, InFlags, InStruct->GetPropertiesSize(), InStruct->GetMinAlignment(),
                InStruct->CppOps),
      Struct(InStruct)
{
}

void FStructProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    Struct->SerializeBin(Ar, Value);
}

void FStructProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
    Struct->CollectReferences(Value, Collector);
}

bool FStructProperty::ContainsObjectReference() const
{
    bool bAny = false;
    // The visitor cannot stop the walk, so bAny makes the remaining visits cheap once one
    // reference is found. Nested structs are answered by recursion through the same virtual call.
    Struct->ForEachProperty([&](FProperty* P) { bAny = bAny || P->ContainsObjectReference(); });
    return bAny;
}

// The vector<int> stands in for each element type: the code relies on std::vector having the same
// size and alignment whatever it holds.
FArrayProperty::FArrayProperty(FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps, const FArrayOps* InArrayOps,
                               FProperty* InInner)
    : FProperty(EPropertyKind::Array, InName, InOffset, InFlags, sizeof(std::vector<int>), alignof(std::vector<int>), InOps),
      Inner(InInner), ArrayOps(InArrayOps)
{
}

FArrayProperty::~FArrayProperty()
{
    delete Inner;
}

void FArrayProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    FScriptArrayHelper Helper(this, Value);
    int32 Count = Helper.Num();
    if (Ar.IsLoading())
    {
        // The format is the count followed by the elements. A refused count leaves the array as it
        // was; otherwise it is resized before the loop, because elements are loaded in place.
        if (!Ar.ReadCount(Count))
            return;
        Helper.Resize(Count);
    }
    else
    {
        Ar << Count;
    }
    for (int32 I = 0; I < Count && !Ar.IsError(); ++I)
        Inner->SerializeItem(Ar, Helper.GetRawPtr(I));
}

void FArrayProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
    FScriptArrayHelper Helper(this, Value);
    for (int32 I = 0; I < Helper.Num(); ++I)
        Inner->AddReferencedObjects(Helper.GetRawPtr(I), Collector);
}

FMapProperty::FMapProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps,
                           const FMapOps* InMapOps, FProperty* InKey, FProperty* InValue)
    : FProperty(InKind, InName, InOffset, InFlags, sizeof(std::unordered_map<int, int>), alignof(std::unordered_map<int, int>), InOps),
      KeyProp(InKey), ValueProp(InValue), MapOps(InMapOps)
{
}

FMapProperty::~FMapProperty()
{
    delete KeyProp;
    delete ValueProp;
}

void FMapProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    if (Ar.IsSaving())
    {
        int32 Count = MapOps->Num(Value);
        Ar << Count;
        MapOps->ForEach(Value, [&](void* Key, void* Val) {
            KeyProp->SerializeItem(Ar, Key);
            if (ValueProp)
                ValueProp->SerializeItem(Ar, Val);
        });
        return;
    }
    // Old entries go before the count is read, so a load that fails at the count leaves the map
    // empty.
    MapOps->Empty(Value);
    int32 Count = 0;
    if (!Ar.ReadCount(Count))
        return;
    // A key must be known before its entry can be found, so it is loaded into a buffer outside the
    // map. The 16 spare bytes let the start move up to a 16-byte boundary: an address with
    // remainder 8 moves by 16 - 8 = 8, and one with remainder 0 moves by 16 % 16 = 0. This covers
    // key alignments up to 16.
    std::vector<uint8> KeyBuffer(static_cast<size_t>(KeyProp->GetSize()) + 16);
    void* Key = KeyBuffer.data() + (16 - reinterpret_cast<uintptr_t>(KeyBuffer.data()) % 16) % 16;
    for (int32 I = 0; I < Count && !Ar.IsError(); ++I)
    {
        KeyProp->InitializeValue(Key);
        KeyProp->SerializeItem(Ar, Key);
        // The entry is made first and its value loaded in place. A repeated key finds the entry
        // already there, so the map can end up with fewer than Count entries.
        void* Val = MapOps->FindOrAdd(Value, Key);
        if (ValueProp)
            ValueProp->SerializeItem(Ar, Val);
        // Each round constructs the key anew in the same buffer, so it must be destroyed here or a
        // string key would leak its storage.
        KeyProp->DestroyValue(Key);
    }
}

void FMapProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
    if (!ValueProp || !ValueProp->ContainsObjectReference())
        return;
    MapOps->ForEach(Value, [&](void*, void* Val) { ValueProp->AddReferencedObjects(Val, Collector); });
}

bool FMapProperty::ContainsObjectReference() const
{
    return ValueProp && ValueProp->ContainsObjectReference();
}

FDelegateProperty::FDelegateProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, int32 InSize,
                                     const FPropertyValueOps* InOps, UFunction* InSignature)
    : FProperty(InKind, InName, InOffset, InFlags, InSize, alignof(void*), InOps), SignatureFunction(InSignature)
{
}

void FDelegateProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    // Bindings are made at run time by the objects that listen; they are not saved.
}

FInterfaceProperty::FInterfaceProperty(FName InName, int32 InOffset, uint64 InFlags, int32 InSize, const FPropertyValueOps* InOps,
                                       UClass* InInterfaceClass)
    : FProperty(EPropertyKind::Interface, InName, InOffset, InFlags, InSize, alignof(void*), InOps), InterfaceClass(InInterfaceClass)
{
}

void FInterfaceProperty::SerializeItem(FArchive& Ar, void* Value) const
{
    FScriptInterface& Ref = *static_cast<FScriptInterface*>(Value);
    UObject* Obj = Ref.GetObject();
    Ar << Obj;
    if (Ar.IsLoading())
        Ref = (Obj && Obj->GetClass()->ImplementsInterface(InterfaceClass)) ? FScriptInterface(Obj, Obj) : FScriptInterface();
}

void FInterfaceProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
    FScriptInterface& Ref = *static_cast<FScriptInterface*>(Value);
    // A local is handed over because the pointer sits inside Ref; if it is null afterwards, Ref is
    // reset through SetObject rather than left naming the old object.
    UObject* Obj = Ref.GetObject();
    Collector.AddReferencedObject(Obj);
    if (!Obj)
        Ref.SetObject(nullptr);
}
