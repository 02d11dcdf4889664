#include "KestrixAnimNode_StateMachine.h"
#include "KestrixAnimBPGeneratedClass.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimNodes.h"
#include "KestrixAnimPlayer.h"
#include "object/FunctionParams.h"
#include <algorithm>

VSTRUCT_REFLECT(FKestrixAnimNode_StateMachine, "/Script/Kestrix")
{
    B.Property("StateMachineIndex", &FKestrixAnimNode_StateMachine::StateMachineIndex);
}

namespace
{
const UKestrixAnimBPGeneratedClass* GeneratedClassOf(const UKestrixAnimInstance* Instance)
{
    return Instance ? Cast<UKestrixAnimBPGeneratedClass>(Instance->GetClass()) : nullptr;
}

// Runs Function on Instance with a zero-filled parameter block; Read sees the block afterwards.
template <typename TRead>
void CallWithZeroedParams(UFunction* Function, UKestrixAnimInstance* Instance, TRead&& Read)
{
    if (!Function || !Instance)
        return;
    FFunctionParams Parms(Function);
    Instance->ProcessEvent(Function, Parms.GetData());
    Read(Parms);
}

// The first byte of Output (the function's first output), as a bool; false without one.
bool RunRuleFunction(UFunction* Function, const FProperty* Output, UKestrixAnimInstance* Instance)
{
    bool bResult = false;
    CallWithZeroedParams(Function, Instance, [&](const FFunctionParams& Parms) {
        bResult = Output && *static_cast<const uint8*>(Output->ContainerPtrToValuePtr(Parms.GetData())) != 0;
    });
    return bResult;
}

void RunEvent(UFunction* Function, UKestrixAnimInstance* Instance)
{
    CallWithZeroedParams(Function, Instance, [](const FFunctionParams&) {});
}

// A table entry of the machine's functions, none past the table's end: a description edited in
// place can be ahead of the functions found for it until the next check.
template <typename T>
T EntryAt(const std::vector<T>& Table, int32 Index)
{
    return (Index >= 0 && Index < static_cast<int32>(Table.size())) ? Table[Index] : nullptr;
}

UFunction* FindNamedFunction(UKestrixAnimInstance* Instance, FName Name)
{
    return Name.IsNone() ? nullptr : Instance->FindFunction(Name);
}

// The states crossed in an update, for every machine (game thread only): updates nest (a machine
// inside a state of another, a script ticking another instance), and each keeps to the part of
// the stack above where it began.
std::vector<int32>& VisitedStack()
{
    static std::vector<int32> Stack;
    return Stack;
}
}

FKestrixAnimNode_StateMachine::FKestrixAnimNode_StateMachine(const FKestrixAnimNode_StateMachine& Other)
    : FKestrixAnimNode_Base(Other), StateMachineIndex(Other.StateMachineIndex)
{
}

FKestrixAnimNode_StateMachine& FKestrixAnimNode_StateMachine::operator=(const FKestrixAnimNode_StateMachine& Other)
{
    if (this != &Other)
    {
        FKestrixAnimNode_Base::operator=(Other);
        StateMachineIndex = Other.StateMachineIndex;
        Stop();
    }
    return *this;
}

bool FKestrixAnimNode_StateMachine::EvaluateRule(const FKestrixAnimStateMachineTransitionRule& Rule, UKestrixAnimInstance* Instance)
{
    if (!Rule.bDynamicRule)
        return Rule.bConstantValue;
    UFunction* Function = Instance ? FindNamedFunction(Instance, Rule.RuleFunctionName) : nullptr;
    return RunRuleFunction(Function, Function ? Function->GetFirstOutput() : nullptr, Instance);
}

bool FKestrixAnimNode_StateMachine::EvaluateRuleAt(int32 RuleIndex, UKestrixAnimInstance* Instance) const
{
    if (RuleIndex < 0 || RuleIndex >= static_cast<int32>(Machine->TransitionRules.size()))
        return false;
    const FKestrixAnimStateMachineTransitionRule& Rule = Machine->TransitionRules[RuleIndex];
    return Rule.bDynamicRule ? RunRuleFunction(EntryAt(Functions->Rules, RuleIndex), EntryAt(Functions->RuleOutputs, RuleIndex), Instance)
                             : Rule.bConstantValue;
}

bool FKestrixAnimNode_StateMachine::IsValidState(int32 Index) const
{
    return Machine && Index >= 0 && Index < static_cast<int32>(Machine->Nodes.size());
}

bool FKestrixAnimNode_StateMachine::IsVisited(int32 Index) const
{
    const std::vector<int32>& Visited = VisitedStack();
    return std::find(Visited.begin() + static_cast<std::ptrdiff_t>(VisitedBase), Visited.end(), Index) != Visited.end();
}

// The class the machine was found in, for its own instance, without the cast of another's.
const UKestrixAnimBPGeneratedClass* FKestrixAnimNode_StateMachine::ClassOf(const UKestrixAnimInstance* Instance) const
{
    return (MachineClass && Instance && Instance->GetClass() == MachineClass) ? MachineClass : GeneratedClassOf(Instance);
}

void FKestrixAnimNode_StateMachine::Stop()
{
    Machine = nullptr;
    MachineClass = nullptr;
    MachineIndex = -1;
    CurrentState = -1;
    TimeInState = 0.f;
    CurrentStateNode = nullptr;
    TransitionalNode = nullptr;
    bTransitionalComplete = false;
    Functions = nullptr;
}

// The description and its functions live in the class, which a recompile purges; a node whose
// description is gone stops rather than read freed memory.
const FKestrixAnimStateMachine* FKestrixAnimNode_StateMachine::FindLiveMachine(UKestrixAnimInstance* Instance)
{
    if (!Machine)
        return nullptr;
    const UKestrixAnimBPGeneratedClass* Class = ClassOf(Instance);
    const bool bLive = Class && MachineIndex < static_cast<int32>(Class->GetStateMachines().size()) &&
                       &Class->GetStateMachines()[MachineIndex] == Machine &&
                       Class->GetStateMachineFunctions(MachineIndex, SeenFunctionsCheck) == Functions;
    if (!bLive)
        Stop();
    return Machine;
}

void FKestrixAnimNode_StateMachine::Initialize(const FKestrixAnimationInitializeContext& Context)
{
    const UKestrixAnimBPGeneratedClass* Class = GeneratedClassOf(Context.AnimInstance);
    if (!Class || StateMachineIndex < 0 || StateMachineIndex >= static_cast<int32>(Class->GetStateMachines().size()))
        return;
    const FKestrixAnimStateMachine* Described = &Class->GetStateMachines()[StateMachineIndex];
    // A state of another description has nothing to leave by.
    if (Described != Machine)
        Stop();
    Machine = Described;
    MachineClass = Class;
    MachineIndex = StateMachineIndex;
    Functions = Class->GetStateMachineFunctions(MachineIndex, SeenFunctionsCheck);
    if (!IsValidState(Machine->InitialState))
        return;
    SetState(Machine->InitialState, Context);
    if (CurrentStateNode)
        CurrentStateNode->InitializeFromParent(Context);
}

void FKestrixAnimNode_StateMachine::SetState(int32 Index, const FKestrixAnimationInitializeContext& Context)
{
    UKestrixAnimInstance* Instance = Context.AnimInstance;
    if (IsValidState(CurrentState))
        RunEvent(EntryAt(Functions->ExitEvents, CurrentState), Instance);
    CurrentState = Index;
    const UKestrixAnimBPGeneratedClass* Class = ClassOf(Instance);
    CurrentStateNode = (Class && IsValidState(Index)) ? Class->GetNodeFromBack(Instance, Machine->Nodes[Index].AnimNodeIndex) : nullptr;
    TimeInState = 0.f;
    TransitionalNode = nullptr;
    if (IsValidState(Index))
        RunEvent(EntryAt(Functions->EnterEvents, Index), Instance);
}

void FKestrixAnimNode_StateMachine::InitializeActiveNodes(const FKestrixAnimationInitializeContext& Context)
{
    if (CurrentStateNode)
        CurrentStateNode->InitializeFromParent(Context);
    if (TransitionalNode)
        TransitionalNode->InitializeFromParent(Context);
}

// Conduits are never entered: a chain of open conduits resolves to the first passable link
// behind it, depth first. Visited holds the conduits on the path being searched; a search that
// fails leaves it as it found it.
const FKestrixAnimStateMachineLink* FKestrixAnimNode_StateMachine::FindTransition(int32 StateIndex, UKestrixAnimInstance* Instance)
{
    for (const FKestrixAnimStateMachineLink& Link : Machine->Nodes[StateIndex].OutwardLinks)
    {
        if (!EvaluateRuleAt(Link.TransitionRuleIndex, Instance))
            continue;
        // The target comes from an asset: one outside the machine leads nowhere.
        if (!IsValidState(Link.TargetNodeIndex) || IsVisited(Link.TargetNodeIndex))
            continue;
        const FKestrixAnimStateMachineNode& Target = Machine->Nodes[Link.TargetNodeIndex];
        if (!Target.bConduit)
            return &Link;
        if (!EvaluateRuleAt(Target.ConduitRuleIndex, Instance))
            continue;
        VisitedStack().push_back(Link.TargetNodeIndex);
        if (const FKestrixAnimStateMachineLink* Found = FindTransition(Link.TargetNodeIndex, Instance))
            return Found;
        VisitedStack().pop_back();
    }
    return nullptr;
}

void FKestrixAnimNode_StateMachine::TakeTransitions(UKestrixAnimInstance* Instance)
{
    const FKestrixAnimationInitializeContext Context{Instance};
    const UKestrixAnimBPGeneratedClass* Class = ClassOf(Instance);
    std::vector<int32>& Visited = VisitedStack();
    const size_t OuterBase = VisitedBase;
    VisitedBase = Visited.size();
    Visited.push_back(CurrentState);
    while (const FKestrixAnimStateMachineLink* Link = FindTransition(CurrentState, Instance))
    {
        SetState(Link->TargetNodeIndex, Context);
        Visited.push_back(CurrentState);
        // Only a sink with something connected plays between two states.
        auto* Transitional = Class ? Class->GetNodeFromBack<FKestrixAnimNode_Sink>(Instance, Link->TransitionalAnimNodeIndex) : nullptr;
        if (Transitional && Transitional->Result.LinkID != -1)
            TransitionalNode = Transitional;
        InitializeActiveNodes(Context);
        if (!Instance->GetAllowTransitionalStates() || !IsValidState(CurrentState))
            break;
    }
    Visited.resize(VisitedBase);
    VisitedBase = OuterBase;
}

FKestrixAnimNode_Base* FKestrixAnimNode_StateMachine::ActiveNode() const
{
    return TransitionalNode ? TransitionalNode : CurrentStateNode;
}

void FKestrixAnimNode_StateMachine::UpdateActiveNode(const FKestrixAnimationUpdateContext& Context)
{
    FKestrixAnimNode_Base* Active = ActiveNode();
    if (!Active)
        return;
    // Any non-looping sequence completing inside the transitional node ends it at the next
    // update. Without one a completion changes nothing (the next update clears the mark before
    // it could end anything), so only a transitional node listens.
    UKestrixAnimPlayer* Player = TransitionalNode ? Context.AnimInstance->GetPlayer() : nullptr;
    FDelegateHandle Completion;
    if (Player)
        Completion = Player->OnPlaybackSequenceCompleteNative.AddLambda([this](UKestrixAnimSequence*) { bTransitionalComplete = true; });
    Active->UpdateFromParent(Context);
    if (Player)
        Player->OnPlaybackSequenceCompleteNative.Remove(Completion);
}

void FKestrixAnimNode_StateMachine::Update(const FKestrixAnimationUpdateContext& Context)
{
    UKestrixAnimInstance* Instance = Context.AnimInstance;
    if (!FindLiveMachine(Instance) || !IsValidState(CurrentState))
        return;
    if (bTransitionalComplete)
    {
        TransitionalNode = nullptr;
        bTransitionalComplete = false;
    }
    TakeTransitions(Instance);
    TimeInState += Context.DeltaTime;
    UpdateActiveNode(Context);
}

void FKestrixAnimNode_StateMachine::Evaluate(FKestrixEvaluationOutput& Output)
{
    if (FKestrixAnimNode_Base* Active = ActiveNode())
        Active->EvaluateFromParent(Output);
}

bool FKestrixAnimNode_StateMachine::Jump(FName JumpName, const FKestrixAnimationInitializeContext& Context)
{
    if (!FindLiveMachine(Context.AnimInstance))
        return false;
    const auto Found = Machine->JumpLinks.find(JumpName);
    // A jump target comes from an asset too.
    if (Found == Machine->JumpLinks.end() || !IsValidState(Found->second))
        return false;
    SetState(Found->second, Context);
    if (CurrentStateNode)
        CurrentStateNode->InitializeFromParent(Context);
    return true;
}

void FKestrixAnimNode_StateMachine::JumpToNode(UKestrixAnimInstance* Instance, FName JumpName, FName StateMachineName)
{
    const UKestrixAnimBPGeneratedClass* Class = GeneratedClassOf(Instance);
    if (!Class)
        return;
    const FKestrixAnimationInitializeContext Context{Instance};
    for (FStructProperty* Property : Class->GetStateMachineNodeProperties())
    {
        auto* Node = Property->ContainerPtrToValuePtr<FKestrixAnimNode_StateMachine>(Instance);
        if (StateMachineName.IsNone())
        {
            Node->Jump(JumpName, Context);
            continue;
        }
        const FKestrixAnimStateMachine* Running = Node->FindLiveMachine(Instance);
        if (Running && Running->MachineName == StateMachineName)
        {
            Node->Jump(JumpName, Context);
            return;
        }
    }
}
