#pragma once
// The class of an animation blueprint's anim instances: what the compiled blueprint carries
// besides the node members themselves (the animation source, the exposed-input handlers, the
// state machines, the custom-notify mapping and the override slots), and the node lists it
// derives from its own members when linked.
//
// Node indices: a data link's LinkID counts from the front of the node list; a state's
// AnimNodeIndex, a transition's TransitionalAnimNodeIndex and the asset-player index of the anim
// instance count from its back (position = count - 1 - index).
#include "KestrixAnimNodeBase.h"
#include "core/Math.h"
#include "core/Text.h"
#include "object/Reflection.h"
#include <unordered_map>
#include <vector>

class UKestrixAnimationSource;

struct FKestrixAnimStateMachineTransitionRule
{
    VSTRUCT(FKestrixAnimStateMachineTransitionRule)
    bool bDynamicRule = false;
    FName RuleFunctionName;  // a bool function of the instance, for dynamic rules
    bool bConstantValue = false;

    bool operator==(const FKestrixAnimStateMachineTransitionRule&) const = default;
};

struct FKestrixAnimStateMachineLink
{
    VSTRUCT(FKestrixAnimStateMachineLink)
    int32 TransitionRuleIndex = -1;
    int32 TargetNodeIndex = -1;
    int32 TransitionalAnimNodeIndex = -1;  // from the back of the node list; -1 = none

    bool operator==(const FKestrixAnimStateMachineLink&) const = default;
};

// A state or a conduit.
struct FKestrixAnimStateMachineNode
{
    VSTRUCT(FKestrixAnimStateMachineNode)
    int32 AnimNodeIndex = -1;  // the state's root node, from the back of the node list
    std::vector<FKestrixAnimStateMachineLink> OutwardLinks;  // in priority order
    bool bConduit = false;
    int32 ConduitRuleIndex = -1;
    FName OnStateEnterEventName;  // instance functions; none = no event
    FName OnStateExitEventName;

    bool operator==(const FKestrixAnimStateMachineNode&) const = default;
};

struct FKestrixAnimStateMachine
{
    VSTRUCT(FKestrixAnimStateMachine)
    FName MachineName;
    int32 InitialState = -1;  // index into Nodes
    std::vector<FKestrixAnimStateMachineNode> Nodes;
    std::vector<FKestrixAnimStateMachineTransitionRule> TransitionRules;
    std::unordered_map<FName, int32> JumpLinks;  // jump name -> state index

    bool operator==(const FKestrixAnimStateMachine&) const = default;
};

struct FKestrixOverrideSlotDescriptor
{
    VSTRUCT(FKestrixOverrideSlotDescriptor)
    FName SlotName;
    FName GroupName;

    bool operator==(const FKestrixOverrideSlotDescriptor&) const = default;
};

// Editor-facing data kept with compiled blueprints; nothing reads it at run time.
struct FKestrixAnimTrackMetadata
{
    VSTRUCT(FKestrixAnimTrackMetadata)
    FLinearColor Color;
    FText DisplayName;
};

struct FKestrixAnimBPDebugData
{
    VSTRUCT(FKestrixAnimBPDebugData)
};

// The instance functions a state machine names, found by name on the class that holds the
// machine: per rule (none for constants and missing functions), and per state its enter and
// exit events (none when unnamed or missing).
struct FKestrixStateMachineFunctions
{
    std::vector<UFunction*> Rules;
    std::vector<const FProperty*> RuleOutputs;  // each rule's first output, read as its answer
    std::vector<UFunction*> EnterEvents;
    std::vector<UFunction*> ExitEvents;
    // The names they were found by, one per rule (none for a constant) and two per state, so
    // that a description changed in place is told apart from the one they were found for.
    std::vector<FName> RuleNames;
    std::vector<std::pair<FName, FName>> StateEventNames;
    // Which check of the names against the description was the last; 0 until the first.
    uint64 LastCheck = 0;

    bool IsFoundFor(const FKestrixAnimStateMachine& Machine) const;
    void FindFor(const FKestrixAnimStateMachine& Machine, const UClass* Class);
};

class UKestrixAnimBPGeneratedClass : public UClass
{
    VCLASS(UKestrixAnimBPGeneratedClass, UClass)
public:
    UKestrixAnimBPGeneratedClass() = default;

    UKestrixAnimationSource* GetSupportedAnimationSource() const { return SupportedAnimationSource; }
    const std::vector<FKestrixExposedValueHandler>& GetEvaluateGraphExposedInputs() const { return EvaluateGraphExposedInputs; }
    const std::vector<FKestrixAnimStateMachine>& GetStateMachines() const { return StateMachines; }
    const std::unordered_map<FName, FName>& GetAnimNotifyFunctionMapping() const { return AnimNotifyFunctionMapping; }
    const std::unordered_map<FName, FKestrixOverrideSlotDescriptor>& GetRegisteredOverrideSlots() const { return RegisteredOverrideSlots; }

    // Every node member of this class and its ancestors, in field-iteration order.
    const std::vector<FStructProperty*>& GetAnimNodeProperties() const { return AnimNodeProperties; }
    const std::vector<FStructProperty*>& GetStateMachineNodeProperties() const { return StateMachineNodeProperties; }
    // The sink named "AnimGraph"; none when the graph has none.
    FStructProperty* GetRootNodeProperty() const { return RootNodeProperty; }
    int32 GetNumAnimNodes() const { return static_cast<int32>(AnimNodeProperties.size()); }

    // The node of Object at a position counted from the front or the back of the node list:
    // none when Object is not of this class, the index is outside the list, or the node is not
    // of the kind asked for.
    FKestrixAnimNode_Base* GetNodeFromFront(UObject* Object, int32 Index, const UScriptStruct* Kind = nullptr) const;
    FKestrixAnimNode_Base* GetNodeFromBack(UObject* Object, int32 Index, const UScriptStruct* Kind = nullptr) const;
    template <typename TNode>
    TNode* GetNodeFromBack(UObject* Object, int32 Index) const
    {
        return static_cast<TNode*>(GetNodeFromBack(Object, Index, TNode::StaticStruct()));
    }
    FKestrixAnimNode_Base* GetRootNode(UObject* Object) const;
    // The functions of StateMachines[MachineIndex], found again only when the names the machine
    // gives them change (or the class is linked anew). None for an index outside StateMachines.
    // A description changes between ticks, not while the instances tick, so the names are checked
    // once for all the instances that tick before one of them ticks again: each caller keeps in
    // SeenCheck the last check it saw, and one that saw the latest (or finds a table never
    // checked) checks again.
    const FKestrixStateMachineFunctions* GetStateMachineFunctions(int32 MachineIndex, uint64& SeenCheck) const;

    void Link() override;
    void InitializeObject(UObject* Object) override;
    void PurgeClass() override;

private:
    UKestrixAnimationSource* SupportedAnimationSource = nullptr;
    std::vector<FKestrixExposedValueHandler> EvaluateGraphExposedInputs;
    std::vector<FKestrixAnimStateMachine> StateMachines;
    std::unordered_map<FName, FName> AnimNotifyFunctionMapping;
    std::unordered_map<FName, FKestrixOverrideSlotDescriptor> RegisteredOverrideSlots;

    std::vector<FStructProperty*> AnimNodeProperties;
    std::vector<FStructProperty*> StateMachineNodeProperties;
    FStructProperty* RootNodeProperty = nullptr;
    mutable std::vector<FKestrixStateMachineFunctions> StateMachineFunctions;  // by machine index

    FKestrixAnimNode_Base* NodeAt(UObject* Object, int32 Position, const UScriptStruct* Kind) const;
    FKestrixStateMachineFunctions* FunctionsTableAt(int32 MachineIndex) const;
    void BindExposedInputs(UObject* Object);
    void FindRootNode(UObject* Object);
    void UnbindExposedInputsOfLiveObjects();
};
