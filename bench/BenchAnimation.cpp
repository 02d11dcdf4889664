// One frame of N characters (100 to 50,000), each animated by the sample's three-state
// locomotion blueprint (random idle, directional walk, jump), against three baselines measured
// in the same run: as many plain flipbook components playing by themselves; the same locomotion
// written by hand in plain C++, with direct calls to the module's anim player in place of the
// blueprint; and the same locomotion over plain structs with no engine object at all (the
// floor). A Kestrix frame is the animation component's tick: override slots, exposed values,
// graph update and evaluation, applying the result to the sprite, notifies. Every sequence
// carries one notify, so the notify path runs as it does in a game. Gameplay changes every
// character's movement now and then, so states change as they would in a level. A collection
// runs before measuring (the steady state of a level); heap allocations are counted per frame.
#include "BenchRatio.h"
#include "KestrixAnimInstance.h"
#include "KestrixAnimNotifyCustom.h"
#include "KestrixAnimPlayer.h"
#include "KestrixAnimSequence_Flipbook.h"
#include "KestrixAnimationComponent.h"
#include "KestrixAnimationSource_Flipbook.h"
#include "KestrixCharacter.h"
#include "KestrixLocomotionBlueprint.h"
#include "core/Math.h"
#include "framework/EngineLoop.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "object/GarbageCollection.h"
#include "paper2d/PaperFlipbookComponent.h"
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

namespace
{
std::atomic<uint64> GAllocations{0};

void* CountedAlloc(std::size_t Size, std::size_t Alignment)
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t Rounded = (std::max<std::size_t>(Size, 1) + Alignment - 1) / Alignment * Alignment;
    void* Memory = Alignment <= alignof(std::max_align_t) ? std::malloc(Rounded) : std::aligned_alloc(Alignment, Rounded);
    if (!Memory)
        throw std::bad_alloc();
    return Memory;
}
}

void* operator new(std::size_t Size) { return CountedAlloc(Size, alignof(std::max_align_t)); }
void* operator new[](std::size_t Size) { return CountedAlloc(Size, alignof(std::max_align_t)); }
void* operator new(std::size_t Size, std::align_val_t Alignment) { return CountedAlloc(Size, static_cast<std::size_t>(Alignment)); }
void* operator new[](std::size_t Size, std::align_val_t Alignment) { return CountedAlloc(Size, static_cast<std::size_t>(Alignment)); }
void operator delete(void* Memory) noexcept { std::free(Memory); }
void operator delete[](void* Memory) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::size_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::size_t) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::align_val_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::align_val_t) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept { std::free(Memory); }

namespace
{
constexpr float FrameSeconds = 1.f / 60.f;
constexpr int32 Counts[] = {100, 1000, 10000, 50000};
constexpr float StepTime = 0.25f;  // where each sequence's notify sits

// What gameplay asks of character Index at Frame: each character idles, walks and jumps in a
// cycle of five seconds, starting at a point of its own, and turns as it goes.
EKestrixMovement MovementAt(uint64 Frame, int32 Index)
{
    const uint64 Phase = (Frame + uint64(Index) * 37) % 300;
    return Phase < 100 ? EKestrixMovement::Idle : (Phase < 250 ? EKestrixMovement::Walk : EKestrixMovement::Jump);
}

// Headings a degree apart, worked out once: gameplay has its velocity at hand.
FVector2D FacingAt(uint64 Frame, int32 Index)
{
    static const std::vector<FVector2D> Headings = [] {
        std::vector<FVector2D> Table;
        for (int32 Degree = 0; Degree < 360; ++Degree)
            Table.emplace_back(std::sin(Degree * PI / 180.0), std::cos(Degree * PI / 180.0));
        return Table;
    }();
    return Headings[(Frame + uint64(Index) * 11) % 360];
}

UPaperFlipbook* MakeFlipbook(UObject* Outer, int32 Frames, float FramesPerSecond)
{
    auto* Flipbook = NewObject<UPaperFlipbook>(Outer);
    Flipbook->SetFramesPerSecond(FramesPerSecond);
    for (int32 Frame = 0; Frame < Frames; ++Frame)
        Flipbook->AddKeyFrame({NewObject<UPaperSprite>(Flipbook), 1});
    return Flipbook;
}

// A notify the blueprint maps to its "OnStep" function (the hand-written logic has no
// blueprint, so for it the notify runs and finds nothing to call).
UKestrixAnimNotifyCustom* MakeStep(UObject* Outer)
{
    auto* Step = NewObject<UKestrixAnimNotifyCustom>(Outer);
    Step->Time = StepTime;
    Step->Name = "Step";
    return Step;
}

UKestrixAnimSequence_Flipbook* MakeSequence(int32 Directions, int32 Frames, float FramesPerSecond)
{
    auto* Sequence = NewObject<UKestrixAnimSequence_Flipbook>();
    Sequence->AnimDataSource.clear();
    for (int32 Direction = 0; Direction < Directions; ++Direction)
        Sequence->AnimDataSource.push_back(MakeFlipbook(Sequence, Frames, FramesPerSecond));
    Sequence->bDirectionalSequence = Directions > 1;
    SetValue<std::vector<UKestrixAnimNotify_Base*>>(Sequence, "AnimNotifies", {MakeStep(Sequence)});
    Sequence->AddToRoot();
    return Sequence;
}

// The engine with a world, and the locomotion's sequences.
struct FBenchWorld
{
    UWorld* World = nullptr;
    UKestrixAnimationSource* Source = nullptr;
    FKestrixLocomotionSequences Sequences;
    UKestrixAnimBPGeneratedClass* Locomotion = nullptr;
    inline static const FName Steps = "Steps";  // int32: footsteps counted by the notify

    static FBenchWorld& Get()
    {
        static FBenchWorld Instance;
        return Instance;
    }

private:
    FBenchWorld()
    {
        FEngineInitParams Params;
        Params.CollectionIntervalSeconds = 0.0;
        FEngineLoop::Get().Init(Params);
        auto* GameInstance = NewObject<UGameInstance>();
        GameInstance->AddToRoot();
        GameInstance->Init();
        World = UWorld::CreateWorld(GameInstance);
        World->BeginPlay();
        Sequences.Idles = {MakeSequence(1, 6, 8.f), MakeSequence(1, 8, 8.f)};
        Sequences.Walk = MakeSequence(4, 8, 10.f);
        Sequences.Jump = MakeSequence(1, 6, 12.f);
        Source = NewObject<UKestrixAnimationSource_Flipbook>();
        Source->AddToRoot();
        FKestrixAnimBlueprintBuilder Builder("ABP_BenchLocomotion");
        Builder.AnimationSource(Source).Sink("Root", "Locomotion", "AnimGraph");
        KestrixLocomotion::Add(Builder, "Locomotion", Sequences);
        Builder.Variable<int32>(Steps).NotifyFunction("Step", "OnStep").Function<void>("OnStep", [Count = FKestrixMemberLookup(Steps)](UObject* Self, FScriptParams&) mutable {
            if (int32* Value = Count.Find<int32>(Self))
                ++*Value;
        });
        Locomotion = Builder.Build();
    }
};

// Reports the time per character and the heap allocations per frame.
void Report(benchmark::State& State, int32 Count, uint64 Allocations)
{
    const double Frames = double(State.iterations());
    State.counters["per_actor"] = benchmark::Counter(Frames * Count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.counters["allocs/frame"] = double(Allocations) / Frames;
}

template <typename TFrame>
void RunFrames(benchmark::State& State, int32 Count, TFrame&& Frame)
{
    CollectGarbage();
    Frame();  // the first frame settles every character into its first state
    const uint64 AllocationsBefore = GAllocations.load();
    for (auto _ : State)
    {
        ++GFrameCounter;
        Frame();
    }
    Report(State, Count, GAllocations.load() - AllocationsBefore);
}

// The floor: flipbook components playing by themselves.
void BM_Flipbooks(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    UPaperFlipbook* Walk = static_cast<UKestrixAnimSequence_Flipbook*>(FBenchWorld::Get().Sequences.Walk)->AnimDataSource[0];
    std::vector<UPaperFlipbookComponent*> Sprites;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        auto* Sprite = NewObject<UPaperFlipbookComponent>();
        Sprite->AddToRoot();
        Sprite->SetFlipbook(Walk);
        Sprites.push_back(Sprite);
    }
    RunFrames(State, Count, [&] {
        for (UPaperFlipbookComponent* Sprite : Sprites)
            Sprite->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
    });
    for (UPaperFlipbookComponent* Sprite : Sprites)
        Sprite->RemoveFromRoot();
}

// The floor: the same locomotion over plain structs, with no engine object in the frame. A
// sequence is its length, its frames per direction and its notify's time; a character is its
// state, its time and the frame it shows, all in one array in spawn order.
namespace Bare
{
struct FSequence
{
    float Duration = 0.f;
    float FramesPerSecond = 0.f;
    int32 Frames = 0;
    int32 Directions = 1;
    float NotifyTime = StepTime;
};

struct FCharacter
{
    EKestrixMovement Movement = EKestrixMovement::Idle;
    FVector2D Facing;
    EKestrixMovement State = EKestrixMovement::Idle;
    float Time = 0.f;
    int32 Idle = 0;
    int32 LoopsLeft = 0;
    int32 Steps = 0;
    const FSequence* Shown = nullptr;  // what the sprite draws: a sequence, a direction and a frame
    int32 Direction = 0;
    int32 Frame = 0;
};

FSequence From(const UKestrixAnimSequence* Sequence)
{
    return {Sequence->GetTotalDuration(), Sequence->GetFramesPerSecond(), Sequence->GetNumberOfFrames(),
            std::max(Sequence->GetNumDataSourceEntries(), 1)};
}

struct FLocomotion
{
    std::vector<FSequence> Idles;
    FSequence Walk;
    FSequence Jump;

    explicit FLocomotion(const FKestrixLocomotionSequences& Sequences) : Walk(From(Sequences.Walk)), Jump(From(Sequences.Jump))
    {
        for (const UKestrixAnimSequence* Idle : Sequences.Idles)
            Idles.push_back(From(Idle));
    }

    const FSequence& Current(const FCharacter& Character) const
    {
        return Character.State == EKestrixMovement::Idle ? Idles[Character.Idle] : Character.State == EKestrixMovement::Walk ? Walk : Jump;
    }

    void PickIdle(FCharacter& Character) const
    {
        const int32 Count = static_cast<int32>(Idles.size());
        Character.Idle = std::min(static_cast<int32>(FMath::FRand() * Count), Count - 1);
        Character.LoopsLeft = FMath::FRand() < 0.5f ? 0 : 1;
        Character.Time = 0.f;
    }

    void Tick(FCharacter& Character, float DeltaSeconds) const
    {
        if (Character.Movement != Character.State)
        {
            Character.State = Character.Movement;
            Character.Time = 0.f;
            if (Character.State == EKestrixMovement::Idle)
                PickIdle(Character);
        }
        const FSequence* Sequence = &Current(Character);
        const float Previous = Character.Time;
        const bool bLooping = Character.State != EKestrixMovement::Jump;
        float Time = Previous + DeltaSeconds;
        Time = bLooping ? FMath::Fmod(Time, Sequence->Duration) : std::min(Time, Sequence->Duration);
        const bool bWrapped = Time < Previous;
        if (bWrapped ? (Sequence->NotifyTime >= Previous || Sequence->NotifyTime <= Time) : (Previous <= Sequence->NotifyTime && Sequence->NotifyTime <= Time))
            ++Character.Steps;
        Character.Time = Time;
        if (Character.State == EKestrixMovement::Idle && bWrapped && --Character.LoopsLeft < 0)
        {
            PickIdle(Character);
            Sequence = &Current(Character);
        }
        Show(Character, *Sequence);
    }

    static void Show(FCharacter& Character, const FSequence& Sequence)
    {
        Character.Shown = &Sequence;
        Character.Direction = Sequence.Directions > 1 ? DirectionOf(Character.Facing, Sequence.Directions) : 0;
        Character.Frame = std::clamp(static_cast<int32>(Character.Time * Sequence.FramesPerSecond), 0, Sequence.Frames - 1);
    }

    // The heading's angle from up, in steps of the sequence's directions.
    static int32 DirectionOf(const FVector2D& Facing, int32 Directions)
    {
        const double Length = std::sqrt(Facing.SizeSquared());
        const float Up = Length > 1e-4 ? static_cast<float>(Facing.Y / Length) : 0.f;
        const float Degrees = std::acos(std::clamp(Up, -1.f, 1.f)) * 57.2957763671875f * (Facing.X < 0.0 ? -1.f : 1.f);
        const float Step = 360.f / static_cast<float>(Directions);
        return static_cast<int32>((Degrees + Step * 0.5f + 360.f) / Step) % Directions;
    }
};
}

void BM_BareCpp(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    const Bare::FLocomotion Locomotion(FBenchWorld::Get().Sequences);
    std::vector<Bare::FCharacter> Characters(Count);
    for (Bare::FCharacter& Character : Characters)
        Locomotion.PickIdle(Character);
    RunFrames(State, Count, [&] {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Bare::FCharacter& Character = Characters[Index];
            Character.Movement = MovementAt(GFrameCounter, Index);
            Character.Facing = FacingAt(GFrameCounter, Index);
            Locomotion.Tick(Character, FrameSeconds);
        }
    });
    benchmark::DoNotOptimize(Characters.data());
}

// The locomotion written by hand against the module's anim player, with direct calls in place
// of the blueprint's graph, rules and script: the state follows the movement, the idle picks a
// sequence at random and loops it once or twice, the walk faces where the character heads, the
// jump plays once. The player advances the time, fires the events, draws the sprite and runs
// the notifies, as it does for the graph.
class FHandWrittenCharacter
{
public:
    FHandWrittenCharacter(UPaperFlipbookComponent* Sprite, UKestrixAnimationSource* Source, const FKestrixLocomotionSequences& InSequences)
        : Sequences(&InSequences)
    {
        Player = NewObject<UKestrixAnimPlayer>();
        Player->AddToRoot();
        Player->RegisterRenderComponent(Sprite);
        Player->InitPlayer(Source);
        Output.Entries.resize(1);
        PickIdle();
    }

    EKestrixMovement Movement = EKestrixMovement::Idle;
    FVector2D Facing;

    void Tick(float DeltaSeconds)
    {
        if (Movement != State)
            Enter(Movement);
        UKestrixAnimSequence* Sequence = Current();
        const float Previous = Time;
        Player->AdvancePlayback(Sequence, Time, DeltaSeconds, State != EKestrixMovement::Jump, nullptr);
        if (State == EKestrixMovement::Idle && Time < Previous && --LoopsLeft < 0)
            PickIdle();
        Output.Entries[0].Sequence = Current();
        Output.Entries[0].Time = Time;
        Output.DirectionalAngle = State == EKestrixMovement::Walk ? FacingDegrees() : 0.f;
        Player->ApplyEvaluation(Output);
        Player->ProcessQueuedNotifies();
    }

    void Release() { Player->RemoveFromRoot(); }

private:
    UKestrixAnimPlayer* Player = nullptr;
    const FKestrixLocomotionSequences* Sequences;
    FKestrixEvaluationOutput Output;
    EKestrixMovement State = EKestrixMovement::Idle;
    float Time = 0.f;
    int32 Idle = 0;
    int32 LoopsLeft = 0;

    UKestrixAnimSequence* Current() const
    {
        return State == EKestrixMovement::Idle ? Sequences->Idles[Idle] : State == EKestrixMovement::Walk ? Sequences->Walk : Sequences->Jump;
    }

    void Enter(EKestrixMovement NewState)
    {
        State = NewState;
        Time = 0.f;
        if (State == EKestrixMovement::Idle)
            PickIdle();
    }

    void PickIdle()
    {
        const int32 Count = static_cast<int32>(Sequences->Idles.size());
        Idle = std::min(static_cast<int32>(FMath::FRand() * Count), Count - 1);
        LoopsLeft = FMath::FRand() < 0.5f ? 0 : 1;
        Time = 0.f;
    }

    // Degrees from up, negative to the left.
    float FacingDegrees() const
    {
        const double Length = std::sqrt(Facing.SizeSquared());
        const float Up = Length > 1e-4 ? static_cast<float>(Facing.Y / Length) : 0.f;
        const float Degrees = std::acos(std::clamp(Up, -1.f, 1.f)) * 57.2957763671875f;
        return Facing.X < 0.0 ? -Degrees : Degrees;
    }
};

void BM_HandWritten(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FBenchWorld& Bench = FBenchWorld::Get();
    std::vector<UPaperFlipbookComponent*> Sprites;
    std::vector<FHandWrittenCharacter> Characters;
    Characters.reserve(Count);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        auto* Sprite = NewObject<UPaperFlipbookComponent>();
        Sprite->AddToRoot();
        Sprites.push_back(Sprite);
        Characters.emplace_back(Sprite, Bench.Source, Bench.Sequences);
    }
    RunFrames(State, Count, [&] {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            FHandWrittenCharacter& Character = Characters[Index];
            Character.Movement = MovementAt(GFrameCounter, Index);
            Character.Facing = FacingAt(GFrameCounter, Index);
            Character.Tick(FrameSeconds);
        }
    });
    for (UPaperFlipbookComponent* Sprite : Sprites)
        Sprite->RemoveFromRoot();
    for (FHandWrittenCharacter& Character : Characters)
        Character.Release();
}

// Kestrix characters; gameplay writes the blueprint variables the rules and the walk read.
void BM_Kestrix(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FBenchWorld& Bench = FBenchWorld::Get();
    struct FCharacter
    {
        UKestrixAnimationComponent* Animation;
        int32* Movement;
        FVector2D* Facing;
    };
    std::vector<AKestrixCharacter*> Actors;
    std::vector<FCharacter> Characters;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        auto* Actor = Bench.World->SpawnActor<AKestrixCharacter>();
        Actor->AnimationComponent->SetAnimInstanceClass(Bench.Locomotion);
        UKestrixAnimInstance* Instance = Actor->GetAnimInstance();
        Actors.push_back(Actor);
        Characters.push_back({Actor->AnimationComponent, FindValuePtr<int32>(Instance, KestrixLocomotion::Movement),
                              FindValuePtr<FVector2D>(Instance, KestrixLocomotion::Facing)});
    }
    RunFrames(State, Count, [&] {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            const FCharacter& Character = Characters[Index];
            *Character.Movement = static_cast<int32>(MovementAt(GFrameCounter, Index));
            *Character.Facing = FacingAt(GFrameCounter, Index);
            Character.Animation->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
        }
    });
    for (AKestrixCharacter* Actor : Actors)
        Actor->Destroy();
}

const bool Registered = [] {
    for (int32 Count : Counts)
    {
        const std::string Suffix = "_" + std::to_string(Count);
        benchmark::RegisterBenchmark(("BM_BareCpp" + Suffix).c_str(), BM_BareCpp)->Arg(Count)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Flipbooks" + Suffix).c_str(), BM_Flipbooks)->Arg(Count)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_HandWritten" + Suffix).c_str(), BM_HandWritten)->Arg(Count)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Kestrix" + Suffix).c_str(), BM_Kestrix)->Arg(Count)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// Kestrix against each baseline, and the hand-written logic against the floor, at every size.
const std::vector<FBenchRatio> Ratios = [] {
    std::vector<FBenchRatio> All;
    for (int32 Count : Counts)
    {
        const std::string Suffix = "_" + std::to_string(Count);
        const std::string Kestrix = "BM_Kestrix" + Suffix, HandWritten = "BM_HandWritten" + Suffix, Bare = "BM_BareCpp" + Suffix;
        All.emplace_back(Kestrix.c_str(), HandWritten.c_str());
        All.emplace_back(Kestrix.c_str(), ("BM_Flipbooks" + Suffix).c_str());
        All.emplace_back(Kestrix.c_str(), Bare.c_str());
        All.emplace_back(HandWritten.c_str(), Bare.c_str());
    }
    return All;
}();
}
