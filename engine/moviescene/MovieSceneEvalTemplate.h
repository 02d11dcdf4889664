#pragma once
// Evaluation: a context (the span of time evaluated this frame), type ids that tokens and saved
// state are filed under, and the template a track makes for each of its sections.
#include "moviescene/FrameTime.h"
#include "object/WeakObjectPtr.h"
#include <functional>

class UMovieSceneSection;
class FMovieScenePlayer;
class FMovieSceneExecutionTokens;

// What one evaluation covers: from the previous evaluation's time to the current one, both in
// FrameRate (the tick resolution of the evaluated tracks).
class FMovieSceneContext
{
public:
    FMovieSceneContext(FFrameTime InPreviousTime, FFrameTime InCurrentTime, FFrameRate InFrameRate)
        : PreviousTime(InPreviousTime), CurrentTime(InCurrentTime), FrameRate(InFrameRate)
    {
    }

    FFrameTime GetPreviousTime() const { return PreviousTime; }
    FFrameTime GetTime() const { return CurrentTime; }
    FFrameRate GetFrameRate() const { return FrameRate; }

private:
    FFrameTime PreviousTime;
    FFrameTime CurrentTime;
    FFrameRate FrameRate;
};

// Files tokens, producers and saved state by the C++ type that owns them: one id per type.
struct FMovieSceneAnimTypeID
{
    uint32 Value = 0;

    template <typename T>
    static FMovieSceneAnimTypeID For()
    {
        static const FMovieSceneAnimTypeID ID{Next()};
        return ID;
    }

    bool operator==(const FMovieSceneAnimTypeID&) const = default;

private:
    static uint32 Next();
};

template <>
struct std::hash<FMovieSceneAnimTypeID>
{
    size_t operator()(const FMovieSceneAnimTypeID& ID) const noexcept { return std::hash<uint32>()(ID.Value); }
};

// Made by a track for one of its sections. Evaluating it queues execution tokens; it changes no
// object itself.
class FMovieSceneEvalTemplate
{
public:
    virtual ~FMovieSceneEvalTemplate() = default;

    virtual void Evaluate(const FMovieSceneContext& Context, FMovieScenePlayer& Player, FMovieSceneExecutionTokens& ExecutionTokens) const = 0;

    void SetSourceSection(const UMovieSceneSection* Section);
    // The source section's easing at Time; 1 when the section is unknown or gone.
    float EvaluateEasing(const FFrameTime& Time) const;

private:
    TWeakObjectPtr<UMovieSceneSection> SourceSection;
};
