/*
 * Binds script delegates to functions by object and name, and calls them with a raw parameter
 * block. A single delegate looks its function up at call time, checks the layout against the
 * signature and passes the block to ProcessEvent. A multicast delegate does this for a copy of its
 * list, so handlers may change the list while it is being broadcast.
 */
#include "object/ScriptDelegates.h"
#include <algorithm>
#include <array>

// Gives null when the object is gone, no name is set or the object has no such function.
UFunction* FScriptDelegate::ResolveFunction() const
{
    UObject* Obj = Object.Get();
    return (Obj && !FunctionName.IsNone()) ? Obj->FindFunction(FunctionName) : nullptr;
}

// Both sides read the same raw block, so count, kind, size and offset have to agree. Names and
// flags are not compared.
bool IsSignatureCompatible(const UFunction* Function, const UFunction* Signature)
{
    const auto& Have = Function->GetParams();
    const auto& Want = Signature->GetParams();
    if (Have.size() != Want.size())
        return false;
    for (size_t I = 0; I < Have.size(); ++I)
        if (Have[I]->GetKind() != Want[I]->GetKind() || Have[I]->GetSize() != Want[I]->GetSize() ||
            Have[I]->GetOffset() != Want[I]->GetOffset())
            return false;
    return true;
}

bool FScriptDelegate::ProcessDelegate(void* Parms, const UFunction* Signature) const
{
    UFunction* Function = ResolveFunction();
    // A null Signature skips the layout check, so the caller then has to guarantee that Parms
    // fits.
    if (!Function || (Signature && !IsSignatureCompatible(Function, Signature)))
        return false;
    Object.Get()->ProcessEvent(Function, Parms);
    return true;
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& D)
{
    // Removes every equal entry, not just the first.
    std::erase(InvocationList, D);
}

void FMulticastScriptDelegate::Remove(const UObject* Obj, FName Name)
{
    std::erase_if(InvocationList, [&](const FScriptDelegate& D) { return D.IsBoundToObject(Obj) && D.GetFunctionName() == Name; });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Obj)
{
    std::erase_if(InvocationList, [&](const FScriptDelegate& D) { return D.IsBoundToObject(Obj); });
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& D) const
{
    return std::find(InvocationList.begin(), InvocationList.end(), D) != InvocationList.end();
}

bool FMulticastScriptDelegate::Contains(const UObject* Obj, FName Name) const
{
    for (const FScriptDelegate& D : InvocationList)
        if (D.IsBoundToObject(Obj) && D.GetFunctionName() == Name)
            return true;
    return false;
}

bool FMulticastScriptDelegate::IsBound() const
{
    // One live entry is enough; stale ones may remain in the list.
    for (const FScriptDelegate& D : InvocationList)
        if (D.IsBound())
            return true;
    return false;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parms, const UFunction* Signature) const
{
    // Short lists are copied to the stack: broadcasting every frame allocates nothing.
    constexpr size_t InlineCount = 4;
    if (InvocationList.size() <= InlineCount)
    {
        std::array<FScriptDelegate, InlineCount> Snapshot;
        const size_t Count = InvocationList.size();
        std::copy(InvocationList.begin(), InvocationList.end(), Snapshot.begin());
        // Runs from the last entry to the first: A, B, C are called as C, B, A. All share Parms,
        // so a handler sees what earlier ones wrote there. An entry removed during the broadcast
        // is still tried, and one added has to wait for the next.
        for (size_t Index = Count; Index-- > 0;)
            Snapshot[Index].ProcessDelegate(Parms, Signature);
        return;
    }
    const std::vector<FScriptDelegate> Snapshot = InvocationList;
    for (auto It = Snapshot.rbegin(); It != Snapshot.rend(); ++It)
        It->ProcessDelegate(Parms, Signature);
}

// Reduces the text of a function pointer to its bare name: "&UDoor::OnHit" gives OnHit, and "&
// OnHit" does too. Trailing spaces are kept.
FName FunctionNameFromText(const char* Text)
{
    FString Name(Text);
    const size_t Colon = Name.rfind("::");
    if (Colon != FString::npos)
        Name = Name.substr(Colon + 2);
    while (!Name.empty() && (Name.front() == '&' || Name.front() == ' '))
        Name.erase(Name.begin());
    return FName(Name);
}
