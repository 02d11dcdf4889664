/*
 * Builds reflection data from C++ types at compile time and queues it for set-up at run time. The
 * macros at the end define a type's static accessor and a static FRegistrant, whose constructor
 * only queues work. The accessor creates the bare type object on first call, while the block after
 * a class or struct macro fills it later through a binder. Binders turn member pointers into
 * properties and functions, and each native function gets a thunk that unpacks a raw parameter
 * block, calls the C++ code and stores the result. Parameters have to be appended before their
 * offsets are read, since the thunk keeps a copy of those offsets.
 */
#pragma once
// Registration of reflected classes, structs, enums and delegate signatures. Each .cpp that
// defines a reflected type registers it with one block that reads like a table:
//
//   VCLASS_REFLECT(UKestrixAnimInstance, "/Script/Kestrix")
//   {
//       B.Property("AnimPlayer", &UKestrixAnimInstance::AnimPlayer, CPF_Transient);
//       B.Function("GetPlayer", &UKestrixAnimInstance::GetPlayer, FUNC_BlueprintPure | FUNC_Const);
//       B.Function("SetPlayRate", &UKestrixAnimInstance::SetPlayRate, FUNC_BlueprintCallable, {"NewRate"});
//   }
#include "object/PropertyTraits.h"
#include "object/ScriptDelegates.h"
#include <bit>
#include <initializer_list>
#include <span>
#include <tuple>

#define VELMOR_CONCAT_INNER(A, B) A##B
#define VELMOR_CONCAT(A, B) VELMOR_CONCAT_INNER(A, B)

namespace Reflection
{
// Runs every pending registration (classes, structs, enums, signatures). Safe to call often;
// NewObject and the engine's Init call it.
void ProcessPendingRegistrations();

// For types that are complete once their accessor has run, such as enums and delegate signatures.
// Types with a separate bind step go through AddPendingBind.
void AddPendingRegistration(void (*Register)());
void AddPendingBind(UStruct* (*GetType)(), std::function<void(UStruct*)> Bind);

// "UKestrixAnimInstance" -> "KestrixAnimInstance", "FSteamID" -> "SteamID".
FString StripPrefix(const char* CppName);

// Size and Alignment are those of the C++ type, and Super is null for a type without a reflected
// parent.
struct FNativeTypeInfo
{
    const char* CppName;
    const char* PackageName;
    int32 Size;
    int32 Alignment;
    UStruct* Super;
};
UClass* NewNativeClass(const FNativeTypeInfo& Info, UClass::FConstructor Constructor, bool bAbstract);
UScriptStruct* NewNativeStruct(const FNativeTypeInfo& Info, const FPropertyValueOps* Ops);
UEnum* NewNativeEnum(const char* CppName, const char* PackageName);
UFunction* NewNativeFunction(UClass* Owner, FName Name, uint32 Flags);

// Asking for the parent's StaticClass first creates the chain of parents from the root down, so
// Super is a valid object by the time this class stores it. UObject ends the recursion because it
// is the root.
template <typename T>
UClass* CreateNativeClass(const char* CppName, const char* PackageName)
{
    UStruct* Super = nullptr;
    if constexpr (!std::is_same_v<T, UObject>)
        Super = T::Super::StaticClass();
    UClass::FConstructor Ctor = nullptr;
    // Constructs in memory supplied by the caller and allocates nothing itself. The pointer stays
    // null for an abstract type or one without a default constructor, so code that creates objects
    // has to allow for null.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        Ctor = [](void* Memory) -> UObject* { return new (Memory) T(); };
    return NewNativeClass({CppName, PackageName, int32(sizeof(T)), int32(alignof(T)), Super}, Ctor, std::is_abstract_v<T>);
}

// T has to name a SuperStructType, which is void for a struct without a reflected parent.
// Otherwise the parent struct is created first, as with classes.
template <typename T>
UScriptStruct* CreateNativeStruct(const char* CppName, const char* PackageName)
{
    UStruct* Super = nullptr;
    if constexpr (!std::is_void_v<typename T::SuperStructType>)
        Super = T::SuperStructType::StaticStruct();
    return NewNativeStruct({CppName, PackageName, int32(sizeof(T)), int32(alignof(T)), Super}, GetValueOps<T>());
}

// For structs that can't carry a SuperStructType or StaticStruct member of their own; they are
// registered without a parent.
template <typename T>
UScriptStruct* CreateBaseStruct(const char* CppName, const char* PackageName)
{
    return NewNativeStruct({CppName, PackageName, int32(sizeof(T)), int32(alignof(T)), nullptr}, GetValueOps<T>());
}

// Reads the pointer-to-member as a plain number, so no object is needed. For struct { int32 X;
// int32 Y; } the pointer to Y yields 4. The assertion stops the build where such pointers have
// another size.
template <typename C, typename M>
int32 MemberOffset(M C::*Member)
{
    static_assert(sizeof(Member) == sizeof(std::ptrdiff_t), "data member pointers are offsets on this ABI");
    return static_cast<int32>(std::bit_cast<std::ptrdiff_t>(Member));
}

// Parameter properties of a native function, laid out in a block (return value last).
template <typename A>
uint64 ParamFlags()
{
    // A is the parameter type as declared. int32& is an out parameter by reference, const FString&
    // is a const reference, and plain int32 gets CPF_Parm alone. Only the first kind is marked as
    // carrying a value back to the caller.
    if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>)
        return CPF_Parm | CPF_OutParm | CPF_ReferenceParm;
    else if constexpr (std::is_lvalue_reference_v<A>)
        return CPF_Parm | CPF_ConstParm | CPF_ReferenceParm;
    else
        return CPF_Parm;
}

// Appends one property per C++ parameter, in declaration order. References are decayed, so the
// block holds the value itself and not a pointer to it.
template <typename... A>
void AddParams(UStruct* Function, std::span<const char* const> Names)
{
    [[maybe_unused]] int32 Index = 0;
    // Missing names are filled in by position: two parameters with the names {"NewRate"} become
    // NewRate and Param1. Surplus names are ignored.
    [[maybe_unused]] auto NameAt = [&](int32 I) -> FName { return I < int32(Names.size()) ? FName(Names[I]) : FName("Param" + std::to_string(I)); };
    ((Function->AppendProperty(MakeProperty<std::decay_t<A>>(NameAt(Index), 0, ParamFlags<A>())), ++Index), ...);
}

// Has to run after AddParams, because the return value belongs at the end of the block. A void
// function gets no return property, which ReturnOffset later reports as 0.
template <typename R>
void AddReturn(UStruct* Function)
{
    if constexpr (!std::is_void_v<R>)
        Function->AppendProperty(MakeProperty<std::decay_t<R>>(FName("ReturnValue"), 0, CPF_Parm | CPF_OutParm | CPF_ReturnParm));
}

// The offsets of the parameters once laid out.
std::vector<int32> ParamOffsets(const UFunction* Function);
int32 ReturnOffset(const UFunction* Function);

// Returns a reference into the block itself, so a method that takes a non-const reference writes
// straight into the caller's slot. A by-value parameter is copied from it. Offset has to belong to
// a slot that holds a live object of exactly this type.
template <typename A>
std::decay_t<A>& ParamRef(uint8* Parms, int32 Offset)
{
    return *reinterpret_cast<std::decay_t<A>*>(Parms + Offset);
}

// The result is assigned, not constructed in place, so the return slot must already hold a live
// object of the decayed type. A returned reference is copied into the slot. For void, RetOffset is
// not used.
template <typename R, typename Call>
void StoreResult(uint8* Parms, int32 RetOffset, Call&& Invoke)
{
    if constexpr (std::is_void_v<R>)
        Invoke();
    else
        *reinterpret_cast<std::decay_t<R>*>(Parms + RetOffset) = Invoke();
}

// Wraps a member function in a body that takes an object and a raw block. With Offsets {0, 8} and
// RetOffset 12, the call reads its arguments at Parms + 0 and Parms + 8 and stores the result at
// Parms + 12. The offsets are captured by value, so the function's layout must not change
// afterwards.
template <typename C, typename R, typename... A, size_t... I>
UFunction::FBody MakeThunk(R (C::*Method)(A...), std::vector<int32> Offsets, int32 RetOffset, std::index_sequence<I...>)
{
    return [Method, Offsets, RetOffset](UObject* Context, void* Raw) {
        uint8* Parms = static_cast<uint8*>(Raw);
        // The cast is unchecked: Context has to be an instance of C. C comes from the method
        // pointer, so it is the base class when the method is declared there.
        C* Self = static_cast<C*>(Context);
        StoreResult<R>(Parms, RetOffset, [&]() -> decltype(auto) { return (Self->*Method)(ParamRef<A>(Parms, Offsets[I])...); });
    };
}
// Const methods have a different pointer type and need their own overload; apart from the const
// Self it works like the one above.
template <typename C, typename R, typename... A, size_t... I>
UFunction::FBody MakeThunk(R (C::*Method)(A...) const, std::vector<int32> Offsets, int32 RetOffset, std::index_sequence<I...>)
{
    return [Method, Offsets, RetOffset](UObject* Context, void* Raw) {
        uint8* Parms = static_cast<uint8*>(Raw);
        const C* Self = static_cast<const C*>(Context);
        StoreResult<R>(Parms, RetOffset, [&]() -> decltype(auto) { return (Self->*Method)(ParamRef<A>(Parms, Offsets[I])...); });
    };
}
// For static and free functions. The context object is ignored, so it plays no part in the call.
template <typename R, typename... A, size_t... I>
UFunction::FBody MakeThunk(R (*Func)(A...), std::vector<int32> Offsets, int32 RetOffset, std::index_sequence<I...>)
{
    return [Func, Offsets, RetOffset](UObject*, void* Raw) {
        uint8* Parms = static_cast<uint8*>(Raw);
        StoreResult<R>(Parms, RetOffset, [&]() -> decltype(auto) { return Func(ParamRef<A>(Parms, Offsets[I])...); });
    };
}

// Left undefined on purpose for other types: a lambda or a noexcept method matches none of the
// specialisations below and fails to compile.
template <typename F>
struct TFunctionSig;
template <typename C, typename R, typename... A>
struct TFunctionSig<R (C::*)(A...)>
{
    using Ret = R;
    static void Params(UStruct* F, std::initializer_list<const char*> N) { AddParams<A...>(F, N); }
    static constexpr size_t Arity = sizeof...(A);
    static constexpr uint32 ExtraFlags = 0;
};
// Takes Ret, Params and Arity from the non-const form and hides its ExtraFlags, so FUNC_Const is
// set without the caller passing it.
template <typename C, typename R, typename... A>
struct TFunctionSig<R (C::*)(A...) const> : TFunctionSig<R (C::*)(A...)>
{
    static constexpr uint32 ExtraFlags = FUNC_Const;
};
// A plain function pointer covers static methods too, and marks the function FUNC_Static.
template <typename R, typename... A>
struct TFunctionSig<R (*)(A...)>
{
    using Ret = R;
    static void Params(UStruct* F, std::initializer_list<const char*> N) { AddParams<A...>(F, N); }
    static constexpr size_t Arity = sizeof...(A);
    static constexpr uint32 ExtraFlags = FUNC_Static;
};

template <typename F>
UFunction* MakeNativeFunction(UClass* Owner, FName Name, F Func, uint32 Flags, std::initializer_list<const char*> ParamNames)
{
    using Sig = TFunctionSig<F>;
    UFunction* Function = NewNativeFunction(Owner, Name, Flags | FUNC_Native | Sig::ExtraFlags);
    Sig::Params(Function, ParamNames);
    AddReturn<typename Sig::Ret>(Function);
    Function->Body = MakeThunk(Func, ParamOffsets(Function), ReturnOffset(Function), std::make_index_sequence<Sig::Arity>());
    return Function;
}

// Fills in an existing UClass and does not own it. The methods return the binder so that calls can
// be chained.
template <typename T>
class TClassBinder
{
public:
    explicit TClassBinder(UClass* InClass) : Class(InClass) {}

    // Flags replace the defaults and are not added to them: passing CPF_Transient alone leaves out
    // CPF_Edit and CPF_BlueprintVisible.
    template <typename M>
    TClassBinder& Property(const char* Name, M T::*Member, uint64 Flags = CPF_Edit | CPF_BlueprintVisible)
    {
        Class->AddProperty(MakeProperty<M>(FName(Name), MemberOffset(Member), Flags));
        return *this;
    }
    // The function is complete, with parameters and body, before it is added to the class. Here
    // too, explicit Flags replace the default, so FUNC_BlueprintCallable has to be repeated if it
    // is still wanted.
    template <typename F>
    TClassBinder& Function(const char* Name, F Func, uint32 Flags = FUNC_BlueprintCallable, std::initializer_list<const char*> Params = {})
    {
        Class->AddFunction(MakeNativeFunction(Class, FName(Name), Func, Flags, Params));
        return *this;
    }
    // Lets a call give parameter names without flags, as in B.Function("SetPlayRate", Method,
    // {"NewRate"}), and keeps FUNC_BlueprintCallable.
    template <typename F>
    TClassBinder& Function(const char* Name, F Func, std::initializer_list<const char*> Params)
    {
        return Function(Name, Func, FUNC_BlueprintCallable, Params);
    }
    // A native event: the function scripts may override, run natively by its implementation.
    template <typename F>
    TClassBinder& Event(const char* Name, F Implementation, std::initializer_list<const char*> Params = {}, uint32 Flags = 0)
    {
        // Flags are added to the event flags here, unlike in Function, and they come after Params
        // in the argument list.
        return Function(Name, Implementation, Flags | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable, Params);
    }
    template <typename UInterfaceClass>
    TClassBinder& Interface()
    {
        // This may create the interface class on the spot. During ProcessPendingRegistrations,
        // such a type is finished right after the current bind returns.
        Class->Interfaces.push_back({UInterfaceClass::StaticClass()});
        return *this;
    }
    TClassBinder& ClassFlags(uint32 Flags)
    {
        // Flags can only be added, so those set when the class was created, such as CLASS_Native,
        // are kept.
        Class->ClassFlags |= Flags;
        return *this;
    }
    // Developer settings: the class's properties come from this config section.
    TClassBinder& Config(const FString& Section)
    {
        Class->ConfigSection = Section;
        Class->ClassFlags |= CLASS_Config;
        return *this;
    }
    UClass* GetClass() const { return Class; }

private:
    UClass* Class;
};

// The struct counterpart of TClassBinder, limited to properties. The same rule holds: explicit
// Flags replace the defaults.
template <typename T>
class TStructBinder
{
public:
    explicit TStructBinder(UScriptStruct* InStruct) : Struct(InStruct) {}
    template <typename M>
    TStructBinder& Property(const char* Name, M T::*Member, uint64 Flags = CPF_Edit | CPF_BlueprintVisible)
    {
        Struct->AddProperty(MakeProperty<M>(FName(Name), MemberOffset(Member), Flags));
        return *this;
    }
    UScriptStruct* GetStruct() const { return Struct; }

private:
    UScriptStruct* Struct;
};

template <typename E>
class TEnumBinder
{
public:
    explicit TEnumBinder(UEnum* InEnum) : Enum(InEnum) {}
    // Values are widened to int64 whatever the enum's underlying type, so 255 in a uint8 enum
    // stays 255.
    TEnumBinder& Value(const char* Name, E V)
    {
        Enum->AddValue(FName(Name), static_cast<int64>(V));
        return *this;
    }

private:
    UEnum* Enum;
};

// Meant to be a static object: its constructor runs during static initialisation and only queues
// the callbacks. No type is created at that point, so the order in which translation units are
// initialised doesn't matter.
struct FRegistrant
{
    FRegistrant(UStruct* (*GetType)(), std::function<void(UStruct*)> Bind) { AddPendingBind(GetType, std::move(Bind)); }
    explicit FRegistrant(void (*Register)()) { AddPendingRegistration(Register); }
};

// The pointer is used only for its type. Converting D* to its TDynamicDelegate base lets the
// compiler deduce A, the delegate's parameter list; the argument itself is null and is not read.
// D::ParamNames supplies the names.
template <typename D, typename... A>
void AddDelegateParams(UFunction* Signature, const TDynamicDelegate<D, A...>*)
{
    AddParams<A...>(Signature, D::ParamNames);
}
template <typename D, typename... A>
void AddDelegateParams(UFunction* Signature, const TDynamicMulticastDelegate<D, A...>*)
{
    AddParams<A...>(Signature, D::ParamNames);
}

// The base class decides between this pair of AddDelegateParams overloads and whether the
// signature is marked multicast. No return property is added. The signature is complete when this
// returns, apart from the finishing step that NewDelegateSignature queues.
template <typename D>
UFunction* MakeDelegateSignature(const char* CppName, const char* PackageName)
{
    UFunction* Signature = NewDelegateSignature(CppName, PackageName, std::is_base_of_v<FMulticastScriptDelegate, D>);
    AddDelegateParams(Signature, static_cast<const D*>(nullptr));
    return Signature;
}
}

// The macro ends in a function header, so the braces after it become the bind body. StaticClass()
// may be called before that body has run; the class then exists but has no properties or functions
// yet. The bind function has the same name for every class and is told apart by its binder type.
// Class is pasted into an identifier, so it has to be a plain name without a namespace.
#define VCLASS_REFLECT(Class, PackageName)                                                                            \
    UClass* Class::StaticClass()                                                                                      \
    {                                                                                                                 \
        static UClass* C = ::Reflection::CreateNativeClass<Class>(#Class, PackageName);                               \
        return C;                                                                                                     \
    }                                                                                                                 \
    void VelmorBindClass(::Reflection::TClassBinder<Class> & B);                                                      \
    static ::Reflection::FRegistrant VELMOR_CONCAT(Registrant_, Class)(                                               \
        []() -> UStruct* { return Class::StaticClass(); },                                                            \
        [](UStruct* S) {                                                                                              \
            ::Reflection::TClassBinder<Class> B(static_cast<UClass*>(S));                                             \
            VelmorBindClass(B);                                                                                       \
        });                                                                                                           \
    void VelmorBindClass([[maybe_unused]] ::Reflection::TClassBinder<Class> & B)

// Works like the class macro, but the bind function is static and carries the struct's name.
// StaticStruct() likewise returns a struct whose properties are added only when the queued bind
// runs.
#define VSTRUCT_REFLECT(Struct, PackageName)                                                                          \
    UScriptStruct* Struct::StaticStruct()                                                                             \
    {                                                                                                                 \
        static UScriptStruct* S = ::Reflection::CreateNativeStruct<Struct>(#Struct, PackageName);                     \
        return S;                                                                                                     \
    }                                                                                                                 \
    static void VELMOR_CONCAT(BindStruct_, Struct)(::Reflection::TStructBinder<Struct> & B);                         \
    static ::Reflection::FRegistrant VELMOR_CONCAT(Registrant_, Struct)(                                              \
        []() -> UStruct* { return Struct::StaticStruct(); },                                                          \
        [](UStruct* S) {                                                                                              \
            ::Reflection::TStructBinder<Struct> B(static_cast<UScriptStruct*>(S));                                    \
            VELMOR_CONCAT(BindStruct_, Struct)(B);                                                                    \
        });                                                                                                           \
    static void VELMOR_CONCAT(BindStruct_, Struct)([[maybe_unused]] ::Reflection::TStructBinder<Struct> & B)

// A struct reflected from outside its type (core value types): TBaseStructure<T>::Get().
#define VSTRUCT_REFLECT_BASE(Struct, PackageName)                                                                     \
    UScriptStruct* TBaseStructure<Struct>::Get()                                                                      \
    {                                                                                                                 \
        static UScriptStruct* S = ::Reflection::CreateBaseStruct<Struct>(#Struct, PackageName);                       \
        return S;                                                                                                     \
    }                                                                                                                 \
    static void VELMOR_CONCAT(BindStruct_, Struct)(::Reflection::TStructBinder<Struct> & B);                         \
    static ::Reflection::FRegistrant VELMOR_CONCAT(Registrant_, Struct)(                                              \
        []() -> UStruct* { return TBaseStructure<Struct>::Get(); },                                                   \
        [](UStruct* S) {                                                                                              \
            ::Reflection::TStructBinder<Struct> B(static_cast<UScriptStruct*>(S));                                    \
            VELMOR_CONCAT(BindStruct_, Struct)(B);                                                                    \
        });                                                                                                           \
    static void VELMOR_CONCAT(BindStruct_, Struct)([[maybe_unused]] ::Reflection::TStructBinder<Struct> & B)

// Values are added inside the static's initialiser, so an enum is filled as soon as StaticEnum
// returns, without waiting for a bind. For that reason the block must not call StaticEnum for the
// same enum, which would re-enter the initialisation still in progress. The registrant only makes
// sure the enum gets created even if nothing else asks for it.
#define VENUM_REFLECT(Enum, PackageName)                                                                              \
    static void VELMOR_CONCAT(BindEnum_, Enum)(::Reflection::TEnumBinder<Enum> & B);                                 \
    template <>                                                                                                       \
    UEnum* StaticEnum<Enum>()                                                                                         \
    {                                                                                                                 \
        static UEnum* E = [] {                                                                                        \
            UEnum* New = ::Reflection::NewNativeEnum(#Enum, PackageName);                                             \
            ::Reflection::TEnumBinder<Enum> B(New);                                                                   \
            VELMOR_CONCAT(BindEnum_, Enum)(B);                                                                        \
            return New;                                                                                               \
        }();                                                                                                          \
        return E;                                                                                                     \
    }                                                                                                                 \
    static ::Reflection::FRegistrant VELMOR_CONCAT(Registrant_, Enum)([] { StaticEnum<Enum>(); });                   \
    static void VELMOR_CONCAT(BindEnum_, Enum)(::Reflection::TEnumBinder<Enum> & B)

// Takes no block: the parameters come from the delegate type, so the signature is built on the
// first StaticSignature() call and the registrant just triggers it.
#define IMPLEMENT_DYNAMIC_DELEGATE(Name, PackageName)                                                                 \
    UFunction* Name::StaticSignature()                                                                                \
    {                                                                                                                 \
        static UFunction* F = ::Reflection::MakeDelegateSignature<Name>(#Name, PackageName);                          \
        return F;                                                                                                     \
    }                                                                                                                 \
    static ::Reflection::FRegistrant VELMOR_CONCAT(Registrant_, Name)([] { Name::StaticSignature(); });
