#pragma once
// Native delegates: single-cast TDelegate and multicast TMulticastDelegate with handles.
// A binding can carry a liveness check (objects bound weakly); a dead binding does not run.
#include "core/CoreTypes.h"
#include <functional>
#include <utility>
#include <vector>

class FDelegateHandle
{
public:
    FDelegateHandle() = default;
    static FDelegateHandle New();
    bool IsValid() const { return Id != 0; }
    void Reset() { Id = 0; }
    bool operator==(const FDelegateHandle& O) const { return Id == O.Id; }
    bool operator!=(const FDelegateHandle& O) const { return Id != O.Id; }

private:
    uint64 Id = 0;
};

template <typename Signature>
class TDelegate;

template <typename Ret, typename... Args>
class TDelegate<Ret(Args...)>
{
public:
    using FFunc = std::function<Ret(Args...)>;

    TDelegate() = default;

    static TDelegate CreateLambda(FFunc F)
    {
        TDelegate D;
        D.BindLambda(std::move(F));
        return D;
    }
    template <typename U, typename M>
    static TDelegate CreateRaw(U* Obj, M Method)
    {
        TDelegate D;
        D.BindRaw(Obj, Method);
        return D;
    }
    template <typename U, typename M>
    static TDelegate CreateUObject(U* Obj, M Method)
    {
        TDelegate D;
        D.BindUObject(Obj, Method);
        return D;
    }

    void BindLambda(FFunc F)
    {
        Func = std::move(F);
        Alive = nullptr;
    }
    void BindStatic(Ret (*F)(Args...)) { BindLambda(F); }
    template <typename U, typename M>
    void BindRaw(U* Obj, M Method)
    {
        Func = [Obj, Method](Args... A) -> Ret { return (Obj->*Method)(std::forward<Args>(A)...); };
        Alive = nullptr;
    }
    // Binds an engine object weakly: the binding is dead once the object is gone.
    // DelegateAliveCheck is found by argument-dependent lookup (object/WeakObjectPtr.h).
    template <typename U, typename M>
    void BindUObject(U* Obj, M Method)
    {
        Alive = DelegateAliveCheck(Obj);
        Func = [Obj, Method](Args... A) -> Ret { return (Obj->*Method)(std::forward<Args>(A)...); };
    }
    // A lambda that only runs while the object it names is alive.
    template <typename U>
    void BindWeakLambda(U* Obj, FFunc F)
    {
        Alive = DelegateAliveCheck(Obj);
        Func = std::move(F);
    }

    void Unbind()
    {
        Func = nullptr;
        Alive = nullptr;
    }
    bool IsBound() const { return Func && (!Alive || Alive()); }

    Ret Execute(Args... A) const { return Func(std::forward<Args>(A)...); }
    // Runs the binding if there is a live one. Returns whether it ran.
    bool ExecuteIfBound(Args... A) const
    {
        if (!IsBound())
            return false;
        Func(std::forward<Args>(A)...);
        return true;
    }

private:
    FFunc Func;
    std::function<bool()> Alive;
};

template <typename Signature>
class TMulticastDelegate;

template <typename... Args>
class TMulticastDelegate<void(Args...)>
{
public:
    using FDelegate = TDelegate<void(Args...)>;

    FDelegateHandle Add(FDelegate D)
    {
        FDelegateHandle H = FDelegateHandle::New();
        Invocations.push_back({H, std::move(D)});
        return H;
    }
    FDelegateHandle AddLambda(std::function<void(Args...)> F) { return Add(FDelegate::CreateLambda(std::move(F))); }
    template <typename U, typename M>
    FDelegateHandle AddRaw(U* Obj, M Method) { return Add(FDelegate::CreateRaw(Obj, Method)); }
    template <typename U, typename M>
    FDelegateHandle AddUObject(U* Obj, M Method) { return Add(FDelegate::CreateUObject(Obj, Method)); }

    bool Remove(FDelegateHandle H)
    {
        for (FEntry& E : Invocations)
        {
            if (E.Handle == H && E.Handle.IsValid())
            {
                E.Handle.Reset();
                E.Delegate.Unbind();
                CompactIfUnlocked();
                return true;
            }
        }
        return false;
    }
    void Clear()
    {
        for (FEntry& E : Invocations)
        {
            E.Handle.Reset();
            E.Delegate.Unbind();
        }
        CompactIfUnlocked();
    }
    bool IsBound() const
    {
        for (const FEntry& E : Invocations)
            if (E.Handle.IsValid() && E.Delegate.IsBound())
                return true;
        return false;
    }

    // Newest binding first. Bindings added during the walk are not visited; removed ones are skipped.
    void Broadcast(Args... A)
    {
        ++LockCount;
        for (size_t I = Invocations.size(); I-- > 0;)
        {
            if (I >= Invocations.size())
                continue;
            if (Invocations[I].Handle.IsValid())
            {
                FDelegate Copy = Invocations[I].Delegate;
                Copy.ExecuteIfBound(A...);
            }
        }
        --LockCount;
        CompactIfUnlocked();
    }

    size_t NumBindings() const { return Invocations.size(); }

private:
    struct FEntry
    {
        FDelegateHandle Handle;
        FDelegate Delegate;
    };

    void CompactIfUnlocked()
    {
        if (LockCount > 0)
            return;
        std::erase_if(Invocations, [](const FEntry& E) { return !E.Handle.IsValid(); });
    }

    std::vector<FEntry> Invocations;
    int32 LockCount = 0;
};

// A plain function's alive check: always alive. Object overloads live in object/WeakObjectPtr.h.
inline std::function<bool()> DelegateAliveCheck(const void*) { return nullptr; }
