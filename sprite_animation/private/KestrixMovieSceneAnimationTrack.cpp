/*
 * Keeps the sections of a cinematic track that plays animation sequences. AddNewAnimation gets a
 * section from CreateNewSection, sizes it to its sequence and adds it, and
 * CreateTemplateForSection wraps a section for evaluation. Sections are found and removed by
 * address, so two with equal contents stay distinct.
 */
#include "KestrixMovieSceneAnimationTrack.h"
#include "KestrixMovieSceneAnimationSection.h"
#include "KestrixMovieSceneAnimationTemplate.h"
#include <algorithm>

VCLASS_REFLECT(UKestrixMovieSceneAnimationTrack, "/Script/Kestrix")
{
    B.Property("AnimationSections", &UKestrixMovieSceneAnimationTrack::AnimationSections, CPF_None);
}

bool UKestrixMovieSceneAnimationTrack::SupportsType(const UClass* SectionClass) const
{
    // An exact match: a class derived from the animation section is refused too.
    return SectionClass == UKestrixMovieSceneAnimationSection::StaticClass();
}

UMovieSceneSection* UKestrixMovieSceneAnimationTrack::CreateNewSection()
{
    return NewObject<UKestrixMovieSceneAnimationSection>(this);
}

bool UKestrixMovieSceneAnimationTrack::HasSection(const UMovieSceneSection& Section) const
{
    return std::ranges::find(AnimationSections, &Section) != AnimationSections.end();
}

void UKestrixMovieSceneAnimationTrack::RemoveSection(UMovieSceneSection& Section)
{
    std::erase(AnimationSections, &Section);
}

std::unique_ptr<FMovieSceneEvalTemplate> UKestrixMovieSceneAnimationTrack::CreateTemplateForSection(const UMovieSceneSection& Section) const
{
    const auto* AnimationSection = Cast<UKestrixMovieSceneAnimationSection>(&Section);
    if (!AnimationSection)
        return nullptr;
    return std::make_unique<FKestrixMovieSceneAnimationTemplate>(*AnimationSection);
}

UKestrixMovieSceneAnimationSection* UKestrixMovieSceneAnimationTrack::AddNewAnimation(FFrameNumber KeyTime, UKestrixAnimSequence* AnimSequence)
{
    // The cast is unchecked and relies on CreateNewSection making this very class.
    auto* Section = static_cast<UKestrixMovieSceneAnimationSection*>(CreateNewSection());
    Section->Params.Animation = AnimSequence;
    // Params gives the duration, so the animation is set before this: a key at tick 100 and a
    // duration of 50 ticks give a range from 100 to 150.
    Section->SetRange(FFrameNumberRange(KeyTime, KeyTime + Section->Params.GetSequenceDurationInTicks(GetTickResolution())));
    AddSection(*Section);
    return Section;
}
