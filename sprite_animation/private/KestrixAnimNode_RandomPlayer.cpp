/*
 * Plays sequences from a list one after another, choosing each by weighted chance or from a
 * shuffled order. Initialize builds the order and picks the first entry, along with a random loop
 * count and play rate. Update advances the time through the player and counts each wrap, picking
 * again when the loops run out. Evaluate outputs the current sequence at that time, or adds
 * nothing when there is none.
 */
#include "KestrixAnimNode_RandomPlayer.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimSequence.h"
#include "core/Math.h"
#include <algorithm>
#include <cmath>
#include <numeric>

VSTRUCT_REFLECT(FKestrixRandomPlayerEntry, "/Script/Kestrix")
{
    B.Property("AnimSequence", &FKestrixRandomPlayerEntry::AnimSequence);
    B.Property("ChanceToPlay", &FKestrixRandomPlayerEntry::ChanceToPlay);
    B.Property("MinLoopCount", &FKestrixRandomPlayerEntry::MinLoopCount);
    B.Property("MaxLoopCount", &FKestrixRandomPlayerEntry::MaxLoopCount);
    B.Property("MinPlayRate", &FKestrixRandomPlayerEntry::MinPlayRate);
    B.Property("MaxPlayRate", &FKestrixRandomPlayerEntry::MaxPlayRate);
}

VSTRUCT_REFLECT(FKestrixAnimNode_RandomPlayer, "/Script/Kestrix")
{
    B.Property("Entries", &FKestrixAnimNode_RandomPlayer::Entries);
    B.Property("bShuffleMode", &FKestrixAnimNode_RandomPlayer::bShuffleMode);
}

namespace
{
// Uniform in [0, N]. Wide, because N is a difference of two loop counts from an asset.
int64 UniformInt(int64 N)
{
    // For N = 3 a draw of 0.6 gives 2.4, cut to 2. Rounding in float can bring the product up to N
    // + 1, which the cap below brings back to N.
    const int64 Drawn = static_cast<int64>(std::trunc(FMath::FRand() * static_cast<float>(N + 1)));
    return std::min(Drawn, N);
}

int32 DrawLoopCount(const FKestrixRandomPlayerEntry& Entry)
{
    // Counts of 1 and 3 give a span of 2 and so 1 to 3 loops. If the maximum is below the minimum,
    // the minimum is used.
    const int64 Span = int64(Entry.MaxLoopCount) - Entry.MinLoopCount;
    const int64 Loops = Entry.MinLoopCount + (Span >= 0 ? UniformInt(Span) : 0);
    // Every negative count ends at the first wrap, as 0 does; 0 keeps the decrement in range.
    return static_cast<int32>(std::max<int64>(Loops, 0));
}

float DrawPlayRate(const FKestrixRandomPlayerEntry& Entry)
{
    const float Rate = Entry.MinPlayRate + FMath::FRand() * (Entry.MaxPlayRate - Entry.MinPlayRate);
    // A rate of 0 would never wrap and would hold the entry forever, so a nonzero bound is
    // preferred. If both bounds are 0, the result is 0 and Update leaves the node standing still.
    if (Rate != 0.f)
        return Rate;
    return Entry.MinPlayRate != 0.f ? Entry.MinPlayRate : Entry.MaxPlayRate;
}

// Whether the time went round: it moved against the direction it plays in. The player turns the
// step round in reversed mode, so the direction is that of the step the player took.
bool HasWrapped(float PreviousTime, float NewTime, float Step)
{
    // Playing forward, going from 0.9 to 0.1 is a wrap; playing backward, going from 0.1 to 0.9 is
    // one.
    return Step > 0.f ? NewTime < PreviousTime : NewTime > PreviousTime;
}
}

// Remembers the last lookup. It is reused only while the list's storage, size and current index
// are the same and the sequence found is still alive. With bound inputs it is read afresh, since
// they can replace entries in place.
UKestrixAnimSequence* FKestrixAnimNode_RandomPlayer::CurrentSequence() const
{
    const bool bSameEntries = !ExposedValueHandler && Read.From == Entries.data() && Read.Count == Entries.size() && Read.Entry == CurrentEntry;
    if (bSameEntries && (!Read.Sequence || Read.Alive.Get() == Read.Sequence))
        return Read.Sequence;
    const bool bValid = CurrentEntry >= 0 && CurrentEntry < static_cast<int32>(Entries.size());
    Read.Sequence = bValid ? Entries[CurrentEntry].AnimSequence : nullptr;
    Read.Alive = Read.Sequence;
    Read.From = Entries.data();
    Read.Count = Entries.size();
    Read.Entry = CurrentEntry;
    return Read.Sequence;
}

void FKestrixAnimNode_RandomPlayer::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    if (Entries.empty())
        return;
    BuildPlayOrder();
    PickNextEntry();
}

// Without shuffling, the order runs from the highest chance to the lowest, so DrawByChance tends
// to stop early. The order does not change the odds.
void FKestrixAnimNode_RandomPlayer::BuildPlayOrder()
{
    const int32 Count = static_cast<int32>(Entries.size());
    PlayOrder.resize(Count);
    std::iota(PlayOrder.begin(), PlayOrder.end(), 0);
    TotalChance = 0.f;
    for (const FKestrixRandomPlayerEntry& Entry : Entries)
        TotalChance += Entry.ChanceToPlay;
    if (!bShuffleMode)
    {
        // Ties keep their entry order, without the buffer a stable sort would allocate.
        std::sort(PlayOrder.begin(), PlayOrder.end(), [this](int32 A, int32 B) {
            const float ChanceA = Entries[A].ChanceToPlay;
            const float ChanceB = Entries[B].ChanceToPlay;
            return ChanceA != ChanceB ? ChanceA > ChanceB : A < B;
        });
        return;
    }
    // Swaps each position with a random one from itself onward. With four entries, position 0 may
    // take any of them and position 3 can only keep its own.
    for (int32 Position = 0; Position < Count; ++Position)
        std::swap(PlayOrder[Position], PlayOrder[Position + UniformInt(Count - 1 - Position)]);
}

int32 FKestrixAnimNode_RandomPlayer::DrawByChance() const
{
    // With chances 3 and 1 the total is 4: a draw of 0.5 gives 2 and takes the first, while 0.9
    // gives 3.6 and takes the second.
    const float Drawn = FMath::FRand() * TotalChance;
    float Sum = 0.f;
    for (int32 Index : PlayOrder)
    {
        Sum += Entries[Index].ChanceToPlay;
        if (Drawn <= Sum)
            return Index;
    }
    // The total was summed in entry order and this sum in play order, so rounding can leave the
    // draw just above the last sum. The last entry then takes it; the order must not be empty.
    return PlayOrder.back();
}

void FKestrixAnimNode_RandomPlayer::PickNextEntry()
{
    if (Entries.empty())
    {
        // An index of -1 makes CurrentSequence return null, so nothing is played or shown.
        CurrentEntry = -1;
        return;
    }
    // Bound pins may have changed the entries since the order was built.
    if (PlayOrder.size() != Entries.size())
        BuildPlayOrder();
    if (bShuffleMode)
    {
        OrderPosition = (OrderPosition + 1) % static_cast<int32>(PlayOrder.size());
        CurrentEntry = PlayOrder[OrderPosition];
    }
    else
    {
        CurrentEntry = DrawByChance();
    }
    const FKestrixRandomPlayerEntry& Entry = Entries[CurrentEntry];
    RemainingLoops = DrawLoopCount(Entry);
    CurrentPlayRate = DrawPlayRate(Entry);
    const float Duration = Entry.AnimSequence ? Entry.AnimSequence->GetTotalDuration() : 0.f;
    // A negative rate starts at the end so it has the whole sequence to run back through.
    Time = CurrentPlayRate < 0.f ? Duration : 0.f;
}

void FKestrixAnimNode_RandomPlayer::Update(const FKestrixAnimationUpdateContext& Context)
{
    UKestrixAnimSequence* Sequence = CurrentSequence();
    UKestrixAnimPlayer* Player = Context.AnimInstance ? Context.AnimInstance->GetPlayer() : nullptr;
    if (!Sequence || !Player || CurrentPlayRate == 0.f)
        return;
    const float PreviousTime = Time;
    const float Step = CurrentPlayRate * Context.DeltaTime;
    Player->AdvancePlayback(Sequence, Time, Step, true, Context.AnimInstance, Context.Weight, false);
    // The loop count drops only on a wrap. A count of 0 therefore plays once and a count of 2
    // three times before the next entry is picked, which also resets the time.
    if (HasWrapped(PreviousTime, Time, Player->GetPlaybackStep(Step)) && --RemainingLoops < 0)
        PickNextEntry();
}

void FKestrixAnimNode_RandomPlayer::Evaluate(FKestrixEvaluationOutput& Output)
{
    if (UKestrixAnimSequence* Sequence = CurrentSequence())
        SetSingleEntry(Output, *Sequence, Time);
}
