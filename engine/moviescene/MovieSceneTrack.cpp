/*
 * Registers the track class and gets its tick resolution through GetOwningTickResolution.
 */
#include "moviescene/MovieSceneTrack.h"
#include "moviescene/MovieScene.h"

VCLASS_REFLECT(UMovieSceneTrack, "/Script/MovieScene") {}

FFrameRate UMovieSceneTrack::GetTickResolution() const
{
    return GetOwningTickResolution(this);
}
