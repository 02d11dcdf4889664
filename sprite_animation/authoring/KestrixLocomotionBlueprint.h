#pragma once
// The sample characters' locomotion, shared by Velmor and the animation benchmark: a state
// machine of idle (a random pick among idle sequences), walk (a directional sequence facing the
// blueprint variable "Facing") and jump, switched by the blueprint variable "Movement". Each
// state's enter event writes the state's name into the variable "State".
#include "KestrixAnimBlueprintBuilder.h"

class UKestrixAnimSequence;

enum class EKestrixMovement : int32
{
    Idle = 0,
    Walk = 1,
    Jump = 2,
};

struct FKestrixLocomotionSequences
{
    std::vector<UKestrixAnimSequence*> Idles;  // picked at random, each looped once or twice
    UKestrixAnimSequence* Walk = nullptr;      // directional
    UKestrixAnimSequence* Jump = nullptr;      // plays once
};

namespace KestrixLocomotion
{
inline const FName Movement = "Movement";  // int32: an EKestrixMovement
inline const FName Facing = "Facing";      // FVector2D
inline const FName State = "State";        // FName: "Idle", "Walk" or "Jump"

// Adds the state machine as the node member Member, with its states' nodes, rules, events and
// the three variables.
void Add(FKestrixAnimBlueprintBuilder& Builder, FName Member, const FKestrixLocomotionSequences& Sequences);
}
