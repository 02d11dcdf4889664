/*
 * Checks how a game instance creates, orders and destroys its subsystems. Test classes log their
 * Initialize and Deinitialize calls, and global switches decide through ShouldCreateSubsystem
 * whether they are created at all. Each test makes its own game instance, calls Init on it, looks
 * subsystems up by class and then calls Shutdown.
 */
#include "framework/GameInstance.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

namespace
{
// Only the test that switches these on sees them; every other game instance declines them.
bool GTestSubsystemsWanted = false;
// A second switch for the declined class alone, so it can be absent while the others are created.
bool GDeclinedWanted = false;
std::vector<FString> GSubsystemLog;
}

class UTestSubsystemBase : public UGameInstanceSubsystem
{
    VCLASS(UTestSubsystemBase, UGameInstanceSubsystem)
public:
    bool ShouldCreateSubsystem(UObject* Outer) const override { return GTestSubsystemsWanted && Cast<UGameInstance>(Outer); }
    // The name comes from the object's real class, so subclasses share this code and still log
    // their own names, without the U prefix.
    void Initialize(FSubsystemCollectionBase& Collection) override { GSubsystemLog.push_back("init " + GetClass()->GetName()); }
    void Deinitialize() override { GSubsystemLog.push_back("deinit " + GetClass()->GetName()); }
};

class UTestSubsystemA : public UTestSubsystemBase
{
    VCLASS(UTestSubsystemA, UTestSubsystemBase)
};

class UTestSubsystemC;

class UTestSubsystemB : public UTestSubsystemBase
{
    VCLASS(UTestSubsystemB, UTestSubsystemBase)
public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
    UTestSubsystemC* Dependency = nullptr;
};

class UTestSubsystemC : public UTestSubsystemBase
{
    VCLASS(UTestSubsystemC, UTestSubsystemBase)
};

class UTestSubsystemDeclined : public UTestSubsystemBase
{
    VCLASS(UTestSubsystemDeclined, UTestSubsystemBase)
public:
    // Replaces the base check, so this class needs both switches on and does not look at Outer.
    bool ShouldCreateSubsystem(UObject* Outer) const override { return GTestSubsystemsWanted && GDeclinedWanted; }
};

void UTestSubsystemB::Initialize(FSubsystemCollectionBase& Collection)
{
    // The dependency must come first: C is initialized inside this call and logs before B does.
    // With the two lines swapped the log would read B, then C.
    Dependency = Collection.InitializeDependency<UTestSubsystemC>();
    UTestSubsystemBase::Initialize(Collection);
}

// Abstract, so the base gets no instance although its ShouldCreateSubsystem would agree to one.
VCLASS_REFLECT(UTestSubsystemBase, "/Script/FrameworkTests") { B.ClassFlags(CLASS_Abstract); }
VCLASS_REFLECT(UTestSubsystemA, "/Script/FrameworkTests") {}
VCLASS_REFLECT(UTestSubsystemB, "/Script/FrameworkTests") { B.Property("Dependency", &UTestSubsystemB::Dependency); }
VCLASS_REFLECT(UTestSubsystemC, "/Script/FrameworkTests") {}
VCLASS_REFLECT(UTestSubsystemDeclined, "/Script/FrameworkTests") {}

class SubsystemTest : public FEngineFixture
{
protected:
    void SetUp() override
    {
        // The fixture starts its engine while the switch is still off, so its own game instance
        // gets none of these subsystems.
        FEngineFixture::SetUp();
        GTestSubsystemsWanted = true;
        GDeclinedWanted = false;
        GSubsystemLog.clear();
    }
    void TearDown() override
    {
        // Switched off again so that game instances made by later tests do not pick the test
        // classes up.
        GTestSubsystemsWanted = false;
        FEngineFixture::TearDown();
    }
};

TEST_F(SubsystemTest, CreatesConcreteSubclassesInRegistrationOrderWithDependenciesFirst)
{
    UGameInstance* Instance = NewObject<UGameInstance>();
    Instance->Init();

    // A comes first by registration. B is next but asks for C, so C is logged before it, and C is
    // not initialized a second time when its own turn comes.
    EXPECT_EQ(GSubsystemLog, (std::vector<FString>{"init TestSubsystemA", "init TestSubsystemC", "init TestSubsystemB"}));
    auto* B = Instance->GetSubsystem<UTestSubsystemB>();
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->Dependency, Instance->GetSubsystem<UTestSubsystemC>());
    EXPECT_EQ(B->GetGameInstance(), Instance);
    // Lookup is by exact class: the abstract base has no instance of its own.
    EXPECT_EQ(Instance->GetSubsystem<UTestSubsystemBase>(), nullptr);

    GSubsystemLog.clear();
    Instance->Shutdown();
    // The exact reverse of the init order, so B is torn down while its dependency C is still
    // initialized.
    EXPECT_EQ(GSubsystemLog, (std::vector<FString>{"deinit TestSubsystemB", "deinit TestSubsystemC", "deinit TestSubsystemA"}));
    EXPECT_EQ(Instance->GetSubsystem<UTestSubsystemA>(), nullptr);
}

TEST_F(SubsystemTest, DeclinedSubsystemHasNoInstance)
{
    // The run with true shows that the missing instance in the other run is due to the switch and
    // nothing else.
    for (bool bWanted : {false, true})
    {
        GDeclinedWanted = bWanted;
        UGameInstance* Instance = NewObject<UGameInstance>();
        Instance->Init();
        EXPECT_EQ(Instance->GetSubsystem<UTestSubsystemDeclined>() != nullptr, bWanted);
        Instance->Shutdown();
    }
}

TEST_F(SubsystemTest, SubsystemsLiveAsLongAsTheirGameInstance)
{
    UGameInstance* Instance = NewObject<UGameInstance>();
    Instance->Init();
    // A weak pointer does not keep the subsystem alive, so surviving the collection is owed to the
    // game instance.
    TWeakObjectPtr<UTestSubsystemA> Weak = Instance->GetSubsystem<UTestSubsystemA>();
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());
    Instance->Shutdown();
    // Shutdown alone must invalidate the pointer; no collection is run in between.
    EXPECT_FALSE(Weak.IsValid());
}
