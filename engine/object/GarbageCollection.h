#pragma once
// Mark and sweep: marks from the root set (and native holders of references) through reflected
// references, native references and outers, then destroys every object it did not reach. An
// object marked as garbage is cut off (references to it are cleared) but stays in memory while a
// reachable object has it as its class or somewhere in its outer chain.
#include "core/CoreTypes.h"
#include <vector>

class UObject;

class FReferenceCollector
{
public:
    // Marks Obj reachable. A reference to an object marked as garbage is cleared instead.
    void AddReferencedObject(UObject*& Obj);
    void AddReferencedObject(UObject* const& Obj);
    template <typename T>
    void AddReferencedObject(T*& Obj)
    {
        UObject* Base = Obj;
        AddReferencedObject(Base);
        Obj = static_cast<T*>(Base);
    }
    template <typename T>
    void AddReferencedObjects(std::vector<T*>& Objects)
    {
        for (T*& O : Objects)
            AddReferencedObject(O);
    }

private:
    friend class FGarbageCollector;
    std::vector<UObject*> Pending;

    // Marks Obj reachable even when it is garbage: something reachable cannot live without it.
    void KeepInMemory(UObject* Obj);
};

// Something that is not an object but holds references the collector must follow.
class FGCObject
{
public:
    FGCObject();
    virtual ~FGCObject();
    FGCObject(const FGCObject&) = delete;
    FGCObject& operator=(const FGCObject&) = delete;
    virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
};

class FGarbageCollector
{
public:
    // Runs a full collection on the game thread. Returns the number of objects destroyed.
    static int32 CollectGarbage();
    // Destroys one object now, outside a collection (its sub-objects stay until collected).
    static void DestroyObject(UObject* Obj);

private:
    static void MarkReachable(FReferenceCollector& Collector);
};

inline int32 CollectGarbage() { return FGarbageCollector::CollectGarbage(); }
