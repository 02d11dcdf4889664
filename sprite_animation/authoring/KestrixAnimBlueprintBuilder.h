#pragma once
// Builds an animation blueprint's generated class in code, as the editor's compiler would: node
// members with their defaults, variables, script functions (rules, events, exposed-input
// functions) and the class's compiled data. Node indices are looked up by member name, so
// nobody counts by hand:
//
//   UKestrixAnimBPGeneratedClass* Walker = FKestrixAnimBlueprintBuilder("ABP_Walker")
//       .AnimationSource(FlipbookSource)
//       .Variable<float>("Speed", 1.f)
//       .Node<FKestrixAnimNode_Sink>("Root", [](FKestrixAnimNode_Sink& Node, const FKestrixNodeIndexer& Index) {
//           Node.Name = "AnimGraph";
//           Node.Result.LinkID = Index.Front("Walk");
//       })
//       .Node<FKestrixAnimNode_PlaySequence>("Walk", [&](FKestrixAnimNode_PlaySequence& Node, const FKestrixNodeIndexer&) {
//           Node.AnimSequence = WalkSequence;
//       })
//       .ExposedInputs<FKestrixAnimNode_PlaySequence>("Walk", [](UObject* Self, FKestrixAnimNode_PlaySequence& Node) {
//           Node.PlayRate = GetValue<float>(Self, "Speed");
//       })
//       .Build();
//   int32 WalkPlayer = FKestrixNodeIndexer(Walker).Back("Walk");   // for GetInstanceAssetPlayerTime
//
// State machines are described by name (KestrixStateMachineBuilder.h), with shortcuts for the
// common nodes:
//
//   FKestrixAnimBlueprintBuilder("ABP_Hero")
//       .Sink("Root", "Locomotion", "AnimGraph")
//       .StateMachine("Locomotion", FKestrixStateMachineBuilder("Locomotion")
//                                       .State("Idle", "IdlePlayer").OnEnter("EnterIdle")
//                                       .State("Walk", "WalkPlayer")
//                                       .Transition("Idle", "Walk", "IsWalking"))
//       .PlaySequence("IdlePlayer", IdleSequence)
//       .PlaySequence("WalkPlayer", WalkSequence)
//       .Rule("IsWalking", [](UObject* Self) { return GetValue<bool>(Self, "bWalking"); })
//       .StateEvent("EnterIdle", [](UObject* Self) { ... })
#include "KestrixAnimBPGeneratedClass.h"
#include "KestrixAnimInstance.h"
#include "KestrixStateMachineBuilder.h"
#include "object/ClassBuilder.h"
#include <functional>

// A member of script objects, found by name once per class, as compiled script reaches its
// variables at their offsets.
class FKestrixMemberLookup
{
public:
    explicit FKestrixMemberLookup(FName InName) : Name(InName) {}

    // Null when Self has no member of that name and size.
    template <typename T>
    T* Find(UObject* Self)
    {
        if (!Self)
            return nullptr;
        if (Self->GetClass() != Class)
        {
            Class = Self->GetClass();
            Property = Class->FindPropertyByName(Name);
        }
        return (Property && size_t(Property->GetSize()) == sizeof(T)) ? Property->ContainerPtrToValuePtr<T>(Self) : nullptr;
    }

private:
    FName Name;
    const UClass* Class = nullptr;
    FProperty* Property = nullptr;
};

// Turns a node member's name into its index in a generated class's node list.
class FKestrixNodeIndexer
{
public:
    explicit FKestrixNodeIndexer(const UKestrixAnimBPGeneratedClass* InClass) : Class(InClass) {}

    // Counted from the front, as a data link's LinkID; -1 when the class has no such node.
    int32 Front(FName NodeMember) const;
    // Counted from the back, as state, transitional-node and asset-player indices; -1 when absent.
    int32 Back(FName NodeMember) const;

private:
    const UKestrixAnimBPGeneratedClass* Class;
};

class FKestrixAnimBlueprintBuilder
{
public:
    // Parent is UKestrixAnimInstance or another generated animation class. A derived blueprint
    // adds no node members: its own members come first in its node list, which would move the
    // nodes that the parent's links name by position.
    explicit FKestrixAnimBlueprintBuilder(FName ClassName, UClass* Parent = UKestrixAnimInstance::StaticClass(),
                                          UObject* Outer = nullptr);

    // A node member; Setup fills its defaults on the class default object, with the built
    // class's node indices at hand.
    template <typename TNode>
    FKestrixAnimBlueprintBuilder& Node(FName Member, std::function<void(TNode&, const FKestrixNodeIndexer&)> Setup = {})
    {
        Class.Property<TNode>(Member);
        if (Setup)
            AddNodeDefaults(Member, [Member, Setup](UObject* Defaults, const FKestrixNodeIndexer& Index) {
                if (TNode* Node = FindValuePtr<TNode>(Defaults, Member))
                    Setup(*Node, Index);
            });
        return *this;
    }

    // A sink passing the node member Linked through; named "AnimGraph" it is the graph's root.
    FKestrixAnimBlueprintBuilder& Sink(FName Member, FName Linked, FName SinkName = FName());
    // A play-sequence node playing Sequence from its start at rate 1.
    FKestrixAnimBlueprintBuilder& PlaySequence(FName Member, UKestrixAnimSequence* Sequence, bool bLoopAnimation = true);
    // A state-machine node member running Machine, and the machine's description.
    FKestrixAnimBlueprintBuilder& StateMachine(FName Member, FKestrixStateMachineBuilder Machine);

    // A blueprint variable with its default value.
    template <typename T>
    FKestrixAnimBlueprintBuilder& Variable(FName Member, T Default = T())
    {
        Class.Property<T>(Member);
        Class.Defaults([Member, Default](UObject* Defaults) { SetValue<T>(Defaults, Member, Default); });
        return *this;
    }

    // A script function returning R and taking A... (named by ParamNames).
    template <typename R, typename... A>
    FKestrixAnimBlueprintBuilder& Function(FName Name, FScriptBody Body, std::initializer_list<const char*> ParamNames = {})
    {
        Class.Function<R, A...>(Name, std::move(Body), ParamNames);
        return *this;
    }
    // A transition rule: a bool function of the instance. Rules run every frame, so Body is
    // held as it is given, one call away from the function.
    template <typename FRule>
    FKestrixAnimBlueprintBuilder& Rule(FName Name, FRule Body)
    {
        Class.Function<bool>(Name, [Body = std::move(Body)](UObject* Self, FScriptParams& Params) mutable { Params.SetReturn(bool(Body(Self))); });
        return *this;
    }
    // A state's enter or exit event: a function of the instance with no parameters.
    template <typename FEvent>
    FKestrixAnimBlueprintBuilder& StateEvent(FName Name, FEvent Body)
    {
        Class.Function<void>(Name, [Body = std::move(Body)](UObject* Self, FScriptParams&) mutable { Body(Self); });
        return *this;
    }
    // The script body of an inherited event (OnInit, OnTick, OnAnimSequenceUpdated, ...).
    FKestrixAnimBlueprintBuilder& Event(FName Name, FScriptBody Body);

    // Binds pins of a node: a script function that copies values into the node, and the handler
    // that points the node at it.
    // CopyPins is called as CopyPins(UObject* Self, TNode& Node).
    template <typename TNode, typename FCopyPins>
    FKestrixAnimBlueprintBuilder& ExposedInputs(FName NodeMember, FCopyPins CopyPins)
    {
        const FName FunctionName = ExposedInputsFunctionName(NodeMember);
        Class.Function<void>(FunctionName, [Member = FKestrixMemberLookup(NodeMember), CopyPins = std::move(CopyPins)](UObject* Self, FScriptParams&) mutable {
            if (TNode* Node = Member.Find<TNode>(Self))
                CopyPins(Self, *Node);
        });
        return Handler(NodeMember, FunctionName);
    }
    // A handler for a node naming a function by name only (which may not exist).
    FKestrixAnimBlueprintBuilder& Handler(FName NodeMember, FName BoundFunction);

    FKestrixAnimBlueprintBuilder& AnimationSource(UKestrixAnimationSource* Source);
    // Describe builds the machine with the built class's node indices at hand.
    FKestrixAnimBlueprintBuilder& StateMachine(std::function<FKestrixAnimStateMachine(const FKestrixNodeIndexer&)> Describe);
    FKestrixAnimBlueprintBuilder& NotifyFunction(FName NotifyName, FName FunctionName);
    FKestrixAnimBlueprintBuilder& OverrideSlot(FName SlotName, FName GroupName);

    // Lays the class out and links it, fills its compiled data, then makes its default object.
    UKestrixAnimBPGeneratedClass* Build();

    static FName ExposedInputsFunctionName(FName NodeMember);

private:
    using FNodeDefaults = std::function<void(UObject* Defaults, const FKestrixNodeIndexer& Index)>;
    void AddNodeDefaults(FName Member, FNodeDefaults Apply);
    void FillCompiledData(UKestrixAnimBPGeneratedClass* Generated) const;

    FClassBuilder Class;
    UKestrixAnimationSource* Source = nullptr;
    std::vector<FKestrixExposedValueHandler> Handlers;
    std::vector<std::function<FKestrixAnimStateMachine(const FKestrixNodeIndexer&)>> StateMachines;
    std::unordered_map<FName, FName> NotifyFunctions;
    std::unordered_map<FName, FKestrixOverrideSlotDescriptor> OverrideSlots;
};
