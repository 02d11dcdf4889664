/*
 * Routes initialize, update and evaluate calls to child links so that one branch, picked by a
 * bool, a clamped integer or a table lookup, produces the pose. Initialize starts the branches and
 * records the starting pick. Update works out the current pick, compares it with the recorded one
 * to decide on a restart, advances the branches and then records the pick for the next comparison.
 * Evaluate works the pick out again from the select value and reads only that branch. The int and
 * enum nodes share the helpers for branch lists, while the bool node feeds its two named links
 * straight to the common update routine.
 */
#include "KestrixAnimNode_Select.h"
#include <algorithm>

VSTRUCT_REFLECT(FKestrixAnimNode_SelectByBool, "/Script/Kestrix")
{
    B.Property("bSelectValue", &FKestrixAnimNode_SelectByBool::bSelectValue);
    B.Property("bUpdateInactiveAnimation", &FKestrixAnimNode_SelectByBool::bUpdateInactiveAnimation);
    B.Property("bResetOnChange", &FKestrixAnimNode_SelectByBool::bResetOnChange);
    B.Property("TrueAnimation", &FKestrixAnimNode_SelectByBool::TrueAnimation);
    B.Property("FalseAnimation", &FKestrixAnimNode_SelectByBool::FalseAnimation);
}

VSTRUCT_REFLECT(FKestrixAnimNode_SelectByInt, "/Script/Kestrix")
{
    B.Property("SelectValue", &FKestrixAnimNode_SelectByInt::SelectValue);
    B.Property("bUpdateInactiveAnimations", &FKestrixAnimNode_SelectByInt::bUpdateInactiveAnimations);
    B.Property("bResetOnChange", &FKestrixAnimNode_SelectByInt::bResetOnChange);
    B.Property("Animation", &FKestrixAnimNode_SelectByInt::Animation);
}

VSTRUCT_REFLECT(FKestrixAnimNode_SelectByEnum, "/Script/Kestrix")
{
    B.Property("SelectValue", &FKestrixAnimNode_SelectByEnum::SelectValue);
    B.Property("bUpdateInactiveAnimations", &FKestrixAnimNode_SelectByEnum::bUpdateInactiveAnimations);
    B.Property("bResetOnChange", &FKestrixAnimNode_SelectByEnum::bResetOnChange);
    B.Property("Animation", &FKestrixAnimNode_SelectByEnum::Animation);
    B.Property("EnumToAnimationIndex", &FKestrixAnimNode_SelectByEnum::EnumToAnimationIndex, CPF_None);
}

namespace
{
struct FSelection
{
    // Must name an existing branch, since it goes to LinkAt without a range check.
    int32 Index;
    // Only compared with Index and never used to reach a branch, so it need not be a valid one.
    int32 PreviousIndex;
    bool bResetOnChange;
    bool bUpdateInactive;
};

// Advances the picked branch of NumBranches (LinkAt(i) is branch i), starting it over when the pick
// changed, and the other branches at weight 0 when asked to.
template <typename TLinkAt>
void UpdateSelection(int32 NumBranches, TLinkAt&& LinkAt, const FSelection& Selection, const FKestrixAnimationUpdateContext& Context)
{
    FKestrixAnimDataLink& Active = LinkAt(Selection.Index);
    // A restart is skipped when inactive branches are updated too: those have kept their own time
    // running, and starting over would throw it away. It comes before the update so that this
    // frame's delta counts from the start of the branch.
    if (Selection.bResetOnChange && !Selection.bUpdateInactive && Selection.Index != Selection.PreviousIndex)
        Active.Initialize(FKestrixAnimationInitializeContext{Context.AnimInstance});
    Active.Update(Context);
    if (!Selection.bUpdateInactive)
        return;
    // The copy keeps the instance and delta time and changes only the weight, so the idle branches
    // move on in time at weight 0 while the caller's context stays as it was.
    FKestrixAnimationUpdateContext Inactive = Context;
    Inactive.Weight = 0.f;
    for (int32 Other = 0; Other < NumBranches; ++Other)
        if (Other != Selection.Index)
            LinkAt(Other).Update(Inactive);
}

int32 Count(const std::vector<FKestrixAnimDataLink>& Links)
{
    return static_cast<int32>(Links.size());
}

// The int and enum selectors differ only in how they pick; with no branches they do nothing.
void InitializeBranches(std::vector<FKestrixAnimDataLink>& Links, const FKestrixAnimationInitializeContext& Context, int32& PreviousIndex,
                        int32 InitialPrevious)
{
    // PreviousIndex is left untouched as well when there is no branch to start.
    if (Links.empty())
        return;
    for (FKestrixAnimDataLink& Link : Links)
        Link.Initialize(Context);
    PreviousIndex = InitialPrevious;
}

// Index must be valid whenever Links is not empty. The old pick is copied into the selection
// before PreviousIndex is overwritten; storing the new one earlier would hide each change and no
// branch would restart.
void UpdateBranches(std::vector<FKestrixAnimDataLink>& Links, int32 Index, int32& PreviousIndex, bool bResetOnChange, bool bUpdateInactive,
                    const FKestrixAnimationUpdateContext& Context)
{
    // This check has to come first: both SelectedIndex methods return 0 for an empty list, and
    // Links[0] would then read past its end.
    if (Links.empty())
        return;
    auto LinkAt = [&Links](int32 At) -> FKestrixAnimDataLink& { return Links[At]; };
    UpdateSelection(Count(Links), LinkAt, {Index, PreviousIndex, bResetOnChange, bUpdateInactive}, Context);
    PreviousIndex = Index;
}

// With no branches Output stays as the caller passed it.
void EvaluateBranch(std::vector<FKestrixAnimDataLink>& Links, int32 Index, FKestrixEvaluationOutput& Output)
{
    if (!Links.empty())
        Links[Index].Evaluate(Output);
}
}

void FKestrixAnimNode_SelectByBool::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    TrueAnimation.Initialize(Context);
    FalseAnimation.Initialize(Context);
    // Recording the value here keeps the first Update from seeing a change and starting the branch
    // a second time, unless the value is switched in between.
    bPreviousValue = bSelectValue;
}

void FKestrixAnimNode_SelectByBool::Update(const FKestrixAnimationUpdateContext& Context)
{
    // Index 1 is the true branch and 0 the false one, matching the int32 casts of the two bools
    // below.
    auto LinkAt = [this](int32 Index) -> FKestrixAnimDataLink& { return Index ? TrueAnimation : FalseAnimation; };
    UpdateSelection(2, LinkAt, {int32(bSelectValue), int32(bPreviousValue), bResetOnChange, bUpdateInactiveAnimation}, Context);
    bPreviousValue = bSelectValue;
}

void FKestrixAnimNode_SelectByBool::Evaluate(FKestrixEvaluationOutput& Output)
{
    (bSelectValue ? TrueAnimation : FalseAnimation).Evaluate(Output);
}

// Meaningful only with at least one branch.
int32 FKestrixAnimNode_SelectByInt::SelectedIndex() const
{
    // With 3 branches the range is 0 to 2, so 7 picks 2 and -4 picks 0. The inner max holds the
    // upper bound at 0 for an empty list, because std::clamp is undefined when its upper bound is
    // below the lower one.
    return std::clamp(SelectValue, 0, std::max(Count(Animation) - 1, 0));
}

void FKestrixAnimNode_SelectByInt::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    InitializeBranches(Animation, Context, PreviousIndex, SelectValue);
}

void FKestrixAnimNode_SelectByInt::Update(const FKestrixAnimationUpdateContext& Context)
{
    UpdateBranches(Animation, SelectedIndex(), PreviousIndex, bResetOnChange, bUpdateInactiveAnimations, Context);
}

void FKestrixAnimNode_SelectByInt::Evaluate(FKestrixEvaluationOutput& Output)
{
    EvaluateBranch(Animation, SelectedIndex(), Output);
}

// Maps the value through the table, with branch 0 as the fallback. With 3 branches and a table of
// 2, 0, 5, value 0 picks branch 2 and value 1 picks branch 0; value 2 maps to the missing branch 5
// and value 3 lies past the table, so both give 0.
int32 FKestrixAnimNode_SelectByEnum::SelectedIndex() const
{
    if (SelectValue >= EnumToAnimationIndex.size())
        return 0;
    // The table comes from an asset: a value that maps outside the branches counts as unmapped.
    const int32 Mapped = EnumToAnimationIndex[SelectValue];
    return (Mapped >= 0 && Mapped < Count(Animation)) ? Mapped : 0;
}

void FKestrixAnimNode_SelectByEnum::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    InitializeBranches(Animation, Context, PreviousIndex, SelectedIndex());
}

void FKestrixAnimNode_SelectByEnum::Update(const FKestrixAnimationUpdateContext& Context)
{
    UpdateBranches(Animation, SelectedIndex(), PreviousIndex, bResetOnChange, bUpdateInactiveAnimations, Context);
}

void FKestrixAnimNode_SelectByEnum::Evaluate(FKestrixEvaluationOutput& Output)
{
    EvaluateBranch(Animation, SelectedIndex(), Output);
}
