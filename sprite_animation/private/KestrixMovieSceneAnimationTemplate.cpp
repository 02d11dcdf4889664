/*
 * Turns cinematic time into sequence times and hands them to an animation instance. Evaluate
 * computes one section's times, step and weight without touching the bound object, and adds them
 * to a token shared by the sections of that frame. The token's Execute then finds the object's
 * instance, marks it as driven, queues notifies and sets one override output per slot. When the
 * cinematic restores its state, the mark is removed again.
 */
#include "KestrixMovieSceneAnimationTemplate.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimSequence.h"
#include "core/Math.h"
#include "moviescene/MovieSceneExecutionTokens.h"
#include "moviescene/MovieScenePlayer.h"

VSTRUCT_REFLECT(FKestrixMovieSceneAnimationSectionTemplateParams, "/Script/Kestrix")
{
    B.Property("SectionStartTime", &FKestrixMovieSceneAnimationSectionTemplateParams::SectionStartTime);
    B.Property("SectionEndTime", &FKestrixMovieSceneAnimationSectionTemplateParams::SectionEndTime);
}

FKestrixMovieSceneAnimationSectionTemplateParams::FKestrixMovieSceneAnimationSectionTemplateParams(const FKestrixMovieSceneAnimationParams& InParams,
                                                                                                   const FFrameNumberRange& SectionRange)
    : FKestrixMovieSceneAnimationParams(InParams),
      SectionStartTime(SectionRange.DiscreteInclusiveLower()),
      SectionEndTime(SectionRange.DiscreteExclusiveUpper())
{
}

// The end frame is exclusive, so time is held at the frame before it. For a section from 0 to 100
// at 100 frames per second, time 120 is held at 99 and gives 0.99 seconds at rate 1.
float FKestrixMovieSceneAnimationSectionTemplateParams::PlayedSeconds(const FFrameTime& Time, FFrameRate FrameRate) const
{
    // A section of no length shows its first frame rather than the frame before it.
    const FFrameTime First(SectionStartTime);
    const FFrameTime Last(FMath::Max(SectionStartTime, SectionEndTime - 1));
    const FFrameTime Clamped = Time < First ? First : (Last < Time ? Last : Time);
    return static_cast<float>(FrameRate.AsSeconds(Clamped - First)) * GetEffectivePlayRate();
}

float FKestrixMovieSceneAnimationSectionTemplateParams::MapTimeToAnimation(const FFrameTime& Time, FFrameRate FrameRate) const
{
    const float Position = WrapPosition(PlayedSeconds(Time, FrameRate));
    // Reverse counts back from the end of the looped stretch. With a length of 2, a start offset
    // of 0.5 and a position of 0.25, forward gives 0.75 and reverse gives 2.25.
    const float SequenceTime = bReverse ? GetSequenceLength() - Position + StartOffset : Position + StartOffset;
    // Offsets may point outside the sequence, so the result is held within its duration.
    return FMath::Clamp(SequenceTime, 0.f, GetSequenceDuration());
}

float FKestrixMovieSceneAnimationSectionTemplateParams::MapStepToAnimation(const FFrameTime& PreviousTime, const FFrameTime& Time,
                                                                            FFrameRate FrameRate) const
{
    // The step is taken from unwrapped times, so a loop does not look like a jump back. With a
    // length of 2, playing from 1.9 to 2.1 seconds maps to 1.9 and then 0.1, yet the step is 0.2.
    const float Played = PlayedSeconds(Time, FrameRate) - PlayedSeconds(PreviousTime, FrameRate);
    return bReverse ? -Played : Played;
}

namespace
{
// One section's contribution to a frame.
struct FKestrixMovieSceneAnimationToken
{
    // Held weakly because the token is run after Evaluate has returned, and the sequence may be
    // gone by then.
    TWeakObjectPtr<UKestrixAnimSequence> Sequence;
    float PreviousTime = 0.f;
    float CurrentTime = 0.f;
    float Step = 0.f;  // signed seconds of the sequence played since PreviousTime
    float Weight = 0.f;
    FName SlotName;
};

// Marks the anim instance as driven by the cinematic until the cinematic restores it.
class FKestrixSequencerDrivenToken : public IMovieScenePreAnimatedToken
{
public:
    void RestoreState(UObject& Object, FMovieScenePlayer&) override
    {
        if (auto* Instance = Cast<UKestrixAnimInstance>(&Object))
            Instance->bSequencerDriven = false;
    }
};

class FKestrixSequencerDrivenProducer : public IMovieScenePreAnimatedTokenProducer
{
public:
    std::unique_ptr<IMovieScenePreAnimatedToken> CacheExistingState(UObject& Object) const override
    {
        auto* Instance = Cast<UKestrixAnimInstance>(&Object);
        if (!Instance)
            return nullptr;
        // Saving the state is also what sets the mark. Restoring clears it rather than bringing
        // back an earlier value.
        Instance->bSequencerDriven = true;
        return std::make_unique<FKestrixSequencerDrivenToken>();
    }
};

// Every Kestrix section evaluated this frame, run once per bound object.
class FKestrixAnimationExecutionToken : public IMovieSceneExecutionToken
{
public:
    std::vector<FKestrixMovieSceneAnimationToken> Animations;

    void Execute(UObject& Object, FMovieScenePlayer& Player) override
    {
        auto* Source = Cast<IKestrixSequencerSource>(&Object);
        UKestrixAnimInstance* Instance = Source ? Source->GetSequencerAnimInstance() : nullptr;
        if (!Instance)
            return;
        // Saved under the ID that Evaluate registered the producer with, and before any output is
        // set.
        Player.SavePreAnimatedState(*Instance, FKestrixMovieSceneAnimationTemplate::GetAnimTypeID());
        // Sections are first collected by slot, so that two of them on one slot, weighted 0.3 and
        // 0.7, become two entries of one output instead of the second replacing the first.
        std::vector<FKestrixOverrideOutput> Slots;
        for (const FKestrixMovieSceneAnimationToken& Animation : Animations)
            Apply(Animation, *Instance, Slots);
        for (const FKestrixOverrideOutput& Slot : Slots)
            Instance->SetOverrideOutput(Slot.SlotName, Slot.Output);
    }

private:
    static void Apply(const FKestrixMovieSceneAnimationToken& Animation, UKestrixAnimInstance& Instance, std::vector<FKestrixOverrideOutput>& Slots)
    {
        UKestrixAnimSequence* Sequence = Animation.Sequence.Get();
        if (!Sequence)
            return;
        // Only an update with a graph runs the player's notify queue; without one the notifies
        // would wait there for ever, a frame's worth more every frame.
        UKestrixAnimPlayer* Player = Instance.GetPlayer();
        if (Player && Instance.GetRootNode())
            Player->GatherNotifies(Sequence, Animation.Step, Animation.CurrentTime, Animation.PreviousTime, Animation.Weight, &Instance);
        // A section with no weight adds no entry, and a slot that gets none is not set at all this
        // frame. Notifies have their own, higher threshold, so a section weighted 0.2 is shown but
        // fires none.
        if (Animation.Weight > 0.f)
            FindOrAddSlot(Slots, Animation.SlotName).Output.Entries.push_back(MakeEntry(Sequence, Animation));
    }

    // The reference lasts only until the next slot is added, which may move the vector's contents,
    // so it has to be used at once.
    static FKestrixOverrideOutput& FindOrAddSlot(std::vector<FKestrixOverrideOutput>& Slots, FName SlotName)
    {
        for (FKestrixOverrideOutput& Slot : Slots)
            if (Slot.SlotName == SlotName)
                return Slot;
        Slots.push_back({SlotName, {}});
        return Slots.back();
    }

    static FKestrixPlaybackEntry MakeEntry(UKestrixAnimSequence* Sequence, const FKestrixMovieSceneAnimationToken& Animation)
    {
        FKestrixPlaybackEntry Entry;
        Entry.Sequence = Sequence;
        Entry.Time = Animation.CurrentTime;
        Entry.Weight = Animation.Weight;
        return Entry;
    }
};
}

FKestrixMovieSceneAnimationTemplate::FKestrixMovieSceneAnimationTemplate(const UKestrixMovieSceneAnimationSection& Section)
    : Params(Section.Params, Section.GetRange())
{
}

// One ID for the whole template type serves both the saved state and the shared token, which is
// how separate sections end up in the same token.
FMovieSceneAnimTypeID FKestrixMovieSceneAnimationTemplate::GetAnimTypeID()
{
    return FMovieSceneAnimTypeID::For<FKestrixMovieSceneAnimationTemplate>();
}

void FKestrixMovieSceneAnimationTemplate::Evaluate(const FMovieSceneContext& Context, FMovieScenePlayer& Player,
                                                   FMovieSceneExecutionTokens& ExecutionTokens) const
{
    // Without a sequence there is nothing to show, and an entry without one would reach the
    // playback handle, which expects a sequence in every entry.
    UKestrixAnimSequence* Sequence = Params.GetAnimation();
    if (!Sequence)
        return;
    Player.RegisterSharedProducer(GetAnimTypeID(), [] { return std::make_unique<FKestrixSequencerDrivenProducer>(); });

    const FFrameRate FrameRate = Context.GetFrameRate();
    FKestrixMovieSceneAnimationToken Animation;
    Animation.Sequence = Sequence;
    Animation.PreviousTime = Params.MapTimeToAnimation(Context.GetPreviousTime(), FrameRate);
    Animation.CurrentTime = Params.MapTimeToAnimation(Context.GetTime(), FrameRate);
    Animation.Step = Params.MapStepToAnimation(Context.GetPreviousTime(), Context.GetTime(), FrameRate);
    float Weight = 1.f;
    // Set again after a failed evaluation, so that a weight curve without a value means full
    // weight whatever was written to the variable.
    if (!Params.Weight.Evaluate(Context.GetTime(), Weight))
        Weight = 1.f;
    // Easing scales the curve's weight: 0.5 eased by 0.5 gives 0.25, which is enough to be shown
    // but too little for notifies.
    Animation.Weight = Weight * EvaluateEasing(Context.GetTime());
    Animation.SlotName = Params.SlotName;
    ExecutionTokens.FindOrAdd<FKestrixAnimationExecutionToken>(GetAnimTypeID()).Animations.push_back(Animation);
}
