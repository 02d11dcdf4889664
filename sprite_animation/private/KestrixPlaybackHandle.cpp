/*
 * Registers the playback handle class as abstract, to be used only through derived classes.
 */
#include "KestrixPlaybackHandle.h"

VCLASS_REFLECT(UKestrixPlaybackHandle, "/Script/Kestrix")
{
    B.ClassFlags(CLASS_Abstract);
}
