/*
 * Creates, names, finds and destroys objects. Construct passes an object's identity to the
 * argument-less base constructor through a thread-local pointer, then registers the object in the
 * slot table and the name hash, fills in defaults and runs the init hooks; Destroy takes all this
 * apart again. Lookups go through the name hash, so a registered object's outer or name may change
 * only through MoveTo, which files it anew. The hash has no lock, so making, moving, finding and
 * destroying objects must not overlap between threads.
 */
#include "object/Object.h"
#include "object/ObjectAllocator.h"
#include "object/Class.h"
#include "object/GarbageCollection.h"
#include "object/ObjectArray.h"
#include "object/ObjectRuntime.h"
#include "object/Reflection.h"
#include "object/TaggedProperties.h"
#include "serialization/StructuredArchive.h"
#include <cstring>
#include <new>
#include <unordered_map>

namespace
{
struct FConstructContext
{
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
};
// Null except between Construct setting it and UObject's constructor taking it. An object built
// without it keeps a null class and outer until SetIdentity or FinishNativeType fills them in.
thread_local FConstructContext* GPendingConstruct = nullptr;

// Objects by outer and name, oldest first, for lookup by outer and name or by path. Keyed by both, so
// the many objects that share a name under different outers (every character's component) make
// short lists, and destroying them one by one stays linear.
struct FNameKey
{
    FName Name;
    const UObject* Outer = nullptr;
    bool operator==(const FNameKey&) const = default;
};

struct FNameKeyHash
{
    size_t operator()(const FNameKey& Key) const
    {
        return std::hash<FName>()(Key.Name) ^ (std::hash<const UObject*>()(Key.Outer) * 0x9E3779B97F4A7C15ull);
    }
};

std::unordered_map<FNameKey, std::vector<UObject*>, FNameKeyHash>& NameHash()
{
    // Never deleted, so objects destroyed during static destruction still find the map.
    static auto* Hash = new std::unordered_map<FNameKey, std::vector<UObject*>, FNameKeyHash>();
    return *Hash;
}

void AddToNameHash(UObject* Obj, const UObject* Outer, FName Name) { NameHash()[{Name, Outer}].push_back(Obj); }

// A name's entry goes with its last object: unique names would otherwise pile up for ever.
void RemoveFromNameHash(UObject* Obj, const UObject* Outer, FName Name)
{
    // The key must be the outer and name the object was filed under, so callers remove it before
    // changing either. An object that is not listed is ignored.
    auto Found = NameHash().find({Name, Outer});
    if (Found != NameHash().end() && std::erase(Found->second, Obj) > 0 && Found->second.empty())
        NameHash().erase(Found);
}

// Only the direct outer counts. Null and deeper descendants give false, so CopyDefaults copies
// those references as they are.
bool IsInstancedSubobjectOf(const UObject* Value, const UObject* Owner)
{
    return Value && Value->GetOuter() == Owner;
}

// Copies the values of Struct's properties from Source to Dest, skipping references to Source's
// own sub-objects (each object makes its own).
void CopyDefaults(const UStruct* Struct, UObject* Dest, const UObject* Source)
{
    Struct->ForEachProperty([&](FProperty* P) {
        const void* Src = P->ContainerPtrToValuePtr(static_cast<const void*>(Source));
        // Copying this reference would make Dest share Source's child and lose its own: if Source
        // holds C1 and Dest's constructor made C2, Dest keeps C2.
        if (const FObjectProperty* ObjProp = CastField<FObjectProperty>(P))
            if (IsInstancedSubobjectOf(ObjProp->GetObjectPropertyValue(Src), Source))
                return;
        P->CopyValue(P->ContainerPtrToValuePtr(static_cast<void*>(Dest)), Src);
    });
}

// The counter runs per class name, not per outer: the first unnamed Actor becomes Actor_0 and the
// next Actor_1, even under another outer. A taken name is skipped, but one held only by garbage
// counts as free, since the lookup ignores garbage.
FName MakeUniqueName(const UClass* Class, const UObject* Outer)
{
    static std::unordered_map<FName, int32> Counters;
    const FString Base = Class->GetName();
    for (;;)
    {
        FName Candidate(Base + "_" + std::to_string(Counters[Class->GetFName()]++));
        if (!FObjectRuntime::FindByOuterAndName(Outer, Candidate, nullptr))
            return Candidate;
    }
}

// Construct and Destroy both use this, because a block must be freed with the alignment it was
// allocated with.
size_t ObjectAlignment(const UClass* Class)
{
    return std::max<size_t>(alignof(std::max_align_t), static_cast<size_t>(Class->GetMinAlignment()));
}
}

UObject::UObject()
{
    if (FConstructContext* Ctx = GPendingConstruct)
    {
        // Cleared before derived members and constructors run; an object built directly inside one
        // of them would otherwise take this object's identity too.
        GPendingConstruct = nullptr;
        ClassPrivate = Ctx->Class;
        OuterPrivate = Ctx->Outer;
        NamePrivate = Ctx->Name;
        FlagsPrivate = Ctx->Flags;
    }
}

UObject::~UObject()
{
    // A negative index means the object never got a slot. The name hash is not touched here;
    // Destroy has already removed the entry.
    if (InternalIndex >= 0)
        ObjectArray::Free(InternalIndex);
}

FString UObject::GetPathName() const
{
    if (!OuterPrivate)
        return GetName();
    const UObject* OuterOuter = OuterPrivate->GetOuter();
    // A colon follows only the object directly inside a package; deeper levels go back to dots, as
    // in "/Engine/Transient.Actor_0:Component.Child".
    const bool bOuterIsTopLevel = OuterOuter && !OuterOuter->GetOuter();
    const char* Separator = bOuterIsTopLevel ? ":" : ".";
    return OuterPrivate->GetPathName() + Separator + GetName();
}

UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter())
        Top = Top->GetOuter();
    // A package returns itself; a chain that ends in something other than a package gives null.
    return Cast<UPackage>(Top);
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

UObject* UObject::GetTypedOuter(const UClass* Target) const
{
    for (UObject* O = OuterPrivate; O; O = O->GetOuter())
        if (O->IsA(Target))
            return O;
    return nullptr;
}

void UObject::AddToRoot() { bRooted = true; }
void UObject::RemoveFromRoot() { bRooted = false; }

// Name lookups skip the object from here on, so its name can be used again before the object is
// destroyed.
void UObject::MarkAsGarbage()
{
    bGarbage = true;
    bRooted = false;
}

bool UObject::IsValidLowLevel() const
{
    // The serial comes from the same slot, so what this really tests is that the slot still points
    // back to this object. Garbage that is not yet destroyed passes.
    return InternalIndex >= 0 && ObjectArray::Resolve(InternalIndex, ObjectArray::GetSerial(InternalIndex)) == this;
}

UFunction* UObject::FindFunction(FName Name) const
{
    return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName Name) const
{
    UFunction* F = FindFunction(Name);
    if (!F)
        __builtin_trap();
    return F;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    if (Function)
        Function->Invoke(this, Parms);
}

UWorld* UObject::GetWorld() const
{
    if (HasAnyFlags(RF_ClassDefaultObject))
        return nullptr;
    return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

void UObject::Serialize(FArchive& Ar)
{
    if (ClassPrivate)
        SerializeTaggedProperties(Ar, ClassPrivate, this);
}

void UObject::Serialize(FStructuredArchiveRecord& Record)
{
    Serialize(Record.GetUnderlyingArchive());
}

UObject* UObject::CreateDefaultSubobject(FName Name, UClass* Class)
{
    EObjectFlags Flags = RF_DefaultSubObject;
    // The constructor context has already set this object's flags, so the test works inside
    // constructors, and the sub-objects of a template become templates too.
    if (IsTemplate())
        Flags = Flags | RF_ArchetypeObject;
    return StaticConstructObject(Class, this, Name, Flags);
}

VCLASS_REFLECT(UPackage, "/Script/CoreUObject") {}

UPackage* FindOrCreatePackage(const FString& Name)
{
    if (UObject* Found = FObjectRuntime::FindByOuterAndName(nullptr, FName(Name), UPackage::StaticClass()))
        return static_cast<UPackage*>(Found);
    UPackage* Package = static_cast<UPackage*>(StaticConstructObject(UPackage::StaticClass(), nullptr, FName(Name), RF_Public));
    // Rooted because a package may have nothing referring to it, and GetTransientPackage keeps a
    // plain pointer that must stay valid across collections.
    Package->AddToRoot();
    return Package;
}

UPackage* GetTransientPackage()
{
    static UPackage* Transient = FindOrCreatePackage("/Engine/Transient");
    return Transient;
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    return FObjectRuntime::Construct(Class, Outer, Name, Flags);
}

UObject* FObjectRuntime::Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    Reflection::ProcessPendingRegistrations();
    const bool bDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
    // An abstract class can still have its default object; other requests for one return null, so
    // callers must check.
    if (!Class || !Class->ClassConstructor || (Class->HasAnyClassFlags(CLASS_Abstract) && !bDefaultObject))
        return nullptr;
    // Packages are exempt because they are top level, and because making the transient package
    // would otherwise call GetTransientPackage during its own static initialisation.
    if (!Outer && Class != UPackage::StaticClass())
        Outer = GetTransientPackage();
    if (Name.IsNone())
        Name = MakeUniqueName(Class, Outer);

    // Script classes may lay members out past the native part; the object holds them all.
    const size_t Size = static_cast<size_t>(std::max(Class->GetPropertiesSize(), 1));
    const FObjectAllocator::FBlock Block = FObjectAllocator::Allocate(Size, ObjectAlignment(Class));
    void* Memory = Block.Memory;
    std::memset(Memory, 0, Size);
    FConstructContext Ctx{Class, Outer, Name, Flags};
    // Constructors nest: CreateDefaultSubobject comes back here while the outer object is still
    // being built, so the earlier pointer is put back afterwards.
    FConstructContext* Saved = GPendingConstruct;
    GPendingConstruct = &Ctx;
    UObject* Obj = Class->ClassConstructor(Memory);
    GPendingConstruct = Saved;
    // Set after the constructor, whose member initialiser resets it to 0. Destroy needs it to
    // return the block to the right place.
    Obj->SlabSize = Block.SlabSize;

    // The C++ constructor has built the native members, so only script levels are initialised. For
    // script B over script A over a native class, B's and A's own properties are done and the walk
    // stops.
    for (const UStruct* S = Class; S && !static_cast<const UClass*>(S)->IsNative(); S = S->GetSuperStruct())
        for (FProperty* P : S->GetOwnProperties())
            P->InitializeValue(P->ContainerPtrToValuePtr(static_cast<void*>(Obj)));
    // The object can be found from here on, including by the hooks below. Sub-objects made in its
    // constructor were registered before it.
    Register(Obj);

    if (bDefaultObject)
    {
        Class->ClassDefaultObject = Obj;
        UClass* Super = Class->GetSuperClass();
        // The parent's defaults go in before ApplyDefaults, so the class's own values win. A
        // native class skips the copy, since its constructor sets the inherited values.
        if (!Class->IsNative() && Super)
            if (UObject* SuperDefaults = Super->GetDefaultObject())
                CopyDefaults(Super, Obj, SuperDefaults);
        if (Class->ApplyDefaults)
            Class->ApplyDefaults(Obj);
    }
    else if (!Class->IsNative())
    {
        if (UObject* Defaults = Class->GetDefaultObject())
            CopyDefaults(Class, Obj, Defaults);
    }
    // The hooks run last so that they see the final default values.
    Obj->PostInitProperties();
    Class->InitializeObject(Obj);
    return Obj;
}

void FObjectRuntime::SetIdentity(UObject* Obj, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    Obj->ClassPrivate = Class;
    MoveTo(Obj, Outer, Name);
    Obj->FlagsPrivate = Flags;
}

void FObjectRuntime::MoveTo(UObject* Obj, UObject* Outer, FName Name)
{
    // A registered object that gets another outer or name is found under them from then on.
    const bool bRegistered = Obj->InternalIndex >= 0;
    // The old outer and name are the key of the existing entry, so it has to go before they are
    // overwritten.
    if (bRegistered)
        RemoveFromNameHash(Obj, Obj->OuterPrivate, Obj->NamePrivate);
    Obj->OuterPrivate = Outer;
    Obj->NamePrivate = Name;
    if (bRegistered)
        AddToNameHash(Obj, Outer, Name);
}

void FObjectRuntime::Register(UObject* Obj)
{
    Obj->InternalIndex = ObjectArray::Allocate(Obj);
    AddToNameHash(Obj, Obj->OuterPrivate, Obj->NamePrivate);
}

void FObjectRuntime::FinishNativeType(UObject* Type, UClass* TypeClass, const FString& PackageName)
{
    Type->ClassPrivate = TypeClass;
    MoveTo(Type, FindOrCreatePackage(PackageName), Type->NamePrivate);
    Type->FlagsPrivate = RF_Public | RF_Standalone;
    Type->bRooted = true;
    // A type registered earlier was already filed anew by MoveTo; a new one is registered only
    // now, when its outer and name are final.
    if (Type->InternalIndex < 0)
        Register(Type);
}

UObject* FObjectRuntime::FindByOuterAndName(const UObject* Outer, FName Name, const UClass* Class)
{
    auto Found = NameHash().find({Name, Outer});
    if (Found == NameHash().end())
        return nullptr;
    // Searched from the back, so the newest match wins; a garbage object or one of another class
    // is passed over for an older one.
    for (auto It = Found->second.rbegin(); It != Found->second.rend(); ++It)
        if ((!Class || (*It)->IsA(Class)) && !(*It)->IsGarbage())
            return *It;
    return nullptr;
}

void FObjectRuntime::Destroy(UObject* Obj)
{
    // The outer serves only as a key here and is not dereferenced. The class, however, must still
    // be alive, as its properties and alignment are read below.
    RemoveFromNameHash(Obj, Obj->OuterPrivate, Obj->NamePrivate);
    UClass* Class = Obj->GetClass();
    for (const UStruct* S = Class; S && !static_cast<const UClass*>(S)->IsNative(); S = S->GetSuperStruct())
        for (FProperty* P : S->GetOwnProperties())
            P->DestroyValue(P->ContainerPtrToValuePtr(static_cast<void*>(Obj)));
    const size_t Alignment = ObjectAlignment(Class);
    // Read before the destructor ends the object's lifetime.
    const uint32 SlabSize = Obj->SlabSize;
    Obj->~UObject();
    FObjectAllocator::Free(static_cast<void*>(Obj), SlabSize, Alignment);
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, const FString& NameOrPath)
{
    Reflection::ProcessPendingRegistrations();
    if (Outer)
        return FObjectRuntime::FindByOuterAndName(Outer, FName(NameOrPath, FNAME_Find), Class);
    // A path: the package name, then names after '.' or ':'.
    const size_t Split = NameOrPath.find_first_of(".:");
    UObject* Current = FObjectRuntime::FindByOuterAndName(nullptr, FName(NameOrPath.substr(0, Split), FNAME_Find), nullptr);
    size_t Pos = Split;
    while (Current && Pos != FString::npos)
    {
        // For "/Engine/Transient.Actor_0:Component" the package is found first, then Actor_0
        // inside it, then Component inside that. Either separator is accepted at any level, and a
        // missing step ends the walk with null. Class is checked on the last object only.
        const size_t Next = NameOrPath.find_first_of(".:", Pos + 1);
        const FString Part = NameOrPath.substr(Pos + 1, Next == FString::npos ? FString::npos : Next - Pos - 1);
        Current = FObjectRuntime::FindByOuterAndName(Current, FName(Part, FNAME_Find), nullptr);
        Pos = Next;
    }
    return (Current && (!Class || Current->IsA(Class))) ? Current : nullptr;
}
