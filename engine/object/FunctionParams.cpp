/*
 * Builds and tears down a call's parameter block and finds slots in it by index or name.
 * FFunctionParams on the calling side and FScriptParams inside a script body share the same
 * helpers, which read the list from GetParams, so an override sees the layout of the function it
 * overrides.
 */
#include "object/FunctionParams.h"
#include <new>

namespace
{
constexpr size_t BlockAlignment = 16;

FProperty* ParamAt(const UFunction* Function, int32 Index)
{
    const auto& Params = Function->GetParams();
    return (Index >= 0 && Index < int32(Params.size())) ? Params[Index] : nullptr;
}

FProperty* ParamNamed(const UFunction* Function, FName Name)
{
    for (FProperty* P : Function->GetParams())
        if (P->GetFName() == Name)
            return P;
    return nullptr;
}

// Size is the sole check on the requested type: asking for a double in a 4-byte float slot gives
// null, but an int32 would be handed the float's bytes.
void* SlotIfSized(FProperty* P, void* Parms, size_t Size)
{
    return (P && size_t(P->GetSize()) == Size) ? P->ContainerPtrToValuePtr(Parms) : nullptr;
}
}

void FFunctionParams::Construct()
{
    // At least one byte is reserved, so Data is valid even without a function or parameters. A
    // 64-byte block stays inline, an 80-byte one goes to the heap.
    const size_t Size = std::max<size_t>(Function ? Function->GetParmsSize() : 0, 1);
    Data = Size <= InlineSize ? InlineBlock : ::operator new(Size, std::align_val_t(BlockAlignment));
    std::memset(Data, 0, Size);
    if (Function)
        for (FProperty* P : Function->GetParams())
            P->InitializeValue(P->ContainerPtrToValuePtr(Data));
}

void FFunctionParams::Destroy()
{
    // Values are destroyed while their storage still exists; the aligned delete must match the
    // aligned new in Construct.
    if (Function)
        for (FProperty* P : Function->GetParams())
            P->DestroyValue(P->ContainerPtrToValuePtr(Data));
    if (Data != InlineBlock)
        ::operator delete(Data, std::align_val_t(BlockAlignment));
}

void* FFunctionParams::Locate(int32 Index, size_t Size) const
{
    return Function ? SlotIfSized(ParamAt(Function, Index), Data, Size) : nullptr;
}

void* FFunctionParams::Locate(FName Name, size_t Size) const
{
    return Function ? SlotIfSized(ParamNamed(Function, Name), Data, Size) : nullptr;
}

void* FScriptParams::Locate(FName Name, size_t Size) const
{
    // Function must not be null here, whereas FFunctionParams::Locate accepts that.
    return SlotIfSized(ParamNamed(Function, Name), Parms, Size);
}

void* FScriptParams::Locate(int32 Index, size_t Size) const
{
    return SlotIfSized(ParamAt(Function, Index), Parms, Size);
}

bool CallFunctionByName(UObject* Obj, FName FunctionName)
{
    UFunction* Function = Obj ? Obj->FindFunction(FunctionName) : nullptr;
    if (!Function)
        return false;
    FFunctionParams Parms(Function);
    Obj->ProcessEvent(Function, Parms.GetData());
    return true;
}

bool CallFunctionByNameReturningBool(UObject* Obj, FName FunctionName)
{
    UFunction* Function = Obj ? Obj->FindFunction(FunctionName) : nullptr;
    if (!Function)
        return false;
    FFunctionParams Parms(Function);
    Obj->ProcessEvent(Function, Parms.GetData());
    FProperty* Output = Function->GetFirstOutput();
    // Read before Parms goes out of scope and destroys the block. An output that is not a bool,
    // such as an int32, gives false whatever its value.
    return CastField<FBoolProperty>(Output) && *Output->ContainerPtrToValuePtr<bool>(Parms.GetData());
}
