#pragma once
// The module "OnlineSubsystemSteam": starts the Steam online subsystem with its online thread
// when [OnlineSubsystemSteam] bEnabled is true, and stops what it started.
#include "framework/ModuleManager.h"

class FOnlineSubsystemSteamModule : public IModuleInterface
{
public:
    static constexpr const char* ConfigSection = "OnlineSubsystemSteam";

    void StartupModule() override;
    void ShutdownModule() override;

private:
    // A subsystem that a test started by hand before the engine is left to that test.
    bool bStartedSubsystem = false;
};
