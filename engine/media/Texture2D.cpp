/*
 * Makes textures from pixels written at run time. CreateTransient sizes one zeroed mip level, the
 * caller fills it between Lock and Unlock, and UpdateResource copies those bytes into a separate
 * buffer. Writes made after that copy stay out of the resource until the next UpdateResource.
 */
#include "media/Texture2D.h"
#include "core/Log.h"
#include "core/Thread.h"
#include "object/Reflection.h"
#include <limits>

VCLASS_REFLECT(UTexture2D, "/Script/Engine") { B.Property("NeverStream", &UTexture2D::NeverStream); }

namespace
{
DEFINE_LOG_CATEGORY(LogTexture);
}

int32 GetPixelFormatBytes(EPixelFormat Format) { return (Format == PF_B8G8R8A8 || Format == PF_R8G8B8A8) ? 4 : 0; }

void* FByteBulkData::Lock(uint32 LockFlags)
{
    if (bLocked)
        return nullptr;
    bLocked = true;
    return Bytes.data();
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, FName InName)
{
    const int64 PixelBytes = GetPixelFormatBytes(InFormat);
    // Unsupported formats are refused here too, because GetPixelFormatBytes gives 0 for them.
    const bool bFits = InSizeX > 0 && InSizeY > 0 && PixelBytes > 0 &&
                       int64(InSizeX) * InSizeY * PixelBytes <= std::numeric_limits<int32>::max();
    if (!bFits)
    {
        VLOG(LogTexture, Warning, "Invalid parameters for a transient texture: %d x %d, format %d", InSizeX, InSizeY,
             int32(InFormat));
        return nullptr;
    }
    // Checked before NewObject, so a refused call leaves no object behind.
    if (!IsInGameThread())
    {
        VLOG(LogTexture, Error, "A transient texture can only be made on the game thread");
        return nullptr;
    }
    UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), nullptr, InName, RF_Transient);
    FTexturePlatformData& Data = Texture->PlatformData;
    Data.SizeX = InSizeX;
    Data.SizeY = InSizeY;
    Data.PixelFormat = InFormat;
    FTexture2DMipMap& Mip = Data.Mips.emplace_back();
    Mip.SizeX = InSizeX;
    Mip.SizeY = InSizeY;
    Mip.BulkData.Allocate(size_t(InSizeX) * size_t(InSizeY) * size_t(PixelBytes));
    return Texture;
}

void UTexture2D::UpdateResource()
{
    // A copy, not a reference, so relocking the mip does not disturb what is shown. A texture
    // without mips gets empty pixels but still counts as having a resource.
    ResourcePixels = PlatformData.Mips.empty() ? std::vector<uint8>() : PlatformData.Mips[0].BulkData.GetBytes();
    bHasResource = true;
}
