#pragma once
// A curve of float keys over frames, with an optional default for when it has no keys.
// Between keys the value moves in a straight line; before the first key and after the last it
// holds that key's value.
#include "moviescene/FrameTime.h"
#include <vector>

struct FMovieSceneFloatChannel
{
    VSTRUCT(FMovieSceneFloatChannel)
    std::vector<FFrameNumber> Times;  // ascending, one value per time
    std::vector<float> Values;
    float DefaultValue = 0.f;
    bool bHasDefaultValue = false;

    void SetDefault(float Value);
    void ClearDefault() { bHasDefaultValue = false; }
    // Adds a key, or replaces the value of the key already at Time.
    void AddKey(FFrameNumber Time, float Value);
    int32 GetNumKeys() const;
    // False when there is nothing to evaluate: no keys and no default.
    bool Evaluate(const FFrameTime& Time, float& OutValue) const;
};
