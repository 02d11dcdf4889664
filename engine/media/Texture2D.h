#pragma once
// Textures made at run time from pixels the game produces itself (avatars, icons). The headless
// engine renders nothing: a texture's render resource is the copy of its first mip level that
// UpdateResource takes, which is what a renderer would show and what tests read back.
#include "object/Object.h"
#include <vector>

enum EPixelFormat : uint8
{
    PF_Unknown = 0,
    PF_B8G8R8A8 = 2,
    PF_R8G8B8A8 = 30,
};

// Bytes per pixel of a format this engine can make textures in; 0 for any other.
int32 GetPixelFormatBytes(EPixelFormat Format);

enum ELockFlags : uint32
{
    LOCK_READ_ONLY = 1,
    LOCK_READ_WRITE = 2,
};

// The bytes of one mip level, written between Lock and Unlock.
class FByteBulkData
{
public:
    // Null while already locked.
    void* Lock(uint32 LockFlags);
    void Unlock() { bLocked = false; }
    bool IsLocked() const { return bLocked; }
    int64 GetBulkDataSize() const { return static_cast<int64>(Bytes.size()); }

    // Sized, zero-filled, by the texture that owns it.
    void Allocate(size_t Size) { Bytes.assign(Size, 0); }
    const std::vector<uint8>& GetBytes() const { return Bytes; }

private:
    std::vector<uint8> Bytes;
    bool bLocked = false;
};

struct FTexture2DMipMap
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    FByteBulkData BulkData;
};

struct FTexturePlatformData
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    EPixelFormat PixelFormat = PF_Unknown;
    std::vector<FTexture2DMipMap> Mips;
};

class UTexture2D : public UObject
{
    VCLASS(UTexture2D, UObject)
public:
    UTexture2D() = default;

    // A texture of one zero-filled mip level in the transient package. Null for a size of 0 or
    // less, a size whose bytes do not fit in 32 bits, a format other than 8-bit RGBA or BGRA, or
    // a call off the game thread (objects are made on the game thread only).
    static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8,
                                       FName InName = FName());

    int32 GetSizeX() const { return PlatformData.SizeX; }
    int32 GetSizeY() const { return PlatformData.SizeY; }
    EPixelFormat GetPixelFormat() const { return PlatformData.PixelFormat; }
    FTexturePlatformData* GetPlatformData() { return &PlatformData; }
    const FTexturePlatformData* GetPlatformData() const { return &PlatformData; }

    // Takes the first mip level's bytes as the render resource.
    virtual void UpdateResource();
    bool HasResource() const { return bHasResource; }
    // What the render resource shows: the first mip level as it was at the last UpdateResource.
    const std::vector<uint8>& GetResourcePixels() const { return ResourcePixels; }

    // Textures made at run time are never streamed in and out.
    bool NeverStream = false;

private:
    FTexturePlatformData PlatformData;
    std::vector<uint8> ResourcePixels;
    bool bHasResource = false;
};
