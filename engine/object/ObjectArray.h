#pragma once
// The global object table: every live object has a slot; a slot's serial number changes when its
// object goes, so weak references can tell a reused slot from their own object.
#include "core/CoreTypes.h"
#include <array>
#include <atomic>
#include <functional>

class UObject;

namespace ObjectArray
{
int32 Allocate(UObject* Object);
void Free(int32 Index);
// The object in the slot if its serial still matches, else null. Safe to call from any thread.
inline UObject* Resolve(int32 Index, int32 Serial);
inline int32 GetSerial(int32 Index);
int32 Num();
void ForEachObject(const std::function<void(UObject*)>& Visit);

// The slots are read inline, since weak references resolve many times a frame; only Allocate and
// Free write them, under the table's lock.
namespace Detail
{
inline constexpr int32 ChunkSize = 65536;
inline constexpr int32 MaxChunks = 1024;

struct FSlot
{
    std::atomic<UObject*> Object{nullptr};
    std::atomic<int32> Serial{1};
};

// Chunks never move, so readers on other threads can resolve a slot without the lock. Constant
// initialised, so it is there before any static constructor makes an object.
struct FSlots
{
    std::array<std::atomic<FSlot*>, MaxChunks> Chunks{};
    std::atomic<int32> NumSlots{0};
};
extern constinit FSlots Slots;

inline FSlot* SlotAt(int32 Index)
{
    if (Index < 0 || Index >= Slots.NumSlots.load(std::memory_order_acquire))
        return nullptr;
    FSlot* Chunk = Slots.Chunks[Index / ChunkSize].load(std::memory_order_acquire);
    return Chunk ? &Chunk[Index % ChunkSize] : nullptr;
}
}

inline UObject* Resolve(int32 Index, int32 Serial)
{
    Detail::FSlot* Slot = Detail::SlotAt(Index);
    if (!Slot || Slot->Serial.load(std::memory_order_acquire) != Serial)
        return nullptr;
    return Slot->Object.load(std::memory_order_acquire);
}

inline int32 GetSerial(int32 Index)
{
    Detail::FSlot* Slot = Detail::SlotAt(Index);
    return Slot ? Slot->Serial.load(std::memory_order_acquire) : 0;
}
}
