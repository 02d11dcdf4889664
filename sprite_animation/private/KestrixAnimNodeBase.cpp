/*
 * Carries calls from node to node through the graph. A data link stores a node's index, turns it
 * into a pointer when it is initialised, and then forwards Initialize, Update and Evaluate to that
 * node's FromParent methods. Those refresh the node's bound inputs where needed and keep a node
 * from being entered again while it is running. Initialize has to come before Update and Evaluate,
 * which do nothing on an unresolved link.
 */
#include "KestrixAnimNodeBase.h"
#include "KestrixAnimBPGeneratedClass.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimSequence.h"
#include "object/FunctionParams.h"

VSTRUCT_REFLECT(FKestrixExposedValueHandler, "/Script/Kestrix")
{
    B.Property("BoundFunction", &FKestrixExposedValueHandler::BoundFunction);
    B.Property("Function", &FKestrixExposedValueHandler::Function);
    B.Property("ValueHandlerNodeProperty", &FKestrixExposedValueHandler::ValueHandlerNodeProperty);
}

VSTRUCT_REFLECT(FKestrixAnimDataLink, "/Script/Kestrix")
{
    B.Property("LinkID", &FKestrixAnimDataLink::LinkID);
}

VSTRUCT_REFLECT(FKestrixAnimNode_Base, "/Script/Kestrix") {}

// Calls the bound function on the instance. The parameter buffer is built for that function and
// must live until ProcessEvent returns.
void FKestrixExposedValueHandler::Execute(UObject* Instance) const
{
    if (!Function || !Instance)
        return;
    FFunctionParams Parms(Function);
    Instance->ProcessEvent(Function, Parms.GetData());
}

// Copies only the index. The pointer leads to a node of one particular instance, so the copy must
// resolve its own or it could drive another instance's graph.
FKestrixAnimDataLink& FKestrixAnimDataLink::operator=(const FKestrixAnimDataLink& Other)
{
    LinkID = Other.LinkID;
    LinkedNode = nullptr;
    return *this;
}

// An index of -1 means nothing is linked. A pointer already found is kept, so initialising again
// costs no second lookup.
void FKestrixAnimDataLink::Resolve(UKestrixAnimInstance* Instance)
{
    if (LinkedNode || LinkID == -1)
        return;
    if (const auto* Class = Instance ? Cast<UKestrixAnimBPGeneratedClass>(Instance->GetClass()) : nullptr)
        LinkedNode = Class->GetNodeFromFront(Instance, LinkID);
}

void FKestrixAnimDataLink::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    Resolve(Context.AnimInstance);
    if (LinkedNode)
        LinkedNode->InitializeFromParent(Context);
}

void FKestrixAnimDataLink::Update(const FKestrixAnimationUpdateContext& Context)
{
    if (LinkedNode)
        LinkedNode->UpdateFromParent(Context);
}

void FKestrixAnimDataLink::Evaluate(FKestrixEvaluationOutput& Output)
{
    if (LinkedNode)
        LinkedNode->EvaluateFromParent(Output);
}

void FKestrixAnimNode_Base::RefreshInputs(UObject* Instance) const
{
    if (ExposedValueHandler)
        ExposedValueHandler->Execute(Instance);
}

namespace
{
// Marks the node running for the operation; nothing runs when it already is.
template <typename TOperation>
void RunOnce(bool& bRunning, TOperation&& Operation)
{
    // One flag serves all three operations, so a loop of links ends: if A leads to B and B back to
    // A, the second entry into A returns at once instead of recursing without end.
    if (bRunning)
        return;
    bRunning = true;
    Operation();
    bRunning = false;
}
}

void FKestrixAnimNode_Base::InitializeFromParent(const FKestrixAnimationInitializeContext& Context)
{
    RunOnce(bRunning, [&] {
        // Inputs are refreshed first because Initialize may depend on bound values.
        RefreshInputs(Context.AnimInstance);
        Initialize(Context);
    });
}

void FKestrixAnimNode_Base::UpdateFromParent(const FKestrixAnimationUpdateContext& Context)
{
    RunOnce(bRunning, [&] {
        RefreshInputs(Context.AnimInstance);
        Update(Context);
    });
}

// Inputs are not refreshed here; evaluation uses those read by the preceding update.
void FKestrixAnimNode_Base::EvaluateFromParent(FKestrixEvaluationOutput& Output)
{
    RunOnce(bRunning, [&] { Evaluate(Output); });
}

// Replaces any entries already in the output and leaves its directional angle alone. The time is
// clamped to the sequence, so callers may pass one that has run past an end.
void FKestrixAnimNode_Base::SetSingleEntry(FKestrixEvaluationOutput& Output, UKestrixAnimSequence& Sequence, float Time)
{
    FKestrixPlaybackEntry Entry;
    Entry.Sequence = &Sequence;
    Entry.Time = Sequence.ClampTime(Time);
    Output.Entries.clear();
    Output.Entries.push_back(Entry);
}
