#pragma once
// What templates queue while a frame is evaluated: one token per type, which every section of
// that type adds to, run once for each bound object when the evaluation is done.
#include "moviescene/MovieSceneEvalTemplate.h"
#include <memory>
#include <span>
#include <utility>
#include <vector>

class IMovieSceneExecutionToken
{
public:
    virtual ~IMovieSceneExecutionToken() = default;
    // Once per bound object, with everything its type queued this frame.
    virtual void Execute(UObject& Object, FMovieScenePlayer& Player) = 0;
};

class FMovieSceneExecutionTokens
{
public:
    // The token queued under TypeID, made on first use this frame. One token type per id.
    template <typename TToken>
    TToken& FindOrAdd(FMovieSceneAnimTypeID TypeID)
    {
        for (auto& [ID, Token] : Tokens)
            if (ID == TypeID)
                return static_cast<TToken&>(*Token);
        Tokens.emplace_back(TypeID, std::make_unique<TToken>());
        return static_cast<TToken&>(*Tokens.back().second);
    }

    bool IsEmpty() const { return Tokens.empty(); }
    // Runs every token, in the order first queued, for each object that is still alive.
    void Apply(std::span<UObject* const> Objects, FMovieScenePlayer& Player);

private:
    std::vector<std::pair<FMovieSceneAnimTypeID, std::unique_ptr<IMovieSceneExecutionToken>>> Tokens;
};
