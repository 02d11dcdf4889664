/*
 * Checks actor and component life cycles through a running engine fixture. A test actor and its
 * component append a line to a shared log when they tick, and the component also when it begins
 * play, so the tests compare whole sequences of calls. Other tests look at world time, world
 * lookup and attachment. Spawning logs lines too, so tests that examine ticks clear the log first.
 */
#include "framework/ActorComponent.h"
#include "framework/GameInstance.h"
#include "framework/GameplayStatics.h"
#include "framework/World.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

namespace
{
// An actor tick is logged as "A", its component's tick as "A:Logger" and the component's start as
// "A:Logger begin".
std::vector<FString> GTickLog;
}

class UTickLogComponent : public UActorComponent
{
    VCLASS(UTickLogComponent, UActorComponent)
public:
    // Ticking is off by default, so without this flag the component would never log a tick.
    UTickLogComponent() { PrimaryComponentTick.bCanEverTick = true; }
    void BeginPlay() override { GTickLog.push_back(GetOwner()->GetName() + ":" + GetName() + " begin"); }
    void TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*) override
    {
        GTickLog.push_back(GetOwner()->GetName() + ":" + GetName());
        LastDelta = DeltaTime;
    }
    // The delta of the latest tick, which shows whether dilation reached the component.
    float LastDelta = 0.0f;
};

class ATickLogActor : public AActor
{
    VCLASS(ATickLogActor, AActor)
public:
    ATickLogActor()
    {
        PrimaryActorTick.bCanEverTick = true;
        Root = CreateDefaultSubobject<USceneComponent>("Root");
        // Makes this component the actor's root, so moving the actor moves whatever is attached to
        // it.
        RootComponent = Root;
        Logger = CreateDefaultSubobject<UTickLogComponent>("Logger");
    }
    void Tick(float DeltaSeconds) override { GTickLog.push_back(GetName()); }

    USceneComponent* Root = nullptr;
    UTickLogComponent* Logger = nullptr;
};

VCLASS_REFLECT(UTickLogComponent, "/Script/FrameworkTests") {}
VCLASS_REFLECT(ATickLogActor, "/Script/FrameworkTests")
{
    B.Property("Root", &ATickLogActor::Root);
    B.Property("Logger", &ATickLogActor::Logger);
}

class ActorTest : public FEngineFixture
{
protected:
    void SetUp() override
    {
        FEngineFixture::SetUp();
        // The log is global and outlives each test, so lines from an earlier test would otherwise
        // leak in.
        GTickLog.clear();
    }
    ATickLogActor* Spawn(const char* Name)
    {
        FActorSpawnParameters Params;
        // Names are set explicitly because they become the log entries the tests compare.
        Params.Name = Name;
        return Cast<ATickLogActor>(World->SpawnActor(ATickLogActor::StaticClass(), FTransform(), Params));
    }
};

TEST_F(ActorTest, ActorsTickInSpawnOrderEachBeforeItsComponents)
{
    Spawn("A");
    Spawn("B");
    // Removes the begin lines that the two spawns have just produced.
    GTickLog.clear();
    TickFrames(1);
    EXPECT_EQ(GTickLog, (std::vector<FString>{"A", "A:Logger", "B", "B:Logger"}));
}

TEST_F(ActorTest, ComponentsTickOncePerFrameOnlyAfterBeginPlay)
{
    // Creating the world already registers it with the engine loop, so TickFrames reaches it
    // although its play has not begun.
    UWorld* Unstarted = UWorld::CreateWorld(GameInstance);
    FActorSpawnParameters Params;
    Params.Name = "Late";
    Unstarted->SpawnActor(ATickLogActor::StaticClass(), FTransform(), Params);
    TickFrames(2);
    EXPECT_TRUE(GTickLog.empty());

    Unstarted->BeginPlay();
    TickFrames(2);
    // One begin line, then an actor and component pair for each of the two frames. The actor class
    // does not log its own start, so only the component appears there.
    EXPECT_EQ(GTickLog, (std::vector<FString>{"Late:Logger begin", "Late", "Late:Logger", "Late", "Late:Logger"}));
}

TEST_F(ActorTest, DeferredSpawnBeginsPlayWhenFinished)
{
    auto* Actor = World->SpawnActorDeferred<ATickLogActor>(ATickLogActor::StaticClass());
    TickFrames(1);
    // The frame passes the actor by because its construction is unfinished, even though it is
    // already in the world's list.
    EXPECT_FALSE(Actor->HasActorBegunPlay());
    // Finishing in a world that is already playing begins play at once and applies the transform
    // given here, not the default one from the spawn.
    Actor->FinishSpawning(FTransform(FVector(1.0, 2.0, 3.0)));
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_EQ(Actor->GetActorLocation(), FVector(1.0, 2.0, 3.0));
}

TEST_F(ActorTest, DestroyedActorStopsTickingAndIsCollected)
{
    ATickLogActor* Actor = Spawn("Gone");
    // A weak pointer watches the component without keeping it alive.
    TWeakObjectPtr<UTickLogComponent> Logger = Actor->Logger;
    EXPECT_TRUE(Actor->Destroy());
    GTickLog.clear();
    TickFrames(1);
    EXPECT_TRUE(GTickLog.empty());
    EXPECT_FALSE(Logger.IsValid());
    // The old pointer is only compared with list entries here, never dereferenced.
    EXPECT_EQ(std::count(World->GetActors().begin(), World->GetActors().end(), Actor), 0);
}

TEST_F(ActorTest, RuntimeComponentTicksOnceRegistered)
{
    ATickLogActor* Actor = Spawn("Host");
    // Having the actor as outer is enough to give the component an owner, but it does not tick or
    // begin play until it is registered.
    auto* Extra = NewObject<UTickLogComponent>(Actor, nullptr, "Extra");
    EXPECT_EQ(Extra->GetOwner(), Actor);
    EXPECT_EQ(Actor->FindComponentByClass<UTickLogComponent>(), Actor->Logger);
    GTickLog.clear();
    TickFrames(1);
    EXPECT_EQ(std::count(GTickLog.begin(), GTickLog.end(), "Host:Extra"), 0);
    Extra->RegisterComponent();
    TickFrames(1);
    // The first frame after registration shows exactly one begin and one tick.
    EXPECT_EQ(std::count(GTickLog.begin(), GTickLog.end(), "Host:Extra begin"), 1);
    EXPECT_EQ(std::count(GTickLog.begin(), GTickLog.end(), "Host:Extra"), 1);
}

TEST_F(ActorTest, TimeDilationScalesWhatActorsSee)
{
    ATickLogActor* Actor = Spawn("Slow");
    World->SetTimeDilation(0.5f);
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(Actor), 0.5f);
    TickFrames(1, 0.016f);
    // 0.016 scaled by 0.5 is 0.008, and the component sees the same delta that the world reports.
    EXPECT_FLOAT_EQ(Actor->Logger->LastDelta, 0.008f);
    EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.008f);
}

TEST_F(ActorTest, WorldContextLookupStopsAtTheFirstBrokenLink)
{
    ATickLogActor* Actor = Spawn("Placed");
    EXPECT_EQ(GetWorldFromContextObject(Actor->Logger), World);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor->Logger), GameInstance);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(GameInstance), GameInstance);

    // With no game instance the world lookup still succeeds and only the next step, from world to
    // instance, yields null.
    UWorld* Orphan = UWorld::CreateWorld(nullptr);
    auto* Stray = Orphan->SpawnActor<ATickLogActor>();
    EXPECT_EQ(GetWorldFromContextObject(Stray), Orphan);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(Stray), nullptr);
    // This component has no actor or world around it, so the lookup already ends at the world
    // step.
    EXPECT_EQ(UGameplayStatics::GetGameInstance(NewObject<UTickLogComponent>()), nullptr);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(nullptr), nullptr);
}

TEST_F(ActorTest, AttachedComponentsComposeTransforms)
{
    ATickLogActor* Actor = Spawn("Parent");
    Actor->SetActorLocation(FVector(10.0, 0.0, 0.0));
    auto* Child = NewObject<USceneComponent>(Actor, nullptr, "Child");
    ASSERT_TRUE(Child->AttachToComponent(Actor->Root, "Hand"));
    Child->SetRelativeLocation(FVector(0.0, 5.0, 0.0));
    // The parent's 10 on X and the child's relative 5 on Y add up; the "Hand" socket contributes
    // no offset.
    EXPECT_EQ(Child->GetComponentLocation(), FVector(10.0, 5.0, 0.0));
    EXPECT_EQ(Actor->Root->GetAttachChildren(), std::vector<USceneComponent*>{Child});
    // The root is already the child's parent, so attaching it the other way round would close a
    // loop and is refused.
    EXPECT_FALSE(Actor->Root->AttachToComponent(Child));
}
