/*
 * Adds a three-state locomotion graph to a blueprint builder: the variables, the state machine,
 * the nodes its states play, and the rules and enter events it calls. Control flows through
 * variables: the rules compare "Movement" with a fixed value, the walk node copies "Facing" before
 * it picks a direction, and each enter event writes "State". The parts are joined by name alone,
 * so a member, rule or event renamed in one call must be renamed in the others too.
 */
#include "KestrixLocomotionBlueprint.h"
#include "KestrixAnimNode_RandomPlayer.h"
#include "KestrixAnimNode_SetDirectionality.h"

namespace
{
FKestrixRandomPlayerEntry IdleEntry(UKestrixAnimSequence* Sequence)
{
    FKestrixRandomPlayerEntry Entry;
    Entry.AnimSequence = Sequence;
    Entry.MinLoopCount = 0;
    Entry.MaxLoopCount = 1;
    return Entry;
}

// A rule true while "Movement" holds Wanted.
auto IsMoving(EKestrixMovement Wanted)
{
    // The lambda is mutable because the lookup it holds caches the class and property it found
    // last, so later calls on the same class skip the search by name.
    return [Movement = FKestrixMemberLookup(KestrixLocomotion::Movement), Wanted](UObject* Self) mutable {
        const int32* Value = Movement.Find<int32>(Self);
        // A missing variable, or one that is not four bytes wide, makes the rule false. With
        // "Movement" at 2 only "IsJumping" is true; at 3 no rule is, and the machine stays where
        // it is.
        return Value && *Value == static_cast<int32>(Wanted);
    };
}
}

void KestrixLocomotion::Add(FKestrixAnimBlueprintBuilder& Builder, FName Member, const FKestrixLocomotionSequences& Sequences)
{
    // A local copy for the node setup below to capture, since that setup runs when the default
    // object is made and must not depend on the caller's Sequences.
    const std::vector<UKestrixAnimSequence*> Idles = Sequences.Idles;
    // All six ordered pairs of states have a transition, so a change of "Movement" needs just one
    // step. Idle is added first and is therefore the initial state, which agrees with the
    // variable's default.
    Builder.Variable<int32>(Movement, static_cast<int32>(EKestrixMovement::Idle))
        .Variable<FVector2D>(Facing, FVector2D(0.0, -1.0))
        .Variable<FName>(State)
        .StateMachine(Member, FKestrixStateMachineBuilder(Member)
                                  .State("Idle", "IdlePlayer").OnEnter("EnterIdle")
                                  .State("Walk", "WalkFacing").OnEnter("EnterWalk")
                                  .State("Jump", "JumpPlayer").OnEnter("EnterJump")
                                  .Transition("Idle", "Jump", "IsJumping")
                                  .Transition("Idle", "Walk", "IsWalking")
                                  .Transition("Walk", "Jump", "IsJumping")
                                  .Transition("Walk", "Idle", "IsIdle")
                                  .Transition("Jump", "Walk", "IsWalking")
                                  .Transition("Jump", "Idle", "IsIdle"))
        .Node<FKestrixAnimNode_RandomPlayer>("IdlePlayer",
                                             [Idles](FKestrixAnimNode_RandomPlayer& Node, const FKestrixNodeIndexer&) {
                                                 for (UKestrixAnimSequence* Idle : Idles)
                                                     Node.Entries.push_back(IdleEntry(Idle));
                                             })
        .Node<FKestrixAnimNode_SetDirectionality>(
            "WalkFacing", [](FKestrixAnimNode_SetDirectionality& Node, const FKestrixNodeIndexer& Index) { Node.Animation.LinkID = Index.Front("WalkPlayer"); })
        .ExposedInputs<FKestrixAnimNode_SetDirectionality>("WalkFacing",
                                                           [Facing = FKestrixMemberLookup(Facing)](UObject* Self, FKestrixAnimNode_SetDirectionality& Node) mutable {
                                                               // When the variable is not found, the node keeps the
                                                               // Input it already has.
                                                               if (const FVector2D* Value = Facing.Find<FVector2D>(Self))
                                                                   Node.Input = *Value;
                                                           })
        .PlaySequence("WalkPlayer", Sequences.Walk)
        .PlaySequence("JumpPlayer", Sequences.Jump, false)
        .Rule("IsIdle", IsMoving(EKestrixMovement::Idle))
        .Rule("IsWalking", IsMoving(EKestrixMovement::Walk))
        .Rule("IsJumping", IsMoving(EKestrixMovement::Jump));
    // The names formed here, such as "Enter" + "Walk", must equal those given to OnEnter above.
    for (const char* Name : {"Idle", "Walk", "Jump"})
        Builder.StateEvent(FName(FString("Enter") + Name), [StateName = FName(Name)](UObject* Self) { SetValue<FName>(Self, State, StateName); });
}
