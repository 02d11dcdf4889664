/*
 * Saves a record through one struct's reflected properties and loads the bytes through another's,
 * to pin down what a load does when the two differ. SaveOld writes an FTaggedOld for both tests.
 * The first reads it whole into an FTaggedNew and checks each field; the second reads shortened
 * copies and expects an error each time.
 */
#include "object/Reflection.h"
#include "object/TaggedProperties.h"
#include "serialization/MemoryArchive.h"
#include <gtest/gtest.h>

// The same record as saved by older code and as read by newer code.
struct FTaggedInner
{
    VSTRUCT(FTaggedInner)
    int32 Count = 0;
};

struct FTaggedOld
{
    VSTRUCT(FTaggedOld)
    int32 Kept = 0;
    FString Removed;
    int32 Retyped = 0;
    FTaggedInner Inner;
    float Last = 0.f;
};

struct FTaggedNew
{
    VSTRUCT(FTaggedNew)
    float Last = 0.f;
    // FTaggedOld has no such property, so the 5 must survive the load; a zero default could not be
    // told from a cleared field.
    int32 Added = 5;
    // An int32 under the same name in FTaggedOld: the 99 saved there must not arrive, and
    // "default" must stay.
    FString Retyped = "default";
    FTaggedInner Inner;
    int32 Kept = 0;
};

VSTRUCT_REFLECT(FTaggedInner, "/Script/SerializationTests") { B.Property("Count", &FTaggedInner::Count); }

VSTRUCT_REFLECT(FTaggedOld, "/Script/SerializationTests")
{
    B.Property("Kept", &FTaggedOld::Kept);
    B.Property("Removed", &FTaggedOld::Removed);
    B.Property("Retyped", &FTaggedOld::Retyped);
    B.Property("Inner", &FTaggedOld::Inner);
    B.Property("Last", &FTaggedOld::Last);
}

VSTRUCT_REFLECT(FTaggedNew, "/Script/SerializationTests")
{
    B.Property("Last", &FTaggedNew::Last);
    B.Property("Added", &FTaggedNew::Added);
    B.Property("Retyped", &FTaggedNew::Retyped);
    B.Property("Inner", &FTaggedNew::Inner);
    B.Property("Kept", &FTaggedNew::Kept);
}

namespace
{
std::vector<uint8> SaveOld()
{
    FTaggedOld Old;
    Old.Kept = 11;
    Old.Removed = "a removed property's value";
    Old.Retyped = 99;
    Old.Inner.Count = 3;
    Old.Last = 2.5f;
    std::vector<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    SerializeTaggedProperties(Writer, FTaggedOld::StaticStruct(), &Old);
    EXPECT_FALSE(Writer.IsError());
    return Bytes;
}
}

TEST(TaggedProperties, LoadsByNameAndSkipsUnknownOrRetypedProperties)
{
    const std::vector<uint8> Bytes = SaveOld();
    FTaggedNew New;
    FMemoryReader Reader(Bytes);
    SerializeTaggedProperties(Reader, FTaggedNew::StaticStruct(), &New);
    ASSERT_FALSE(Reader.IsError());
    // Values without a place in FTaggedNew must still be read past, so nothing may remain.
    EXPECT_EQ(Reader.RemainingBytes(), 0);
    EXPECT_EQ(New.Kept, 11);
    EXPECT_EQ(New.Last, 2.5f);
    EXPECT_EQ(New.Inner.Count, 3);
    EXPECT_EQ(New.Added, 5);
    EXPECT_EQ(New.Retyped, "default");
}

TEST(TaggedProperties, CutDataPutsTheArchiveInError)
{
    const std::vector<uint8> Bytes = SaveOld();
    // No bytes at all, six, half, and all but the last one.
    for (size_t Cut : {size_t(0), size_t(6), Bytes.size() / 2, Bytes.size() - 1})
    {
        FTaggedNew New;
        FMemoryReader Reader(Bytes.data(), static_cast<int64>(Cut));
        SerializeTaggedProperties(Reader, FTaggedNew::StaticStruct(), &New);
        EXPECT_TRUE(Reader.IsError()) << Cut;
    }
}
