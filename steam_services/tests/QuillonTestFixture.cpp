/*
 * Gives each test a fresh simulated Steam with the engine running on top, and takes both down in
 * the opposite order. The simulation is reset before the engine starts and again after it stops.
 * The engine's own Steam subsystem starts only when a test first pumps callbacks, and a flag
 * records that, so TearDown shuts down only what this fixture started.
 */
#include "QuillonTestFixture.h"
#include "Friends.h"
#include "ISteamUtils.h"
#include "QuillonSubsystem.h"
#include "framework/GameInstance.h"
#include "online/steam/OnlineSubsystemSteam.h"

VCLASS_REFLECT(UQuillonTestListener, "/Script/QuillonTests")
{
    B.Function("OnSteamMessage", &UQuillonTestListener::OnSteamMessage, {"Type", "Message"});
}

FOnSteamMessage UQuillonTestListener::AsDelegate()
{
    FOnSteamMessage Delegate;
    Delegate.BindUFunction(this, "OnSteamMessage");
    return Delegate;
}

void FQuillonTest::SetUp()
{
    Sim.Reset();
    // Resetting Steam drops its hook, while the module installs it once per process: put back
    // what an earlier test of this process installed.
    if (FSteamWarningListeners::IsHookInstalled())
        FSteamWarningListeners::InstallHook(SteamUtils());
    FEngineFixture::SetUp();
}

void FQuillonTest::TearDown()
{
    if (bStartedOnlineSubsystem)
        FOnlineSubsystemSteam::Get().Shutdown();
    FEngineFixture::TearDown();
    Sim.Reset();
}

UQuillonSubsystem* FQuillonTest::GetQuillon() const
{
    // Null without a game instance, so a caller has to check before use.
    return GameInstance ? GameInstance->GetSubsystem<UQuillonSubsystem>() : nullptr;
}

UFriends* FQuillonTest::GetFriends() const
{
    return GameInstance ? GameInstance->GetSubsystem<UFriends>() : nullptr;
}

void FQuillonTest::PumpSteamCallbacks()
{
    FOnlineSubsystemSteam& Online = FOnlineSubsystemSteam::Get();
    if (!Online.IsInitialized())
        bStartedOnlineSubsystem = Online.Init(ESteamCallbackPump::Manual);
    Online.PumpCallbacks();
}

std::vector<FString> FQuillonTest::RegisteredOnInitialize(UQuillonSubsystem& Subsystem)
{
    // Drops the registrations logged at engine start, leaving only those of the Initialize below.
    Sim.ClearCalls();
    FSubsystemCollectionBase Unused;
    Subsystem.Initialize(Unused);
    return ArgumentsOf("SteamAPI_RegisterCallback");
}

FString FQuillonTest::OnlyCallArguments(const FString& Method) const
{
    const std::vector<FSteamSimCall> Calls = Sim.GetCalls(Method);
    // A wrong count fails the test without ending it, so the return below has to cope with an
    // empty list.
    EXPECT_EQ(Calls.size(), 1u) << Method;
    return Calls.empty() ? FString() : Calls.back().Arguments;
}
