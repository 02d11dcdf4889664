// The Steam online subsystem: who pumps Steam's callbacks, and on which thread.
#include "ISteamUser.h"
#include "SteamApi.h"
#include "SteamSimulation.h"
#include "core/Thread.h"
#include "framework/ModuleManager.h"
#include "online/OnlineSubsystemStandIn.h"
#include "online/steam/OnlineSubsystemSteam.h"
#include "testing/EngineTest.h"
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// Records the thread of every persona change it is handed.
class FPersonaRecorder
{
public:
    FPersonaRecorder() { OnPersona.Register(this, &FPersonaRecorder::Handle); }

    // Returns a copy taken under the lock, because the online thread may be adding a name at the
    // same moment.
    std::vector<FString> Threads() const
    {
        std::lock_guard Guard(Lock);
        return HandlerThreads;
    }

    // Polls, because the callbacks arrive on another thread at no fixed time. Gives up with false
    // after ten seconds, so a pump that never runs fails the test instead of hanging it.
    bool WaitForCallbacks(size_t Count) const
    {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Threads().size() < Count)
        {
            if (std::chrono::steady_clock::now() > Deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    // Runs on whichever thread pumps Steam, so the current thread's name shows who delivered the
    // callback.
    void Handle(PersonaStateChange_t*)
    {
        std::lock_guard Guard(Lock);
        HandlerThreads.push_back(GetCurrentThreadName());
    }

    TSteamCallback<FPersonaRecorder, PersonaStateChange_t> OnPersona;
    mutable std::mutex Lock;
    std::vector<FString> HandlerThreads;
};

void PostPersonaChange()
{
    FSteamSimulation::Get().PostCallback(PersonaStateChange_t{CSteamID(7, 1, k_EAccountTypeIndividual, k_EUniversePublic), 1});
}

class OnlineSubsystemSteamTest : public testing::Test
{
protected:
    void SetUp() override { FSteamSimulation::Get().Reset(); }
    // The subsystem is one object shared by all the tests, so each test must leave it stopped. The
    // online thread ends before the simulation it pumps is reset.
    void TearDown() override
    {
        Subsystem.Shutdown();
        FSteamSimulation::Get().Reset();
    }

    FOnlineSubsystemSteam& Subsystem = FOnlineSubsystemSteam::Get();
};

TEST_F(OnlineSubsystemSteamTest, OnlineThreadPumpsTheCallbacks)
{
    FPersonaRecorder Recorder;
    ASSERT_TRUE(Subsystem.Init(ESteamCallbackPump::OnlineThread));
    EXPECT_TRUE(Subsystem.IsOnlineThreadRunning());
    // A manual pump is turned down while the online thread runs.
    EXPECT_FALSE(Subsystem.PumpCallbacks());
    PostPersonaChange();
    ASSERT_TRUE(Recorder.WaitForCallbacks(1));
    EXPECT_EQ(Recorder.Threads(), std::vector<FString>{FOnlineSubsystemSteam::OnlineThreadName});
    Subsystem.Shutdown();
    EXPECT_FALSE(Subsystem.IsInitialized());
}

TEST_F(OnlineSubsystemSteamTest, ManualPumpDeliversOnlyWhenPumped)
{
    FPersonaRecorder Recorder;
    ASSERT_TRUE(Subsystem.Init(ESteamCallbackPump::Manual));
    EXPECT_FALSE(Subsystem.IsOnlineThreadRunning());
    PostPersonaChange();
    // Posting only queues the change; with no online thread it stays queued until the pump below.
    EXPECT_TRUE(Recorder.Threads().empty());
    EXPECT_TRUE(Subsystem.PumpCallbacks());
    EXPECT_EQ(Recorder.Threads(), std::vector<FString>{"GameThread"});
}

TEST_F(OnlineSubsystemSteamTest, NothingStartsWithoutSteamOrTwice)
{
    FSteamSimulation::Get().SetAvailable(false);
    EXPECT_FALSE(Subsystem.Init());
    EXPECT_FALSE(Subsystem.IsInitialized());
    EXPECT_FALSE(Subsystem.IsSteamAvailable());
    // The failed Init kept no task manager, so the subsystem does not count as running and can be
    // started now.
    FSteamSimulation::Get().SetAvailable(true);
    ASSERT_TRUE(Subsystem.Init(ESteamCallbackPump::Manual));
    EXPECT_TRUE(Subsystem.IsSteamAvailable());
    EXPECT_FALSE(Subsystem.Init(ESteamCallbackPump::OnlineThread));
    // The refused Init returns before storing its mode, so the first one's choice stands.
    EXPECT_EQ(Subsystem.GetPumpMode(), ESteamCallbackPump::Manual);
}

TEST_F(OnlineSubsystemSteamTest, TheModuleRunsTheSubsystemWhileEnabled)
{
    // With an empty config the module loads but starts nothing; with the key set, the online
    // thread runs until the engine stops.
    for (const bool bEnabled : {false, true})
    {
        FTestEngine Engine;
        ASSERT_TRUE(Engine.Start(bEnabled ? "[OnlineSubsystemSteam]\nbEnabled=true\n" : ""));
        EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded("OnlineSubsystemSteam"));
        EXPECT_EQ(Subsystem.IsOnlineThreadRunning(), bEnabled);
        Engine.Stop();
        EXPECT_FALSE(Subsystem.IsInitialized());
    }
}
TEST_F(OnlineSubsystemSteamTest, TheEnginesLocalPlayerIsTheSteamUserAndHostsAsThem)
{
    FTestEngine Engine;
    ASSERT_TRUE(Engine.Start());
    // Comes after the engine's start, because Init hands the Steam user to the default subsystem,
    // which the engine's module has to make first.
    ASSERT_TRUE(Subsystem.Init(ESteamCallbackPump::Manual));
    IOnlineSubsystem* Online = IOnlineSubsystem::Get();
    ASSERT_NE(Online, nullptr);
    const FUniqueNetIdRepl User("Steam", std::to_string(SteamUser()->GetSteamID().ToUint64()));
    EXPECT_EQ(Online->GetIdentityInterface()->GetUniquePlayerId(0), User);

    IOnlineSessionPtr Sessions = Online->GetSessionInterface();
    ASSERT_TRUE(Sessions->CreateSession(0, NAME_GameSession, FOnlineSessionSettings()));
    // CreateSession only accepts the request. The session exists, with its owner registered, once
    // a frame has run the queued completion.
    Engine.TickFrames(1);
    EXPECT_TRUE(Sessions->IsPlayerInSession(NAME_GameSession, User));
    EXPECT_FALSE(Sessions->GetNamedSession(NAME_GameSession)->OwningUserName.empty());
    // Lets go of the shared session interface before the engine that provided it stops.
    Sessions.reset();
    Subsystem.Shutdown();
    Engine.Stop();
}
}  // namespace
