#pragma once
// A function's parameter block: zero-filled, each parameter constructed in place, destroyed at
// scope end. Small blocks live inside the object, so calling a small function allocates nothing.
#include "object/Class.h"
#include <cstring>
#include <utility>

class FFunctionParams
{
public:
    explicit FFunctionParams(const UFunction* InFunction) : Function(InFunction), bPlainInline(IsPlainInline(InFunction))
    {
        // Rules and exposed inputs run every frame, mostly with a few plain values: for those
        // the inline block filled with zeros is all there is to do.
        if (bPlainInline)
            std::memset(Data = InlineBlock, 0, InlineSize);
        else
            Construct();
    }
    ~FFunctionParams()
    {
        if (!bPlainInline)
            Destroy();
    }
    FFunctionParams(const FFunctionParams&) = delete;
    FFunctionParams& operator=(const FFunctionParams&) = delete;

    void* GetData() const { return Data; }
    const UFunction* GetFunction() const { return Function; }

    // The parameter at Index (declaration order) or with Name; null when absent or of another size.
    template <typename T>
    T* Find(int32 Index) const { return static_cast<T*>(Locate(Index, sizeof(T))); }
    template <typename T>
    T* Find(FName Name) const { return static_cast<T*>(Locate(Name, sizeof(T))); }
    template <typename T>
    T& Get(int32 Index) const { return *Find<T>(Index); }
    template <typename T>
    T& Get(FName Name) const { return *Find<T>(Name); }

    // Copies the arguments into the leading parameters, in order.
    template <typename... A>
    void SetArgs(A&&... Args)
    {
        int32 Index = 0;
        (Assign(Index++, std::forward<A>(Args)), ...);
    }

private:
    template <typename V>
    void Assign(int32 Index, V&& Value)
    {
        using T = std::decay_t<V>;
        if (T* Slot = Find<T>(Index))
            *Slot = std::forward<V>(Value);
    }
    void* Locate(int32 Index, size_t Size) const;
    void* Locate(FName Name, size_t Size) const;
    static bool IsPlainInline(const UFunction* Function)
    {
        return Function && Function->HasZeroFilledParams() && size_t(Function->GetParmsSize()) <= InlineSize;
    }
    void Construct();
    void Destroy();

    static constexpr size_t InlineSize = 64;

    const UFunction* Function;
    const bool bPlainInline;  // decided once, so the block goes the way it came
    void* Data;
    alignas(16) unsigned char InlineBlock[InlineSize];
};

// Reads the parameters of a script function call by name or position.
class FScriptParams
{
public:
    FScriptParams(const UFunction* InFunction, void* InParms) : Function(InFunction), Parms(InParms) {}
    template <typename T>
    T& Get(FName Name) const { return *static_cast<T*>(Locate(Name, sizeof(T))); }
    template <typename T>
    T& Get(int32 Index) const { return *static_cast<T*>(Locate(Index, sizeof(T))); }
    template <typename T>
    void SetReturn(T Value) const
    {
        if (FProperty* Ret = Function->GetReturnProperty(); Ret && Ret->GetSize() == sizeof(T))
            *Ret->ContainerPtrToValuePtr<T>(Parms) = std::move(Value);
    }
    void* GetData() const { return Parms; }

private:
    void* Locate(FName Name, size_t Size) const;
    void* Locate(int32 Index, size_t Size) const;
    const UFunction* Function;
    void* Parms;
};

// Finds the function by name on Obj's class and runs it with a zero-filled parameter block of
// its size; returns its first output (return value or out parameter) as bool, false when the
// function is missing or has no such output.
bool CallFunctionByNameReturningBool(UObject* Obj, FName FunctionName);
// Same, ignoring outputs. Returns whether the function was found.
bool CallFunctionByName(UObject* Obj, FName FunctionName);
