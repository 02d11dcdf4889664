/*
 * Checks the order in which modules start and stop with the engine. Three modules are registered
 * under numbered names and write to a shared log as they start and shut down. Starting and
 * stopping an engine must then give mirrored sequences, and a name already taken must be refused.
 */
#include "framework/ModuleManager.h"
#include "testing/EngineTest.h"

namespace
{
std::vector<FString> GModuleLog;

// The number gives each module its own type, log text and registered name.
template <int N>
class FOrderModule : public IModuleInterface
{
public:
    void StartupModule() override { GModuleLog.push_back("start " + std::to_string(N)); }
    void ShutdownModule() override
    {
        // A module is still findable while it shuts down; later ones are already gone.
        const bool bSelf = FModuleManager::Get().IsModuleLoaded(FName(("FrameworkTestModule" + std::to_string(N)).c_str()));
        // For module 3 this asks for a fourth name that is not registered, so the answer is false
        // there.
        const bool bLater = FModuleManager::Get().IsModuleLoaded(FName(("FrameworkTestModule" + std::to_string(N + 1)).c_str()));
        GModuleLog.push_back("stop " + std::to_string(N) + (bSelf ? "" : " lost") + (bLater ? " later-alive" : ""));
    }
};
using FOrderModule1 = FOrderModule<1>;
using FOrderModule2 = FOrderModule<2>;
using FOrderModule3 = FOrderModule<3>;
}

// The order of these three lines is the start order the test expects.
IMPLEMENT_MODULE(FOrderModule1, FrameworkTestModule1)
IMPLEMENT_MODULE(FOrderModule2, FrameworkTestModule2)
IMPLEMENT_MODULE(FOrderModule3, FrameworkTestModule3)

TEST(ModuleManagerTest, StartsInRegistrationOrderAndStopsInReverse)
{
    GModuleLog.clear();
    FTestEngine Engine;
    ASSERT_TRUE(Engine.Start());
    EXPECT_EQ(GModuleLog, (std::vector<FString>{"start 1", "start 2", "start 3"}));
    EXPECT_NE(FModuleManager::GetModulePtr<FOrderModule2>("FrameworkTestModule2"), nullptr);
    EXPECT_EQ(FModuleManager::Get().GetModule("NoSuchModule"), nullptr);

    // Cleared so that the next comparison sees shutdown entries only. A bare "stop 2" means module
    // 2 was still findable and module 3 was not.
    GModuleLog.clear();
    Engine.Stop();
    EXPECT_EQ(GModuleLog, (std::vector<FString>{"stop 3", "stop 2", "stop 1"}));
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded("FrameworkTestModule1"));
}

TEST(ModuleManagerTest, SecondRegistrationUnderATakenNameIsRefused)
{
    // The name is taken by the registration above even while no engine is running in this test.
    EXPECT_FALSE(FModuleManager::Get().RegisterModule("FrameworkTestModule1", [] { return std::make_unique<FDefaultModuleImpl>(); }));
    EXPECT_EQ(FModuleManager::Get().LoadModule("NoSuchModule"), nullptr);
}
