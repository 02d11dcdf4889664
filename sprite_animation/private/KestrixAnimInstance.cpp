/*
 * Runs one animation graph for its manager. InitInstance must come first: it finds the root node,
 * creates the player, binds its events, then initialises the graph. After that, each Tick advances
 * the overrides, updates the nodes from the root down, collects their frames in EvaluationOutput
 * and hands that to the player, then raises the script tick event. Without a root node the update
 * does nothing, overrides included. The query methods look up a sequence node by index and give 0
 * when there is none.
 */
#include "KestrixAnimInstance.h"
#include "KestrixAnimBPGeneratedClass.h"
#include "KestrixAnimNode_StateMachine.h"
#include "KestrixAnimNodes.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimSequence.h"
#include "KestrixCharacter.h"
#include "framework/World.h"
#include "object/NativeEvent.h"
#include <cmath>

VCLASS_REFLECT(UKestrixAnimInstanceManager, "/Script/Kestrix") {}

VCLASS_REFLECT(UKestrixSequencerSource, "/Script/Kestrix") {}

VCLASS_REFLECT(UKestrixAnimInstance, "/Script/Kestrix")
{
    using C = UKestrixAnimInstance;
    const uint32 Pure = FUNC_Final | FUNC_BlueprintCallable | FUNC_BlueprintPure;
    // For events that have no native body registered here. BindPlayerEvents binds them to the
    // player by name, so the names registered below must match the strings used there.
    const uint32 ScriptOnlyEvent = FUNC_Event | FUNC_BlueprintEvent;
    B.ClassFlags(CLASS_Abstract | CLASS_Transient);
    B.Property("AnimPlayer", &C::AnimPlayer, CPF_Transient);
    B.Property("PaperCharacter", &C::PaperCharacter, CPF_Transient | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property("bIgnoreTimeDilation", &C::bIgnoreTimeDilation, CPF_Edit | CPF_BlueprintVisible);
    B.Property("bAllowTransitionalStates", &C::bAllowTransitionalStates, CPF_Edit | CPF_Private);
    B.Event("OnInit", &C::OnInit_Implementation);
    B.Event("OnTick", &C::OnTick_Implementation, {"DeltaTime"});
    B.Function("OnAnimSequenceUpdated", &C::OnAnimSequenceUpdated, ScriptOnlyEvent, {"From", "To", "CurrentProgress"});
    B.Function("OnAnimSequencePlaybackComplete", &C::OnAnimSequencePlaybackComplete, ScriptOnlyEvent, {"InAnimSequence"});
    B.Function("GetOwningActor", &C::GetOwningActor, Pure);
    B.Function("GetPaperCharacter", &C::GetPaperCharacter, Pure);
    B.Function("GetPlayer", &C::GetPlayer, Pure);
    B.Function("GetInstanceAssetPlayerLength", &C::GetInstanceAssetPlayerLength, Pure, {"AssetPlayerIndex"});
    B.Function("GetInstanceAssetPlayerTime", &C::GetInstanceAssetPlayerTime, Pure, {"AssetPlayerIndex"});
    B.Function("GetInstanceAssetPlayerTimeFraction", &C::GetInstanceAssetPlayerTimeFraction, Pure, {"AssetPlayerIndex"});
    B.Function("GetInstanceAssetPlayerTimeFromEnd", &C::GetInstanceAssetPlayerTimeFromEnd, Pure, {"AssetPlayerIndex"});
    B.Function("GetInstanceAssetPlayerTimeFromEndFraction", &C::GetInstanceAssetPlayerTimeFromEndFraction, Pure, {"AssetPlayerIndex"});
    B.Function("JumpToNode", &C::JumpToNode, FUNC_Final | FUNC_BlueprintCallable, {"JumpName", "StateMachineName"});
    B.Function("K2_PlayAnimationOverride", &C::K2_PlayAnimationOverride, FUNC_Final | FUNC_BlueprintCallable,
               {"AnimSequence", "AnimationLength", "SlotName", "PlayRate", "StartingPosition"});
    B.Function("StopAllAnimationOverrides", &C::StopAllAnimationOverrides, FUNC_Final | FUNC_BlueprintCallable);
    B.Function("StopAnimationOverrideByGroup", &C::StopAnimationOverrideByGroup, FUNC_Final | FUNC_BlueprintCallable, {"GroupToStop"});
}

// The order matters. The player exists and is bound before OnInit runs, so the event can already
// use it, and the nodes start after OnInit, so their first inputs can read what the event has set.
void UKestrixAnimInstance::InitInstance(const TScriptInterface<IKestrixAnimInstanceManager>& InManager)
{
    Manager = InManager.GetObject();
    RootNode = nullptr;
    UKestrixAnimationSource* Source = nullptr;
    // For a class that is not a generated one, both the root node and the source stay null. The
    // player is still created, but UpdateAnimation then returns at once.
    if (const auto* Class = Cast<UKestrixAnimBPGeneratedClass>(GetClass()))
    {
        RootNode = Class->GetRootNode(this);
        Source = Class->GetSupportedAnimationSource();
    }

    AnimPlayer = NewObject<UKestrixAnimPlayer>(this);
    AnimPlayer->InitPlayer(Source);
    IKestrixAnimInstanceManager* Owner = GetManager();
    AnimPlayer->RegisterRenderComponent(Owner ? Owner->GetRenderComponent() : nullptr);
    if (Owner)
        Owner->OnAnimPlayerCreated(AnimPlayer);
    BindPlayerEvents();
    OnInit();

    if (RootNode)
    {
        // The root has no parent link to refresh its inputs, so this is done by hand before
        // Initialize, as UpdateAnimation does before Update.
        RootNode->RefreshInputs(this);
        RootNode->Initialize(FKestrixAnimationInitializeContext{this});
    }
}

// Adding uniquely keeps a repeated call from binding the same function twice, which would raise
// the script event twice for one change.
void UKestrixAnimInstance::BindPlayerEvents()
{
    static const FName SequenceUpdated("OnAnimSequenceUpdated");
    static const FName PlaybackComplete("OnAnimSequencePlaybackComplete");
    AnimPlayer->OnPlaybackSequenceChanged.AddUniqueUFunction(this, SequenceUpdated);
    AnimPlayer->OnPlaybackSequenceComplete.AddUniqueUFunction(this, PlaybackComplete);
}

void UKestrixAnimInstance::OnInit()
{
    static const FName EventName("OnInit");
    DispatchNativeEvent(this, EventName, [&] { OnInit_Implementation(); });
}

void UKestrixAnimInstance::OnTick(float DeltaTime)
{
    static const FName EventName("OnTick");
    DispatchNativeEvent(this, EventName, [&] { OnTick_Implementation(DeltaTime); }, DeltaTime);
}

// The script event comes after the graph update and gets the same, possibly undilated, step.
// Values it sets for the nodes are therefore read at the next update.
void UKestrixAnimInstance::Tick(float DeltaTime)
{
    if (bIgnoreTimeDilation)
        DeltaTime = UndilatedDeltaTime(DeltaTime);
    UpdateAnimation(DeltaTime);
    OnTick(DeltaTime);
}

float UKestrixAnimInstance::UndilatedDeltaTime(float DeltaTime) const
{
    // A paused world (dilation 0) or no world leaves nothing to undo.
    const UWorld* World = GetWorld();
    const float Dilation = World ? World->GetTimeDilation() : 1.f;
    // At dilation 0.5 a step of 0.008 becomes 0.016. An infinite dilation would turn the step into
    // 0 and NaN fails the comparison, so both leave the step as it came.
    return (Dilation > 0.f && std::isfinite(Dilation)) ? DeltaTime / Dilation : DeltaTime;
}

void UKestrixAnimInstance::UpdateAnimation(float DeltaTime)
{
    if (!RootNode)
        return;
    // Overrides go first because the slot nodes look up their outputs during the Update below.
    UpdateOverrides(DeltaTime);
    const FKestrixAnimationUpdateContext Context{this, DeltaTime, 1.f};
    RootNode->RefreshInputs(this);
    RootNode->Update(Context);
    // Slot nodes have copied what they need by now. Clearing here keeps an override that ends from
    // being shown again by the next update.
    ClearOverrideOutputs();

    // The output is a member reused from frame to frame. It must be emptied before Evaluate
    // because some nodes append entries, and last frame's would otherwise stay in front of the new
    // ones.
    FKestrixEvaluationOutput& Output = EvaluationOutput;
    Output.Entries.clear();
    Output.DirectionalAngle = 0.f;
    RootNode->Evaluate(Output);
    if (!AnimPlayer)
        return;
    AnimPlayer->ApplyEvaluation(Output);
    // Notifies queued while the nodes advanced are handled after the new frame has been applied,
    // so their handlers run with that frame in place.
    AnimPlayer->ProcessQueuedNotifies();
}

AActor* UKestrixAnimInstance::GetOwningActor() const
{
    const IKestrixAnimInstanceManager* Owner = GetManager();
    return Owner ? Owner->GetOwner() : nullptr;
}

AKestrixCharacter* UKestrixAnimInstance::GetPaperCharacter() const
{
    return Cast<AKestrixCharacter>(GetOwningActor());
}

// The world comes from the manager. With no manager this is null, and UndilatedDeltaTime then uses
// a dilation of 1.
UWorld* UKestrixAnimInstance::GetWorld() const
{
    const IKestrixAnimInstanceManager* Owner = GetManager();
    return Owner ? Owner->GetWorld() : nullptr;
}

// Returns a node only when it has a sequence, so callers may dereference AnimSequence after one
// null check. The const_cast is there because the class lookup takes a mutable instance; the node
// is handed out as const.
const FKestrixAnimNode_PlaySequence* UKestrixAnimInstance::FindAssetPlayer(int32 AssetPlayerIndex) const
{
    const auto* Class = Cast<UKestrixAnimBPGeneratedClass>(GetClass());
    auto* Self = const_cast<UKestrixAnimInstance*>(this);
    const auto* Node = Class ? Class->GetNodeFromBack<FKestrixAnimNode_PlaySequence>(Self, AssetPlayerIndex) : nullptr;
    return (Node && Node->AnimSequence) ? Node : nullptr;
}

void UKestrixAnimInstance::JumpToNode(FName JumpName, FName StateMachineName)
{
    FKestrixAnimNode_StateMachine::JumpToNode(this, JumpName, StateMachineName);
}

float UKestrixAnimInstance::GetInstanceAssetPlayerLength(int32 AssetPlayerIndex)
{
    const FKestrixAnimNode_PlaySequence* Node = FindAssetPlayer(AssetPlayerIndex);
    return Node ? Node->AnimSequence->GetTotalDuration() : 0.f;
}

float UKestrixAnimInstance::GetInstanceAssetPlayerTime(int32 AssetPlayerIndex)
{
    const FKestrixAnimNode_PlaySequence* Node = FindAssetPlayer(AssetPlayerIndex);
    return Node ? Node->GetTime() : 0.f;
}

// With a length of 2 and a time of 0.5 this gives 0.25, TimeFromEnd gives 1.5 and
// TimeFromEndFraction gives 0.75. A missing node or an empty sequence has length 0, and the length
// test then returns 0 instead of dividing by it.
float UKestrixAnimInstance::GetInstanceAssetPlayerTimeFraction(int32 AssetPlayerIndex)
{
    const float Length = GetInstanceAssetPlayerLength(AssetPlayerIndex);
    return Length > 0.f ? GetInstanceAssetPlayerTime(AssetPlayerIndex) / Length : 0.f;
}

float UKestrixAnimInstance::GetInstanceAssetPlayerTimeFromEnd(int32 AssetPlayerIndex)
{
    const float Length = GetInstanceAssetPlayerLength(AssetPlayerIndex);
    return Length > 0.f ? Length - GetInstanceAssetPlayerTime(AssetPlayerIndex) : 0.f;
}

// An absent sequence gives 0 here, not 1, so 0 can mean either "at the end" or "nothing to
// measure".
float UKestrixAnimInstance::GetInstanceAssetPlayerTimeFromEndFraction(int32 AssetPlayerIndex)
{
    const float Length = GetInstanceAssetPlayerLength(AssetPlayerIndex);
    return Length > 0.f ? 1.f - GetInstanceAssetPlayerTime(AssetPlayerIndex) / Length : 0.f;
}
