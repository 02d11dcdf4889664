/*
 * Holds the compiled side of an animation blueprint class: it finds nodes inside instances,
 * resolves the functions its state machines name, and binds nodes to their input handlers. Link
 * gathers the node properties in order, and node indices are positions in that list.
 * InitializeObject then points each object's nodes at handlers owned by the class and finds the
 * root node. State machine functions are looked up on demand and kept until the names change or
 * the class is linked again. Because live objects hold pointers into the class's handler list,
 * PurgeClass detaches them before it frees anything.
 */
#include "KestrixAnimBPGeneratedClass.h"
#include "object/CoreStructs.h"
#include "KestrixAnimNode_StateMachine.h"
#include "KestrixAnimNodes.h"
#include "KestrixAnimationSource.h"
#include "object/ObjectArray.h"
#include <algorithm>

VSTRUCT_REFLECT(FKestrixAnimStateMachineTransitionRule, "/Script/Kestrix")
{
    B.Property("bDynamicRule", &FKestrixAnimStateMachineTransitionRule::bDynamicRule);
    B.Property("RuleFunctionName", &FKestrixAnimStateMachineTransitionRule::RuleFunctionName);
    B.Property("bConstantValue", &FKestrixAnimStateMachineTransitionRule::bConstantValue);
}

VSTRUCT_REFLECT(FKestrixAnimStateMachineLink, "/Script/Kestrix")
{
    B.Property("TransitionRuleIndex", &FKestrixAnimStateMachineLink::TransitionRuleIndex);
    B.Property("TargetNodeIndex", &FKestrixAnimStateMachineLink::TargetNodeIndex);
    B.Property("TransitionalAnimNodeIndex", &FKestrixAnimStateMachineLink::TransitionalAnimNodeIndex);
}

VSTRUCT_REFLECT(FKestrixAnimStateMachineNode, "/Script/Kestrix")
{
    B.Property("AnimNodeIndex", &FKestrixAnimStateMachineNode::AnimNodeIndex);
    B.Property("OutwardLinks", &FKestrixAnimStateMachineNode::OutwardLinks);
    B.Property("bConduit", &FKestrixAnimStateMachineNode::bConduit);
    B.Property("ConduitRuleIndex", &FKestrixAnimStateMachineNode::ConduitRuleIndex);
    B.Property("OnStateEnterEventName", &FKestrixAnimStateMachineNode::OnStateEnterEventName);
    B.Property("OnStateExitEventName", &FKestrixAnimStateMachineNode::OnStateExitEventName);
}

VSTRUCT_REFLECT(FKestrixAnimStateMachine, "/Script/Kestrix")
{
    B.Property("MachineName", &FKestrixAnimStateMachine::MachineName);
    B.Property("InitialState", &FKestrixAnimStateMachine::InitialState);
    B.Property("Nodes", &FKestrixAnimStateMachine::Nodes);
    B.Property("TransitionRules", &FKestrixAnimStateMachine::TransitionRules);
    B.Property("JumpLinks", &FKestrixAnimStateMachine::JumpLinks);
}

VSTRUCT_REFLECT(FKestrixOverrideSlotDescriptor, "/Script/Kestrix")
{
    B.Property("SlotName", &FKestrixOverrideSlotDescriptor::SlotName);
    B.Property("GroupName", &FKestrixOverrideSlotDescriptor::GroupName);
}

VSTRUCT_REFLECT(FKestrixAnimTrackMetadata, "/Script/Kestrix")
{
    B.Property("Color", &FKestrixAnimTrackMetadata::Color);
    B.Property("DisplayName", &FKestrixAnimTrackMetadata::DisplayName);
}

VSTRUCT_REFLECT(FKestrixAnimBPDebugData, "/Script/Kestrix") {}

// Only the compiled data is registered here. The node property lists, the root node property and
// the function tables are derived from it, by Link, FindRootNode and GetStateMachineFunctions.
VCLASS_REFLECT(UKestrixAnimBPGeneratedClass, "/Script/Kestrix")
{
    B.Property("SupportedAnimationSource", &UKestrixAnimBPGeneratedClass::SupportedAnimationSource, CPF_Private);
    B.Property("EvaluateGraphExposedInputs", &UKestrixAnimBPGeneratedClass::EvaluateGraphExposedInputs, CPF_Private);
    B.Property("StateMachines", &UKestrixAnimBPGeneratedClass::StateMachines, CPF_Private);
    B.Property("AnimNotifyFunctionMapping", &UKestrixAnimBPGeneratedClass::AnimNotifyFunctionMapping, CPF_Private);
    B.Property("RegisteredOverrideSlots", &UKestrixAnimBPGeneratedClass::RegisteredOverrideSlots, CPF_Private);
}

namespace
{
template <typename T>
void EmptyAndRelease(T& Container)
{
    // Swapping with an empty temporary frees the container's storage, which clear() may keep
    // allocated.
    T().swap(Container);
}
}

FKestrixAnimNode_Base* UKestrixAnimBPGeneratedClass::NodeAt(UObject* Object, int32 Position, const UScriptStruct* Kind) const
{
    // The properties hold offsets that fit only this class and those derived from it, so an object
    // of another class is refused before an offset is applied.
    if (!Object || !Object->IsA(this) || Position < 0 || Position >= GetNumAnimNodes())
        return nullptr;
    FStructProperty* Property = AnimNodeProperties[Position];
    // A null Kind accepts a node of any type; otherwise the node's struct must be Kind or derive
    // from it.
    if (Kind && !Property->Struct->IsChildOf(Kind))
        return nullptr;
    return Property->ContainerPtrToValuePtr<FKestrixAnimNode_Base>(Object);
}

FKestrixAnimNode_Base* UKestrixAnimBPGeneratedClass::GetNodeFromFront(UObject* Object, int32 Index, const UScriptStruct* Kind) const
{
    return NodeAt(Object, Index, Kind);
}

FKestrixAnimNode_Base* UKestrixAnimBPGeneratedClass::GetNodeFromBack(UObject* Object, int32 Index, const UScriptStruct* Kind) const
{
    // With 5 nodes, index 0 from the back is position 4 and index 4 is position 0; index -1 gives
    // 5 and is rejected. The 64-bit arithmetic keeps a very negative index from overflowing before
    // the range check.
    const int64 Position = int64(GetNumAnimNodes()) - 1 - Index;
    return (Position >= 0 && Position < GetNumAnimNodes()) ? NodeAt(Object, int32(Position), Kind) : nullptr;
}

FKestrixAnimNode_Base* UKestrixAnimBPGeneratedClass::GetRootNode(UObject* Object) const
{
    // The root is stored per class, not per object, and stays null until an object with a matching
    // sink has been initialized.
    if (!RootNodeProperty || !Object || !Object->IsA(this))
        return nullptr;
    return RootNodeProperty->ContainerPtrToValuePtr<FKestrixAnimNode_Base>(Object);
}

namespace
{
UFunction* FindNamedFunction(const UClass* Class, FName Name)
{
    return Name.IsNone() ? nullptr : Class->FindFunctionByName(Name);
}

FName RuleFunctionNameOf(const FKestrixAnimStateMachineTransitionRule& Rule)
{
    // A constant rule yields no name even if its name field is filled, so no function is looked up
    // for it.
    return Rule.bDynamicRule ? Rule.RuleFunctionName : FName();
}

std::pair<FName, FName> EventNamesOf(const FKestrixAnimStateMachineNode& State)
{
    return {State.OnStateEnterEventName, State.OnStateExitEventName};
}
}

bool FKestrixStateMachineFunctions::IsFoundFor(const FKestrixAnimStateMachine& Machine) const
{
    const auto& Rules = Machine.TransitionRules;
    const auto& States = Machine.Nodes;
    // The four-iterator form of std::equal also compares lengths, so adding or removing a rule or
    // state makes the table outdated just as a renamed function does. Only names are compared;
    // functions replaced under the same name are handled by Link, which discards the tables.
    return std::equal(RuleNames.begin(), RuleNames.end(), Rules.begin(), Rules.end(),
                      [](FName Name, const FKestrixAnimStateMachineTransitionRule& Rule) { return Name == RuleFunctionNameOf(Rule); }) &&
           std::equal(StateEventNames.begin(), StateEventNames.end(), States.begin(), States.end(),
                      [](const std::pair<FName, FName>& Names, const FKestrixAnimStateMachineNode& State) { return Names == EventNamesOf(State); });
}

// Fills lists that run parallel to the machine's own: entry i of RuleNames, Rules and RuleOutputs
// belongs to TransitionRules[i], and entry i of the event lists to Nodes[i].
void FKestrixStateMachineFunctions::FindFor(const FKestrixAnimStateMachine& Machine, const UClass* Class)
{
    *this = FKestrixStateMachineFunctions();
    for (const FKestrixAnimStateMachineTransitionRule& Rule : Machine.TransitionRules)
    {
        RuleNames.push_back(RuleFunctionNameOf(Rule));
        // A function that is not found is stored as null instead of being skipped, which keeps
        // later entries at their rule's index.
        Rules.push_back(FindNamedFunction(Class, RuleNames.back()));
        RuleOutputs.push_back(Rules.back() ? Rules.back()->GetFirstOutput() : nullptr);
    }
    for (const FKestrixAnimStateMachineNode& State : Machine.Nodes)
    {
        StateEventNames.push_back(EventNamesOf(State));
        EnterEvents.push_back(FindNamedFunction(Class, State.OnStateEnterEventName));
        ExitEvents.push_back(FindNamedFunction(Class, State.OnStateExitEventName));
    }
}

FKestrixStateMachineFunctions* UKestrixAnimBPGeneratedClass::FunctionsTableAt(int32 MachineIndex) const
{
    if (MachineIndex < 0 || MachineIndex >= static_cast<int32>(StateMachines.size()))
        return nullptr;
    // The tables are created on first use and follow the number of machines. Resizing can move
    // them, so a pointer returned earlier must not be kept across a change in that number.
    if (StateMachineFunctions.size() != StateMachines.size())
        StateMachineFunctions.resize(StateMachines.size());
    return &StateMachineFunctions[MachineIndex];
}

// Returns the function table of a machine, checking now and then that its names are still current.
// Each caller keeps its own SeenCheck between calls, starting at 0, so that several callers can
// share one check per round.
const FKestrixStateMachineFunctions* UKestrixAnimBPGeneratedClass::GetStateMachineFunctions(int32 MachineIndex, uint64& SeenCheck) const
{
    // Numbered across tables: a table made anew is never taken for one its callers saw checked.
    static uint64 Checks = 0;
    FKestrixStateMachineFunctions* Functions = FunctionsTableAt(MachineIndex);
    if (!Functions)
        return nullptr;
    // A caller that has already seen the latest check triggers the next one. Say A and B start at
    // 0 with a new table: A checks it and both numbers become 1; B finds 1, differs, skips the
    // check and takes 1. Next round A matches and checks again, giving 2, while B still holds 1
    // and skips.
    if (Functions->LastCheck == 0 || Functions->LastCheck == SeenCheck)
    {
        const FKestrixAnimStateMachine& Machine = StateMachines[MachineIndex];
        // Comparing names is the usual cost; the search for functions is repeated only when a name
        // or a count has changed.
        if (!Functions->IsFoundFor(Machine))
            Functions->FindFor(Machine, this);
        Functions->LastCheck = ++Checks;
    }
    // Stored even when the check was skipped, so that this caller's next call can tell whether
    // someone else has checked since.
    SeenCheck = Functions->LastCheck;
    return Functions;
}

void UKestrixAnimBPGeneratedClass::Link()
{
    Super::Link();
    // The functions the machines name may be other ones now.
    EmptyAndRelease(StateMachineFunctions);
    // Link can run more than once on a class, so the lists are emptied before they are filled
    // again.
    AnimNodeProperties.clear();
    StateMachineNodeProperties.clear();
    const UScriptStruct* NodeBase = FKestrixAnimNode_Base::StaticStruct();
    const UScriptStruct* StateMachineNode = FKestrixAnimNode_StateMachine::StaticStruct();
    // The order of this walk defines the node numbering used by the front and back lookups.
    ForEachProperty([&](FProperty* Property) {
        FStructProperty* StructProperty = CastField<FStructProperty>(Property);
        if (!StructProperty || !StructProperty->Struct->IsChildOf(NodeBase))
            return;
        // A state machine node goes into both lists, so it keeps its place in the general
        // numbering.
        AnimNodeProperties.push_back(StructProperty);
        if (StructProperty->Struct->IsChildOf(StateMachineNode))
            StateMachineNodeProperties.push_back(StructProperty);
    });
}

void UKestrixAnimBPGeneratedClass::InitializeObject(UObject* Object)
{
    Super::InitializeObject(Object);
    BindExposedInputs(Object);
    FindRootNode(Object);
}

void UKestrixAnimBPGeneratedClass::BindExposedInputs(UObject* Object)
{
    UClass* ObjectClass = Object->GetClass();
    // Walks up from this class so that nodes declared by a parent blueprint get the parent's
    // handlers. Classes that are not generated animation classes are passed over, and the walk
    // continues above them. Should two levels have a handler for the same node, the one nearer the
    // base is written last and stays.
    for (UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        UKestrixAnimBPGeneratedClass* Generated = Cast<UKestrixAnimBPGeneratedClass>(Class);
        if (!Generated)
            continue;
        for (FKestrixExposedValueHandler& Handler : Generated->EvaluateGraphExposedInputs)
        {
            // Only a node member has a handler slot; anything else would be written over.
            FStructProperty* NodeProperty = CastField<FStructProperty>(Handler.ValueHandlerNodeProperty.Get(ObjectClass));
            if (!NodeProperty || !NodeProperty->Struct->IsChildOf(FKestrixAnimNode_Base::StaticStruct()))
            {
                Handler.ValueHandlerNodeProperty.Reset();
                continue;
            }
            // The node stores the address of an element in the class's list, so that list must not
            // be reallocated or freed while bound objects exist.
            NodeProperty->ContainerPtrToValuePtr<FKestrixAnimNode_Base>(Object)->ExposedValueHandler = &Handler;
            // The function is searched once per handler, through the class of the first object
            // bound, and then shared by later objects. A name that is not found leaves Function
            // null, and the search is not repeated.
            if (!Handler.bInitialized)
            {
                if (!Handler.BoundFunction.IsNone() && !Handler.Function)
                    Handler.Function = ObjectClass->FindFunctionByName(Handler.BoundFunction);
                Handler.bInitialized = true;
            }
        }
    }
}

// Looks for the sink named "AnimGraph" by reading the names stored in Object's own nodes. The
// result is written to the class, so it serves its other objects as well.
void UKestrixAnimBPGeneratedClass::FindRootNode(UObject* Object)
{
    static const FName RootName("AnimGraph");
    const UScriptStruct* SinkStruct = FKestrixAnimNode_Sink::StaticStruct();
    for (FStructProperty* Property : AnimNodeProperties)
        if (Property->Struct == SinkStruct && Property->ContainerPtrToValuePtr<FKestrixAnimNode_Sink>(Object)->Name == RootName)
            RootNodeProperty = Property;
}

void UKestrixAnimBPGeneratedClass::UnbindExposedInputsOfLiveObjects()
{
    // Without handlers no node can point into this class, which saves a pass over every object.
    if (EvaluateGraphExposedInputs.empty())
        return;
    auto IsOwnHandler = [this](const FKestrixExposedValueHandler* Handler) {
        // Compares addresses, not contents, because nodes hold pointers to the list's elements.
        // Handlers that belong to a parent class are therefore left bound.
        return std::any_of(EvaluateGraphExposedInputs.begin(), EvaluateGraphExposedInputs.end(),
                           [Handler](const FKestrixExposedValueHandler& Own) { return &Own == Handler; });
    };
    // Objects of derived classes are bound to these handlers too, through their own node lists.
    ObjectArray::ForEachObject([&](UObject* Object) {
        const UKestrixAnimBPGeneratedClass* ObjectClass = Object->IsA(this) ? Cast<UKestrixAnimBPGeneratedClass>(Object->GetClass()) : nullptr;
        if (!ObjectClass)
            return;
        // Uses the list of the object's actual class, whose offsets fit the object and which also
        // covers nodes added below this class.
        for (FStructProperty* Property : ObjectClass->AnimNodeProperties)
        {
            FKestrixAnimNode_Base* Node = Property->ContainerPtrToValuePtr<FKestrixAnimNode_Base>(Object);
            if (IsOwnHandler(Node->ExposedValueHandler))
                Node->ExposedValueHandler = nullptr;
        }
    });
}

// Empties the class of its compiled data while instances may still be alive. Their nodes lose the
// handler pointers first, then the base step runs, and only then are the handlers themselves
// freed.
void UKestrixAnimBPGeneratedClass::PurgeClass()
{
    // Before the base step: it deletes the properties that locate the nodes in live objects.
    UnbindExposedInputsOfLiveObjects();
    Super::PurgeClass();
    // These lists hold plain pointers to properties that the base step has just deleted, so they
    // must not outlive it.
    AnimNodeProperties.clear();
    StateMachineNodeProperties.clear();
    EmptyAndRelease(EvaluateGraphExposedInputs);
    EmptyAndRelease(StateMachines);
    EmptyAndRelease(StateMachineFunctions);
    EmptyAndRelease(AnimNotifyFunctionMapping);
    EmptyAndRelease(RegisteredOverrideSlots);
    SupportedAnimationSource = nullptr;
    // Cleared for the same reason; GetRootNode then returns null instead of following a deleted
    // property.
    RootNodeProperty = nullptr;
}
