/*
 * Pairs an object with the address of a native interface it implements, kept apart because the two
 * base parts of one object can lie at different addresses. The untyped class stores both pointers;
 * the template fills them by cast and hides the base's getter with a typed one.
 */
#pragma once
// An object plus the native interface it implements, as script references hold it.
#include "object/Object.h"

class UInterface : public UObject
{
    VCLASS(UInterface, UObject)
};

class FScriptInterface
{
public:
    FScriptInterface() = default;
    FScriptInterface(UObject* InObject, void* InInterface) : ObjectPointer(InObject), InterfacePointer(InInterface) {}
    UObject* GetObject() const { return ObjectPointer; }
    UObject*& GetObjectRef() { return ObjectPointer; }
    void* GetInterface() const { return ObjectPointer ? InterfacePointer : nullptr; }
    void SetObject(UObject* Obj) { ObjectPointer = Obj; if (!Obj) InterfacePointer = nullptr; }
    // The interface pointer takes no part: two references to one object are equal.
    bool operator==(const FScriptInterface& O) const { return ObjectPointer == O.ObjectPointer; }
    explicit operator bool() const { return GetInterface() != nullptr; }

protected:
    UObject* ObjectPointer = nullptr;
    void* InterfacePointer = nullptr;
};

template <typename I>
class TScriptInterface : public FScriptInterface
{
public:
    TScriptInterface() = default;
    TScriptInterface(UObject* Obj) : FScriptInterface(Obj, dynamic_cast<I*>(Obj)) { if (!InterfacePointer) ObjectPointer = nullptr; }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<UObject, U> && std::is_base_of_v<I, U>>>
    TScriptInterface(U* Obj) : FScriptInterface(Obj, static_cast<I*>(Obj)) {}
    // Casts the current object on each call instead of reading InterfacePointer, so an object put
    // in through GetObjectRef is followed.
    I* GetInterface() const { return dynamic_cast<I*>(GetObject()); }
    I* operator->() const { return GetInterface(); }
};
