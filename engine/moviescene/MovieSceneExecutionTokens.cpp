/*
 * Runs the queued tokens in turn on the objects, checking validity before each execution and
 * leaving the tokens queued.
 */
#include "moviescene/MovieSceneExecutionTokens.h"

void FMovieSceneExecutionTokens::Apply(std::span<UObject* const> Objects, FMovieScenePlayer& Player)
{
    for (auto& Entry : Tokens)
        for (UObject* Object : Objects)
            if (IsValid(Object))
                Entry.second->Execute(*Object, Player);
}
