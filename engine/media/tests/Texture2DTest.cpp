// Transient textures: made on the game thread, filled through their first mip level, shown once
// their resource is updated.
#include "media/Texture2D.h"
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace
{
TEST(Texture2D, RefusesSizesAndFormatsItCannotHold)
{
    struct FCase
    {
        int32 SizeX;
        int32 SizeY;
        EPixelFormat Format;
    };
    // The last case has positive sizes and a supported format, but needs 65536 * 65536 * 4 =
    // 17179869184 bytes, more than an int32 can count.
    const FCase Cases[] = {
        {0, 4, PF_R8G8B8A8}, {4, 0, PF_R8G8B8A8}, {-1, 4, PF_R8G8B8A8}, {4, 4, PF_Unknown}, {65536, 65536, PF_R8G8B8A8},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(UTexture2D::CreateTransient(Case.SizeX, Case.SizeY, Case.Format), nullptr)
            << Case.SizeX << " x " << Case.SizeY << " format " << int32(Case.Format);
}

TEST(Texture2D, FilledMipShowsOnceTheResourceIsUpdated)
{
    UTexture2D* Texture = UTexture2D::CreateTransient(2, 1, PF_R8G8B8A8);
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 2);
    EXPECT_EQ(Texture->GetSizeY(), 1);
    EXPECT_EQ(Texture->GetPixelFormat(), PF_R8G8B8A8);
    EXPECT_TRUE(Texture->HasAnyFlags(RF_Transient));
    EXPECT_EQ(Texture->GetOuter(), GetTransientPackage());

    FByteBulkData& Bulk = Texture->GetPlatformData()->Mips[0].BulkData;
    // 2 x 1 pixels at 4 bytes each; the memcpy below relies on this size, so a mismatch stops the
    // test.
    ASSERT_EQ(Bulk.GetBulkDataSize(), 8);
    const uint8 Pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    void* Mip = Bulk.Lock(LOCK_READ_WRITE);
    ASSERT_NE(Mip, nullptr);
    EXPECT_EQ(Bulk.Lock(LOCK_READ_WRITE), nullptr) << "a locked mip cannot be locked again";
    std::memcpy(Mip, Pixels, sizeof(Pixels));
    Bulk.Unlock();

    // Lock gave a pointer straight into the mip's storage, so the bytes are already written there,
    // yet the resource stays empty until UpdateResource copies them.
    EXPECT_FALSE(Texture->HasResource());
    EXPECT_TRUE(Texture->GetResourcePixels().empty());
    Texture->UpdateResource();
    EXPECT_TRUE(Texture->HasResource());
    EXPECT_EQ(Texture->GetResourcePixels(), std::vector<uint8>(Pixels, Pixels + 8));
}

TEST(Texture2D, IsNotMadeOffTheGameThread)
{
    // Starts as a non-null marker that is never dereferenced, so a null at the end can only have
    // come from the call.
    UTexture2D* Made = reinterpret_cast<UTexture2D*>(1);
    // Joining at once makes the thread's write to Made visible before it is read below.
    std::thread([&] { Made = UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8); }).join();
    EXPECT_EQ(Made, nullptr);
}
}  // namespace
