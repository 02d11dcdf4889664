#pragma once
// Weak references: resolve to null once their object is destroyed or collected.
#include "object/Object.h"
#include "object/ObjectArray.h"
#include <functional>

class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Obj) { *this = Obj; }
    FWeakObjectPtr& operator=(const UObject* Obj)
    {
        if (Obj && Obj->GetUniqueID() >= 0)
        {
            Index = Obj->GetUniqueID();
            Serial = ObjectArray::GetSerial(Index);
        }
        else
        {
            Index = -1;
            Serial = 0;
        }
        return *this;
    }
    UObject* Get() const
    {
        UObject* Obj = Index >= 0 ? ObjectArray::Resolve(Index, Serial) : nullptr;
        return (Obj && !Obj->IsGarbage()) ? Obj : nullptr;
    }
    bool IsValid() const { return Get() != nullptr; }
    // Was set to an object at some point (that may since be gone).
    bool IsExplicitlyNull() const { return Index < 0; }
    bool IsStale() const { return Index >= 0 && Get() == nullptr; }
    void Reset() { Index = -1; Serial = 0; }
    bool operator==(const FWeakObjectPtr& O) const { return Index == O.Index && Serial == O.Serial; }
    bool operator!=(const FWeakObjectPtr& O) const { return !(*this == O); }
    size_t Hash() const { return std::hash<int64>()((int64(Index) << 32) ^ Serial); }

private:
    int32 Index = -1;
    int32 Serial = 0;
};

template <typename T>
class TWeakObjectPtr : public FWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(const T* Obj) : FWeakObjectPtr(Obj) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TWeakObjectPtr(const TWeakObjectPtr<U>& O) : FWeakObjectPtr(O) {}
    TWeakObjectPtr& operator=(const T* Obj)
    {
        FWeakObjectPtr::operator=(Obj);
        return *this;
    }
    T* Get() const { return static_cast<T*>(FWeakObjectPtr::Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsValid(); }
};

template <typename T>
TWeakObjectPtr<T> MakeWeakObjectPtr(T* Obj) { return TWeakObjectPtr<T>(Obj); }

// A weak reference to an object through a native interface its class implements: none once the
// object is gone, or when it does not implement the interface.
template <typename I>
class TWeakInterfacePtr
{
public:
    TWeakInterfacePtr() = default;
    TWeakInterfacePtr(UObject* Obj) : Interface(dynamic_cast<I*>(Obj)), Object(Interface ? Obj : nullptr) {}
    // The interface pointer belongs to the object, so it is good while the object resolves.
    I* Get() const { return Object.IsValid() ? Interface : nullptr; }
    UObject* GetObject() const { return Object.Get(); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* Interface = nullptr;
    FWeakObjectPtr Object;
};

template <typename T>
struct std::hash<TWeakObjectPtr<T>>
{
    size_t operator()(const TWeakObjectPtr<T>& P) const noexcept { return P.Hash(); }
};

// Native delegates bound to an object stop running once it is gone (see core/Delegate.h).
inline std::function<bool()> DelegateAliveCheck(const UObject* Obj)
{
    FWeakObjectPtr Weak(Obj);
    return [Weak] { return Weak.IsValid(); };
}
