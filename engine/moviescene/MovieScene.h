#pragma once
// A cinematic's data: the rate its tracks and sections count time in (ticks) and the rate it is
// shown at. Tracks are made with the movie scene as their outer.
#include "moviescene/FrameTime.h"

class UMovieScene : public UObject
{
    VCLASS(UMovieScene, UObject)
public:
    static constexpr FFrameRate DefaultTickResolution{24000, 1};
    static constexpr FFrameRate DefaultDisplayRate{30, 1};

    UMovieScene() = default;

    FFrameRate TickResolution = DefaultTickResolution;
    FFrameRate DisplayRate = DefaultDisplayRate;

    FFrameRate GetTickResolution() const { return TickResolution; }
    FFrameRate GetDisplayRate() const { return DisplayRate; }
};

// The tick resolution of the movie scene that Object belongs to (through its outers); the
// default one for an object outside any movie scene.
FFrameRate GetOwningTickResolution(const UObject* Object);
