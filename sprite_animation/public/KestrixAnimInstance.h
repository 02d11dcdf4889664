#pragma once
// The running form of an animation blueprint: an object of its generated class, made by an
// animation component for one actor. The node structs of the graph are members of the instance;
// each frame it updates and evaluates them, hands the result to its anim player and runs the
// queued notifies. It reaches its owner only through the manager interface.
#include "KestrixAnimOverride.h"
#include "KestrixPlaybackEntry.h"
#include "object/Reflection.h"
#include "object/ScriptInterface.h"
#include "object/WeakObjectPtr.h"

class AActor;
class AKestrixCharacter;
class UKestrixAnimPlayer;
class UKestrixAnimSequence;
class UKestrixAnimInstance;
class UPrimitiveComponent;
class UWorld;
struct FKestrixAnimNode_Base;
struct FKestrixAnimNode_PlaySequence;

// What the owner of an anim instance provides.
class UKestrixAnimInstanceManager : public UInterface
{
    VCLASS(UKestrixAnimInstanceManager, UInterface)
};

class IKestrixAnimInstanceManager
{
public:
    using UClassType = UKestrixAnimInstanceManager;
    virtual ~IKestrixAnimInstanceManager() = default;

    virtual AActor* GetOwner() const = 0;
    // The component the anim player drives.
    virtual UPrimitiveComponent* GetRenderComponent() const = 0;
    // Once the instance's player exists.
    virtual void OnAnimPlayerCreated(UKestrixAnimPlayer* Player) = 0;
    virtual UWorld* GetWorld() const = 0;
};

// What a Sequencer animation track asks of the object it is bound to.
class UKestrixSequencerSource : public UInterface
{
    VCLASS(UKestrixSequencerSource, UInterface)
};

class IKestrixSequencerSource
{
public:
    using UClassType = UKestrixSequencerSource;
    virtual ~IKestrixSequencerSource() = default;

    virtual UClass* GetSequencerAnimClass() const = 0;
    // Created on demand; may still be none.
    virtual UKestrixAnimInstance* GetSequencerAnimInstance() = 0;
};

class UKestrixAnimInstance : public UObject
{
    VCLASS(UKestrixAnimInstance, UObject)
public:
    UKestrixAnimInstance() = default;

    UKestrixAnimPlayer* AnimPlayer = nullptr;
    AKestrixCharacter* PaperCharacter = nullptr;  // nothing in the module sets it
    // Set while a cinematic drives the instance.
    bool bSequencerDriven = false;
    bool bIgnoreTimeDilation = false;

    virtual void OnInit_Implementation() {}
    virtual void OnTick_Implementation(float DeltaTime) {}
    // Once per frame, by the owning component.
    virtual void Tick(float DeltaTime);

    // Called once by the owning component right after creating the instance.
    void InitInstance(const TScriptInterface<IKestrixAnimInstanceManager>& InManager);

    // Native events: a script override runs when the blueprint has one.
    void OnInit();
    void OnTick(float DeltaTime);

    AActor* GetOwningActor() const;
    AKestrixCharacter* GetPaperCharacter() const;
    UKestrixAnimPlayer* GetPlayer() const { return AnimPlayer; }
    // The asset player counts from the back of the class's node list; 0 when there is none.
    float GetInstanceAssetPlayerLength(int32 AssetPlayerIndex);
    float GetInstanceAssetPlayerTime(int32 AssetPlayerIndex);
    float GetInstanceAssetPlayerTimeFraction(int32 AssetPlayerIndex);
    float GetInstanceAssetPlayerTimeFromEnd(int32 AssetPlayerIndex);
    float GetInstanceAssetPlayerTimeFromEndFraction(int32 AssetPlayerIndex);
    // Forces the state that JumpName names: in every state machine when StateMachineName is
    // none, else in the first machine of that name.
    void JumpToNode(FName JumpName, FName StateMachineName);

    // Plays Sequence once in a registered slot; a running override of the slot's group is
    // cancelled and replaced. A play rate of 0 or less counts StartPosition back from the end.
    // False, with Callback dropped unexecuted, for an unregistered slot (warned about in the
    // "PIE" message log), no sequence, or a class that is not an animation blueprint's.
    bool PlayAnimationOverride(UKestrixAnimSequence* Sequence, FName SlotName, float PlayRate, float StartPosition,
                               FKestrixOverrideCallback Callback = {});
    // AnimationLength is the sequence's length whenever a sequence is given, played or not.
    void K2_PlayAnimationOverride(UKestrixAnimSequence* AnimSequence, float& AnimationLength, FName SlotName = FName("DefaultSlot"),
                                  float PlayRate = 1.f, float StartingPosition = 0.f);
    // Cancels every running override, the last started first.
    void StopAllAnimationOverrides();
    // Cancels the last started override of the group.
    void StopAnimationOverrideByGroup(FName GroupToStop);
    // Advances every running override (the last started first), completes those that reached
    // their end and gives the others' frames to the override slots.
    void UpdateOverrides(float DeltaTime);

    const std::vector<FKestrixActiveOverride>& GetActiveOverrides() const { return ActiveOverrides; }
    const std::vector<FKestrixOverrideOutput>& GetOverrideOutputs() const { return OverrideOutputs; }
    // The first output for the slot this frame; none when the slot shows its input.
    const FKestrixOverrideOutput* FindOverrideOutput(FName SlotName) const;
    // Makes Output what the slot shows this frame, in place of its current output (how a
    // cinematic drives a slot).
    void SetOverrideOutput(FName SlotName, const FKestrixEvaluationOutput& Output);

    FKestrixAnimNode_Base* GetRootNode() const { return RootNode; }
    // None before initialisation and once the manager is gone (a script may keep the instance
    // longer than its component lives).
    IKestrixAnimInstanceManager* GetManager() const { return Manager.Get(); }
    bool GetAllowTransitionalStates() const { return bAllowTransitionalStates; }

    // The manager's world; none without a manager.
    UWorld* GetWorld() const override;

protected:
    void UpdateAnimation(float DeltaTime);

private:
    FKestrixAnimNode_Base* RootNode = nullptr;
    TWeakInterfacePtr<IKestrixAnimInstanceManager> Manager;
    bool bAllowTransitionalStates = true;
    FKestrixEvaluationOutput EvaluationOutput;  // kept between frames, so evaluating allocates nothing
    std::vector<FKestrixActiveOverride> ActiveOverrides;  // in start order
    std::vector<FKestrixOverrideOutput> OverrideOutputs;  // this frame's, until the graph has updated
    uint32 LastOverrideSerial = 0;

    // Script-only events, bound to the player's events.
    void OnAnimSequenceUpdated(UKestrixAnimSequence* From, UKestrixAnimSequence* To, float CurrentProgress) {}
    void OnAnimSequencePlaybackComplete(UKestrixAnimSequence* InAnimSequence) {}

    void BindPlayerEvents();
    float UndilatedDeltaTime(float DeltaTime) const;
    const FKestrixAnimNode_PlaySequence* FindAssetPlayer(int32 AssetPlayerIndex) const;
    FKestrixActiveOverride* FindActiveOverride(uint32 Serial);
    void UpdateOverride(uint32 Serial, float DeltaTime);
    void ClearOverrideOutputs();
};
