#pragma once
// A track of a cinematic: the sections it holds and the evaluation template it makes for each.
// Each kind of track keeps its own sections.
#include "moviescene/FrameTime.h"
#include <memory>
#include <vector>

class UMovieSceneSection;
class FMovieSceneEvalTemplate;

class UMovieSceneTrack : public UObject
{
    VCLASS(UMovieSceneTrack, UObject)
public:
    virtual bool IsEmpty() const = 0;
    virtual void RemoveAllAnimationData() = 0;
    virtual bool SupportsType(const UClass* SectionClass) const = 0;
    virtual void AddSection(UMovieSceneSection& Section) = 0;
    // A new section of the track's kind, with the track as its outer; not added yet.
    virtual UMovieSceneSection* CreateNewSection() = 0;
    virtual const std::vector<UMovieSceneSection*>& GetAllSections() const = 0;
    virtual bool HasSection(const UMovieSceneSection& Section) const = 0;
    virtual void RemoveSection(UMovieSceneSection& Section) = 0;
    // None for a section the track cannot evaluate.
    virtual std::unique_ptr<FMovieSceneEvalTemplate> CreateTemplateForSection(const UMovieSceneSection& Section) const = 0;

    // The tick resolution the track's sections count in.
    FFrameRate GetTickResolution() const;
};
