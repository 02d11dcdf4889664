#include "object/ObjectAllocator.h"
#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VELMOR_POISON(Memory, Size) ASAN_POISON_MEMORY_REGION(Memory, Size)
#define VELMOR_UNPOISON(Memory, Size) ASAN_UNPOISON_MEMORY_REGION(Memory, Size)
#else
#define VELMOR_POISON(Memory, Size) ((void)(Memory), (void)(Size))
#define VELMOR_UNPOISON(Memory, Size) ((void)(Memory), (void)(Size))
#endif

namespace
{
constexpr size_t Granule = 16;
constexpr size_t SlabAlignment = 64;
constexpr size_t LargestSlabBlock = 8192;
constexpr size_t SlabBytes = 64 * 1024;

// One block size: the blocks given back, and the unused end of the newest slab.
struct FSizeClass
{
    std::vector<void*> Freed;
    unsigned char* Next = nullptr;
    unsigned char* End = nullptr;
};

// Slabs live as long as the program: objects may be destroyed by other static destructors.
struct FSlabs
{
    std::mutex Lock;
    std::vector<FSizeClass> Classes = std::vector<FSizeClass>(LargestSlabBlock / Granule + 1);

    void* Take(size_t BlockSize)
    {
        std::lock_guard Guard(Lock);
        FSizeClass& Class = Classes[BlockSize / Granule];
        if (!Class.Freed.empty())
        {
            void* Reused = Class.Freed.back();
            Class.Freed.pop_back();
            return Reused;
        }
        if (static_cast<size_t>(Class.End - Class.Next) < BlockSize)
            AddSlab(Class, BlockSize);
        void* Block = Class.Next;
        Class.Next += BlockSize;
        return Block;
    }

    void Give(void* Memory, size_t BlockSize)
    {
        std::lock_guard Guard(Lock);
        Classes[BlockSize / Granule].Freed.push_back(Memory);
    }

private:
    static void AddSlab(FSizeClass& Class, size_t BlockSize)
    {
        const size_t Blocks = std::max<size_t>(SlabBytes / BlockSize, 8);
        auto* Slab = static_cast<unsigned char*>(::operator new(Blocks * BlockSize, std::align_val_t(SlabAlignment)));
        VELMOR_POISON(Slab, Blocks * BlockSize);
        Class.Next = Slab;
        Class.End = Slab + Blocks * BlockSize;
    }
};

FSlabs& Slabs()
{
    static FSlabs* Instance = new FSlabs;
    return *Instance;
}

// A block size serves every alignment up to its own granule: blocks of a size that is a multiple
// of the alignment, laid end to end from a slab aligned to 64, all start aligned.
size_t BlockSizeFor(size_t Size, size_t Alignment)
{
    const size_t Step = std::max(Granule, Alignment);
    return (std::max<size_t>(Size, 1) + Step - 1) / Step * Step;
}
}

FObjectAllocator::FBlock FObjectAllocator::Allocate(size_t Size, size_t Alignment)
{
    const size_t BlockSize = BlockSizeFor(Size, Alignment);
    if (Alignment > SlabAlignment || BlockSize > LargestSlabBlock)
        return {::operator new(Size, std::align_val_t(Alignment)), 0};
    void* Memory = Slabs().Take(BlockSize);
    VELMOR_UNPOISON(Memory, BlockSize);
    return {Memory, static_cast<uint32_t>(BlockSize)};
}

void FObjectAllocator::Free(void* Memory, uint32_t SlabSize, size_t Alignment)
{
    if (!Memory)
        return;
    if (SlabSize == 0)
    {
        ::operator delete(Memory, std::align_val_t(Alignment));
        return;
    }
    VELMOR_POISON(Memory, SlabSize);
    Slabs().Give(Memory, SlabSize);
}
