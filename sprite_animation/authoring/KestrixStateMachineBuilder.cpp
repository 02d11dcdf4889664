/*
 * Collects a state machine's description by name and turns it into the index-based form that the
 * compiled class holds. The chained calls only record states, transitions, rules and jumps; Build
 * resolves the names, so a transition may mention a state that is added later. OnEnter, OnExit and
 * Through are the exception, since they change the entry added last and so must directly follow
 * it. Build leaves the description unchanged and can be run again with another indexer.
 */
#include "KestrixStateMachineBuilder.h"
#include "KestrixAnimBlueprintBuilder.h"
#include <algorithm>

FKestrixRuleSpec::FKestrixRuleSpec(FName FunctionName)
{
    // This flag makes the rule count as a function call; without it the generated class ignores
    // the function name.
    Rule.bDynamicRule = true;
    Rule.RuleFunctionName = FunctionName;
}

FKestrixRuleSpec::FKestrixRuleSpec(bool bConstantValue)
{
    Rule.bConstantValue = bConstantValue;
}

FKestrixStateMachineBuilder::FKestrixStateMachineBuilder(FName InMachineName) : MachineName(InMachineName)
{
}

int32 FKestrixStateMachineBuilder::AddRule(const FKestrixRuleSpec& Rule)
{
    // Rules are not shared: two transitions that both name "IsWalking" get two entries. Entries
    // are never removed, so an index handed out here stays valid.
    Rules.push_back(Rule.Rule);
    return static_cast<int32>(Rules.size()) - 1;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::State(FName Name, FName StateNode)
{
    States.push_back({Name, StateNode, {}});
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::Conduit(FName Name, FKestrixRuleSpec Rule)
{
    // Conduits sit in the same list as states and share their numbering: one added after a single
    // state has index 1. Having no StateNode, it gets INDEX_NONE as its node index in Build.
    FStateSpec& Added = States.emplace_back(FStateSpec{Name, FName(), {}});
    Added.Node.bConduit = true;
    Added.Node.ConduitRuleIndex = AddRule(Rule);
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::OnEnter(FName FunctionName)
{
    // Before any state has been added there is nothing to attach to, and the call is ignored.
    if (!States.empty())
        States.back().Node.OnStateEnterEventName = FunctionName;
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::OnExit(FName FunctionName)
{
    if (!States.empty())
        States.back().Node.OnStateExitEventName = FunctionName;
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::Transition(FName From, FName To, FKestrixRuleSpec Rule)
{
    Transitions.push_back({From, To, AddRule(Rule), FName()});
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::Through(FName TransitionalSink)
{
    // Ignored when no transition has been added yet.
    if (!Transitions.empty())
        Transitions.back().TransitionalSink = TransitionalSink;
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::Jump(FName JumpName, FName State)
{
    Jumps.emplace_back(JumpName, State);
    return *this;
}

FKestrixStateMachineBuilder& FKestrixStateMachineBuilder::Initial(FName State)
{
    InitialState = State;
    return *this;
}

int32 FKestrixStateMachineBuilder::StateIndex(FName Name) const
{
    // If two states share a name, the first one is found, and transitions and jumps that use the
    // name refer to it.
    const auto Found = std::find_if(States.begin(), States.end(), [Name](const FStateSpec& State) { return State.Name == Name; });
    return Found == States.end() ? INDEX_NONE : static_cast<int32>(Found - States.begin());
}

FKestrixAnimStateMachine FKestrixStateMachineBuilder::Build(const FKestrixNodeIndexer& Index) const
{
    FKestrixAnimStateMachine Machine;
    Machine.MachineName = MachineName;
    // Without a call to Initial this is state 0, or INDEX_NONE for an empty machine. A name that
    // matches no state also gives INDEX_NONE.
    Machine.InitialState = InitialState.IsNone() ? (States.empty() ? INDEX_NONE : 0) : StateIndex(InitialState);
    Machine.TransitionRules = Rules;
    for (const FStateSpec& State : States)
    {
        // Nodes are added in the order of States, so an index from StateIndex is valid in both
        // lists.
        FKestrixAnimStateMachineNode& Node = Machine.Nodes.emplace_back(State.Node);
        Node.AnimNodeIndex = State.StateNode.IsNone() ? INDEX_NONE : Index.Back(State.StateNode);
    }
    for (const FTransitionSpec& Transition : Transitions)
    {
        const int32 From = StateIndex(Transition.From);
        // A transition from an unknown state is dropped, but its rule stays in the list so that
        // later rule indices do not shift. An unknown target is kept as INDEX_NONE.
        if (From == INDEX_NONE)
            continue;
        FKestrixAnimStateMachineLink Link;
        Link.TransitionRuleIndex = Transition.RuleIndex;
        Link.TargetNodeIndex = StateIndex(Transition.To);
        Link.TransitionalAnimNodeIndex = Transition.TransitionalSink.IsNone() ? INDEX_NONE : Index.Back(Transition.TransitionalSink);
        // Appending in the order of declaration keeps the priority among the transitions that
        // leave one state.
        Machine.Nodes[From].OutwardLinks.push_back(Link);
    }
    // A jump name given twice keeps its last target.
    for (const auto& [JumpName, State] : Jumps)
        Machine.JumpLinks[JumpName] = StateIndex(State);
    return Machine;
}
