/*
 * Describes reflected values at run time. An FProperty holds a kind, a byte offset, a size and a
 * table of value operations; callers turn a container pointer into a value pointer and pass that
 * to the typed accessors, SerializeItem or AddReferencedObjects. Subclasses add what their kind
 * needs, such as an inner property, a class or a signature, and CastField uses the kind, not RTTI,
 * to get from the base pointer to one of them. Value pointers are untyped, so the kind given at
 * construction must match the C++ type in memory.
 */
#pragma once
// Reflected properties: a named, typed slot at an offset inside an object, struct or parameter block.
#include "core/Name.h"
#include "object/ObjectMacros.h"
#include <functional>
#include <vector>

class UObject;
class UStruct;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class FArchive;
class FReferenceCollector;

// Order matters: CastField<FNumericProperty> accepts the range Int8 to Double, so a kind placed
// between them is treated as a number, and Bool and Enum must stay outside it.
enum class EPropertyKind : uint8
{
    Bool, Int8, Byte, Int16, UInt16, Int, UInt32, Int64, UInt64, Float, Double,
    Name, Str, Text, Enum, Object, WeakObject, Class, Struct, Array, Map, Set,
    Delegate, MulticastDelegate, Interface, FieldPath,
};

// Type-erased value operations, made once per C++ type.
struct FPropertyValueOps
{
    // Construct expects raw memory and Destruct leaves raw memory behind; Copy assigns, so Dest
    // must already hold a constructed value.
    void (*Construct)(void* Dest);
    void (*Destruct)(void* Dest);
    void (*Copy)(void* Dest, const void* Src);
    bool (*Identical)(const void* A, const void* B);
    // Constructing is filling with zeros and destructing does nothing (numbers, enums, pointers).
    bool bZeroFilled = false;
};

class FProperty
{
public:
    FProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, int32 InSize, int32 InAlign,
              const FPropertyValueOps* InOps);
    virtual ~FProperty() = default;

    EPropertyKind GetKind() const { return Kind; }
    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    int32 GetOffset() const { return Offset; }
    int32 GetSize() const { return ElementSize; }
    int32 GetAlignment() const { return Alignment; }
    uint64 GetPropertyFlags() const { return PropertyFlags; }
    bool HasAnyPropertyFlags(uint64 Flags) const { return (PropertyFlags & Flags) != 0; }
    // Only adds bits; flags already set stay set.
    void SetPropertyFlags(uint64 Flags) { PropertyFlags |= Flags; }
    UStruct* GetOwnerStruct() const { return Owner; }

    // Plain pointer arithmetic with no bounds or type check: offset 24 in a container at 0x1000
    // gives 0x1018.
    void* ContainerPtrToValuePtr(void* Container) const { return static_cast<uint8*>(Container) + Offset; }
    const void* ContainerPtrToValuePtr(const void* Container) const { return static_cast<const uint8*>(Container) + Offset; }
    // The caller vouches for T; nothing compares it with the property's kind.
    template <typename T>
    T* ContainerPtrToValuePtr(void* Container) const { return static_cast<T*>(ContainerPtrToValuePtr(Container)); }
    template <typename T>
    const T* ContainerPtrToValuePtr(const void* Container) const { return static_cast<const T*>(ContainerPtrToValuePtr(Container)); }

    // These four call straight through Ops, so it must be set before they are used.
    // InitializeValue is for raw memory and pairs with one DestroyValue; running it over a live
    // string or array would lose the storage that value owns.
    void InitializeValue(void* Value) const { Ops->Construct(Value); }
    void DestroyValue(void* Value) const { Ops->Destruct(Value); }
    void CopyValue(void* Dest, const void* Src) const { Ops->Copy(Dest, Src); }
    bool Identical(const void* A, const void* B) const { return Ops->Identical(A, B); }
    // A zero-filled value is already constructed, and destroying it is nothing to do.
    bool IsZeroFilled() const { return Ops && Ops->bZeroFilled; }

    // Archive form of one value.
    virtual void SerializeItem(FArchive& Ar, void* Value) const = 0;
    // Reports object references held by one value to the collector.
    virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const {}
    // Whether a value of this property can hold an object reference (so the collector walks it).
    virtual bool ContainsObjectReference() const { return false; }

private:
    // Owner and the offset have no public setter, so only these friends can change them once the
    // property is made.
    friend class UStruct;
    friend class FPropertyFactory;
    EPropertyKind Kind;
    FName Name;
    int32 Offset;
    uint64 PropertyFlags;
    int32 ElementSize;
    int32 Alignment;
    // Borrowed, not owned: the table has to outlive the property.
    const FPropertyValueOps* Ops;
    UStruct* Owner = nullptr;
    void SetOffset(int32 InOffset) { Offset = InOffset; }
};

// Numbers, booleans, names, strings and texts: serialized with the archive's operator for the type.
class FPlainProperty : public FProperty
{
public:
    using FSerialize = void (*)(FArchive&, void*);
    // InSerialize must cast to the same C++ type that InOps and InKind stand for, as the three are
    // not compared.
    FPlainProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, int32 InSize, int32 InAlign,
                   const FPropertyValueOps* InOps, FSerialize InSerialize)
        : FProperty(InKind, InName, InOffset, InFlags, InSize, InAlign, InOps), SerializeFn(InSerialize) {}
    void SerializeItem(FArchive& Ar, void* Value) const override { SerializeFn(Ar, Value); }

private:
    FSerialize SerializeFn;
};

class FBoolProperty : public FPlainProperty
{
public:
    using FPlainProperty::FPlainProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Bool;
    bool GetPropertyValue(const void* Value) const { return *static_cast<const bool*>(Value); }
    void SetPropertyValue(void* Value, bool b) const { *static_cast<bool*>(Value) = b; }
};

// Integers and floating-point numbers of every width.
class FNumericProperty : public FPlainProperty
{
public:
    using FPlainProperty::FPlainProperty;
    // FNumericProperty has no StaticKind because it spans ten kinds; CastField tests it by range
    // instead.
    bool IsInteger() const;
    int64 GetSignedIntPropertyValue(const void* Value) const;
    double GetFloatingPointPropertyValue(const void* Value) const;
    void SetIntPropertyValue(void* Value, int64 V) const;
};

class FNameProperty : public FPlainProperty
{
public:
    using FPlainProperty::FPlainProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Name;
};
class FStrProperty : public FPlainProperty
{
public:
    using FPlainProperty::FPlainProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Str;
};
class FTextProperty : public FPlainProperty
{
public:
    using FPlainProperty::FPlainProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Text;
};

// An 8-bit (or wider) enumeration, with the reflected enum it holds.
class FEnumProperty : public FPlainProperty
{
public:
    // InSize is passed on twice, as size and as alignment, so a 2-byte enum gets 2-byte alignment.
    FEnumProperty(FName InName, int32 InOffset, uint64 InFlags, int32 InSize, const FPropertyValueOps* InOps,
                  FSerialize InSerialize, UEnum* InEnum)
        : FPlainProperty(EPropertyKind::Enum, InName, InOffset, InFlags, InSize, InSize, InOps, InSerialize), Enum(InEnum) {}
    static constexpr EPropertyKind StaticKind = EPropertyKind::Enum;
    UEnum* GetEnum() const { return Enum; }
    int64 GetValue(const void* Value) const;

private:
    UEnum* Enum;
};

// UObject* (and UClass* when MetaClass is set).
class FObjectProperty : public FProperty
{
public:
    // InMetaClass is left out for object references; giving it switches the load check from the
    // type of the object to descent from that class.
    FObjectProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps,
                    UClass* InPropertyClass, UClass* InMetaClass = nullptr);
    static constexpr EPropertyKind StaticKind = EPropertyKind::Object;
    UClass* PropertyClass;
    UClass* MetaClass;  // for class properties: the class the value must derive from
    UObject* GetObjectPropertyValue(const void* Value) const { return *static_cast<UObject* const*>(Value); }
    // Stores without comparing Obj with PropertyClass; this class tests the type only when
    // loading, so a caller must pass a fitting object.
    void SetObjectPropertyValue(void* Value, UObject* Obj) const { *static_cast<UObject**>(Value) = Obj; }
    void SerializeItem(FArchive& Ar, void* Value) const override;
    void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
    bool ContainsObjectReference() const override { return true; }
};

// Behaves as FObjectProperty but has its own kind, so CastField<FClassProperty> rejects plain
// object references while CastField<FObjectProperty> takes both.
class FClassProperty : public FObjectProperty
{
public:
    using FObjectProperty::FObjectProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Class;
};

// TWeakObjectPtr: not followed by the collector.
class FWeakObjectProperty : public FProperty
{
public:
    FWeakObjectProperty(FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps, UClass* InClass);
    static constexpr EPropertyKind StaticKind = EPropertyKind::WeakObject;
    UClass* PropertyClass;
    void SerializeItem(FArchive& Ar, void* Value) const override;
};

class FStructProperty : public FProperty
{
public:
    FStructProperty(FName InName, int32 InOffset, uint64 InFlags, UScriptStruct* InStruct);
    static constexpr EPropertyKind StaticKind = EPropertyKind::Struct;
    // Borrowed; supplies the size and value operations, and does the serializing and the reference
    // walk.
    UScriptStruct* Struct;
    void SerializeItem(FArchive& Ar, void* Value) const override;
    void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
    bool ContainsObjectReference() const override;
};

// std::vector<T> of any reflected element type.
struct FArrayOps
{
    // GetElement gives the element's address inside the array, so a later Resize may leave it
    // dangling when the storage moves.
    int32 (*Num)(const void* Array);
    void* (*GetElement)(void* Array, int32 Index);
    void (*Resize)(void* Array, int32 NewNum);
};

class FArrayProperty : public FProperty
{
public:
    FArrayProperty(FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps, const FArrayOps* InArrayOps,
                   FProperty* InInner);
    // Deletes Inner, so an inner property must belong to one array only.
    ~FArrayProperty() override;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Array;
    FProperty* Inner;
    const FArrayOps* ArrayOps;
    void SerializeItem(FArchive& Ar, void* Value) const override;
    void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
    // Follows the element type, so an array of arrays of objects answers true and an array of
    // numbers false.
    bool ContainsObjectReference() const override { return Inner->ContainsObjectReference(); }
};

// A reflected view of one array value.
class FScriptArrayHelper
{
public:
    // Keeps both pointers without owning them; property and array must outlive the helper.
    FScriptArrayHelper(const FArrayProperty* InProperty, void* InArray) : Property(InProperty), Array(InArray) {}
    int32 Num() const { return Property->ArrayOps->Num(Array); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    // No bounds check is made here; test an index from outside with IsValidIndex first.
    void* GetRawPtr(int32 Index) const { return Property->ArrayOps->GetElement(Array, Index); }
    void Resize(int32 NewNum) const { Property->ArrayOps->Resize(Array, NewNum); }
    // Appends one default-constructed element and returns its index: with Num() at 3 the array
    // grows to 4 and 3 is returned.
    int32 AddValue() const
    {
        const int32 Index = Num();
        Resize(Index + 1);
        return Index;
    }
    void EmptyValues() const { Resize(0); }

private:
    const FArrayProperty* Property;
    void* Array;
};

// std::unordered_map<K, V> and std::unordered_set<T>.
struct FMapOps
{
    int32 (*Num)(const void* Map);
    // Keys reach Visit as mutable pointers although the container has hashed them, so a visitor
    // must not change what their hash or equality depends on. For sets Value is null.
    void (*ForEach)(void* Map, const std::function<void(void* Key, void* Value)>& Visit);
    void* (*FindOrAdd)(void* Map, const void* Key);  // returns the value (the key itself for sets)
    void (*Empty)(void* Map);
};

class FMapProperty : public FProperty
{
public:
    FMapProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, const FPropertyValueOps* InOps,
                 const FMapOps* InMapOps, FProperty* InKey, FProperty* InValue);
    // Owns both inner properties; for sets ValueProp is null and deleting it does nothing.
    ~FMapProperty() override;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Map;
    FProperty* KeyProp;
    FProperty* ValueProp;  // null for sets
    const FMapOps* MapOps;
    void SerializeItem(FArchive& Ar, void* Value) const override;
    void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
    bool ContainsObjectReference() const override;
};

// A set is a map without values, so it inherits all of the map code, which must test ValueProp
// before using it.
class FSetProperty : public FMapProperty
{
public:
    using FMapProperty::FMapProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::Set;
};

// Dynamic delegates, with the signature function that describes their parameters.
class FDelegateProperty : public FProperty
{
public:
    FDelegateProperty(EPropertyKind InKind, FName InName, int32 InOffset, uint64 InFlags, int32 InSize,
                      const FPropertyValueOps* InOps, UFunction* InSignature);
    static constexpr EPropertyKind StaticKind = EPropertyKind::Delegate;
    UFunction* SignatureFunction;
    void SerializeItem(FArchive& Ar, void* Value) const override;
};

class FMulticastDelegateProperty : public FDelegateProperty
{
public:
    using FDelegateProperty::FDelegateProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::MulticastDelegate;
};

// TScriptInterface<I>: an object plus the interface it implements.
class FInterfaceProperty : public FProperty
{
public:
    FInterfaceProperty(FName InName, int32 InOffset, uint64 InFlags, int32 InSize, const FPropertyValueOps* InOps,
                       UClass* InInterfaceClass);
    static constexpr EPropertyKind StaticKind = EPropertyKind::Interface;
    UClass* InterfaceClass;
    void SerializeItem(FArchive& Ar, void* Value) const override;
    void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
    // An interface value carries its object as a reference, so the collector has to walk it.
    bool ContainsObjectReference() const override { return true; }
};

class FFieldPathProperty : public FPlainProperty
{
public:
    using FPlainProperty::FPlainProperty;
    static constexpr EPropertyKind StaticKind = EPropertyKind::FieldPath;
};

// CastField<FStructProperty>(Prop): the property as that kind, or null.
template <typename T>
T* CastField(FProperty* Prop)
{
    // Null passes through, so a lookup result can be cast without a test first.
    if (!Prop)
        return nullptr;
    // The families come before the general case because one class serves several kinds. A Set
    // passes as FMapProperty, so code using that cast must allow for a null ValueProp; a Class
    // passes as FObjectProperty. Types outside these branches need a StaticKind, or the call does
    // not compile.
    if constexpr (std::is_same_v<T, FProperty>)
        return Prop;
    else if constexpr (std::is_same_v<T, FNumericProperty>)
        return (Prop->GetKind() >= EPropertyKind::Int8 && Prop->GetKind() <= EPropertyKind::Double) ? static_cast<T*>(Prop) : nullptr;
    else if constexpr (std::is_same_v<T, FObjectProperty>)
        return (Prop->GetKind() == EPropertyKind::Object || Prop->GetKind() == EPropertyKind::Class) ? static_cast<T*>(Prop) : nullptr;
    else if constexpr (std::is_same_v<T, FDelegateProperty>)
        return (Prop->GetKind() == EPropertyKind::Delegate || Prop->GetKind() == EPropertyKind::MulticastDelegate) ? static_cast<T*>(Prop) : nullptr;
    else if constexpr (std::is_same_v<T, FMapProperty>)
        return (Prop->GetKind() == EPropertyKind::Map || Prop->GetKind() == EPropertyKind::Set) ? static_cast<T*>(Prop) : nullptr;
    else
        return Prop->GetKind() == T::StaticKind ? static_cast<T*>(Prop) : nullptr;
}
template <typename T>
const T* CastField(const FProperty* Prop)
{
    // Casting const away lets both overloads share one test; the result is const again on return.
    return CastField<T>(const_cast<FProperty*>(Prop));
}
