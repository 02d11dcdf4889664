#include "moviescene/MovieScenePreAnimatedState.h"

void FMovieScenePreAnimatedState::Save(UObject& Object, FMovieSceneAnimTypeID TypeID, const IMovieScenePreAnimatedTokenProducer& Producer)
{
    if (Contains(Object, TypeID))
        return;
    std::unique_ptr<IMovieScenePreAnimatedToken> Token = Producer.CacheExistingState(Object);
    Producer.InitializeObjectForAnimation(Object);
    // Kept even without a token, so the state is cached once only.
    Entries.push_back({&Object, TypeID, std::move(Token)});
}

bool FMovieScenePreAnimatedState::Contains(const UObject& Object, FMovieSceneAnimTypeID TypeID) const
{
    for (const FEntry& Entry : Entries)
        if (Entry.TypeID == TypeID && Entry.Object.Get() == &Object)
            return true;
    return false;
}

void FMovieScenePreAnimatedState::RestoreAll(FMovieScenePlayer& Player)
{
    // Taken out first: a restore that saves state again starts a fresh list.
    std::vector<FEntry> Restoring = std::move(Entries);
    Entries.clear();
    for (auto It = Restoring.rbegin(); It != Restoring.rend(); ++It)
        if (UObject* Object = It->Object.Get(); Object && It->Token)
            It->Token->RestoreState(*Object, Player);
}
