#pragma once
// Describes a state machine by names, as its graph reads: states (each the node member its
// graph starts at), conduits, transitions in priority order with their rules, transitional
// nodes, enter and exit events, and jumps. Building it with a class's node indexer turns the
// names into the indices the compiled machine holds.
//
//   FKestrixStateMachineBuilder("Locomotion")
//       .State("Idle", "IdlePlayer").OnEnter("EnterIdle")
//       .State("Walk", "WalkPlayer")
//       .Transition("Idle", "Walk", "IsWalking")   // a rule function of the instance
//       .Transition("Walk", "Idle", true)          // a constant rule
//       .Jump("Reset", "Idle");
#include "KestrixAnimBPGeneratedClass.h"

class FKestrixNodeIndexer;

// A transition's or a conduit's rule: the name of a bool function of the instance, or a constant.
struct FKestrixRuleSpec
{
    FKestrixRuleSpec(const char* FunctionName) : FKestrixRuleSpec(FName(FunctionName)) {}
    FKestrixRuleSpec(FName FunctionName);
    FKestrixRuleSpec(bool bConstantValue);

    FKestrixAnimStateMachineTransitionRule Rule;
};

class FKestrixStateMachineBuilder
{
public:
    explicit FKestrixStateMachineBuilder(FName MachineName);

    // A state whose graph starts at the node member StateNode. The first state added is the
    // initial one unless Initial says otherwise.
    FKestrixStateMachineBuilder& State(FName Name, FName StateNode);
    FKestrixStateMachineBuilder& Conduit(FName Name, FKestrixRuleSpec Rule);
    // Instance functions run when the state (or conduit) added last is entered or left.
    FKestrixStateMachineBuilder& OnEnter(FName FunctionName);
    FKestrixStateMachineBuilder& OnExit(FName FunctionName);
    // A transition out of From, tried after From's earlier ones.
    FKestrixStateMachineBuilder& Transition(FName From, FName To, FKestrixRuleSpec Rule);
    // The transition added last plays the sink node member TransitionalSink until a
    // non-looping sequence inside it completes.
    FKestrixStateMachineBuilder& Through(FName TransitionalSink);
    FKestrixStateMachineBuilder& Jump(FName JumpName, FName State);
    FKestrixStateMachineBuilder& Initial(FName State);

    // The index of a state or conduit in the built machine; -1 for a name it does not have.
    int32 StateIndex(FName Name) const;
    FName GetMachineName() const { return MachineName; }

    FKestrixAnimStateMachine Build(const FKestrixNodeIndexer& Index) const;

private:
    struct FStateSpec
    {
        FName Name;
        FName StateNode;  // none for a conduit
        FKestrixAnimStateMachineNode Node;
    };
    struct FTransitionSpec
    {
        FName From;
        FName To;
        int32 RuleIndex;
        FName TransitionalSink;
    };

    FName MachineName;
    FName InitialState;
    std::vector<FStateSpec> States;
    std::vector<FTransitionSpec> Transitions;
    std::vector<FKestrixAnimStateMachineTransitionRule> Rules;
    std::vector<std::pair<FName, FName>> Jumps;

    int32 AddRule(const FKestrixRuleSpec& Rule);
};
