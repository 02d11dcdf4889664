#pragma once
// How a Kestrix animation section is evaluated: the cinematic's time maps to a time of the
// section's sequence, and each frame the sections of a track become one execution token that
// puts their sequences into the bound anim instance's override slots (where the graph's
// override-slot nodes show them) and queues their notifies on its player.
#include "KestrixMovieSceneAnimationSection.h"
#include "moviescene/MovieSceneEvalTemplate.h"

struct FKestrixMovieSceneAnimationSectionTemplateParams : FKestrixMovieSceneAnimationParams
{
    VSTRUCT_CHILD(FKestrixMovieSceneAnimationSectionTemplateParams, FKestrixMovieSceneAnimationParams)
    FKestrixMovieSceneAnimationSectionTemplateParams() = default;
    FKestrixMovieSceneAnimationSectionTemplateParams(const FKestrixMovieSceneAnimationParams& InParams, const FFrameNumberRange& SectionRange);

    FFrameNumber SectionStartTime;  // first frame, inclusive
    FFrameNumber SectionEndTime;    // end frame, exclusive

    // The sequence time in seconds shown at Time (counted in FrameRate): looped over the played
    // part, run backwards when bReverse, and never outside the sequence.
    float MapTimeToAnimation(const FFrameTime& Time, FFrameRate FrameRate) const;
    // The seconds of the sequence played from PreviousTime to Time, signed by the direction of
    // play (the rate's sign, turned round by bReverse). Unlike the difference of the two mapped
    // times it does not change sign where the sequence loops.
    float MapStepToAnimation(const FFrameTime& PreviousTime, const FFrameTime& Time, FFrameRate FrameRate) const;

private:
    // Seconds played since the section's start at Time, before looping.
    float PlayedSeconds(const FFrameTime& Time, FFrameRate FrameRate) const;
};

class FKestrixMovieSceneAnimationTemplate : public FMovieSceneEvalTemplate
{
public:
    explicit FKestrixMovieSceneAnimationTemplate(const UKestrixMovieSceneAnimationSection& Section);

    // The id that this template's tokens and saved state are filed under.
    static FMovieSceneAnimTypeID GetAnimTypeID();

    // Queues nothing for a section without a sequence (or whose sequence is gone).
    void Evaluate(const FMovieSceneContext& Context, FMovieScenePlayer& Player, FMovieSceneExecutionTokens& ExecutionTokens) const override;

    const FKestrixMovieSceneAnimationSectionTemplateParams& GetParams() const { return Params; }

private:
    FKestrixMovieSceneAnimationSectionTemplateParams Params;
};
