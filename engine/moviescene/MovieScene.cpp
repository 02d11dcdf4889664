/*
 * Registers a movie scene's two rates for reflection and looks up the tick resolution that applies
 * to an object, with null getting the default.
 */
#include "moviescene/MovieScene.h"

VCLASS_REFLECT(UMovieScene, "/Script/MovieScene")
{
    B.Property("TickResolution", &UMovieScene::TickResolution);
    B.Property("DisplayRate", &UMovieScene::DisplayRate);
}

FFrameRate GetOwningTickResolution(const UObject* Object)
{
    const UMovieScene* MovieScene = Object ? Object->GetTypedOuter<UMovieScene>() : nullptr;
    return MovieScene ? MovieScene->GetTickResolution() : UMovieScene::DefaultTickResolution;
}
