#pragma once
// Memory for objects. Blocks of one size come from slabs of their own and are handed out in the
// order they are asked for, so objects made together in a loop (a level's characters, each with
// its components and instances) lie one after another, class by class, and a frame that walks
// them in that order reads memory in order instead of wherever the heap had room. A freed block
// goes to the next object of its size. Big or over-aligned blocks come from the heap.
#include <cstddef>
#include <cstdint>

namespace FObjectAllocator
{
// The size the block is handed out with (Size rounded up to its slab's block size), or 0 for a
// block that came from the heap; Free needs it back.
struct FBlock
{
    void* Memory = nullptr;
    uint32_t SlabSize = 0;
};

FBlock Allocate(size_t Size, size_t Alignment);
void Free(void* Memory, uint32_t SlabSize, size_t Alignment);
}
