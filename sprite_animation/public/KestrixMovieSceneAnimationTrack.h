#pragma once
// The Sequencer track that animates a sprite actor: its sections play Kestrix sequences in the
// override slots of the bound actor's (or component's) anim instance, reached through the
// Sequencer-source interface.
#include "moviescene/MovieSceneTrack.h"

class UKestrixAnimSequence;
class UKestrixMovieSceneAnimationSection;

class UKestrixMovieSceneAnimationTrack : public UMovieSceneTrack
{
    VCLASS(UKestrixMovieSceneAnimationTrack, UMovieSceneTrack)
public:
    UKestrixMovieSceneAnimationTrack() = default;

    std::vector<UMovieSceneSection*> AnimationSections;

    bool IsEmpty() const override { return AnimationSections.empty(); }
    void RemoveAllAnimationData() override { AnimationSections.clear(); }
    // Exactly the Kestrix animation section, not kinds derived from it.
    bool SupportsType(const UClass* SectionClass) const override;
    void AddSection(UMovieSceneSection& Section) override { AnimationSections.push_back(&Section); }
    UMovieSceneSection* CreateNewSection() override;
    const std::vector<UMovieSceneSection*>& GetAllSections() const override { return AnimationSections; }
    bool HasSection(const UMovieSceneSection& Section) const override;
    // Every occurrence.
    void RemoveSection(UMovieSceneSection& Section) override;
    // None for a section that is not a Kestrix animation section.
    std::unique_ptr<FMovieSceneEvalTemplate> CreateTemplateForSection(const UMovieSceneSection& Section) const override;

    // A section playing AnimSequence once from KeyTime, added to the track.
    UKestrixMovieSceneAnimationSection* AddNewAnimation(FFrameNumber KeyTime, UKestrixAnimSequence* AnimSequence);
};
