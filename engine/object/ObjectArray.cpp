/*
 * Hands out and takes back slots in the global object table. Allocate reuses the most recently
 * freed slot before extending the table, and Free raises the serial so that weak references to the
 * old object stop resolving. Both hold one lock, while readers use only atomics.
 */
#include "object/ObjectArray.h"
#include <mutex>
#include <vector>

using namespace ObjectArray::Detail;

constinit FSlots ObjectArray::Detail::Slots;

namespace
{
struct FTable
{
    std::mutex Lock;
    std::vector<int32> FreeSlots;
};

FTable& Table()
{
    static FTable* T = new FTable();  // outlives every static destructor that may free objects
    return *T;
}
}

int32 ObjectArray::Allocate(UObject* Object)
{
    FTable& T = Table();
    std::lock_guard Guard(T.Lock);
    int32 Index;
    if (!T.FreeSlots.empty())
    {
        Index = T.FreeSlots.back();
        T.FreeSlots.pop_back();
    }
    else
    {
        Index = Slots.NumSlots.load();
        const int32 Chunk = Index / ChunkSize;
        if (Chunk >= MaxChunks)
            return -1;
        // The chunk is stored before the count that covers it is raised, so a reader that sees the
        // new count also finds the chunk.
        if (!Slots.Chunks[Chunk].load())
            Slots.Chunks[Chunk].store(new FSlot[ChunkSize], std::memory_order_release);
        Slots.NumSlots.store(Index + 1, std::memory_order_release);
    }
    SlotAt(Index)->Object.store(Object, std::memory_order_release);
    return Index;
}

void ObjectArray::Free(int32 Index)
{
    FTable& T = Table();
    std::lock_guard Guard(T.Lock);
    if (FSlot* Slot = SlotAt(Index))
    {
        Slot->Object.store(nullptr, std::memory_order_release);
        Slot->Serial.fetch_add(1);
        T.FreeSlots.push_back(Index);
    }
}

int32 ObjectArray::Num()
{
    // Counts slots ever used, including free ones, not live objects.
    return Slots.NumSlots.load();
}

void ObjectArray::ForEachObject(const std::function<void(UObject*)>& Visit)
{
    // No lock is held, so Visit may make or destroy objects; slots added meanwhile are not
    // visited.
    const int32 Count = Num();
    for (int32 I = 0; I < Count; ++I)
        if (FSlot* Slot = SlotAt(I))
            if (UObject* Obj = Slot->Object.load(std::memory_order_acquire))
                Visit(Obj);
}
