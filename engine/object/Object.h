#pragma once
// UObject: the root of every engine object. It has a class, an outer, a name, flags and a slot
// in the global object table (for weak references).
#include "core/Name.h"
#include "object/ObjectMacros.h"
#include <type_traits>

class UClass;
class UFunction;
class UPackage;
class UWorld;
class FReferenceCollector;
class FArchive;
class FStructuredArchiveRecord;

class UObject
{
public:
    static UClass* StaticClass();
    static constexpr const char* StaticClassCppName() { return "UObject"; }
    using ThisClassType = UObject;

    // Objects are made by NewObject, which hands the constructor its class, outer and name.
    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    UClass* GetClass() const { return ClassPrivate; }
    UObject* GetOuter() const { return OuterPrivate; }
    FName GetFName() const { return NamePrivate; }
    FString GetName() const { return NamePrivate.ToString(); }
    // "/Script/Kestrix.KestrixAnimInstance", "/Engine/Transient.Actor_0:Component"
    FString GetPathName() const;
    UPackage* GetOutermost() const;
    int32 GetUniqueID() const { return InternalIndex; }

    EObjectFlags GetFlags() const { return FlagsPrivate; }
    bool HasAnyFlags(uint32 Flags) const { return (FlagsPrivate & Flags) != 0; }
    void SetFlags(uint32 Flags) { FlagsPrivate = EObjectFlags(FlagsPrivate | Flags); }
    void ClearFlags(uint32 Flags) { FlagsPrivate = EObjectFlags(FlagsPrivate & ~Flags); }

    bool IsA(const UClass* SomeBase) const;
    template <typename T>
    bool IsA() const { return IsA(T::StaticClass()); }
    // Walks the outer chain for the first object of the given class.
    UObject* GetTypedOuter(const UClass* Target) const;
    template <typename T>
    T* GetTypedOuter() const { return static_cast<T*>(GetTypedOuter(T::StaticClass())); }

    // Root set: rooted objects and everything they reference survive collection.
    void AddToRoot();
    void RemoveFromRoot();
    bool IsRooted() const { return bRooted; }
    // Marks the object unreachable: the next collection clears the reflected references to it
    // and destroys it whatever refers to it, unless a reachable object has it as its outer or
    // class; then it stays in memory, still garbage, until that object goes.
    void MarkAsGarbage();
    bool IsGarbage() const { return bGarbage; }
    bool IsValidLowLevel() const;

    // Reflection and script entry points.
    UFunction* FindFunction(FName Name) const;
    UFunction* FindFunctionChecked(FName Name) const;
    // Runs a native thunk or a script body with a parameter block laid out by Function.
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    // The world this object lives in, through its outers (null when none).
    virtual UWorld* GetWorld() const;

    // Lifetime hooks.
    virtual void PostInitProperties() {}
    virtual void PostLoad() {}
    virtual void BeginDestroy() {}
    // Both entry points save and load the object's data; the record form, which loaders call,
    // forwards to the archive form by default, so a class may override either (or both).
    virtual void Serialize(FArchive& Ar);
    virtual void Serialize(FStructuredArchiveRecord& Record);
    // Native references the collector should follow (besides reflected properties).
    virtual void AddReferencedObjects(FReferenceCollector& Collector) {}

    // Made in a constructor: a sub-object owned by this object, created per instance.
    template <typename T>
    T* CreateDefaultSubobject(FName Name);
    UObject* CreateDefaultSubobject(FName Name, UClass* Class);

    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

private:
    friend class FObjectRuntime;
    friend class UClass;
    UClass* ClassPrivate = nullptr;
    UObject* OuterPrivate = nullptr;
    FName NamePrivate;
    EObjectFlags FlagsPrivate = RF_NoFlags;
    int32 InternalIndex = -1;
    bool bRooted = false;
    bool bGarbage = false;
    bool bMarked = false;
    uint32 SlabSize = 0;  // the block the object lies in (ObjectAllocator.h); 0 when not from a slab
};

template <typename T>
T* UObject::CreateDefaultSubobject(FName Name)
{
    return static_cast<T*>(CreateDefaultSubobject(Name, T::StaticClass()));
}

// A package: the outer of top-level objects ("/Script/Kestrix", "/Engine/Transient").
class UPackage : public UObject
{
    VCLASS(UPackage, UObject)
};

UPackage* GetTransientPackage();
// Finds or makes a package by name ("/Script/Kestrix").
UPackage* FindOrCreatePackage(const FString& Name);

// Makes an object. Class defaults to T's class; Outer to the transient package; an empty
// Name is made unique ("ClassName_N").
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = FName(), EObjectFlags Flags = RF_NoFlags)
{
    return static_cast<T*>(StaticConstructObject(Class ? Class : T::StaticClass(), Outer, Name, Flags));
}

// Finds an object by outer and name, or by full path when Outer is null.
UObject* StaticFindObject(UClass* Class, UObject* Outer, const FString& NameOrPath);
template <typename T>
T* FindObject(UObject* Outer, const FString& NameOrPath)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, NameOrPath));
}

// Cast to an object class or to an interface the object's class implements.
template <typename T>
T* Cast(const UObject* Obj)
{
    if (!Obj)
        return nullptr;
    if constexpr (std::is_base_of_v<UObject, T>)
        return Obj->IsA(T::StaticClass()) ? static_cast<T*>(const_cast<UObject*>(Obj)) : nullptr;
    else
        return dynamic_cast<T*>(const_cast<UObject*>(Obj));
}

template <typename T>
T* CastChecked(const UObject* Obj)
{
    T* Result = Cast<T>(Obj);
    if (!Result && Obj)
        __builtin_trap();
    return Result;
}

inline bool IsValid(const UObject* Obj) { return Obj && !Obj->IsGarbage(); }
