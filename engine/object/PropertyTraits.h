/*
 * Picks, at compile time, the FProperty subclass that fits a C++ type and allocates it.
 * MakeProperty selects a TPropertyTraits specialization, whose Make gives the property the
 * operations it needs to handle the type through void*. Container traits call Make again for their
 * element, key and value types, so a nested type yields a tree of properties that the outer one
 * owns. Operation tables are function-local statics, so the raw pointers kept by properties stay
 * valid. A type that no specialization matches fails to compile.
 */
#pragma once
// Maps C++ types to reflected properties: TPropertyTraits<T>::Make(Name, Offset, Flags).
#include "core/Text.h"
#include "object/Class.h"
#include "object/FieldPath.h"
#include "object/ScriptInterface.h"
#include "object/WeakObjectPtr.h"
#include "serialization/Archive.h"
#include <concepts>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class FScriptDelegate;
class FMulticastScriptDelegate;

template <typename T>
const FPropertyValueOps* GetValueOps()
{
    // T() value-initializes, so numbers, enums and pointers start at zero, which is what makes the
    // zero-fill flag at the end valid for them.
    static const FPropertyValueOps Ops = {
        [](void* D) { new (D) T(); },
        [](void* D) { static_cast<T*>(D)->~T(); },
        [](void* D, const void* S) { *static_cast<T*>(D) = *static_cast<const T*>(S); },
        [](const void* A, const void* B) -> bool {
            // Types without operator== count as different even from themselves, so a false result
            // does not prove that two values differ.
            if constexpr (std::equality_comparable<T>)
                return *static_cast<const T*>(A) == *static_cast<const T*>(B);
            else
                return false;
        },
        std::is_trivially_destructible_v<T> && (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>),
    };
    return &Ops;
}

template <typename T>
void SerializeWithOperator(FArchive& Ar, void* Value)
{
    Ar << *static_cast<T*>(Value);
}

template <typename T>
concept CReflectedStruct = requires { { T::StaticStruct() } -> std::convertible_to<UScriptStruct*>; };
// Value types of the engine's core (vectors, colours, GUIDs) are reflected from outside the
// type: TBaseStructure<FVector>::Get() (object/CoreStructs.h).
template <typename T>
struct TBaseStructure;
// TBaseStructure is only declared above, so this is false for a type until its specialization is
// visible; include that before the type is first used as a property.
template <typename T>
concept CBaseStructure = requires { { TBaseStructure<T>::Get() } -> std::convertible_to<UScriptStruct*>; };
// The pointed-to class must be fully defined, since is_base_of cannot judge a type that is only
// forward declared. Pointers to const objects match too.
template <typename T>
concept CReflectedClassPtr = std::is_pointer_v<T> && std::is_base_of_v<UObject, std::remove_cv_t<std::remove_pointer_t<T>>>;
template <typename T>
concept CScriptDelegate = std::is_base_of_v<FScriptDelegate, T> && requires { T::StaticSignature(); };
template <typename T>
concept CMulticastScriptDelegate = std::is_base_of_v<FMulticastScriptDelegate, T> && requires { T::StaticSignature(); };

template <typename T>
struct TPropertyTraits;

// KindValue and CppType must agree, because FNumericProperty chooses its cast from the kind alone:
// pairing int16 with Int would read four bytes from a two-byte value.
#define VELMOR_PLAIN_PROPERTY(CppType, PropClass, KindValue)                                                          \
    template <>                                                                                                       \
    struct TPropertyTraits<CppType>                                                                                   \
    {                                                                                                                 \
        static FProperty* Make(FName Name, int32 Offset, uint64 Flags)                                                \
        {                                                                                                             \
            return new PropClass(EPropertyKind::KindValue, Name, Offset, Flags, sizeof(CppType), alignof(CppType),   \
                                 GetValueOps<CppType>(), &SerializeWithOperator<CppType>);                            \
        }                                                                                                             \
    };

VELMOR_PLAIN_PROPERTY(bool, FBoolProperty, Bool)
VELMOR_PLAIN_PROPERTY(int8, FNumericProperty, Int8)
VELMOR_PLAIN_PROPERTY(uint8, FNumericProperty, Byte)
VELMOR_PLAIN_PROPERTY(int16, FNumericProperty, Int16)
VELMOR_PLAIN_PROPERTY(uint16, FNumericProperty, UInt16)
VELMOR_PLAIN_PROPERTY(int32, FNumericProperty, Int)
VELMOR_PLAIN_PROPERTY(uint32, FNumericProperty, UInt32)
VELMOR_PLAIN_PROPERTY(int64, FNumericProperty, Int64)
VELMOR_PLAIN_PROPERTY(uint64, FNumericProperty, UInt64)
VELMOR_PLAIN_PROPERTY(float, FNumericProperty, Float)
VELMOR_PLAIN_PROPERTY(double, FNumericProperty, Double)
VELMOR_PLAIN_PROPERTY(FName, FNameProperty, Name)
VELMOR_PLAIN_PROPERTY(FString, FStrProperty, Str)
VELMOR_PLAIN_PROPERTY(FText, FTextProperty, Text)
#undef VELMOR_PLAIN_PROPERTY

template <>
struct TPropertyTraits<FFieldPath>
{
    static void SerializePath(FArchive& Ar, void* Value)
    {
        FFieldPath& Path = *static_cast<FFieldPath*>(Value);
        // Only the property name goes through the archive. Loading builds a fresh path from that
        // name; saving leaves Path as it is.
        FName Name = Path.GetPropertyName();
        Ar << Name;
        if (Ar.IsLoading())
            Path = FFieldPath(Name);
    }
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        return new FFieldPathProperty(EPropertyKind::FieldPath, Name, Offset, Flags, sizeof(FFieldPath), alignof(FFieldPath),
                                      GetValueOps<FFieldPath>(), &SerializePath);
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct TPropertyTraits<T>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // Needs a StaticEnum<T>() and an archive operator for T. The size follows the enum's
        // underlying type and decides how GetValue reads it.
        return new FEnumProperty(Name, Offset, Flags, sizeof(T), GetValueOps<T>(), &SerializeWithOperator<T>, StaticEnum<T>());
    }
};

template <typename T>
    requires CReflectedClassPtr<T>
struct TPropertyTraits<T>
{
    using FObjectType = std::remove_cv_t<std::remove_pointer_t<T>>;
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // Without this branch a UClass pointer would become an ordinary object reference. With
        // UObject as MetaClass, a loaded value only has to be a class that derives from UObject.
        if constexpr (std::is_base_of_v<UClass, FObjectType>)
            return new FClassProperty(EPropertyKind::Class, Name, Offset, Flags, GetValueOps<UObject*>(), UClass::StaticClass(),
                                      UObject::StaticClass());
        else
            return new FObjectProperty(EPropertyKind::Object, Name, Offset, Flags, GetValueOps<UObject*>(), FObjectType::StaticClass());
    }
};

template <typename T>
struct TPropertyTraits<TSubclassOf<T>>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // T becomes MetaClass, so on load a class that does not derive from T is replaced with
        // null. FObjectProperty reads the value as one UObject*, so TSubclassOf<T> must keep that
        // layout.
        return new FClassProperty(EPropertyKind::Class, Name, Offset, Flags, GetValueOps<TSubclassOf<T>>(), UClass::StaticClass(),
                                  T::StaticClass());
    }
};

template <typename T>
struct TPropertyTraits<TWeakObjectPtr<T>>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // FWeakObjectProperty handles the value as an FWeakObjectPtr, so TWeakObjectPtr<T> must
        // share its layout; T remains only as the class checked on load.
        return new FWeakObjectProperty(Name, Offset, Flags, GetValueOps<TWeakObjectPtr<T>>(), T::StaticClass());
    }
};

template <typename I>
struct TPropertyTraits<TScriptInterface<I>>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // The value is later cast to FScriptInterface, so the typed wrapper must match its layout.
        return new FInterfaceProperty(Name, Offset, Flags, sizeof(TScriptInterface<I>), GetValueOps<TScriptInterface<I>>(),
                                      I::UClassType::StaticClass());
    }
};

template <typename T>
    requires CReflectedStruct<T>
struct TPropertyTraits<T>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags) { return new FStructProperty(Name, Offset, Flags, T::StaticStruct()); }
};

// The second condition keeps this from competing with the specialization above: a type with both
// StaticStruct() and TBaseStructure would otherwise match two and be ambiguous.
template <typename T>
    requires(CBaseStructure<T> && !CReflectedStruct<T>)
struct TPropertyTraits<T>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags) { return new FStructProperty(Name, Offset, Flags, TBaseStructure<T>::Get()); }
};

template <typename T>
    requires CScriptDelegate<T>
struct TPropertyTraits<T>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        return new FDelegateProperty(EPropertyKind::Delegate, Name, Offset, Flags, sizeof(T), GetValueOps<T>(), T::StaticSignature());
    }
};

template <typename T>
    requires CMulticastScriptDelegate<T>
struct TPropertyTraits<T>
{
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        return new FMulticastDelegateProperty(EPropertyKind::MulticastDelegate, Name, Offset, Flags, sizeof(T), GetValueOps<T>(),
                                              T::StaticSignature());
    }
};

template <typename T>
struct TPropertyTraits<std::vector<T>>
{
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements; use uint8");
    static const FArrayOps* Ops()
    {
        // Captureless lambdas turn into the plain function pointers that FArrayOps holds. A
        // negative size is treated as 0, so Resize(-1) empties the array; the element index is not
        // checked.
        static const FArrayOps O = {
            [](const void* A) { return static_cast<int32>(static_cast<const std::vector<T>*>(A)->size()); },
            [](void* A, int32 I) -> void* { return &(*static_cast<std::vector<T>*>(A))[I]; },
            [](void* A, int32 N) { static_cast<std::vector<T>*>(A)->resize(N < 0 ? 0 : N); },
        };
        return &O;
    }
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // The element property gets offset 0 because it is handed the element's own address. A
        // vector of vectors of int32 becomes Array, Array, Int, each owned by the one around it.
        return new FArrayProperty(Name, Offset, Flags, GetValueOps<std::vector<T>>(), Ops(), TPropertyTraits<T>::Make(Name, 0, 0));
    }
};

template <typename K, typename V>
struct TPropertyTraits<std::unordered_map<K, V>>
{
    using FMap = std::unordered_map<K, V>;
    static const FMapOps* Ops()
    {
        // Adding uses operator[], which value-initializes V for a missing key, so V must be
        // default constructible. Emptying swaps with a fresh map, which also gives back the
        // buckets that clear() may keep.
        static const FMapOps O = {
            [](const void* M) { return static_cast<int32>(static_cast<const FMap*>(M)->size()); },
            [](void* M, const std::function<void(void*, void*)>& Visit) {
                for (auto& [Key, Value] : *static_cast<FMap*>(M))
                    Visit(const_cast<K*>(&Key), &Value);
            },
            [](void* M, const void* Key) -> void* { return &(*static_cast<FMap*>(M))[*static_cast<const K*>(Key)]; },
            [](void* M) { FMap().swap(*static_cast<FMap*>(M)); },
        };
        return &O;
    }
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        return new FMapProperty(EPropertyKind::Map, Name, Offset, Flags, GetValueOps<FMap>(), Ops(), TPropertyTraits<K>::Make(Name, 0, 0),
                                TPropertyTraits<V>::Make(Name, 0, 0));
    }
};

template <typename T>
struct TPropertyTraits<std::unordered_set<T>>
{
    using FSet = std::unordered_set<T>;
    static const FMapOps* Ops()
    {
        static const FMapOps O = {
            [](const void* S) { return static_cast<int32>(static_cast<const FSet*>(S)->size()); },
            [](void* S, const std::function<void(void*, void*)>& Visit) {
                for (const T& Key : *static_cast<FSet*>(S))
                    Visit(const_cast<T*>(&Key), nullptr);
            },
            [](void* S, const void* Key) -> void* {
                // insert leaves an existing equal key in place, and It points to the stored key
                // either way, so the returned address fits new and repeated keys alike.
                auto [It, bAdded] = static_cast<FSet*>(S)->insert(*static_cast<const T*>(Key));
                return const_cast<T*>(&*It);
            },
            [](void* S) { FSet().swap(*static_cast<FSet*>(S)); },
        };
        return &O;
    }
    static FProperty* Make(FName Name, int32 Offset, uint64 Flags)
    {
        // Passing null for the value property is what tells the shared FMapProperty code to skip
        // values.
        return new FSetProperty(EPropertyKind::Set, Name, Offset, Flags, GetValueOps<FSet>(), Ops(), TPropertyTraits<T>::Make(Name, 0, 0),
                                nullptr);
    }
};

// The property for a member, deduced from its type.
template <typename T>
FProperty* MakeProperty(FName Name, int32 Offset, uint64 Flags)
{
    // Strips const and volatile from the member's own type, so a const int32 finds the int32
    // traits. The property comes from new, so the caller takes ownership; Offset must be the
    // member's byte offset in its container.
    return TPropertyTraits<std::remove_cv_t<T>>::Make(Name, Offset, Flags);
}
