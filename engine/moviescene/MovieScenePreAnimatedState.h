#pragma once
// What an object looked like before a cinematic animated it, so stopping the cinematic can put
// it back. A producer caches an object's state (once per object and type) and the token it
// returns restores it.
#include "moviescene/MovieSceneEvalTemplate.h"
#include <memory>
#include <vector>

class IMovieScenePreAnimatedToken
{
public:
    virtual ~IMovieScenePreAnimatedToken() = default;
    virtual void RestoreState(UObject& Object, FMovieScenePlayer& Player) = 0;
};

class IMovieScenePreAnimatedTokenProducer
{
public:
    virtual ~IMovieScenePreAnimatedTokenProducer() = default;
    // Takes the state the cinematic is about to change; the token puts it back.
    virtual std::unique_ptr<IMovieScenePreAnimatedToken> CacheExistingState(UObject& Object) const = 0;
    // Right after caching, before the cinematic's first change.
    virtual void InitializeObjectForAnimation(UObject& Object) const {}
};

class FMovieScenePreAnimatedState
{
public:
    // Caches Object's state for TypeID unless it is cached already.
    void Save(UObject& Object, FMovieSceneAnimTypeID TypeID, const IMovieScenePreAnimatedTokenProducer& Producer);
    bool Contains(const UObject& Object, FMovieSceneAnimTypeID TypeID) const;
    // Restores every cached state, latest first, on the objects still alive; forgets them all.
    void RestoreAll(FMovieScenePlayer& Player);

private:
    struct FEntry
    {
        TWeakObjectPtr<UObject> Object;
        FMovieSceneAnimTypeID TypeID;
        std::unique_ptr<IMovieScenePreAnimatedToken> Token;
    };
    std::vector<FEntry> Entries;
};
