// Sample content of the sprite-animation module: a Paper2D character whose sprite shows a
// four-direction walk played by an anim player. The character turns as it walks, so the sprite
// changes direction; every few frames it prints the sequence, the playback time and the flipbook
// shown, and it prints each time the walk loops. Beside it stands a Kestrix character whose
// animation blueprint plays the same walk through its graph, every frame.
#include "KestrixAnimBlueprintBuilder.h"
#include "KestrixAnimNodes.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimationComponent.h"
#include "KestrixCharacter.h"
#include "KestrixAnimSequence_Flipbook.h"
#include "KestrixAnimationSource_Flipbook.h"
#include "Sample.h"
#include "core/Math.h"
#include "framework/World.h"
#include "paper2d/PaperCharacter.h"
#include "paper2d/PaperFlipbookComponent.h"
#include <cstdio>

// Hears the player's looped event, as a script would bind it.
class USampleAnimationListener : public UObject
{
    VCLASS(USampleAnimationListener, UObject)
public:
    int32 Loops = 0;
    int32 Frame = 0;
    void HandleLooped(UKestrixAnimSequence* AnimSequence)
    {
        ++Loops;
        std::printf("[Kestrix] frame %3d: %s looped (%d)\n", Frame, AnimSequence->GetName().c_str(), Loops);
    }
};

VCLASS_REFLECT(USampleAnimationListener, "/Script/Velmor")
{
    B.Function("HandleLooped", &USampleAnimationListener::HandleLooped, {"AnimSequence"});
}

namespace
{
constexpr int32 PrintEvery = 15;
constexpr float TurnDegreesPerSecond = 180.f;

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
        Player = NewObject<UKestrixAnimPlayer>(Character, nullptr, "AnimPlayer");
        Listener = NewObject<USampleAnimationListener>();
        // Nothing in the world refers to these, so keep them from the collector.
        for (UObject* Kept : KeptObjects())
            Kept->AddToRoot();
        Player->RegisterRenderComponent(Character->GetSprite());
        Player->InitPlayer(NewObject<UKestrixAnimationSource_Flipbook>(Player));
        Player->OnPlaybackSequenceLooped.AddDynamic(Listener, &USampleAnimationListener::HandleLooped);
        return SetupGraphCharacter(World, OutError);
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
    }

    std::vector<FString> Summarize() const override
    {
        char Line[160];
        std::snprintf(Line, sizeof(Line), "%s played %d frames, looped %d times, ends at %.3f s on %s", Describe().c_str(), Frame,
                      Listener ? Listener->Loops : 0, Player ? Player->GetCurrentPlaybackTime() : 0.f, ShownFlipbook().c_str());
        return {Line, DescribeGraphCharacter()};
    }

private:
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
    // plays the walk, and the world ticks the character's animation every frame.
    bool SetupGraphCharacter(UWorld* World, FString& OutError)
    {
        UKestrixAnimSequence_Flipbook* Sequence = Walk;
        UKestrixAnimBPGeneratedClass* Class =
            FKestrixAnimBlueprintBuilder("ABP_Walker")
                .AnimationSource(NewObject<UKestrixAnimationSource_Flipbook>())
                .Node<FKestrixAnimNode_Sink>("AnimGraph",
                                             [](FKestrixAnimNode_Sink& Node, const FKestrixNodeIndexer& Index) {
                                                 Node.Name = "AnimGraph";
                                                 Node.Result.LinkID = Index.Front("Walk");
                                             })
                .Node<FKestrixAnimNode_PlaySequence>("Walk", [Sequence](FKestrixAnimNode_PlaySequence& Node, const FKestrixNodeIndexer&) {
                    Node.AnimSequence = Sequence;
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
        {
            auto* Flipbook = NewObject<UPaperFlipbook>(Sequence, nullptr, Direction);
            Flipbook->FramesPerSecond = 10.f;
            for (int32 I = 0; I < 8; ++I)
                Flipbook->KeyFrames.push_back({NewObject<UPaperSprite>(Flipbook), 1});
            Sequence->AnimDataSource.push_back(Flipbook);
        }
        Sequence->bDirectionalSequence = true;
        return Sequence;
    }

    std::vector<UObject*> KeptObjects() const { return {Walk, Player, Listener}; }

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
    UKestrixAnimPlayer* Player = nullptr;
    USampleAnimationListener* Listener = nullptr;
    int32 Frame = 0;
    float Time = 0.f;
    float Heading = 0.f;
};
}

VELMOR_REGISTER_SAMPLE(FSampleAnimation)
