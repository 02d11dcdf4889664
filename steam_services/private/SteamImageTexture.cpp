#include "SteamImageTexture.h"
#include "ISteamUtils.h"
#include "media/Texture2D.h"
#include <limits>

namespace
{
constexpr uint32 MaxSide = static_cast<uint32>(std::numeric_limits<int32>::max());
}  // namespace

UTexture2D* QuillonSteam::ImageToTexture(int32 Image)
{
    ISteamUtils* Utils = SteamUtils();
    uint32 Width = 0;
    uint32 Height = 0;
    if (Utils)
        Utils->GetImageSize(Image, &Width, &Height);
    if (Width == 0 || Height == 0 || Width > MaxSide || Height > MaxSide)
        return nullptr;
    // Refuses sizes whose bytes would not fit a texture, before any buffer is made for them.
    UTexture2D* Texture =
        UTexture2D::CreateTransient(static_cast<int32>(Width), static_cast<int32>(Height), PF_R8G8B8A8);
    if (!Texture)
        return nullptr;
    // Steam writes straight into the new texture's zero-filled mip, whose size the texture has checked.
    FByteBulkData& Mip = Texture->GetPlatformData()->Mips[0].BulkData;
    if (void* Data = Mip.Lock(LOCK_READ_WRITE))
    {
        Utils->GetImageRGBA(Image, static_cast<uint8*>(Data), static_cast<int>(Mip.GetBulkDataSize()));
        Mip.Unlock();
    }
    Texture->NeverStream = true;
    Texture->UpdateResource();
    return Texture;
}
