/*
 * Numbers types for filing tokens and state, and lets a template read its section's easing through
 * a weak pointer.
 */
#include "moviescene/MovieSceneEvalTemplate.h"
#include "moviescene/MovieSceneSection.h"
#include <atomic>

uint32 FMovieSceneAnimTypeID::Next()
{
    // 0 stays free for "no type".
    static std::atomic<uint32> Last{0};
    // Incrementing first makes 1 the first id, and the atomic keeps ids distinct across threads.
    return ++Last;
}

void FMovieSceneEvalTemplate::SetSourceSection(const UMovieSceneSection* Section)
{
    SourceSection = Section;
}

float FMovieSceneEvalTemplate::EvaluateEasing(const FFrameTime& Time) const
{
    const UMovieSceneSection* Section = SourceSection.Get();
    return Section ? Section->EvaluateEasing(Time) : 1.f;
}
