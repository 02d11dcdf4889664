/*
 * Registers the fields of a playback entry, its sequence, time, weight and layer values, so that
 * reflection can reach them by name.
 */
#include "KestrixPlaybackEntry.h"
#include "KestrixAnimSequence.h"

VSTRUCT_REFLECT(FKestrixPlaybackEntry, "/Script/Kestrix")
{
    B.Property("Sequence", &FKestrixPlaybackEntry::Sequence);
    B.Property("Time", &FKestrixPlaybackEntry::Time);
    B.Property("Weight", &FKestrixPlaybackEntry::Weight);
    B.Property("LayerIndex", &FKestrixPlaybackEntry::LayerIndex);
    B.Property("LayerWeight", &FKestrixPlaybackEntry::LayerWeight);
}
