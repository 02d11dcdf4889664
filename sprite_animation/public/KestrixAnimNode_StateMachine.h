#pragma once
// Runs one state machine of the blueprint. The description (states, conduits, transitions and
// their rules, jump links) belongs to the generated class; the node holds the running state:
// the current state, the time spent in it, and an optional transitional node that plays between
// two states until a non-looping sequence inside it completes. Rules are constants or bool
// functions of the instance; state enter and exit events are instance functions.
#include "KestrixAnimNodeBase.h"

struct FKestrixAnimStateMachine;
struct FKestrixAnimStateMachineLink;
struct FKestrixAnimStateMachineTransitionRule;
struct FKestrixStateMachineFunctions;
class UKestrixAnimBPGeneratedClass;

struct FKestrixAnimNode_StateMachine : FKestrixAnimNode_Base
{
    VSTRUCT_CHILD(FKestrixAnimNode_StateMachine, FKestrixAnimNode_Base)

    FKestrixAnimNode_StateMachine() = default;
    // A copy is the node of another object (a default object's node copied into an instance): it
    // keeps which machine it runs and starts without running state.
    FKestrixAnimNode_StateMachine(const FKestrixAnimNode_StateMachine& Other);
    FKestrixAnimNode_StateMachine& operator=(const FKestrixAnimNode_StateMachine& Other);

    int32 StateMachineIndex = -1;  // into the generated class's StateMachines

    void Initialize(const FKestrixAnimationInitializeContext& Context) override;
    void Update(const FKestrixAnimationUpdateContext& Context) override;
    void Evaluate(FKestrixEvaluationOutput& Output) override;

    // Forces the state that JumpName names in the machine's jump links, without rules. False,
    // and nothing changes, when the node runs no machine or the machine has no such jump.
    bool Jump(FName JumpName, const FKestrixAnimationInitializeContext& Context);
    // The anim instance's JumpToNode: every state machine of Instance when StateMachineName is
    // none, else only the first whose machine has that name.
    static void JumpToNode(UKestrixAnimInstance* Instance, FName JumpName, FName StateMachineName);

    // A constant's value, or the result of the instance's bool function of that name (false
    // when it is missing or returns nothing).
    static bool EvaluateRule(const FKestrixAnimStateMachineTransitionRule& Rule, UKestrixAnimInstance* Instance);

    // None until initialised with a machine of the instance's class.
    const FKestrixAnimStateMachine* GetMachine() const { return Machine; }
    int32 GetCurrentState() const { return CurrentState; }  // -1 when not running
    float GetTimeInState() const { return TimeInState; }
    FKestrixAnimNode_Base* GetCurrentStateNode() const { return CurrentStateNode; }
    FKestrixAnimNode_Base* GetTransitionalNode() const { return TransitionalNode; }

private:
    const FKestrixAnimStateMachine* Machine = nullptr;
    const UKestrixAnimBPGeneratedClass* MachineClass = nullptr;  // the class that holds Machine
    int32 MachineIndex = -1;  // where Machine sits in the class's list
    int32 CurrentState = -1;
    float TimeInState = 0.f;
    FKestrixAnimNode_Base* CurrentStateNode = nullptr;
    FKestrixAnimNode_Base* TransitionalNode = nullptr;
    bool bTransitionalComplete = false;

    // The functions the machine names, found once per class and shared by its instances.
    const FKestrixStateMachineFunctions* Functions = nullptr;
    uint64 SeenFunctionsCheck = 0;  // the last check of Functions this node saw
    // Where this update's crossed states begin on the shared stack of them.
    size_t VisitedBase = 0;

    const FKestrixAnimStateMachine* FindLiveMachine(UKestrixAnimInstance* Instance);
    const UKestrixAnimBPGeneratedClass* ClassOf(const UKestrixAnimInstance* Instance) const;
    void Stop();
    bool IsValidState(int32 Index) const;
    bool IsVisited(int32 Index) const;
    bool EvaluateRuleAt(int32 RuleIndex, UKestrixAnimInstance* Instance) const;
    void SetState(int32 Index, const FKestrixAnimationInitializeContext& Context);
    void InitializeActiveNodes(const FKestrixAnimationInitializeContext& Context);
    const FKestrixAnimStateMachineLink* FindTransition(int32 StateIndex, UKestrixAnimInstance* Instance);
    void TakeTransitions(UKestrixAnimInstance* Instance);
    void UpdateActiveNode(const FKestrixAnimationUpdateContext& Context);
    FKestrixAnimNode_Base* ActiveNode() const;
};
