/*
 * Builds an animation class in code. The chained calls either register work with the inner class
 * builder or collect state machines, handlers, notify functions and slots in members; Build then
 * creates the class, copies the collected data into it and asks for its default object. Nodes
 * refer to each other by index, which can be looked up only once the class exists, so links and
 * state machines are kept as callbacks that receive an FKestrixNodeIndexer.
 */
#include "KestrixAnimBlueprintBuilder.h"
#include "KestrixAnimNode_StateMachine.h"
#include "KestrixAnimNodes.h"
#include <algorithm>

namespace
{
// Looks the node up by property name in the order of GetAnimNodeProperties. A null class and an
// unknown name both give INDEX_NONE.
int32 PositionOf(const UKestrixAnimBPGeneratedClass* Class, FName NodeMember)
{
    if (!Class)
        return INDEX_NONE;
    const auto& Nodes = Class->GetAnimNodeProperties();
    const auto Found = std::find_if(Nodes.begin(), Nodes.end(), [&](const FStructProperty* P) { return P->GetFName() == NodeMember; });
    return Found == Nodes.end() ? INDEX_NONE : static_cast<int32>(Found - Nodes.begin());
}

// The editor's compiler writes the class's private compiled data through reflection; so does this.
template <typename T>
T& CompiledMember(UKestrixAnimBPGeneratedClass* Class, const char* Name)
{
    // The found pointer is used directly, so Name and T must match a reflected member of the class
    // exactly.
    return *FindValuePtr<T>(Class, FName(Name));
}
}

int32 FKestrixNodeIndexer::Front(FName NodeMember) const
{
    return PositionOf(Class, NodeMember);
}

int32 FKestrixNodeIndexer::Back(FName NodeMember) const
{
    const int32 Position = PositionOf(Class, NodeMember);
    // Counts from the other end: with 5 nodes, position 1 becomes 5 - 1 - 1 = 3. INDEX_NONE has to
    // be passed on before the subtraction, which would turn it into an ordinary number; this also
    // covers a null Class.
    return Position == INDEX_NONE ? INDEX_NONE : Class->GetNumAnimNodes() - 1 - Position;
}

FKestrixAnimBlueprintBuilder::FKestrixAnimBlueprintBuilder(FName ClassName, UClass* Parent, UObject* Outer)
    : Class(Parent, ClassName, Outer, UKestrixAnimBPGeneratedClass::StaticClass())
{
}

FName FKestrixAnimBlueprintBuilder::ExposedInputsFunctionName(FName NodeMember)
{
    return FName("EvaluateGraphExposedInputs_" + NodeMember.ToString());
}

void FKestrixAnimBlueprintBuilder::AddNodeDefaults(FName Member, FNodeDefaults Apply)
{
    Class.Defaults([Apply = std::move(Apply)](UObject* Defaults) {
        // The indexer is made from the class of the object being filled, so the positions are
        // those of the finished class.
        Apply(Defaults, FKestrixNodeIndexer(Cast<UKestrixAnimBPGeneratedClass>(Defaults->GetClass())));
    });
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::Sink(FName Member, FName Linked, FName SinkName)
{
    return Node<FKestrixAnimNode_Sink>(Member, [Linked, SinkName](FKestrixAnimNode_Sink& Sink, const FKestrixNodeIndexer& Index) {
        Sink.Name = SinkName;
        // The link is resolved when the callback runs, so Linked may be added after this node. A
        // name no node has leaves INDEX_NONE.
        Sink.Result.LinkID = Index.Front(Linked);
    });
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::PlaySequence(FName Member, UKestrixAnimSequence* Sequence, bool bLoopAnimation)
{
    return Node<FKestrixAnimNode_PlaySequence>(Member, [Sequence, bLoopAnimation](FKestrixAnimNode_PlaySequence& Player, const FKestrixNodeIndexer&) {
        Player.AnimSequence = Sequence;
        Player.bLoopAnimation = bLoopAnimation;
    });
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::StateMachine(FName Member, FKestrixStateMachineBuilder Machine)
{
    // The size before the push is the new machine's index: with two machines collected, this one
    // gets 2. FillCompiledData appends them in the same order, so reordering the list would point
    // nodes at the wrong machine.
    const int32 MachineIndex = static_cast<int32>(StateMachines.size());
    StateMachines.push_back([Machine = std::move(Machine)](const FKestrixNodeIndexer& Index) { return Machine.Build(Index); });
    return Node<FKestrixAnimNode_StateMachine>(Member, [MachineIndex](FKestrixAnimNode_StateMachine& Node, const FKestrixNodeIndexer&) {
        Node.StateMachineIndex = MachineIndex;
    });
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::Event(FName Name, FScriptBody Body)
{
    Class.Override(Name, std::move(Body));
    return *this;
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::Handler(FName NodeMember, FName BoundFunction)
{
    FKestrixExposedValueHandler& Added = Handlers.emplace_back();
    Added.BoundFunction = BoundFunction;
    Added.ValueHandlerNodeProperty = FFieldPath(NodeMember);
    return *this;
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::AnimationSource(UKestrixAnimationSource* InSource)
{
    Source = InSource;
    return *this;
}

// Adds a machine without a node for it. It still takes the next index in the list shared with the
// other overload.
FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::StateMachine(
    std::function<FKestrixAnimStateMachine(const FKestrixNodeIndexer&)> Describe)
{
    StateMachines.push_back(std::move(Describe));
    return *this;
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::NotifyFunction(FName NotifyName, FName FunctionName)
{
    // A second call for the same notify replaces the first, whereas handlers are appended and keep
    // duplicates.
    NotifyFunctions[NotifyName] = FunctionName;
    return *this;
}

FKestrixAnimBlueprintBuilder& FKestrixAnimBlueprintBuilder::OverrideSlot(FName SlotName, FName GroupName)
{
    OverrideSlots[SlotName] = FKestrixOverrideSlotDescriptor{SlotName, GroupName};
    return *this;
}

void FKestrixAnimBlueprintBuilder::FillCompiledData(UKestrixAnimBPGeneratedClass* Generated) const
{
    const FKestrixNodeIndexer Index(Generated);
    CompiledMember<UKestrixAnimationSource*>(Generated, "SupportedAnimationSource") = Source;
    CompiledMember<std::vector<FKestrixExposedValueHandler>>(Generated, "EvaluateGraphExposedInputs") = Handlers;
    auto& Machines = CompiledMember<std::vector<FKestrixAnimStateMachine>>(Generated, "StateMachines");
    // The descriptions run here because they need the indexer of the built class.
    for (const auto& Describe : StateMachines)
        Machines.push_back(Describe(Index));
    CompiledMember<std::unordered_map<FName, FName>>(Generated, "AnimNotifyFunctionMapping") = NotifyFunctions;
    CompiledMember<std::unordered_map<FName, FKestrixOverrideSlotDescriptor>>(Generated, "RegisteredOverrideSlots") = OverrideSlots;
}

UKestrixAnimBPGeneratedClass* FKestrixAnimBlueprintBuilder::Build()
{
    // The cast relies on the constructor having passed UKestrixAnimBPGeneratedClass as the class
    // to create.
    auto* Generated = static_cast<UKestrixAnimBPGeneratedClass*>(Class.Build());
    FillCompiledData(Generated);
    // Called for its effect, which is to create the default object if there is none. It comes
    // after the compiled data is filled in, so that the object is not first requested from a class
    // still lacking its machines and handlers.
    Generated->GetDefaultObject();
    return Generated;
}
