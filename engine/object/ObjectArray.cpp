#include "object/ObjectArray.h"
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// Chunks never move, so readers on other threads can resolve a slot without the lock.
constexpr int32 ChunkSize = 65536;
constexpr int32 MaxChunks = 1024;

struct FSlot
{
    std::atomic<UObject*> Object{nullptr};
    std::atomic<int32> Serial{1};
};

struct FTable
{
    std::mutex Lock;
    std::array<std::atomic<FSlot*>, MaxChunks> Chunks{};
    std::atomic<int32> NumSlots{0};
    std::vector<int32> FreeSlots;

    FSlot* SlotAt(int32 Index) const
    {
        if (Index < 0 || Index >= NumSlots.load(std::memory_order_acquire))
            return nullptr;
        FSlot* Chunk = Chunks[Index / ChunkSize].load(std::memory_order_acquire);
        return Chunk ? &Chunk[Index % ChunkSize] : nullptr;
    }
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
        Index = T.NumSlots.load();
        const int32 Chunk = Index / ChunkSize;
        if (Chunk >= MaxChunks)
            return -1;
        if (!T.Chunks[Chunk].load())
            T.Chunks[Chunk].store(new FSlot[ChunkSize], std::memory_order_release);
        T.NumSlots.store(Index + 1, std::memory_order_release);
    }
    T.SlotAt(Index)->Object.store(Object, std::memory_order_release);
    return Index;
}

void ObjectArray::Free(int32 Index)
{
    FTable& T = Table();
    std::lock_guard Guard(T.Lock);
    if (FSlot* Slot = T.SlotAt(Index))
    {
        Slot->Object.store(nullptr, std::memory_order_release);
        Slot->Serial.fetch_add(1);
        T.FreeSlots.push_back(Index);
    }
}

UObject* ObjectArray::Resolve(int32 Index, int32 Serial)
{
    FSlot* Slot = Table().SlotAt(Index);
    if (!Slot || Slot->Serial.load(std::memory_order_acquire) != Serial)
        return nullptr;
    return Slot->Object.load(std::memory_order_acquire);
}

int32 ObjectArray::GetSerial(int32 Index)
{
    FSlot* Slot = Table().SlotAt(Index);
    return Slot ? Slot->Serial.load(std::memory_order_acquire) : 0;
}

int32 ObjectArray::Num()
{
    return Table().NumSlots.load();
}

void ObjectArray::ForEachObject(const std::function<void(UObject*)>& Visit)
{
    const int32 Count = Num();
    for (int32 I = 0; I < Count; ++I)
        if (FSlot* Slot = Table().SlotAt(I))
            if (UObject* Obj = Slot->Object.load(std::memory_order_acquire))
                Visit(Obj);
}
