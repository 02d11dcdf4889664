#pragma once
// Plays tracks onto bound objects: evaluates the sections of a track that are active at the
// current time, runs the tokens they queued for the bound object, and keeps the state saved
// before the first change so that stopping can restore it. Game thread only.
#include "moviescene/MovieScenePreAnimatedState.h"
#include <functional>
#include <unordered_map>

class UMovieSceneTrack;

class FMovieScenePlayer
{
public:
    using FProducerFactory = std::function<std::unique_ptr<IMovieScenePreAnimatedTokenProducer>()>;

    FMovieScenePlayer() = default;
    FMovieScenePlayer(const FMovieScenePlayer&) = delete;
    FMovieScenePlayer& operator=(const FMovieScenePlayer&) = delete;

    // Evaluates the track's sections whose range holds the context's time (the context counts in
    // the track's tick resolution), then runs what they queued for BoundObject.
    void Evaluate(const UMovieSceneTrack& Track, const FMovieSceneContext& Context, UObject* BoundObject);

    // The producer shared by everything of TypeID: Make runs only while there is none.
    void RegisterSharedProducer(FMovieSceneAnimTypeID TypeID, const FProducerFactory& Make);
    const IMovieScenePreAnimatedTokenProducer* FindSharedProducer(FMovieSceneAnimTypeID TypeID) const;

    // Caches Object's state with TypeID's shared producer (once); nothing without a producer.
    void SavePreAnimatedState(UObject& Object, FMovieSceneAnimTypeID TypeID);
    bool HasPreAnimatedState(const UObject& Object, FMovieSceneAnimTypeID TypeID) const { return PreAnimatedState.Contains(Object, TypeID); }
    // Puts back everything the cinematic changed (when it stops).
    void RestorePreAnimatedState() { PreAnimatedState.RestoreAll(*this); }

private:
    std::unordered_map<FMovieSceneAnimTypeID, std::unique_ptr<IMovieScenePreAnimatedTokenProducer>> SharedProducers;
    FMovieScenePreAnimatedState PreAnimatedState;
};
