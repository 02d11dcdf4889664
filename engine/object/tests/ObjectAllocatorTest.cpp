/*
 * Checks that the object allocator lays blocks of one size end to end, takes large or strongly
 * aligned requests from the heap, and gives a freed block to the next request of the same rounded
 * size. Freed blocks outlive the test that freed them, so the sizes here are ones nothing else
 * asks for. The last test checks the same behaviour through NewObject and the garbage collector.
 */
#include "object/GarbageCollection.h"
#include "object/ObjectAllocator.h"
#include "object/Reflection.h"
#include <cstring>
#include <gtest/gtest.h>

namespace
{
struct FAllocatorCase
{
    const char* Name;
    size_t Size;
    size_t Alignment;
    uint32_t SlabSize;  // 0: from the heap
};

class ObjectAllocatorSizes : public testing::TestWithParam<FAllocatorCase>
{
};

// Sizes no object of the engine has, so no block freed elsewhere is handed out first.
TEST_P(ObjectAllocatorSizes, BlocksAskedForInARowLieEndToEndAndAligned)
{
    const FAllocatorCase& Case = GetParam();
    FObjectAllocator::FBlock Blocks[3];
    for (FObjectAllocator::FBlock& Block : Blocks)
        Block = FObjectAllocator::Allocate(Case.Size, Case.Alignment);
    for (const FObjectAllocator::FBlock& Block : Blocks)
    {
        EXPECT_EQ(Block.SlabSize, Case.SlabSize);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(Block.Memory) % Case.Alignment, 0u);
        std::memset(Block.Memory, 0xAB, Case.Size);  // the whole size is usable (ASan checks)
    }
    // Heap blocks have no promised distance between them, so adjacency is checked for slab blocks
    // alone.
    if (Case.SlabSize)
    {
        auto* First = static_cast<unsigned char*>(Blocks[0].Memory);
        EXPECT_EQ(static_cast<unsigned char*>(Blocks[1].Memory), First + Case.SlabSize);
        EXPECT_EQ(static_cast<unsigned char*>(Blocks[2].Memory), First + 2 * Case.SlabSize);
    }
    // Last first, so a repeated run is handed them in the same order.
    for (int32 Index = 2; Index >= 0; --Index)
        FObjectAllocator::Free(Blocks[Index].Memory, Blocks[Index].SlabSize, Case.Alignment);
}

// Expected slab sizes are the request rounded up to a multiple of 16 or of a wider alignment: 7001
// becomes 438 * 16 = 7008, and 6950 at alignment 32 becomes 218 * 32 = 6976.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectAllocatorSizes,
                         testing::Values(FAllocatorCase{"OddSizeRoundsToItsGranule", 7001, 16, 7008},
                                         FAllocatorCase{"WiderAlignmentRoundsToIt", 6950, 32, 6976},
                                         FAllocatorCase{"CacheLineAligned", 6900, 64, 6912},
                                         FAllocatorCase{"TooBigComesFromTheHeap", 9000, 16, 0},
                                         FAllocatorCase{"OverAlignedComesFromTheHeap", 6000, 128, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// 5000 and 5008 both round to 5008, while 5024 is the next size up.
TEST(ObjectAllocator, FreedBlockGoesToTheNextBlockOfItsSizeOnly)
{
    const FObjectAllocator::FBlock First = FObjectAllocator::Allocate(5008, 16);
    FObjectAllocator::Free(First.Memory, First.SlabSize, 16);

    // Asked for before the matching size, so a free list shared between sizes would hand out
    // First's block here and fail the test.
    const FObjectAllocator::FBlock Other = FObjectAllocator::Allocate(5024, 16);
    const FObjectAllocator::FBlock Again = FObjectAllocator::Allocate(5000, 16);

    EXPECT_NE(Other.Memory, First.Memory);
    EXPECT_EQ(Again.Memory, First.Memory);
    EXPECT_EQ(Again.SlabSize, First.SlabSize);
    FObjectAllocator::Free(Other.Memory, Other.SlabSize, 16);
    FObjectAllocator::Free(Again.Memory, Again.SlabSize, 16);
}
}

class UAllocatorTestThing : public UObject
{
    VCLASS(UAllocatorTestThing, UObject)
public:
    int32 Values[301] = {};  // a size no other object has, so no freed block comes first
};

VCLASS_REFLECT(UAllocatorTestThing, "/Script/EngineTests") {}

// Objects made in a row lie in a row; a collected object's memory holds the next one made.
TEST(ObjectAllocator, ObjectsMadeTogetherLieTogetherAndCollectedOnesMakeRoom)
{
    std::vector<UAllocatorTestThing*> Things;
    for (int32 Index = 0; Index < 4; ++Index)
        Things.push_back(NewObject<UAllocatorTestThing>());
    const auto Address = [](const UObject* Obj) { return reinterpret_cast<uintptr_t>(Obj); };
    const uintptr_t Stride = Address(Things[1]) - Address(Things[0]);
    // At least the object's size, so neighbours do not overlap, and less than 64 bytes more, which
    // leaves room for rounding but not for another object between them.
    EXPECT_GE(Stride, sizeof(UAllocatorTestThing));
    EXPECT_LT(Stride, sizeof(UAllocatorTestThing) + 64);
    EXPECT_EQ(Address(Things[3]) - Address(Things[2]), Stride);

    // Things[2] is left as the one unrooted object of the four, so the collection opens a gap
    // between live neighbours.
    for (UAllocatorTestThing* Thing : {Things[0], Things[1], Things[3]})
        Thing->AddToRoot();
    const TWeakObjectPtr<UAllocatorTestThing> Collected = Things[2];
    CollectGarbage();
    ASSERT_FALSE(Collected.IsValid());
    auto* Next = NewObject<UAllocatorTestThing>();
    // Things[2] now dangles; its value is compared as an address and never dereferenced.
    EXPECT_EQ(Address(Next), Address(Things[2]));
    EXPECT_EQ(Next->Values[0], 0);
    for (UAllocatorTestThing* Thing : {Things[0], Things[1], Things[3]})
        Thing->RemoveFromRoot();
}
