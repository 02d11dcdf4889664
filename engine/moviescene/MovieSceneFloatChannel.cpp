/*
 * Keeps float keys as two parallel arrays and finds them by binary search. Adding a key first cuts
 * both arrays to their common length, so an index found among the times fits the values too;
 * evaluation changes nothing and looks at that many entries. Both searches count on the times
 * being in ascending order.
 */
#include "moviescene/MovieSceneFloatChannel.h"
#include <algorithm>

VSTRUCT_REFLECT(FMovieSceneFloatChannel, "/Script/MovieScene")
{
    B.Property("Times", &FMovieSceneFloatChannel::Times);
    B.Property("Values", &FMovieSceneFloatChannel::Values);
    B.Property("DefaultValue", &FMovieSceneFloatChannel::DefaultValue);
    B.Property("bHasDefaultValue", &FMovieSceneFloatChannel::bHasDefaultValue);
}

void FMovieSceneFloatChannel::SetDefault(float Value)
{
    DefaultValue = Value;
    bHasDefaultValue = true;
}

int32 FMovieSceneFloatChannel::GetNumKeys() const
{
    // Both arrays are editable; a stray extra time or value has no partner and is no key.
    return static_cast<int32>(std::min(Times.size(), Values.size()));
}

void FMovieSceneFloatChannel::AddKey(FFrameNumber Time, float Value)
{
    // This cut cannot change the smaller length, so the second call gives the same count.
    Times.resize(GetNumKeys());
    Values.resize(GetNumKeys());
    const auto At = std::lower_bound(Times.begin(), Times.end(), Time);
    const auto Index = At - Times.begin();
    if (At != Times.end() && *At == Time)
    {
        Values[Index] = Value;
        return;
    }
    Times.insert(At, Time);
    Values.insert(Values.begin() + Index, Value);
}

bool FMovieSceneFloatChannel::Evaluate(const FFrameTime& Time, float& OutValue) const
{
    const int32 Keys = GetNumKeys();
    if (Keys == 0)
    {
        OutValue = DefaultValue;
        return bHasDefaultValue;
    }
    const auto End = Times.begin() + Keys;
    // Finds the first key after Time, so a time right on a key takes that key as its left end.
    const auto Next = std::upper_bound(Times.begin(), End, Time, [](const FFrameTime& T, FFrameNumber Key) { return T < FFrameTime(Key); });
    if (Next == Times.begin())
        OutValue = Values.front();
    else if (Next == End)
        OutValue = Values[Keys - 1];
    else
    {
        const auto Index = Next - Times.begin();
        const double From = Times[Index - 1].Value;
        const double Span = double(Times[Index].Value) - From;  // not above 0 only when the keys were edited out of order
        const double Alpha = Span > 0.0 ? (Time.AsDecimal() - From) / Span : 0.0;
        // With value 0 at frame 0 and 0.5 at frame 100, time 25 gives an Alpha of 0.25 and the
        // value 0.125.
        OutValue = static_cast<float>(Values[Index - 1] + (Values[Index] - Values[Index - 1]) * Alpha);
    }
    return true;
}
