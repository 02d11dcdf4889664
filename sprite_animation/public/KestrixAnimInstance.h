#pragma once
// The running form of an animation blueprint: an object of its generated class, made by an
// animation component for one actor. The node structs of the graph are members of the instance;
// each frame it updates and evaluates them, hands the result to its anim player and runs the
// queued notifies. It reaches its owner only through the manager interface.
#include "object/Reflection.h"
#include "object/ScriptInterface.h"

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

    FKestrixAnimNode_Base* GetRootNode() const { return RootNode; }
    const TScriptInterface<IKestrixAnimInstanceManager>& GetManager() const { return Manager; }
    bool GetAllowTransitionalStates() const { return bAllowTransitionalStates; }

    // The manager's world; none without a manager.
    UWorld* GetWorld() const override;

protected:
    void UpdateAnimation(float DeltaTime);

private:
    friend struct FKestrixAnimInstanceReflection;

    FKestrixAnimNode_Base* RootNode = nullptr;
    TScriptInterface<IKestrixAnimInstanceManager> Manager;
    bool bAllowTransitionalStates = true;

    // Script-only events, bound to the player's events.
    void OnAnimSequenceUpdated(UKestrixAnimSequence* From, UKestrixAnimSequence* To, float CurrentProgress) {}
    void OnAnimSequencePlaybackComplete(UKestrixAnimSequence* InAnimSequence) {}

    void BindPlayerEvents();
    float UndilatedDeltaTime(float DeltaTime) const;
    const FKestrixAnimNode_PlaySequence* FindAssetPlayer(int32 AssetPlayerIndex) const;
};
