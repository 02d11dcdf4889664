/*
 * Provides the bit masks that describe reflected items and the macros that hook a type into
 * reflection. The macros only declare StaticClass, StaticStruct or StaticEnum, so each type that
 * uses one also needs a matching definition in a source file. VCLASS leaves the class body in
 * public access, so members after it are public until another specifier.
 */
#pragma once
// Flags of objects, properties, functions and classes, and the macros that declare reflected types.
#include "core/CoreTypes.h"

enum EObjectFlags : uint32
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Standalone = 1u << 1,
    RF_Transient = 1u << 2,
    // This flag or RF_ArchetypeObject makes IsTemplate true; this one also makes the base GetWorld
    // return null.
    RF_ClassDefaultObject = 1u << 3,
    RF_ArchetypeObject = 1u << 4,
    RF_DefaultSubObject = 1u << 5,
    RF_NeedPostLoad = 1u << 6,
    RF_WasLoaded = 1u << 7,
    RF_BeginDestroyed = 1u << 8,
};
// Two enumerators joined with the built-in operator give an integer, which does not convert back
// to the enum by itself. RF_Public | RF_Standalone gives 3, which has no name but is a valid value
// because the underlying type is fixed.
inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }

// Needs 64 bits, as the highest flags use bits 40 and 42, and each shift needs the ull suffix to
// reach them. The list is not in bit order (CPF_ConstParm is bit 1), so check the whole list
// before giving a new flag a bit.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,
    CPF_BlueprintVisible = 1ull << 2,
    CPF_EditFixedSize = 1ull << 3,  // an array whose length the editor does not change
    CPF_BlueprintReadOnly = 1ull << 4,
    CPF_Parm = 1ull << 7,
    CPF_OutParm = 1ull << 8,
    CPF_ReturnParm = 1ull << 10,
    CPF_Transient = 1ull << 13,
    CPF_Config = 1ull << 14,
    CPF_ConstParm = 1ull << 1,
    CPF_EditConst = 1ull << 17,
    CPF_InstancedReference = 1ull << 19,
    CPF_BlueprintAssignable = 1ull << 28,
    CPF_BlueprintCallable = 1ull << 26,
    CPF_ReferenceParm = 1ull << 27,
    CPF_Protected = 1ull << 40,
    CPF_Private = 1ull << 42,
};
inline EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) | uint64(B)); }

enum EFunctionFlags : uint32
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_BlueprintAuthorityOnly = 1u << 2,
    FUNC_Net = 1u << 6,
    FUNC_Exec = 1u << 9,
    FUNC_Native = 1u << 10,
    FUNC_Event = 1u << 11,
    FUNC_Static = 1u << 13,
    FUNC_Public = 1u << 17,
    FUNC_Private = 1u << 18,
    FUNC_Protected = 1u << 19,
    FUNC_Delegate = 1u << 20,
    FUNC_MulticastDelegate = 1u << 16,
    FUNC_HasOutParms = 1u << 22,
    FUNC_BlueprintCallable = 1u << 26,
    FUNC_BlueprintEvent = 1u << 27,
    FUNC_BlueprintPure = 1u << 28,
    FUNC_Const = 1u << 30,
};
inline EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) | uint32(B)); }

enum EClassFlags : uint32
{
    CLASS_None = 0,
    // Construct refuses such a class unless it is making the class default object.
    CLASS_Abstract = 1u << 0,
    CLASS_Config = 1u << 2,
    CLASS_Transient = 1u << 3,
    CLASS_Native = 1u << 7,
    CLASS_Interface = 1u << 14,
    CLASS_DefaultConfig = 1u << 9,
};
inline EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }

class UClass;
class UScriptStruct;
class UEnum;
namespace Reflection
{
template <typename T>
class TClassBinder;
}

// In a reflected class: VCLASS(UThis, USuper). Declares StaticClass and the usual aliases.
#define VCLASS(ThisClass, SuperClass)                                  \
public:                                                                \
    using Super = SuperClass;                                          \
    using ThisClassType = ThisClass;                                   \
    static UClass* StaticClass();                                      \
    static constexpr const char* StaticClassCppName() { return #ThisClass; }        \
    /* The class's reflection block may name its private members. */              \
    friend void VelmorBindClass(::Reflection::TClassBinder<ThisClass>& B);

// In a reflected struct: VSTRUCT(FThis) or VSTRUCT_CHILD(FThis, FSuper).
#define VSTRUCT(ThisStruct)                    \
    using SuperStructType = void;              \
    static UScriptStruct* StaticStruct();

// StaticStruct is declared again so that it hides the parent's; without it the child would answer
// with its parent's struct. SuperStructType names the parent, where VSTRUCT has void.
#define VSTRUCT_CHILD(ThisStruct, SuperStruct) \
    using SuperStructType = SuperStruct;       \
    static UScriptStruct* StaticStruct();

// Has no general body here, so each enum passed to it needs the specialisation that VENUM
// declares.
template <typename TEnum>
UEnum* StaticEnum();

// After a reflected enum's declaration.
#define VENUM(EnumType) \
    template <>         \
    UEnum* StaticEnum<EnumType>();
