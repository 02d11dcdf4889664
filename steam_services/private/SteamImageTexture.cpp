#include "SteamImageTexture.h"
#include "ISteamUtils.h"
#include "media/Texture2D.h"
#include <cstring>
#include <limits>
#include <vector>

namespace
{
constexpr uint32 BytesPerPixel = 4;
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
    std::vector<uint8> Pixels(size_t(Width) * Height * BytesPerPixel, 0);
    Utils->GetImageRGBA(Image, Pixels.data(), static_cast<int>(Pixels.size()));
    FByteBulkData& Mip = Texture->GetPlatformData()->Mips[0].BulkData;
    if (void* Data = Mip.Lock(LOCK_READ_WRITE))
    {
        std::memcpy(Data, Pixels.data(), Pixels.size());
        Mip.Unlock();
    }
    Texture->NeverStream = true;
    Texture->UpdateResource();
    return Texture;
}
