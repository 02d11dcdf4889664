// Sample content of the sprite-animation module: a Paper2D character whose sprite shows a
// four-direction walk played by an anim player. The character turns as it walks, so the sprite
// changes direction; every few frames it prints the sequence, the playback time and the flipbook
// shown, and it prints each time the walk loops. Beside it stands a Kestrix character whose
// animation blueprint plays the same walk through its graph, every frame. The walk steps: a sound
// notify plays a footstep on each cycle. When the blueprint's bWantsToAttack variable asks, the
// Kestrix character plays an attack override over its walk and hears when it completes. Before
// that, a short cinematic makes it wave through the same slot, then hands the slot back. The
// Kestrix character's blueprint runs a locomotion state machine (a random idle, the directional
// walk, a jump) that the sample's gameplay drives through the blueprint's "Movement" variable;
// every state change prints with the flipbook and frame the sprite shows.
#include "KestrixAnimBlueprintBuilder.h"
#include "KestrixAnimNode_OverrideSlot.h"
#include "KestrixAnimNotify_PlaySound.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCharacter.h"
#include "KestrixAnimSequence_Flipbook.h"
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixLocomotionBlueprint.h"
#include "KestrixMovieSceneAnimationSection.h"
#include "KestrixMovieSceneAnimationTrack.h"
#include "KestrixPlaySlotOverrideAction.h"
#include "Sample.h"
#include "core/Math.h"
#include "framework/World.h"
#include "fx/FxSpawnLog.h"
#include "fx/SoundBase.h"
#include "moviescene/MovieScene.h"
#include "moviescene/MovieScenePlayer.h"
#include "paper2d/PaperCharacter.h"
#include "paper2d/PaperFlipbookComponent.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

// Hears the player's looped event, as a script would bind it.
class USampleAnimationListener : public UObject
{
    VCLASS(USampleAnimationListener, UObject)
public:
    int32 Loops = 0;
    int32 Frame = 0;
    int32 Attacks = 0;
    void HandleLooped(UKestrixAnimSequence* AnimSequence)
    {
        ++Loops;
        std::printf("[Kestrix] frame %3d: %s looped (%d)\n", Frame, AnimSequence->GetName().c_str(), Loops);
    }
    void HandleAttackCompleted()
    {
        ++Attacks;
        std::printf("[Kestrix] frame %3d: the attack override completed; the walk shows again\n", Frame);
    }
};

VCLASS_REFLECT(USampleAnimationListener, "/Script/Velmor")
{
    B.Function("HandleLooped", &USampleAnimationListener::HandleLooped, {"AnimSequence"});
    B.Function("HandleAttackCompleted", &USampleAnimationListener::HandleAttackCompleted);
}

namespace
{
constexpr int32 PrintEvery = 15;
constexpr float TurnDegreesPerSecond = 180.f;
// Frames at which the Kestrix character is asked to attack.
constexpr int32 AttackFrames[] = {30, 80};

// From which frame the Kestrix character stands, walks or jumps.
struct FMovementCue
{
    int32 Frame;
    EKestrixMovement Movement;
};
constexpr FMovementCue MovementCues[] = {
    {20, EKestrixMovement::Walk}, {65, EKestrixMovement::Jump}, {85, EKestrixMovement::Walk}, {105, EKestrixMovement::Idle}};

// A flipbook of Frames one-frame key frames, each its own sprite.
UPaperFlipbook* MakeFlipbook(UObject* Outer, FName FlipbookName, int32 Frames, float FramesPerSecond)
{
    auto* Flipbook = NewObject<UPaperFlipbook>(Outer, nullptr, FlipbookName);
    Flipbook->SetFramesPerSecond(FramesPerSecond);
    for (int32 I = 0; I < Frames; ++I)
        Flipbook->AddKeyFrame({NewObject<UPaperSprite>(Flipbook), 1});
    return Flipbook;
}

// A sequence over one flipbook of Frames one-frame key frames.
UKestrixAnimSequence_Flipbook* MakeSingleFlipbookSequence(FName SequenceName, FName FlipbookName, int32 Frames, float FramesPerSecond)
{
    auto* Sequence = NewObject<UKestrixAnimSequence_Flipbook>(nullptr, nullptr, SequenceName);
    Sequence->AnimDataSource = {MakeFlipbook(Sequence, FlipbookName, Frames, FramesPerSecond)};
    return Sequence;
}

// A half-second cinematic with one Kestrix track bound to a character: its section makes the
// character wave in the "Attack" override slot, easing in, until the cinematic ends and restores
// what it changed, before the first attack is asked for.
class FSampleCinematic
{
public:
    static constexpr double CinematicSeconds = 0.5;
    static constexpr const char* SlotName = "Attack";

    ~FSampleCinematic()
    {
        if (Track)
            Track->RemoveFromRoot();
    }

    void Setup(AKestrixCharacter* InActor)
    {
        Actor = InActor;
        auto* MovieScene = NewObject<UMovieScene>(nullptr, nullptr, "Cinematic");
        Track = NewObject<UKestrixMovieSceneAnimationTrack>(MovieScene, nullptr, "CharacterAnimation");
        Track->AddToRoot();
        const FFrameRate Ticks = Track->GetTickResolution();
        UKestrixMovieSceneAnimationSection* Section = Track->AddNewAnimation(Ticks.AsFrameNumber(0.05), MakeWave());
        Section->SetRange(FFrameNumberRange(Ticks.AsFrameNumber(0.05), Ticks.AsFrameNumber(0.45)));
        Section->Params.SlotName = SlotName;
        Section->Easing.EaseInDuration = Ticks.AsFrameNumber(0.1).Value;
    }

    void Tick(int32 Frame, float DeltaSeconds)
    {
        if (!Track || !Actor || !bPlaying)
            return;
        const double Previous = Seconds;
        Seconds = FMath::Min(Seconds + DeltaSeconds, CinematicSeconds);
        const FFrameRate Ticks = Track->GetTickResolution();
        Player.Evaluate(*Track, FMovieSceneContext(Ticks.AsFrameTime(Previous), Ticks.AsFrameTime(Seconds), Ticks), Actor);
        // Printed when the cinematic takes or leaves the slot, and every few frames between.
        const bool bDriving = DrivesSlot();
        if (bDriving)
            ++DrivenFrames;
        if (bDriving != bWasDriving || (bDriving && Frame % 5 == 0))
            std::printf("[Kestrix] frame %3d: cinematic at %.3f s: %s\n", Frame, Seconds, DescribeSlot().c_str());
        bWasDriving = bDriving;
        if (Seconds < CinematicSeconds)
            return;
        Player.RestorePreAnimatedState();
        bPlaying = false;
        std::printf("[Kestrix] frame %3d: cinematic ended; %s is no longer driven by it\n", Frame, Actor->GetName().c_str());
    }

    FString Describe() const
    {
        char Line[160];
        std::snprintf(Line, sizeof(Line), "a cinematic of %.2f s drove %s's \"%s\" slot for %d frames%s", CinematicSeconds,
                      Actor ? Actor->GetName().c_str() : "nobody", SlotName, DrivenFrames, bPlaying ? " and still plays" : " and was restored");
        return Line;
    }

private:
    // What the track put in the slot this frame, if anything.
    const FKestrixOverrideOutput* SlotOutput() const
    {
        const UKestrixAnimInstance* Instance = Actor->GetAnimInstance();
        const FKestrixOverrideOutput* Output = Instance ? Instance->FindOverrideOutput(SlotName) : nullptr;
        return (Output && !Output->Output.Entries.empty() && Instance->bSequencerDriven) ? Output : nullptr;
    }

    bool DrivesSlot() const { return SlotOutput() != nullptr; }

    FString DescribeSlot() const
    {
        const FKestrixOverrideOutput* Output = SlotOutput();
        if (!Output)
            return "the slot is left to the graph";
        const FKestrixPlaybackEntry& Entry = Output->Output.Entries.front();
        const UPaperFlipbook* Shown = Actor->GetSprite()->GetFlipbook();
        char Line[200];
        std::snprintf(Line, sizeof(Line), "the slot plays %s at %.3f s, weight %.2f (sprite shows %s)", Entry.Sequence->GetName().c_str(),
                      Entry.Time, Entry.Weight, Shown ? Shown->GetName().c_str() : "nothing");
        return Line;
    }

    // Six frames at 12 frames per second.
    static UKestrixAnimSequence_Flipbook* MakeWave() { return MakeSingleFlipbookSequence("Wave", "Wave_Front", 6, 12.f); }

    AKestrixCharacter* Actor = nullptr;
    UKestrixMovieSceneAnimationTrack* Track = nullptr;
    FMovieScenePlayer Player;
    double Seconds = 0.0;
    int32 DrivenFrames = 0;
    bool bWasDriving = false;
    bool bPlaying = true;
};

class FSampleAnimation : public IVelmorSample
{
public:
    ~FSampleAnimation() override
    {
        for (UObject* Kept : KeptObjects())
            if (Kept)
                Kept->RemoveFromRoot();
    }

    const char* GetName() const override { return "Kestrix"; }

    bool Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError) override
    {
        Character = World->SpawnActor<APaperCharacter>(nullptr, FVector(0.0, 0.0, 100.0));
        if (!Character || !Character->GetSprite())
        {
            OutError = "the sprite character could not be spawned";
            return false;
        }
        Walk = MakeWalk();
        Attack = MakeAttack();
        Player = NewObject<UKestrixAnimPlayer>(Character, nullptr, "AnimPlayer");
        Listener = NewObject<USampleAnimationListener>();
        // Nothing in the world refers to these, so keep them from the collector.
        for (UObject* Kept : KeptObjects())
            Kept->AddToRoot();
        Player->RegisterRenderComponent(Character->GetSprite());
        Player->InitPlayer(NewObject<UKestrixAnimationSource_Flipbook>(Player));
        Player->OnPlaybackSequenceLooped.AddDynamic(Listener, &USampleAnimationListener::HandleLooped);
        if (!SetupGraphCharacter(World, OutError))
            return false;
        Cinematic.Setup(GraphCharacter);
        return true;
    }

    void Tick(float DeltaSeconds) override
    {
        Listener->Frame = ++Frame;
        Player->AdvancePlayback(Walk, Time, DeltaSeconds, true, nullptr);
        FKestrixEvaluationOutput Output;
        FKestrixPlaybackEntry Entry;
        Entry.Sequence = Walk;
        Entry.Time = Time;
        Output.Entries.push_back(Entry);
        Heading = FMath::Fmod(Heading + TurnDegreesPerSecond * DeltaSeconds + 180.f, 360.f) - 180.f;
        Output.DirectionalAngle = Heading;
        Player->ApplyEvaluation(Output);
        Player->ProcessQueuedNotifies();
        if (Frame % PrintEvery == 0)
            std::printf("[Kestrix] frame %3d: %s at %.3f s, facing %+6.1f deg, sprite shows %s at %.3f s\n", Frame, Describe().c_str(),
                        Player->GetCurrentPlaybackTime(), Output.DirectionalAngle, ShownFlipbook().c_str(),
                        Character->GetSprite()->GetPlaybackPosition());
        PrintFootsteps();
        AskForAttack();
        DriveLocomotion();
        Cinematic.Tick(Frame, DeltaSeconds);
    }

    std::vector<FString> Summarize() const override
    {
        char Line[160];
        std::snprintf(Line, sizeof(Line), "%s played %d frames, looped %d times, ends at %.3f s on %s", Describe().c_str(), Frame,
                      Listener ? Listener->Loops : 0, Player ? Player->GetCurrentPlaybackTime() : 0.f, ShownFlipbook().c_str());
        char Effects[160];
        std::snprintf(Effects, sizeof(Effects), "%d footsteps played; %s completed %d attack overrides", Footsteps,
                      GraphCharacter ? GraphCharacter->GetName().c_str() : "nobody", Listener ? Listener->Attacks : 0);
        return {Line, DescribeGraphCharacter(), Effects, Cinematic.Describe()};
    }

private:
    // Each sound the walk's notify played since the last frame. The log is emptied once shown,
    // so a long run does not keep every footstep.
    void PrintFootsteps()
    {
        for (const FFxSpawnRecord& Entry : FFxSpawnLog::GetEntries())
        {
            const USceneComponent* At = Entry.AttachedTo.Get();
            const AActor* Owner = At ? At->GetOwner() : nullptr;
            ++Footsteps;
            std::printf("[Kestrix] frame %3d: %s sound plays on %s\n", Frame, Entry.AssetName.c_str(), Owner ? Owner->GetName().c_str() : "nothing");
        }
        FFxSpawnLog::ClearEntries();
    }

    // What gameplay would do: set the blueprint's variables, facing where the character heads;
    // the state machine's rules read them. State changes print after the frame has animated.
    void DriveLocomotion()
    {
        UKestrixAnimInstance* Instance = GraphCharacter ? GraphCharacter->GetAnimInstance() : nullptr;
        if (!Instance)
            return;
        const FName State = GetValue<FName>(Instance, KestrixLocomotion::State);
        if (State != ShownState)
        {
            std::printf("[Kestrix] frame %3d: %s's state machine %s -> %s; sprite shows %s\n", Frame, GraphCharacter->GetName().c_str(),
                        ShownState.IsNone() ? "starts" : ShownState.ToString().c_str(), State.ToString().c_str(), DescribeGraphSprite().c_str());
            ShownState = State;
        }
        else if (Frame % PrintEvery == 0)
        {
            std::printf("[Kestrix] frame %3d: %s is in %s; sprite shows %s\n", Frame, GraphCharacter->GetName().c_str(), State.ToString().c_str(),
                        DescribeGraphSprite().c_str());
        }
        for (const FMovementCue& Cue : MovementCues)
            if (Cue.Frame == Frame)
                SetValue<int32>(Instance, KestrixLocomotion::Movement, static_cast<int32>(Cue.Movement));
        const double Radians = Heading * PI / 180.0;
        SetValue<FVector2D>(Instance, KestrixLocomotion::Facing, FVector2D(std::sin(Radians), std::cos(Radians)));
    }

    // The flipbook of the Kestrix character's sprite and the frame of it on show.
    FString DescribeGraphSprite() const
    {
        const UPaperFlipbookComponent* Sprite = GraphCharacter->GetSprite();
        const UPaperFlipbook* Shown = Sprite->GetFlipbook();
        if (!Shown)
            return "nothing";
        char Line[96];
        std::snprintf(Line, sizeof(Line), "%s frame %d", Shown->GetName().c_str(),
                      static_cast<int32>(Sprite->GetPlaybackPosition() * Shown->GetFramesPerSecond()));
        return Line;
    }

    // What gameplay would do: set the blueprint variable; the blueprint starts the attack.
    void AskForAttack()
    {
        UKestrixAnimInstance* Instance = GraphCharacter ? GraphCharacter->GetAnimInstance() : nullptr;
        if (!Instance || std::find(std::begin(AttackFrames), std::end(AttackFrames), Frame) == std::end(AttackFrames))
            return;
        SetValue<bool>(Instance, "bWantsToAttack", true);
        std::printf("[Kestrix] frame %3d: %s is asked to attack\n", Frame, GraphCharacter->GetName().c_str());
    }

    // Seen by the blueprint's OnTick: plays the attack in the "Attack" slot and waits for it with
    // the latent node, whose completion the listener hears.
    static void StartAttackWhenAsked(UObject* Self, UKestrixAnimSequence* AttackSequence, USampleAnimationListener* Listener)
    {
        if (!GetValue<bool>(Self, "bWantsToAttack"))
            return;
        SetValue<bool>(Self, "bWantsToAttack", false);
        auto* Instance = static_cast<UKestrixAnimInstance*>(Self);
        auto* Action = UKestrixPlaySlotOverrideAction::PlayAnimationOverrideWithCallbacks(Instance, AttackSequence, Instance, "Attack", 1.f, 0.f);
        Action->OnCompleted.AddDynamic(Listener, &USampleAnimationListener::HandleAttackCompleted);
        Action->Activate();
    }

    FString DescribeGraphCharacter() const
    {
        const UKestrixAnimInstance* Instance = GraphCharacter ? GraphCharacter->GetAnimInstance() : nullptr;
        if (!Instance)
            return "the Kestrix character runs no animation blueprint";
        const UPaperFlipbookComponent* Sprite = GraphCharacter->GetSprite();
        const UPaperFlipbook* Shown = Sprite->GetFlipbook();
        char Line[160];
        std::snprintf(Line, sizeof(Line), "%s runs %s: its sprite shows %s at %.3f s", GraphCharacter->GetName().c_str(),
                      Instance->GetClass()->GetName().c_str(), Shown ? Shown->GetName().c_str() : "nothing", Sprite->GetPlaybackPosition());
        return Line;
    }

    // A character placed with its blueprint class set, as a level sets it: the sink "AnimGraph"
    // plays the locomotion state machine through the "Attack" override slot, and the world ticks
    // the character's animation every frame.
    bool SetupGraphCharacter(UWorld* World, FString& OutError)
    {
        UKestrixAnimSequence* AttackSequence = Attack;
        USampleAnimationListener* AttackListener = Listener;
        FKestrixAnimBlueprintBuilder Builder("ABP_Walker");
        KestrixLocomotion::Add(Builder, "Locomotion", {{MakeSingleFlipbookSequence("Idle_Breathe", "Idle_Breathe", 6, 8.f),
                                                         MakeSingleFlipbookSequence("Idle_Look", "Idle_Look", 8, 8.f)},
                                                        Walk,
                                                        MakeSingleFlipbookSequence("Jump", "Jump_Air", 6, 12.f)});
        UKestrixAnimBPGeneratedClass* Class =
            Builder
                .AnimationSource(NewObject<UKestrixAnimationSource_Flipbook>())
                .Variable<bool>("bWantsToAttack", false)
                .Event("OnTick",
                       [AttackSequence, AttackListener](UObject* Self, FScriptParams&) { StartAttackWhenAsked(Self, AttackSequence, AttackListener); })
                .OverrideSlot("Attack", "Action")
                .Sink("AnimGraph", "AttackSlot", "AnimGraph")
                .Node<FKestrixAnimNode_OverrideSlot>("AttackSlot",
                                                     [](FKestrixAnimNode_OverrideSlot& Node, const FKestrixNodeIndexer& Index) {
                                                         Node.SlotName = "Attack";
                                                         Node.GroupName = "Action";
                                                         Node.Animation.LinkID = Index.Front("Locomotion");
                                                     })
                .Build();
        const FTransform Placement(FVector(200.0, 0.0, 100.0));
        GraphCharacter = World->SpawnActorDeferred<AKestrixCharacter>(AKestrixCharacter::StaticClass(), Placement);
        if (!GraphCharacter)
        {
            OutError = "the Kestrix character could not be spawned";
            return false;
        }
        SetValue<TSubclassOf<UKestrixAnimInstance>>(GraphCharacter->AnimationComponent, "AnimInstanceClass", Class);
        GraphCharacter->FinishSpawning(Placement);
        return true;
    }

    // Eight frames at 10 frames per second, one flipbook per direction.
    static UKestrixAnimSequence_Flipbook* MakeWalk()
    {
        auto* Sequence = NewObject<UKestrixAnimSequence_Flipbook>(nullptr, nullptr, "Walk");
        Sequence->AnimDataSource.clear();
        for (const char* Direction : {"Walk_East", "Walk_North", "Walk_West", "Walk_South"})
            Sequence->AnimDataSource.push_back(MakeFlipbook(Sequence, Direction, 8, 10.f));
        Sequence->bDirectionalSequence = true;
        AddFootstep(Sequence);
        return Sequence;
    }

    // A step sound halfway through each walk cycle, following the sprite.
    static void AddFootstep(UKestrixAnimSequence* Sequence)
    {
        auto* Footstep = NewObject<UKestrixAnimNotify_PlaySound>(Sequence, nullptr, "Footstep");
        Footstep->Time = 0.4f;
        Footstep->Sound = NewObject<USoundBase>(Footstep, nullptr, "Footstep");
        Footstep->Sound->Duration = 0.25f;
        Footstep->bFollow = true;
        SetValue<std::vector<UKestrixAnimNotify_Base*>>(Sequence, "AnimNotifies", {Footstep});
    }

    // A half-second swing, five frames at 10 frames per second.
    static UKestrixAnimSequence_Flipbook* MakeAttack() { return MakeSingleFlipbookSequence("Attack", "Attack_Swing", 5, 10.f); }

    std::vector<UObject*> KeptObjects() const { return {Walk, Attack, Player, Listener}; }

    FString Describe() const
    {
        const UKestrixAnimSequence* Current = Player ? Player->GetCurrentAnimSequence() : nullptr;
        return Current ? Current->GetName() : "nothing";
    }

    FString ShownFlipbook() const
    {
        const UPaperFlipbook* Shown = Character ? Character->GetSprite()->GetFlipbook() : nullptr;
        return Shown ? Shown->GetName() : "nothing";
    }

    APaperCharacter* Character = nullptr;
    AKestrixCharacter* GraphCharacter = nullptr;
    UKestrixAnimSequence_Flipbook* Walk = nullptr;
    UKestrixAnimSequence_Flipbook* Attack = nullptr;
    UKestrixAnimPlayer* Player = nullptr;
    USampleAnimationListener* Listener = nullptr;
    FSampleCinematic Cinematic;
    FName ShownState;
    int32 Frame = 0;
    int32 Footsteps = 0;
    float Time = 0.f;
    float Heading = 0.f;
};
}

VELMOR_REGISTER_SAMPLE(FSampleAnimation)
