#pragma once
// Plays sequences picked at random, each looped a random number of times at a random rate: by
// chance (the entries weighted by ChanceToPlay) or, in shuffle mode, in a shuffled order that
// repeats. Draws come from the engine's global random stream (FMath::FRand).
#include "KestrixAnimNodeBase.h"

struct FKestrixRandomPlayerEntry
{
    VSTRUCT(FKestrixRandomPlayerEntry)
    UKestrixAnimSequence* AnimSequence = nullptr;
    float ChanceToPlay = 1.f;
    int32 MinLoopCount = 0;
    int32 MaxLoopCount = 0;
    float MinPlayRate = 1.f;
    float MaxPlayRate = 1.f;

    bool operator==(const FKestrixRandomPlayerEntry&) const = default;
};

struct FKestrixAnimNode_RandomPlayer : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_RandomPlayer, FKestrixAnimNode_Base)

    std::vector<FKestrixRandomPlayerEntry> Entries;
    bool bShuffleMode = false;

    // -1 before the first pick.
    int32 GetCurrentEntry() const { return CurrentEntry; }
    float GetTime() const { return Time; }
    float GetCurrentPlayRate() const { return CurrentPlayRate; }
    int32 GetRemainingLoops() const { return RemainingLoops; }
    const std::vector<int32>& GetPlayOrder() const { return PlayOrder; }

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    float Time = 0.f;
    int32 CurrentEntry = -1;
    int32 RemainingLoops = 0;
    float CurrentPlayRate = 1.f;
    std::vector<int32> PlayOrder;
    int32 OrderPosition = -1;
    float TotalChance = 0.f;

    // The current entry's sequence as last read, and the entries it was read from: the entries'
    // storage lies apart from the instance, so it is read again only when it may say otherwise
    // (another entry, storage moved or resized, bound pins that may have written it, or the
    // sequence gone, whose references the collector clears).
    struct FReadSequence
    {
        // A copy belongs to another node, whose entries lie elsewhere: it starts unread.
        FReadSequence() = default;
        FReadSequence(const FReadSequence&) {}
        FReadSequence& operator=(const FReadSequence&)
        {
            Sequence = nullptr;
            Alive.Reset();
            From = nullptr;
            Count = 0;
            Entry = -1;
            return *this;
        }

        UKestrixAnimSequence* Sequence = nullptr;
        TWeakObjectPtr<UKestrixAnimSequence> Alive;
        const FKestrixRandomPlayerEntry* From = nullptr;
        size_t Count = 0;
        int32 Entry = -1;
    };
    mutable FReadSequence Read;

    void BuildPlayOrder();
    void PickNextEntry();
    int32 DrawByChance() const;
    // The sequence of the current entry; none before the first pick or for an entry without one.
    UKestrixAnimSequence* CurrentSequence() const;
};
