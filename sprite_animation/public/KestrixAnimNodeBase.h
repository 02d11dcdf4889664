#pragma once
// What every node of a compiled animation graph shares. Nodes are plain structs laid out as
// members of the anim instance; they form a tree through data links, and the instance drives the
// root. Bound pins are copied into a node by running its exposed-value handler's function.
#include "KestrixPlaybackEntry.h"
#include "object/FieldPath.h"

class UKestrixAnimInstance;
class UKestrixAnimSequence;
class UFunction;
struct FKestrixAnimNode_Base;

// Live only for the call that receives them.
struct FKestrixAnimationInitializeContext
{
    UKestrixAnimInstance* AnimInstance = nullptr;
};

struct FKestrixAnimationUpdateContext
{
    UKestrixAnimInstance* AnimInstance = nullptr;
    float DeltaTime = 0.f;  // seconds
    float Weight = 1.f;     // of the branch being updated; 1 at the root
};

// Copies the values of a node's bound pins into the node: the generated class holds one per node
// that has bound pins and points the node at it when an object of the class is initialised.
struct FKestrixExposedValueHandler
{
    VSTRUCT(FKestrixExposedValueHandler)

    FName BoundFunction;
    UFunction* Function = nullptr;  // resolved from BoundFunction
    FFieldPath ValueHandlerNodeProperty;  // the node member this handler serves

    bool bInitialized = false;

    bool operator==(const FKestrixExposedValueHandler&) const = default;
    // Runs Function on the instance with a zero-filled parameter block; nothing without one.
    void Execute(UObject* Instance) const;
};

// A node's connection to a child node: LinkID counts from the front of the generated class's
// node list (-1: not connected); the node it names is cached on first resolution.
struct FKestrixAnimDataLink
{
    VSTRUCT(FKestrixAnimDataLink)

    FKestrixAnimDataLink() = default;
    // A copy is a link of another object (a default object's link copied into an instance): it
    // keeps the LinkID and resolves against its own object.
    FKestrixAnimDataLink(const FKestrixAnimDataLink& Other) : LinkID(Other.LinkID) {}
    FKestrixAnimDataLink& operator=(const FKestrixAnimDataLink& Other);
    // Links are the same when they name the same node; the cached pointer belongs to one object.
    bool operator==(const FKestrixAnimDataLink& Other) const { return LinkID == Other.LinkID; }

    FKestrixAnimNode_Base* LinkedNode = nullptr;  // not reflected
    int32 LinkID = -1;

    // Caches the instance's node at LinkID, if the link is connected and LinkID names a node.
    void Resolve(UKestrixAnimInstance* Instance);
    // Resolves the link, then refreshes the inputs of the linked node and initialises it.
    void Initialize(const FKestrixAnimationInitializeContext& Context);
    // Never resolves: a link that initialisation left unresolved stays silent.
    void Update(const FKestrixAnimationUpdateContext& Context);
    void Evaluate(FKestrixEvaluationOutput& Output);
};

struct FKestrixAnimNode_Base
{
    VSTRUCT(FKestrixAnimNode_Base)

    virtual ~FKestrixAnimNode_Base() = default;
    virtual void Initialize(const FKestrixAnimationInitializeContext& Context) {}
    virtual void Update(const FKestrixAnimationUpdateContext& Context) {}
    virtual void Evaluate(FKestrixEvaluationOutput& Output) {}

    // None when no pin of the node is bound.
    FKestrixExposedValueHandler* ExposedValueHandler = nullptr;

    // Copies the bound pin values into this node by running its handler's function on Instance.
    void RefreshInputs(UObject* Instance) const;

    // What a parent does to a child: refresh the child's inputs, then run the operation. A node
    // reached again while it is still running (links or states that form a cycle) is skipped,
    // so a cyclic graph ends instead of recursing without bound.
    void InitializeFromParent(const FKestrixAnimationInitializeContext& Context);
    void UpdateFromParent(const FKestrixAnimationUpdateContext& Context);
    void EvaluateFromParent(FKestrixEvaluationOutput& Output);

protected:
    // The output becomes one default entry of Sequence at Time, clamped to the sequence's length.
    static void SetSingleEntry(FKestrixEvaluationOutput& Output, UKestrixAnimSequence& Sequence, float Time);

private:
    bool bRunning = false;  // inside one of its operations, driven by a parent
};
