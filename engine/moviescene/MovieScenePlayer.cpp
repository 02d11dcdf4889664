/*
 * Plays a track in two phases: templates of the sections active at the context's time queue into a
 * token list local to the call, then that list is applied to the one bound object. A token can
 * call back to save the object's state, which goes through the producer registered for its type.
 */
#include "moviescene/MovieScenePlayer.h"
#include "moviescene/MovieSceneExecutionTokens.h"
#include "moviescene/MovieSceneSection.h"
#include "moviescene/MovieSceneTrack.h"

void FMovieScenePlayer::Evaluate(const UMovieSceneTrack& Track, const FMovieSceneContext& Context, UObject* BoundObject)
{
    FMovieSceneExecutionTokens Tokens;
    // A copy: a template may not touch the track, but an edit in a token must not move the walk.
    const std::vector<UMovieSceneSection*> Sections = Track.GetAllSections();
    for (const UMovieSceneSection* Section : Sections)
    {
        if (!IsValid(Section) || !Section->GetRange().Contains(Context.GetTime()))
            continue;
        if (std::unique_ptr<FMovieSceneEvalTemplate> Template = Track.CreateTemplateForSection(*Section))
        {
            Template->SetSourceSection(Section);
            Template->Evaluate(Context, *this, Tokens);
        }
    }
    // Applied after the loop, so sections that share a type have added to its token before it
    // runs.
    UObject* const Bound[] = {BoundObject};
    Tokens.Apply(Bound, *this);
}

void FMovieScenePlayer::RegisterSharedProducer(FMovieSceneAnimTypeID TypeID, const FProducerFactory& Make)
{
    // Indexing makes an empty slot for a new id; a filled slot keeps its producer.
    std::unique_ptr<IMovieScenePreAnimatedTokenProducer>& Producer = SharedProducers[TypeID];
    if (!Producer)
        Producer = Make();
}

const IMovieScenePreAnimatedTokenProducer* FMovieScenePlayer::FindSharedProducer(FMovieSceneAnimTypeID TypeID) const
{
    const auto Found = SharedProducers.find(TypeID);
    return Found != SharedProducers.end() ? Found->second.get() : nullptr;
}

void FMovieScenePlayer::SavePreAnimatedState(UObject& Object, FMovieSceneAnimTypeID TypeID)
{
    if (const IMovieScenePreAnimatedTokenProducer* Producer = FindSharedProducer(TypeID))
        PreAnimatedState.Save(Object, TypeID, *Producer);
}
