#pragma once
// Picks one of several branches by a value: a bool, an int (clamped to the branches) or an enum
// (through the compiler's value-to-branch table). Only the picked branch advances unless
// inactive branches are asked to advance too (at weight 0, so they queue no notifies); with
// bResetOnChange, a newly picked branch starts over.
#include "KestrixAnimNodeBase.h"

struct FKestrixAnimNode_SelectByBool : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_SelectByBool, FKestrixAnimNode_Base)

    bool bSelectValue = false;
    bool bUpdateInactiveAnimation = false;
    bool bResetOnChange = true;
    FKestrixAnimDataLink TrueAnimation;
    FKestrixAnimDataLink FalseAnimation;

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    bool bPreviousValue = false;
};

struct FKestrixAnimNode_SelectByInt : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_SelectByInt, FKestrixAnimNode_Base)

    int32 SelectValue = 0;
    bool bUpdateInactiveAnimations = false;
    bool bResetOnChange = true;
    std::vector<FKestrixAnimDataLink> Animation;

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    int32 PreviousIndex = -1;
    int32 SelectedIndex() const;
};

struct FKestrixAnimNode_SelectByEnum : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_SelectByEnum, FKestrixAnimNode_Base)

    uint8 SelectValue = 0;
    bool bUpdateInactiveAnimations = false;
    bool bResetOnChange = true;
    std::vector<FKestrixAnimDataLink> Animation;
    // Enum value -> index into Animation, filled by the compiler.
    std::vector<int32> EnumToAnimationIndex;

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

private:
    int32 PreviousIndex = -1;
    int32 SelectedIndex() const;
};
