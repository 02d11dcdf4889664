#pragma once
// Steam's images (avatars, achievement icons) as textures. Textures are objects, so this runs on
// the game thread only; event handlers hand the image handle over and the texture is made in the
// posted game-thread work.
#include "core/CoreTypes.h"

class UTexture2D;

namespace QuillonSteam
{
// A transient 8-bit RGBA texture holding the image's pixels; null when Steam's utilities are
// missing or Steam gives the image no size.
UTexture2D* ImageToTexture(int32 Image);
}  // namespace QuillonSteam
