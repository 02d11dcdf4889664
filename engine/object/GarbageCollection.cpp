/*
 * Mark-and-sweep collection of objects. CollectGarbage clears the marks, seeds the collector from
 * rooted objects and registered FGCObject holders, follows references until none are pending, then
 * destroys whatever stayed unmarked. FReferenceCollector's Pending list links the two halves: an
 * object is marked on entering it and has its own references reported on leaving it.
 */
#include "object/GarbageCollection.h"
#include "object/Class.h"
#include "object/ObjectArray.h"
#include "object/ObjectRuntime.h"
#include <mutex>
#include <unordered_set>

namespace
{
std::unordered_set<FGCObject*>& GCObjects()
{
    // The set is never deleted, so holders destroyed during static teardown can still erase
    // themselves.
    static auto* Set = new std::unordered_set<FGCObject*>();
    return *Set;
}
std::mutex GGCObjectsLock;
}

FGCObject::FGCObject()
{
    std::lock_guard Guard(GGCObjectsLock);
    GCObjects().insert(this);
}

FGCObject::~FGCObject()
{
    std::lock_guard Guard(GGCObjectsLock);
    GCObjects().erase(this);
}

void FReferenceCollector::AddReferencedObject(UObject*& Obj)
{
    // A writable reference to a garbage object is cleared, so the holder does not keep pointing at
    // it after the sweep.
    if (Obj && Obj->IsGarbage())
        Obj = nullptr;
    KeepInMemory(Obj);
}

void FReferenceCollector::AddReferencedObject(UObject* const& Obj)
{
    if (Obj && !Obj->IsGarbage())
        KeepInMemory(Obj);
}

void FReferenceCollector::KeepInMemory(UObject* Obj)
{
    // Marking before queueing lets an object in just once, so a cycle such as A to B to A ends.
    if (Obj && !FObjectRuntime::IsMarked(Obj))
    {
        FObjectRuntime::SetMarked(Obj, true);
        Pending.push_back(Obj);
    }
}

// An object points at its class and its outer for as long as it lives, so those stay even when
// marked as garbage; a garbage one kept this way is walked too, so it points at nothing freed.
void FGarbageCollector::MarkReachable(FReferenceCollector& Collector)
{
    while (!Collector.Pending.empty())
    {
        UObject* Obj = Collector.Pending.back();
        Collector.Pending.pop_back();
        Collector.KeepInMemory(Obj->GetClass());
        Collector.KeepInMemory(Obj->GetOuter());
        if (UClass* Class = Obj->GetClass())
            Class->CollectReferences(Obj, Collector);
        Obj->AddReferencedObjects(Collector);
    }
}

int32 FGarbageCollector::CollectGarbage()
{
    std::vector<UObject*> All;
    ObjectArray::ForEachObject([&](UObject* Obj) {
        FObjectRuntime::SetMarked(Obj, false);
        All.push_back(Obj);
    });
    FReferenceCollector Collector;
    // The cast picks the const overload, which leaves the entries of All unchanged.
    for (UObject* Obj : All)
        if (Obj->IsRooted() && !Obj->IsGarbage())
            Collector.AddReferencedObject(static_cast<UObject* const&>(Obj));
    {
        // The lock is held during these calls, so AddReferencedObjects must not create or destroy
        // an FGCObject: both take the same non-recursive mutex.
        std::lock_guard Guard(GGCObjectsLock);
        for (FGCObject* Holder : GCObjects())
            Holder->AddReferencedObjects(Collector);
    }
    MarkReachable(Collector);

    std::vector<UObject*> Unreachable;
    for (UObject* Obj : All)
        if (!FObjectRuntime::IsMarked(Obj))
            Unreachable.push_back(Obj);
    // Every doomed object hears BeginDestroy before any of them is freed.
    for (UObject* Obj : Unreachable)
    {
        Obj->SetFlags(RF_BeginDestroyed);
        Obj->BeginDestroy();
    }
    for (UObject* Obj : Unreachable)
        FObjectRuntime::Destroy(Obj);
    return static_cast<int32>(Unreachable.size());
}

void FGarbageCollector::DestroyObject(UObject* Obj)
{
    // Null and rooted objects are left alone. Anything else is freed at once without a
    // reachability check, so the caller must make sure nothing still uses it.
    if (!Obj || Obj->IsRooted())
        return;
    Obj->SetFlags(RF_BeginDestroyed);
    Obj->BeginDestroy();
    FObjectRuntime::Destroy(Obj);
}
